#pragma once

// The change and the average rates of change of the three rate windows, without a window.
// Every product and sum passes platform::Finite, so a value beyond the double range throws
// platform::StepFailure instead of reaching a box.

namespace topics::calculus {

// The change of f(x) = ±x² ± b·x ± c from x1 to x1 + h, from its cancelled form ±2·x1·h ±
// h² ± b·h; the constant cancels. Each h is the one its term reads (the window shows h in a
// box per term).
double QuadraticChange(bool plusSquare, bool plusLinear, double x1, double hLinear, double hSquare, double hB,
                       double b);

// The average rate of the same f, from its cancelled form ±2·x1 ± h ± b, so h = 0 gives
// the derivative at x1.
double QuadraticRate(bool plusSquare, bool plusLinear, double x1, double h, double b);

// f(x) = k / (a·x ± c): whether the denominator is 0 at x. A rounding remainder far below
// the size of the terms counts as 0, so 0.3·5 − 1.5 does.
bool RationalUndefinedAt(double a, bool plusConstant, double c, double x);

// The signs of the numerator k·a·x s1 |k·c| s2 |k·a|·x s3 |a·k|·h s4 |k·c| of the common
// denominator's difference, from the sign of k, the sign shown before |a|·h and that of c.
struct RationalSigns {
  bool s1 = true, s2 = true, s3 = true, s4 = true;  // true for "+"
};
RationalSigns RationalNumeratorSigns(double k, bool plusA, bool plusConstant);

}  // namespace topics::calculus
