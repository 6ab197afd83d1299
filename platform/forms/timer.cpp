/*
 * Wraps a QTimer so that it runs only while the timer is enabled and its interval is above zero,
 * calling Tick on each timeout.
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

Timer::Timer(QObject* container, const QString& name, int index) : QObject(container) {
  // A negative index means a plain name; otherwise name "Clock" with index 2 becomes "Clock(2)".
  setObjectName(index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index));
  connect(&timer_, &QTimer::timeout, this, [this] {
    if (Tick) Tick();
  });
}

void Timer::setInterval(int ms) {
  if (ms < 0 || ms > 65535) throw platform::StepFailure("timer interval");
  interval_ = ms;
  Update();
}

void Timer::setEnabled(bool on) {
  enabled_ = on;
  Update();
}

void Timer::Update() {
  // A zero interval stops the timer, whereas QTimer itself would fire continuously.
  if (enabled_ && interval_ > 0) timer_.start(interval_);
  else timer_.stop();
}

}  // namespace forms
