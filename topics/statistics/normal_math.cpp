/*
 * Turns bounds into four-place normal probabilities and draws random exercises on them by
 * rejection. Both drills standardise the drawn bounds, take the area between them and redraw until
 * the tests pass. An unusable pair of bounds repeats the inner loop, an unusable mean and
 * deviation the outer one.
 */
#include "topics/statistics/normal_math.h"

#include <cmath>

#include "platform/basic.h"
#include "topics/common/exercise.h"

namespace topics::normal {

double tkeeb(double z) { return (1 / std::sqrt(kTwoPi15)) * std::exp(z * z * -0.5); }

double Phi(double z) { return std::erfc(-z / std::sqrt(2.0)) / 2; }

double NormalArea(double a, double b) {
  // Checked before the equality test, so two equal infinite bounds throw instead of giving 0.
  platform::Finite(a);
  platform::Finite(b);
  if (a == b) return 0;
  return platform::Fixed4(Phi(b) - Phi(a));
}

double Standardise(double x, double mean, double sd) {
  return platform::Finite(platform::Div(platform::Finite(x - mean), sd));
}

double AsShown(double v) { return platform::Val(platform::NumText(v)); }

KExercise DrawKExercise(bool lowerBoundOn, bool checks) {
  KExercise e;
  for (;;) {  // from the mean
    e.Mean = AsShown(10 * Draw(1, 8));
    e.StdDev = 5 * Draw(1, 4);
    if (e.StdDev >= e.Mean) continue;
    e.StdDev = AsShown(e.StdDev);
    for (;;) {  // from the lower bound
      e.x1 = AsShown(30 - Draw(0, 39));
      double z1 = Standardise(e.x1, e.Mean, e.StdDev);
      const double k = Draw(1, 100);
      e.UpperZ = Standardise(k, e.Mean, e.StdDev);
      if (e.UpperZ <= (lowerBoundOn ? z1 : -4)) continue;
      // The area below -10 vanishes at four places, so this stands for no lower bound; x1 is still
      // drawn and stored.
      if (!lowerBoundOn) z1 = -10;
      e.AreaSum = NormalArea(z1, e.UpperZ);
      if (!checks) return e;
      // New bounds cannot change this test, hence the break to a new mean: 80 with 20 is redrawn,
      // as 80 > 60.
      if (e.Mean > 3 * e.StdDev) break;
      if (e.AreaSum == 0 || e.AreaSum == 1) continue;
      return e;
    }
  }
}

SigmaExercise DrawSigmaExercise(bool checks) {
  SigmaExercise e;
  for (;;) {  // from the mean
    e.Mean = AsShown(10 * Draw(1, 8));
    e.StdDev = 5 * Draw(1, 4);
    if (e.StdDev >= e.Mean) continue;
    for (;;) {  // from the lower bound
      e.x1 = AsShown(30 - Draw(0, 39));
      const double z1 = Standardise(e.x1, e.Mean, e.StdDev);
      e.x2 = AsShown(Draw(1, 100));
      const double z2 = Standardise(e.x2, e.Mean, e.StdDev);
      // Equal or reversed bounds are redrawn, so the area is never negative.
      if (z2 <= z1) continue;
      e.AreaSum = NormalArea(z1, z2);
      if (!checks) return e;
      if (e.Mean > 3 * e.StdDev) break;
      if (e.AreaSum == 0 || e.AreaSum == 1) continue;
      return e;
    }
  }
}

}  // namespace topics::normal
