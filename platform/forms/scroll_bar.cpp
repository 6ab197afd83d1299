/*
 * A scroll bar whose ends may come in either order and which tells dragging from settled changes.
 * While the slider is held, value changes run Scroll; other changes run Change, and a drag runs
 * Change once on release if the value differs from dragStart_.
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

ScrollBar::ScrollBar(QWidget* container, const QString& name, Qt::Orientation orientation, int index)
    : ControlWidget<QScrollBar>(container) {
  SetName(name, index);
  setOrientation(orientation);
  SetRange();
  connect(this, &QScrollBar::sliderPressed, this, [this] { dragStart_ = Value(); });
  connect(this, &QScrollBar::valueChanged, this, [this] {
    if (isSliderDown()) {
      if (Scroll) Scroll();
    } else if (Change) {
      Change();
    }
  });
  connect(this, &QScrollBar::sliderReleased, this, [this] {
    if (Value() != dragStart_ && Change) Change();
  });
}

void ScrollBar::SetRange() {
  // A Min above Max runs the bar the other way.
  QSignalBlocker block(this);
  setInvertedAppearance(min_ > max_);
  setInvertedControls(min_ > max_);
  // Min 10 and Max 0 give Qt the range 0 to 10.
  setRange(std::min(min_, max_), std::max(min_, max_));
}

void ScrollBar::setMin(int v) {
  const int before = value();
  min_ = v;
  SetRange();
  if (value() != before && Change) Change();
}

void ScrollBar::setMax(int v) {
  const int before = value();
  max_ = v;
  SetRange();
  // SetRange blocks signals, so a value moved by the new range is reported here: with Min 0 and
  // value 50, a Max of 30 moves it to 30.
  if (value() != before && Change) Change();
}

int ScrollBar::Value() const { return value(); }

void ScrollBar::setValue(int v) {
  // Throws where Qt would silently clamp the value.
  if (v < std::min(min_, max_) || v > std::max(min_, max_)) throw platform::StepFailure("scroll value");
  QScrollBar::setValue(v);
}

}  // namespace forms
