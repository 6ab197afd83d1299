#pragma once

// Whether a tangent-slope exercise can be worked, and its slope, without a window. The
// windows refuse givens for which these say Undefined or OutOfRange before they write
// anything.

namespace topics::calculus {

enum class Verdict {
  Worked,
  Undefined,   // a power with no real value, or a function with no value at x0
  OutOfRange,  // a product, power, sum or square beyond the double range
};

// coefficient · x0^exponent, one term of a derivative. A zero coefficient gives 0 whatever
// the power (the term is 0 for every x). x0 = 0 with a negative exponent and a negative
// x0 with a fractional exponent have no real power.
struct Term {
  Verdict verdict = Verdict::Worked;
  double value = 0;
};
Term TermAt(double coefficient, double x0, double exponent);

// y = a·x^p ± b·x^q ± c·x ± d at x0: a·p·x0^(p − 1) ± b·q·x0^(q − 1) ± c.
struct Slope {
  Verdict verdict = Verdict::Worked;
  double value = 0;
};
Slope PolynomialSlope(double a, double p, bool plusSecond, double b, double q, bool plusThird, double c,
                      double x0);

// f(x) = (p·x ± q)/(r·x ± s) with q and s taken by their size: f′(x0) = k / (r·x0 ± s)²
// with k = p·(±s) − r·(±q). Undefined when r·x0 ± s = 0.
struct QuotientSlope {
  Verdict verdict = Verdict::Worked;
  double k = 0;
  double square = 0;
};
QuotientSlope QuotientSlopeAt(double p, bool plusNumerator, double q, double r, bool plusDenominator, double s,
                              double x0);

}  // namespace topics::calculus
