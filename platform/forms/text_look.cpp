/*
 * Keeps a control's font and two colours and applies them to a Qt widget. Each setter stores its
 * value and then calls LookChanged, where the control runs ApplyTo with the palette roles it
 * paints with.
 */
#include "platform/forms/controls.h"

#include <QAbstractItemView>
#include <QMetaObject>
#include <QPainter>
#include <QPointer>
#include <QPaintEvent>
#include <algorithm>
#include <cmath>

#include "platform/fonts.h"
#include "platform/forms/controls_internal.h"
#include "platform/forms/twips.h"

namespace forms {

using namespace detail;

QFont QtFontOf(const FontSpec& spec) {
  QFont f(spec.name);
  // Points become pixels at 96 to the inch, so 12 points give 16 pixels. The floor of 1 is there
  // because Qt rejects a pixel size of zero.
  f.setPixelSize(std::max(1, platform::PixelRound(spec.size * 96.0 / 72.0)));
  f.setBold(spec.bold);
  f.setItalic(spec.italic);
  f.setUnderline(spec.underline);
  return f;
}

void TextLook::setBackColor(platform::Colour c) {
  back_ = c;
  LookChanged();
}

void TextLook::setForeColor(platform::Colour c) {
  fore_ = c;
  LookChanged();
}

void TextLook::setFontSpec(const FontSpec& f) {
  font_ = f;
  LookChanged();
}

void TextLook::setFontName(const QString& name) {
  font_.name = name;
  LookChanged();
}

void TextLook::setFontSize(double points) {
  // Written as a negated test so that NaN fails too; the throw comes before the stored size
  // changes.
  if (!(points > 0) || points > 2160) throw platform::StepFailure("font size");
  font_.size = points;
  LookChanged();
}

void TextLook::setFontBold(bool on) {
  font_.bold = on;
  LookChanged();
}

void TextLook::setFontItalic(bool on) {
  font_.italic = on;
  LookChanged();
}

void TextLook::setFontUnderline(bool on) {
  font_.underline = on;
  LookChanged();
}

void TextLook::ApplyTo(QWidget* w, QPalette::ColorRole backRole, QPalette::ColorRole foreRole) const {
  w->setFont(QtFontOf(font_));
  // Starts from the widget's current palette so the roles not set here keep their colours.
  QPalette pal = w->palette();
  pal.setColor(backRole, BackQColor());
  pal.setColor(foreRole, ForeQColor());
  pal.setColor(QPalette::WindowText, ForeQColor());
  w->setPalette(pal);
}

}  // namespace forms
