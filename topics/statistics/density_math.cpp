/*
 * Works the linear density in numerators over c, leaving the division by c to the caller.
 * Numerator gives the line's height at a point, and TrapezoidArea joins two such heights into an
 * area still over c. An exercise number from DrawPresetNumber is one more than its index in
 * Presets.
 */
#include "topics/statistics/density_math.h"

#include "platform/basic.h"
#include "topics/common/exercise.h"

namespace topics::density {

namespace {
// Both zeros compare equal to 0, so -0.0 is replaced by 0.0.
double NoNegativeZero(double v) { return v == 0 ? 0.0 : v; }
}  // namespace

const std::array<Preset, kPresetCount>& Presets() {
  static const std::array<Preset, kPresetCount> presets{{
      {1, 12, true, 1, true, 1, 0, 4, 1, 3},
      {1, 24, true, 1, true, 4, 0, 4, 1, 4},
      {1, 6, true, 1, true, 0.5, 0, 3, 1, 2},
      {1, 6, true, 2, false, 1, 1, 3, 0, 3},
      {1, 2, false, 1, true, 2, 0, 2, 0, 1},
      {1, 4, true, 2, true, 3, 0, 1, 0, 1},
      {1, 24, true, 1, true, 2, 2, 6, 2, 6},
      {2, 1, false, 1, true, 1, 0, 1, 0, 1},
      {1, 8, true, 1, true, 1, 2, 4, 2, 3},
      {1, 24, true, 2, true, 3, 1, 4, 2, 3},
      {1, 40, true, 3, true, 1, 1, 5, 1, 3},
      {1, 18, false, 2, true, 13, 2, 5, 2, 4},
      {1, 40, true, 3, false, 2, 2, 6, 3, 5},
      {1, 25, true, 2, true, 0, 0, 5, 1, 4},
      {1, 2, false, 1, true, 2, 0, 2, 0, 1},
  }};
  return presets;
}

int DrawPresetNumber() { return DrawSingle(1, kPresetCount); }

double Numerator(double k, const QString& xSign, double a, const QString& constantSign, double b, double x) {
  const bool xMinus = xSign == QStringLiteral("-");
  const bool constantMinus = constantSign == QStringLiteral("-");
  double inner;
  // A caption other than "-" counts as plus: with k = 1 and 2x - 1, x = 3 gives 5.
  if (!xMinus) inner = constantMinus ? x * a - b : x * a + b;
  else inner = constantMinus ? -a * x - b : -a * x + b;
  return NoNegativeZero(platform::Finite(k * inner));
}

double TrapezoidArea(double w, double n1, double n2) {
  // Heights 2 and 4 over width 2 give 6, which over c = 12 is 1/2.
  return NoNegativeZero(platform::Finite(w * (n2 + n1) / 2));
}

}  // namespace topics::density
