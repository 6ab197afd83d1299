#pragma once

// The arithmetic of the two limit exercises, without a window.

namespace topics::calculus {

// The constant of x² − b·x ± c that makes x = a a root: c = |a·(b − a)|, added when a ≤ b
// and subtracted otherwise. Throws platform::StepFailure when c leaves the double range.
struct FactoringConstant {
  double c = 0;
  bool plus = true;
};
FactoringConstant ConstantForRoot(double a, double b);

// One drawn exercise of (xⁿ − aⁿ)/(xᵐ − aᵐ): a from −4 to 7 with 0 drawn as 3; n from 1
// to 7 with 1 drawn as 4, m from 1 to 4, the pair drawn again while n = m. Draws from the
// program's generator as it stands.
struct PowerLimit {
  int a = 0, n = 0, m = 0;
};
PowerLimit DrawPowerLimit();

}  // namespace topics::calculus
