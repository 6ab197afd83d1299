/*
 * Shows a picture in a lightweight control. The setters store their value, let Fit adjust the
 * widget's size and ask for a repaint, and paintEvent draws from the stored state.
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

Image::Image(QWidget* container, const QString& name, int index)
    : ControlWidget<QWidget>(container, Layer::Lightweight) {
  SetName(name, index);
}

void Image::setPicture(const Picture& p) {
  picture_ = p;
  Fit();
  update();
}

void Image::setStretch(bool on) {
  stretch_ = on;
  Fit();
  update();
}

void Image::setBorderStyle(int style) {
  border_ = style;
  Fit();
  update();
}

// Without stretching, the control takes the picture's size plus a one-pixel frame on each side: a
// bordered 100 x 50 picture gives 102 x 52. Stretching or an empty picture leaves the size as it
// is.
void Image::Fit() {
  if (stretch_ || picture_.isEmpty()) return;
  const int frame = border_ ? 1 : 0;
  resize(picture_.width() + 2 * frame, picture_.height() + 2 * frame);
}

void Image::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int frame = border_ ? 1 : 0;
  if (!picture_.isEmpty()) {
    const QRect inner = rect().adjusted(frame, frame, -frame, -frame);
    if (stretch_) p.drawImage(inner, picture_.image());
    else p.drawImage(inner.topLeft(), picture_.image());
  }
  if (border_) {
    p.setPen(QColor(0, 0, 0));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

}  // namespace forms
