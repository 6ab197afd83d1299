#include "topics/trigonometry/trig_math.h"

#include <cmath>

#include "platform/basic.h"

namespace topics::trig {

double Radians(double d) { return d * kPi / 180; }

std::optional<double> ArcCosDegrees(double x) {
  if (!(std::fabs(x) < 1)) return std::nullopt;
  return (std::atan(-x / std::sqrt(-x * x + 1)) + 2 * std::atan(1.0)) * (180 / kPi);
}

double ThirdAngle(double first, double second) { return 180 - (second + first); }

std::optional<double> SineRuleSide(double knownSide, double soughtOpposite, double knownOpposite) {
  const double divisor = std::sin(Radians(knownOpposite));
  if (divisor == 0) return std::nullopt;
  return std::sin(Radians(soughtOpposite)) * knownSide / divisor;
}

namespace {

QString DropSignOfZero(QString cut) {
  if (!cut.startsWith('-')) return cut;
  for (QChar c : cut.mid(1)) {
    if (c.isDigit() && c != '0') return cut;
  }
  return cut.mid(1);
}

}  // namespace

std::optional<QString> CutShown(const QString& text, int n) {
  QString t = text;
  if (t.contains('E', Qt::CaseInsensitive)) {
    const double v = platform::Val(t);
    if (std::fabs(v) >= 1) return std::nullopt;  // 1E+15 and beyond
    // Twenty places keep every digit a 15-digit value below 1E-04 can have.
    t = QString::number(v, 'f', 20);
  }
  const int point = t.indexOf('.');
  const QString whole = t.left(point < 0 ? t.size() : point);
  // Only the zero before the point of a value below one may be cut away.
  const bool belowOne = whole == "0" || whole == "-0";
  if (!belowOne && whole.size() > n) return std::nullopt;
  return DropSignOfZero(t.left(n));
}

}  // namespace topics::trig
