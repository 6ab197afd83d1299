// When a tangent slope can be worked: powers with and without a real value, terms whose
// coefficient is 0, and values beyond the double range.

#include <gtest/gtest.h>

#include <limits>

#include "topics/calculus/slope_math.h"

namespace {

using topics::calculus::Verdict;

TEST(SlopeMath, TermsOfADerivative) {
  struct Case {
    double coefficient, x0, exponent;
    Verdict verdict;
    double value;
  } cases[] = {
      {3, 2, 2, Verdict::Worked, 12},
      {5, -2, 3, Verdict::Worked, -40},        // a whole power of a negative x0
      {4, 9, 0.5, Verdict::Worked, 12},
      {2, 0, 0, Verdict::Worked, 2},            // x0⁰ = 1
      {1, 0, -2, Verdict::Undefined, 0},
      {1, -4, 0.5, Verdict::Undefined, 0},
      {0, 0, -2, Verdict::Worked, 0},           // a zero term is 0 for every x
      {0, -4, 0.5, Verdict::Worked, 0},
      {1e300, 10, 20, Verdict::OutOfRange, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.coefficient << " * " << c.x0 << "^" << c.exponent);
    const topics::calculus::Term t = topics::calculus::TermAt(c.coefficient, c.x0, c.exponent);
    EXPECT_EQ(t.verdict, c.verdict);
    EXPECT_EQ(t.value, c.value);
  }
}

TEST(SlopeMath, PolynomialAndQuotientVerdicts) {
  using topics::calculus::PolynomialSlope;
  using topics::calculus::QuotientSlopeAt;
  EXPECT_EQ(PolynomialSlope(3, 3, false, 12, 2, true, 7, 2).value, 36 - 48 + 7);
  EXPECT_EQ(PolynomialSlope(1, -1, false, 12, 2, true, 7, 0).verdict, Verdict::Undefined);
  EXPECT_EQ(PolynomialSlope(1e200, 1e200, true, 1, 2, true, 1, 1).verdict, Verdict::OutOfRange);
  // A power that has no value outweighs one that overflows.
  EXPECT_EQ(PolynomialSlope(1e300, 400, true, 1, -1, true, 1, 0).verdict, Verdict::Undefined);

  const auto q = QuotientSlopeAt(3, true, 1, 2, false, 5, 2);
  EXPECT_EQ(q.verdict, Verdict::Worked);
  EXPECT_EQ(q.k, -17);
  EXPECT_EQ(q.square, 1);
  EXPECT_EQ(QuotientSlopeAt(3, true, 1, 1, false, 3, 3).verdict, Verdict::Undefined);
  EXPECT_EQ(QuotientSlopeAt(3, true, -1, 2, false, -5, 2).k, -17);  // sizes of q and s
  EXPECT_EQ(QuotientSlopeAt(1e200, true, 1, 2, false, 1e200, 2).verdict, Verdict::OutOfRange);
  // A denominator so small that its square is 0 would read as no slope at all.
  EXPECT_EQ(QuotientSlopeAt(1, true, 1, 1e-200, true, 0, 1).verdict, Verdict::OutOfRange);
  EXPECT_EQ(QuotientSlopeAt(std::numeric_limits<double>::max(), true, 1, 2, true, 2, 1).verdict,
            Verdict::OutOfRange);
}

}  // namespace
