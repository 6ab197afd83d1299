/*
 * Computes the slope of a polynomial or a quotient at x0 together with a verdict, so a caller can
 * reject givens before showing anything. PolynomialSlope multiplies down the exponents and passes
 * its two power terms through TermAt, while QuotientSlopeAt leaves its result as k over a square,
 * undivided. A verdict other than Worked comes with zeros in place of the numbers.
 */
#include "topics/calculus/slope_math.h"

#include <cmath>
#include <initializer_list>

namespace topics::calculus {

namespace {

bool Finite(double v) { return std::isfinite(v); }

}  // namespace

Term TermAt(double coefficient, double x0, double exponent) {
  if (coefficient == 0) return {};
  // Tested before std::pow, whose infinity or NaN here would otherwise be reported as OutOfRange.
  if ((x0 == 0 && exponent < 0) || (x0 < 0 && exponent != std::trunc(exponent))) return {Verdict::Undefined, 0};
  const double v = coefficient * std::pow(x0, exponent);
  if (!Finite(v)) return {Verdict::OutOfRange, 0};
  return {Verdict::Worked, v};
}

Slope PolynomialSlope(double a, double p, bool plusSecond, double b, double q, bool plusThird, double c,
                      double x0) {
  const double ap = a * p, bq = b * q;
  if (!Finite(ap) || !Finite(bq) || !Finite(p - 1) || !Finite(q - 1)) return {Verdict::OutOfRange, 0};
  const Term first = TermAt(ap, x0, p - 1);
  const Term second = TermAt(bq, x0, q - 1);
  // Two passes let Undefined win over OutOfRange: a first term that overflows must not hide a
  // second with no real power.
  for (const Term& t : {first, second}) {
    if (t.verdict == Verdict::Undefined) return {Verdict::Undefined, 0};
  }
  for (const Term& t : {first, second}) {
    if (t.verdict != Verdict::Worked) return {t.verdict, 0};
  }
  const double slope = first.value + (plusSecond ? second.value : -second.value) + (plusThird ? c : -c);
  if (!Finite(slope)) return {Verdict::OutOfRange, 0};
  return {Verdict::Worked, slope};
}

QuotientSlope QuotientSlopeAt(double p, bool plusNumerator, double q, double r, bool plusDenominator, double s,
                              double x0) {
  // For (2x + 3)/(4x − 5) at 2: denominator 8 − 5 = 3, k = 2·(−5) − 4·3 = −22, square 9.
  const double signedQ = plusNumerator ? std::fabs(q) : -std::fabs(q);
  const double signedS = plusDenominator ? std::fabs(s) : -std::fabs(s);
  const double rx0 = r * x0;
  const double denominator = rx0 + signedS;
  if (!Finite(rx0) || !Finite(denominator)) return {Verdict::OutOfRange, 0, 0};
  if (denominator == 0) return {Verdict::Undefined, 0, 0};
  const double first = p == 0 ? 0 : p * signedS;
  const double second = r * signedQ;
  const double k = first - second;
  const double square = denominator * denominator;
  // A square that underflows to 0 would read as a vanishing denominator.
  if (!Finite(first) || !Finite(second) || !Finite(k) || !Finite(square) || square == 0)
    return {Verdict::OutOfRange, 0, 0};
  return {Verdict::Worked, k, square};
}

}  // namespace topics::calculus
