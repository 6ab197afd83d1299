#pragma once

// The arithmetic of the normal distribution windows: the standard density, the area
// under it between two standardised bounds, standardising, and the two drills' exercise
// draws. None of it needs a window.
//
// Every probability is the standard normal distribution function at full precision,
// written as a four-place fixed-point value (0.4938, 0.5, 1) rounded half to even, as the
// printed tables give it: P(Z < -1) is 0.1587.

namespace topics::normal {

// The divisor under the root is this 15-digit constant, not a full-precision 2 pi, so
// the densities come out exactly as the windows have always shown them.
inline constexpr double kTwoPi15 = 6.28318530717958;

// The standard normal density at z.
double tkeeb(double z);

// P(Z < z) at full precision.
double Phi(double z);

// The area under the standard normal density from a to b (negative when b < a), as a
// four-place fixed-point value. Throws platform::StepFailure for a bound that is not finite.
double NormalArea(double a, double b);

// (x - mean) / sd; throws platform::StepFailure for sd 0 or a result that is not finite.
double Standardise(double x, double mean, double sd);

// A number as its box shows it and gives it back to the next step: written as decimal
// text, read again with the lenient parse.
double AsShown(double v);

// The "find k" drill: mean, standard deviation, lower bound x1, k as the standardised
// upper bound, and the probability between the two.
struct KExercise {
  double Mean = 0;
  double StdDev = 0;
  double x1 = 0;
  double UpperZ = 0;
  double AreaSum = 0;
};

// Draws a "find k" exercise on the program's generator (not reseeded here). With the
// lower bound off the probability is taken from -10 and the draw only asks UpperZ above
// -4. `checks` adds the two last redraw tests (at most three standard deviations in the
// mean; a probability strictly between 0 and 1), which the first exercise of a fresh
// window goes without. The redraws have no limit; they end after a few draws.
KExercise DrawKExercise(bool lowerBoundOn, bool checks);

// The "find sigma" drill: the standard deviation is the value asked for.
struct SigmaExercise {
  double Mean = 0;
  double StdDev = 0;
  double x1 = 0;
  double x2 = 0;
  double AreaSum = 0;
};

SigmaExercise DrawSigmaExercise(bool checks);

// The answer of a "find k" exercise, k recovered from its standardised value.
inline double KAnswer(const KExercise& e) { return e.Mean + e.StdDev * e.UpperZ; }

}  // namespace topics::normal
