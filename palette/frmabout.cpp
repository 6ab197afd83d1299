/*
 * Builds a fixed-border about window entirely in its constructor: the logo at the lower left, two
 * credit lines across the top, and the version and closing lines beside the logo. The texts come
 * from the platform settings and are read once, as each window is built.
 */
#include "palette/frmabout.h"

#include "palette/frmSplash.h"
#include "platform/settings.h"

namespace {

// Makes one centred, right-to-left line. The weight is fixed to bold here, where the splash's
// helper takes it as an argument.
forms::Label* CentredLine(QWidget* window, const char* name, const QString& text, platform::Colour colour,
                          double left, double top, double width, double height, double points) {
  auto* l = new forms::Label(window, QString::fromLatin1(name));
  l->Move(left, top, width, height);
  l->setBackStyle(0);
  l->setAlignment(forms::kAlignCenter);
  l->setRightToLeft(true);
  l->setForeColor(colour);
  l->setFontSpec(forms::FontSpec{QStringLiteral("Arabic Transparent"), points, true, false, false, 178});
  l->setCaption(text);
  return l;
}

}  // namespace

frmabout::frmabout() : forms::Form(QStringLiteral("frmabout")) {
  setCaption(QString::fromUtf8("المبرمج"));
  setBorderStyle(forms::kBorderFixedSingle);
  setMinButton(false);
  setBackColor(0x000000u);
  setLayoutDirection(Qt::RightToLeft);
  Move(3480, 1425, 5640, 2250);

  Image1 = new forms::Image(this, QStringLiteral("Image1"));
  Image1->Move(90, 1110, 855, 930);
  Image1->setStretch(true);
  Image1->setBorderStyle(1);
  Image1->setPicture(palette::LogoPicture());

  // Both lines carry the name Line1 and are told apart by their index, 0 or 1.
  Line1_0 = new forms::Line(this, QStringLiteral("Line1"), 0);
  Line1_0->setX1(1005);
  Line1_0->setY1(1635);
  Line1_0->setX2(5520);
  Line1_0->setY2(1650);
  Line1_0->setBorderColor(0xFFFFFFu);
  Line1_0->setBorderWidth(2);
  Line1_1 = new forms::Line(this, QStringLiteral("Line1"), 1);
  Line1_1->setX1(0);
  Line1_1->setY1(1605);
  Line1_1->setX2(5640);
  Line1_1->setY2(1605);
  Line1_1->setBorderColor(0x808080u);

  Label4 = CentredLine(this, "Label4", platform::AboutCreditLine1(), 0xFFFF00u, 120, 120, 5400, 450, 14);
  Label5 = CentredLine(this, "Label5", platform::AboutCreditLine2(), 0xFFFF00u, 120, 600, 5400, 450, 14);
  // The logo ends at 90 + 855 = 945, so a left edge of 1005 keeps this line and the next 60 twips
  // clear of it.
  lblVersion = CentredLine(this, "lblVersion", platform::VersionLine(), 0x80C0FFu, 1005, 1140, 4515, 420, 12);
  lblDisclaimer = CentredLine(this, "lblDisclaimer", platform::AboutClosingLine(), 0x00FF00u, 1005, 1710, 4515, 420, 11);
}

namespace palette {

forms::WindowSlot<frmabout>& AboutSlot() {
  static forms::WindowSlot<frmabout> slot;
  return slot;
}

}  // namespace palette
