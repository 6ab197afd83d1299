#pragma once

// The derivative exercises worked without a window: the point with a given tangent slope,
// the coefficients fixed by a point and a derivative value, and whether the product rule's
// terms stay in the double range. The windows refuse givens for which these say Undefined
// or OutOfRange before they write anything.

#include "topics/calculus/slope_math.h"

namespace topics::calculus {

// The point of y = a·x² + p·x + q (p and q signed) whose tangent has slope m: 2a·x + p = m.
// Undefined when a = 0, since then every point, or none, has that slope.
struct TangentPoint {
  Verdict verdict = Verdict::Worked;
  double x = 0, y = 0;
};
TangentPoint PointWithSlope(double a, double p, double q, double m);

// a and b of f(x) = a·x² + b·x from the point (x1, y1) on the curve and f′(x2) = s:
// a·x1² + b·x1 = y1 and 2a·x2 + b = s. Undefined when the two equations do not fix one
// pair (x1 = 0 or x1 = 2·x2). OutOfRange also when x1² or 2·x2, which the worked solution
// writes, leave the double range.
struct Coefficients {
  Verdict verdict = Verdict::Worked;
  double a = 0, b = 0;
};
Coefficients CoefficientsFrom(double x1, double y1, double x2, double s);

// (a·x^m + p)(c·x^n + q)′ written out by the product rule: a·m·c and c·n·a before
// x^(m + n − 1), a·m·q before x^(m − 1), c·n·p before x^(n − 1), and their sums. Worked
// while every one of these numbers is finite.
Verdict ProductRuleVerdict(double a, double m, double p, double c, double n, double q);

}  // namespace topics::calculus
