/*
 * Plays a timed title sequence on a maximised, borderless form. Form_Load sets the starting value
 * of t and asks for a 1024 x 768 display mode; each tick of Timer1 then raises t, clears the form,
 * redraws the spiral and shows the titles whose moment has come. Form_Resize keeps the titles
 * centred. The mode request is undone by the last tick or by Form_Unload, whichever comes first,
 * and changed_ keeps the second from repeating it.
 */
#include "palette/mkdemh.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

#include "platform/basic.h"
#include "platform/forms/input.h"
#include "platform/services/display.h"
#include "platform/settings.h"

namespace {

forms::Label* TitleLine(QWidget* window, const char* name, const QString& text, platform::Colour colour, double left,
                        double top, double width, double height) {
  auto* l = new forms::Label(window, QString::fromLatin1(name));
  l->Move(left, top, width, height);
  l->setBackStyle(0);
  l->setAlignment(forms::kAlignCenter);
  l->setForeColor(colour);
  l->setFontSpec(forms::FontSpec{QStringLiteral("Arabic Transparent"), 48, true, false, false, 178});
  l->setCaption(text);
  l->setVisible(false);
  return l;
}

int Nearest(double v) { return static_cast<int>(platform::RoundHalfEven(v)); }

}  // namespace

mkdemh::mkdemh() : forms::Form(QStringLiteral("mkdemh")) {
  setBorderStyle(forms::kBorderNone);
  setWindowState(forms::kWindowMaximized);
  setShowInTaskbar(false);
  setBackColor(platform::SystemColour(platform::kMenuText));
  setForeColor(platform::SystemColour(platform::kHighlightText));

  Timer1 = new forms::Timer(this, QStringLiteral("Timer1"));
  Timer1->Tick = [this] { Timer1_Timer(); };
  lblvarlek = TitleLine(this, "lblvarlek", platform::MakerTitle(), 0x00FFFFu, 3570, 210, 8640, 1275);
  lblrydyat = TitleLine(this, "lblrydyat", platform::ProductTitle(), 0x00FF00u, -480, 1680, 14085, 1275);
  lbltl = TitleLine(this, "lbltl", platform::MakerContact(), 0x00FFFFu, 2580, 9165, 9375, 1275);
  // Form_Resize places the titles from this list alone, so a coordinate changed only in the
  // TitleLine calls above is lost at the next resize.
  designed_ = {{lblvarlek, 3570, 210, 8640, 1275}, {lblrydyat, -480, 1680, 14085, 1275}, {lbltl, 2580, 9165, 9375, 1275}};
}

// The titles were laid out for the 1024 x 768 screen the intro asks for; the screen keeps
// its own size, so the layout moves to stand centred on it as it is.
void mkdemh::Form_Resize() {
  constexpr double kDesignWidth = 1024, kDesignHeight = 768;  // pixels
  // Half the surplus goes on each side: a 1920 x 1080 form gives (1920 - 1024) / 2 = 448 and (1080
  // - 768) / 2 = 156 pixels. A smaller form gives negative offsets.
  const double dx = ScaleX(PixelWidth() - kDesignWidth, forms::kScalePixels, ScaleMode()) / 2;
  const double dy = ScaleY(PixelHeight() - kDesignHeight, forms::kScalePixels, ScaleMode()) / 2;
  for (const Place& p : designed_) {
    p.label->Move(ScaleX(p.left, forms::kScaleTwips, ScaleMode()) + dx, ScaleY(p.top, forms::kScaleTwips, ScaleMode()) + dy,
                  ScaleX(p.width, forms::kScaleTwips, ScaleMode()), ScaleY(p.height, forms::kScaleTwips, ScaleMode()));
  }
}

void mkdemh::Form_Load() {
  Timer1->setInterval(100);
  setScaleMode(forms::kScalePixels);
  t = 0.1;
  setAutoRedraw(true);
  // The display's present size in pixels.
  const services::DisplayMode now = services::display().Current();
  SavedWidth = now.width;
  SavedHeight = now.height;
  int32_t w = 1024, h = 768, bits = now.bitsPerPixel;
  ChangeRes(w, h, bits);
}

void mkdemh::ChangeRes(int32_t& Width, int32_t& Height, int32_t& BitsPerPixel) {
  services::display().Change({Width, Height, static_cast<int16_t>(BitsPerPixel)});
  changed_ = true;
}

void mkdemh::RestoreRes() {
  if (!changed_) return;
  // Cleared before the call, so a second call, even one made during Restore, returns at once.
  changed_ = false;
  services::display().Restore();
}

// Point i lies at angle i * t radians, and the radius is a running sum that reaches 50.5 * t at
// the last point. For t = 0.1 and centre (512, 384) the last angle is 10 and the radius 5.05,
// which gives (508, 387). Subtracting the sine makes the curve turn anticlockwise, since y grows
// downwards.
QVector<QPoint> mkdemh::SpiralPoints(QPoint centre, double t) {
  QVector<QPoint> points;
  points.reserve(100);
  double r = 0;
  for (int i = 1; i <= 100; ++i) {
    const double a = i * t;
    r += 0.01 * a;
    points.push_back({Nearest(centre.x() + r * std::cos(a)), Nearest(centre.y() - r * std::sin(a))});
  }
  return points;
}

void mkdemh::DrawSpiral() {
  const QPoint centre(Nearest(ScaleWidth() / 2), Nearest(ScaleHeight() / 2));
  QPoint from = centre;
  for (const QPoint& p : SpiralPoints(centre, t)) {
    Line(from.x(), from.y(), p.x(), p.y(), ForeColor());
    from = p;
  }
  update();
}

void mkdemh::Timer1_Timer() {
  // Repeated adding of 0.01 is not exact, so the thresholds below use >= and not equality.
  t += 0.01;
  Cls();
  DrawSpiral();
  if (t >= 1.5) lblvarlek->setVisible(true);
  if (t >= 2.5) lblrydyat->setVisible(true);
  if (t >= 3.5) lbltl->setVisible(true);
  // The intro stays loaded, but the display comes back now.
  if (t >= 5.0) {
    Timer1->setEnabled(false);
    Hide();
    RestoreRes();
  }
}

// Stops the animation at the present t; the closing step at 5.0 is then not reached, and Escape or
// Enter still unloads the form.
void mkdemh::Form_Click() { Timer1->setEnabled(false); }

void mkdemh::Form_KeyDown(int& KeyCode, int& Shift) {
  if (KeyCode == 27 || KeyCode == 13) {
    Timer1->setEnabled(false);
    Unload();
  }
}

void mkdemh::Form_Unload(int& Cancel) { RestoreRes(); }

namespace palette {

forms::WindowSlot<mkdemh>& IntroSlot() {
  static forms::WindowSlot<mkdemh> slot;
  return slot;
}

}  // namespace palette
