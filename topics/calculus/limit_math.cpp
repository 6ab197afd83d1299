/*
 * Checked arithmetic and random draws for the limit exercises.
 */
#include "topics/calculus/limit_math.h"

#include <cmath>

#include "platform/basic.h"
#include "topics/common/exercise.h"

namespace topics::calculus {

FactoringConstant ConstantForRoot(double a, double b) {
  return {platform::Finite(std::fabs(platform::Finite(a * platform::Finite(b - a)))), a <= b};
}

PowerLimit DrawPowerLimit() {
  PowerLimit e;
  e.a = Draw(-4, 7);
  if (e.a == 0) e.a = 3;
  // Both powers are drawn again together, since equal powers would cancel the fraction to 1.
  do {
    e.n = Draw(1, 7);
    if (e.n == 1) e.n = 4;
    e.m = Draw(1, 4);
  } while (e.n == e.m);
  return e;
}

}  // namespace topics::calculus
