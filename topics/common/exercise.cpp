/*
 * Supplies the number work behind the exercises, and the message boxes for hints and notices. The
 * reductions and WholeQuotient rest on IsWhole, which rejects NaN and infinity, so such values are
 * never divided down. State kept between calls lies in the random generator and the sign counters.
 */
#include "topics/common/exercise.h"

#include <cmath>
#include <map>

#include "platform/basic.h"
#include "platform/services/msgbox.h"
#include "platform/settings.h"

namespace topics {

bool IsWhole(double v) { return std::isfinite(v) && v == std::floor(v); }

void ReduceFraction(double& n, double& d, int top) {
  // Each divisor gets one try on the already reduced pair: 16/48 with top 4 gives 4/12 at 4, then
  // 2/6 at 2.
  for (int i = top; i >= 1; --i) {
    if (IsWhole(n / i) && IsWhole(d / i)) {
      n /= i;
      d /= i;
    }
  }
}

void ReduceByDivisors(double& n, double& d, std::initializer_list<int> divisors) {
  for (int i : divisors) {
    if (i != 0 && IsWhole(n / i) && IsWhole(d / i)) {
      n /= i;
      d /= i;
    }
  }
}

void ReduceTogether(double& a, double& b, double& c, int top) {
  for (int i = top; i >= 1; --i) {
    if (IsWhole(a / i) && IsWhole(b / i) && IsWhole(c / i)) {
      a /= i;
      b /= i;
      c /= i;
    }
  }
}

std::optional<double> WholeQuotient(double n, double d) {
  if (d == 0) return std::nullopt;
  const double q = n / d;
  if (!IsWhole(q)) return std::nullopt;
  return q == 0 ? 0.0 : q;  // never a negative zero
}

double DegMin(double degrees, double minutes) { return degrees + minutes / 60; }

DegreesMinutes DegMinSplit(double d) {
  // The floor goes downwards for negative angles too, so minutes stay from 0 to 59: −1.5 gives −2
  // and 30.
  const double whole = std::floor(platform::Finite(d));
  return {whole == 0 ? 0.0 : whole, std::floor((d - whole) * 60)};
}

QString MaybeNumber::Text() const { return has_ ? platform::NumText(value_) : QString(); }

int Draw(int lo, int hi) {
  // Widened to double before subtracting, since hi − lo + 1 could overflow an int.
  const double width = static_cast<double>(hi) - lo + 1;
  return static_cast<int>(platform::Int(platform::Rnd() * width) + lo);
}

int DrawSingle(int lo, int hi) {
  const float width = static_cast<float>(static_cast<double>(hi) - lo + 1);
  const float product = platform::RndSingle() * width;
  const int drawn = static_cast<int>(std::floor(product)) + lo;
  return drawn > hi ? hi : drawn;
}

int SignCounter::Step() {
  if (order_ == Order::SetThenAdvance) {
    const int used = value_;
    // From 0 this order returns 0, 1, 0, and the other below returns 1, 2, 1.
    value_ = value_ + 1 >= 2 ? 0 : value_ + 1;
    return used;
  }
  value_ = value_ + 1 >= 3 ? 1 : value_ + 1;
  return value_;
}

QString SignCounter::StepSign() {
  const int used = Step();
  const bool plus = order_ == Order::SetThenAdvance ? used == 0 : used == 1;
  return plus ? QStringLiteral("+") : QStringLiteral("-");
}

SignCounter& KeptSignCounter(const QString& kind, SignCounter::Order order) {
  static std::map<QString, SignCounter> kept;
  // try_emplace ignores the order when the kind already has a counter, so the first call decides
  // it. Map nodes do not move, so the reference survives later additions.
  return kept.try_emplace(kind, order).first->second;
}

QString HelpText(const QStringList& lines) { return lines.join(QStringLiteral("\r\n")); }

void HelpBox(const QStringList& lines) { NoticeBox(HelpText(lines)); }

void NoticeBox(const QString& text) {
  services::msgbox().MsgBox(text, services::vbOKOnly | services::vbInformation, platform::DedicationCaption());
}

QString OverflowNotice() { return QString::fromUtf8("الاعداد كبيرة جدا او صغيرة جدا"); }

}  // namespace topics
