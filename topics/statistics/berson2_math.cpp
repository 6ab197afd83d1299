/*
 * Works Pearson's r from ready sums, puts its kind into words and draws exercises, each tested by
 * the same functions that later solve it, so an accepted draw has a result.
 */
#include "topics/statistics/berson2_math.h"

#include <cmath>

#include "platform/basic.h"
#include "topics/common/exercise.h"

namespace topics::ready_sums {

double Sxx(const Sums& s) { return s.n * s.x2 - s.x * s.x; }
double Syy(const Sums& s) { return s.n * s.y2 - s.y * s.y; }
double Sxy(const Sums& s) { return s.n * s.xy - s.y * s.x; }

std::optional<double> CorrelationR(const Sums& s) {
  const double sxx = Sxx(s), syy = Syy(s), sxy = Sxy(s);
  // Spreads beyond the double range would give a quotient of 0 that means nothing.
  if (!std::isfinite(sxx) || !std::isfinite(syy) || !std::isfinite(sxy)) return std::nullopt;
  if (sxx <= 0 || syy <= 0) return std::nullopt;
  try {
    // Taking the two roots before multiplying keeps the product in range: spreads of 1e200 each
    // give 1e200, while sxx * syy would overflow.
    return platform::Fixed4(platform::Div(sxy, std::sqrt(sxx) * std::sqrt(syy)));
  } catch (const platform::StepFailure&) {
    return std::nullopt;
  }
}

QString KindOf(double r) {
  QString kind;
  if (r < 0) kind = QString::fromUtf8("عكسى");
  if (r > 0) kind = QString::fromUtf8("طردى");
  if (r == 0) kind = QString::fromUtf8("لا يوجد ارتباط");
  if (r == 1) kind = QString::fromUtf8("طردى تام");
  if (r == -1) kind = QString::fromUtf8("عكسى تام");
  return kind;
}

Sums DrawSums() {
  for (;;) {
    Sums s;
    s.x = Draw(100, 299);
    s.y = Draw(30, 129);
    s.xy = Draw(80, 779);
    s.x2 = Draw(600, 2599);
    s.y2 = Draw(100, 399);
    s.n = Draw(5, 8);
    // This turns down many draws: with n = 8 and x2 = 2599, x = 144 leaves 20792 - 20736 = 56, but
    // x = 145 gives -233.
    if (Sxx(s) <= 0 || Syy(s) <= 0) continue;
    const std::optional<double> r = CorrelationR(s);
    if (r && std::fabs(*r) <= 1) return s;
  }
}

}  // namespace topics::ready_sums
