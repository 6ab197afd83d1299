/*
 * Builds a centred splash window whose texts sit in one frame, and closes it on a key press, a
 * click on the frame or the end of the logo's progress run. The constructor creates all the
 * controls, with the version and product labels empty until Form_Load fills them. The logo loader
 * at the end also serves the about window.
 */
#include "palette/frmSplash.h"

#include <QGuiApplication>
#include <QScreen>

#include <vector>

#include "platform/forms/twips.h"
#include "platform/settings.h"

namespace forms {

ProgressBar::ProgressBar(QWidget* container, const QString& name) : ControlWidget<QProgressBar>(container) {
  SetName(name);
  setTextVisible(false);
}

}  // namespace forms

namespace {

// Makes one label of the splash. Automatic sizing is switched on last, when font and caption are
// already in place.
forms::Label* SplashLine(QWidget* container, const char* name, const QString& text, int alignment, double left,
                         double top, double width, double height, double points, bool bold, bool autoSize) {
  auto* l = new forms::Label(container, QString::fromLatin1(name));
  l->Move(left, top, width, height);
  l->setAlignment(alignment);
  l->setFontSpec(forms::FontSpec{QStringLiteral("Arabic Transparent"), points, bold, false, false, 178});
  l->setCaption(text);
  l->setAutoSize(autoSize);
  return l;
}

}  // namespace

frmSplash::frmSplash() : forms::Form(QStringLiteral("frmSplash")) {
  setBorderStyle(forms::kBorderFixedDialog);
  setControlBox(false);
  setShowInTaskbar(false);
  // Needed for Form_KeyPress, so that keys reach the form even when a control has the focus.
  setKeyPreview(true);
  SetClientSize(7380, 4245);
  // The client size is set first because centring takes half of the width and height from the
  // middle of the available area. Without a primary screen the window stays where it is.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect s = screen->availableGeometry();
    move(s.center() - QPoint(width() / 2, height() / 2));
  }

  Frame1 = new forms::Frame(this, QStringLiteral("Frame1"));
  Frame1->Move(135, 45, 7080, 4050);
  Frame1->setCaption(QString());
  Frame1->Click = [this] { Frame1_Click(); };

  Label1 = SplashLine(Frame1, "Label1", QString::fromUtf8("انقر على الصورة للتحميل"), forms::kAlignRight, 90, 240,
                      2565, 360, 14.25, false, false);
  imgLogo = new forms::Image(Frame1, QStringLiteral("imgLogo"));
  imgLogo->Move(435, 780, 1815, 2385);
  imgLogo->setStretch(true);
  imgLogo->setPicture(palette::LogoPicture());
  imgLogo->Click = [this] { imgLogo_Click(); };
  lblVersion = SplashLine(Frame1, "lblVersion", QString(), forms::kAlignCenter, 3870, 1830, 1455, 420, 18, true, true);
  lblPlatform = SplashLine(Frame1, "lblPlatform", QString::fromUtf8("لسنة 2007"), forms::kAlignRight, 4065, 2505, 1320,
                           375, 15.75, true, true);
  lblPlatform->setRightToLeft(true);
  lblProductName = SplashLine(Frame1, "lblProductName", QString(), forms::kAlignCenter, 2310, 1125, 4455, 510, 21.75,
                              true, true);
  lblLicenseTo = SplashLine(Frame1, "lblLicenseTo", QString::fromUtf8("لا تنسونا بالدعاء"), forms::kAlignRight, 4485,
                            135, 2295, 360, 14.25, false, false);
  lblCompanyProduct = SplashLine(Frame1, "lblCompanyProduct", platform::MakerTitle(), forms::kAlignCenter, 3165, 645,
                                 2955, 480, 20.25, true, true);

  // Hidden until a click on the logo starts the run.
  ProgressBar1 = new forms::ProgressBar(Frame1, QStringLiteral("ProgressBar1"));
  ProgressBar1->Move(1425, 3525, 4155, 450);
  ProgressBar1->setVisible(false);
}

void frmSplash::Form_Load() {
  lblVersion->setCaption(platform::VersionLine());
  lblProductName->setCaption(platform::ProductTitle());
}

void frmSplash::imgLogo_Click() {
  ProgressBar1->setVisible(true);
  ProgressBar1->setMin(0);
  ProgressBar1->setMax(30500);
  ProgressBar1->setVisible(true);
  ProgressBar1->setValue(ProgressBar1->minimum());
  // Both ends of the loop count, so 0 to 30500 needs 30501 entries, and the last pass sets the bar
  // to its maximum.
  std::vector<QString> table(30501);
  for (int i = 0; i <= 30500; ++i) {
    table[i] = QStringLiteral("Initial value") + QString::number(i);
    ProgressBar1->setValue(i);
  }
  ProgressBar1->setVisible(false);
  ProgressBar1->setValue(ProgressBar1->Min());
  // The loop runs inside the click handler, so the window closes only after the last step.
  Unload();
}

// The key's code is ignored: whichever key arrives closes the window.
void frmSplash::Form_KeyPress(int& KeyAscii) { Unload(); }

void frmSplash::Frame1_Click() { Unload(); }

namespace palette {

forms::Picture LogoPicture() {
  // QImage does not throw on a failed load; it yields a null image, which becomes an empty picture
  // here.
  const QImage image(QStringLiteral(":/splash/logo.png"));
  return image.isNull() ? forms::Picture() : forms::Picture::FromImage(image);
}

forms::WindowSlot<frmSplash>& SplashSlot() {
  // Created on the first call and kept until the program ends, so every caller gets the same slot.
  static forms::WindowSlot<frmSplash> slot;
  return slot;
}

}  // namespace palette
