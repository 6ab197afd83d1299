/*
 * Works out the rate exercises from plain numbers and sign flags, keeping no state between calls.
 * The quadratic functions use forms that are already cancelled; the rational ones test a
 * denominator and choose the signs of a written numerator.
 */
#include "topics/calculus/rate_math.h"

#include <algorithm>
#include <cmath>

#include "platform/basic.h"

namespace topics::calculus {

using platform::Finite;

double QuadraticChange(bool plusSquare, bool plusLinear, double x1, double hLinear, double hSquare, double hB,
                       double b) {
  const double square = Finite(hSquare * hSquare);
  const double linear = Finite(Finite(2 * x1) * hLinear);
  const double bh = Finite(b * hB);
  // For x² - 2x with x1 = 2 and each h = 0.1 this gives 0.01 + 0.4 - 0.2 = 0.21.
  if (plusSquare) return Finite(plusLinear ? square + linear + bh : square + linear - bh);
  return Finite(plusLinear ? -linear - square + bh : -linear - square - bh);
}

double QuadraticRate(bool plusSquare, bool plusLinear, double x1, double h, double b) {
  const double twice = Finite(Finite(2 * x1) + h);
  if (plusSquare) return Finite(plusLinear ? b + twice : twice - b);
  return Finite(plusLinear ? b + Finite(-2 * x1 - h) : -Finite(twice + b));
}

bool RationalUndefinedAt(double a, bool plusConstant, double c, double x) {
  const double ax = Finite(a * x);
  const double v = Finite(plusConstant ? ax + c : ax - c);
  // The tolerance grows with the larger term: at 1.5, a remainder up to 1.5e-12 counts as 0.
  const double size = std::max(std::fabs(ax), std::fabs(c));
  return v == 0 || std::fabs(v) <= size * 1e-12;
}

namespace {
// k > 0 with "+" gives "-", and every change of sign of either flips it.
bool SignRule(double k, bool plus) { return (k > 0) != plus; }
}  // namespace

RationalSigns RationalNumeratorSigns(double k, bool plusA, bool plusConstant) {
  RationalSigns s;
  if (k == 0) {
    // No row of the tables holds k = 0; the terms are all 0, so "+" reads plainly.
    s.s2 = s.s3 = s.s4 = true;
    s.s1 = false;
    return s;
  }
  s.s2 = s.s3 = SignRule(k, plusA);
  s.s4 = SignRule(k, plusConstant);
  // s1 opposes s4 so that |k·c| cancels: k = 2, a = 3, c = 1 with both "+" gives 6x + 2 - 6x - 6h
  // - 2 = -6h.
  s.s1 = !s.s4;
  return s;
}

}  // namespace topics::calculus
