/*
 * Works the derivative exercises in plain doubles, without touching a control. Besides the result,
 * the functions test the numbers met on the way, and answer OutOfRange when one of them is
 * infinite or not a number.
 */
#include "topics/calculus/derivative_math.h"

#include <cmath>
#include <initializer_list>

namespace topics::calculus {

namespace {

bool AllFinite(std::initializer_list<double> values) {
  for (double v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

}  // namespace

TangentPoint PointWithSlope(double a, double p, double q, double m) {
  if (a == 0) return {Verdict::Undefined};
  const double twoA = 2 * a, rest = m - p;
  const double x = rest / twoA;
  const double y = a * x * x + p * x + q;
  if (!AllFinite({twoA, rest, x, x * x, a * x * x, p * x, y})) return {Verdict::OutOfRange};
  return {Verdict::Worked, x, y};
}

Coefficients CoefficientsFrom(double x1, double y1, double x2, double s) {
  const double twoX2 = 2 * x2, square = x1 * x1;
  // Taking x1 times the second equation from the first leaves a·(x1² − 2·x1·x2) = y1 − s·x1. For
  // the point (1, 3), x2 = 2 and s = 6: a = (3 − 6) / −3 = 1 and b = 6 − 4·1 = 2.
  const double determinant = x1 * (x1 - twoX2);
  if (!AllFinite({twoX2, square, x1 - twoX2, determinant})) return {Verdict::OutOfRange};
  // Also a product too small for a double: the equations then cannot be told apart.
  if (determinant == 0) return {Verdict::Undefined};
  const double a = (y1 - s * x1) / determinant;
  const double b = s - twoX2 * a;
  if (!AllFinite({s * x1, y1 - s * x1, a, twoX2 * a, b})) return {Verdict::OutOfRange};
  return {Verdict::Worked, a, b};
}

Verdict ProductRuleVerdict(double a, double m, double p, double c, double n, double q) {
  const double am = a * m, cn = c * n;
  const double first = am * c, second = am * q, third = cn * a, fourth = cn * p;
  // The second and fourth terms are tested both added and subtracted, so the verdict holds for
  // either pairing of their signs.
  const bool finite = AllFinite({am, cn, m - 1, n - 1, m + n - 1, first, second, third, fourth, first + third,
                                 second + fourth, second - fourth});
  return finite ? Verdict::Worked : Verdict::OutOfRange;
}

}  // namespace topics::calculus
