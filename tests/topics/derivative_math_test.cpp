// The derivative exercises without a window: which givens can be worked, and the values
// where the answer is a number the tests can check by hand.

#include <gtest/gtest.h>

#include "topics/calculus/derivative_math.h"

namespace {

using topics::calculus::Verdict;

TEST(DerivativeMath, PointWithSlope) {
  const struct {
    double a, p, q, m;
    Verdict verdict;
    double x, y;
  } cases[] = {
      {2, 3, 1, 7, Verdict::Worked, 1, 6},          // 4x + 3 = 7
      {3, -4, -5, 8, Verdict::Worked, 2, -1},       // 6x - 4 = 8
      {3, 4, 2, 2.5, Verdict::Worked, -0.25, 1.1875},
      {0, 4, 2, 5, Verdict::Undefined, 0, 0},
      {1e-300, 4, 0, 1e300, Verdict::OutOfRange, 0, 0},  // x beyond the range
      {1e308, 0, 0, 1e200, Verdict::OutOfRange, 0, 0},   // 2a beyond it
      {1, 1e308, 0, -1e308, Verdict::OutOfRange, 0, 0},  // m - p beyond it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.p << " " << c.q << " " << c.m);
    const auto r = topics::calculus::PointWithSlope(c.a, c.p, c.q, c.m);
    EXPECT_EQ(r.verdict, c.verdict);
    if (c.verdict != Verdict::Worked) continue;
    EXPECT_DOUBLE_EQ(r.x, c.x);
    EXPECT_DOUBLE_EQ(r.y, c.y);
  }
}

TEST(DerivativeMath, CoefficientsFromAPointAndADerivativeValue) {
  const struct {
    double x1, y1, x2, s;
    Verdict verdict;
    double a, b;
  } cases[] = {
      {3, 15, 1, 3, Verdict::Worked, 2, -1},
      {-2, 8, 3, 5, Verdict::Worked, 1.125, -1.75},
      {2, 10, 1, 5, Verdict::Undefined, 0, 0},   // x1 = 2·x2: one equation twice
      {0, 0, 0, 3, Verdict::Undefined, 0, 0},    // x1 = 0: the point holds for every pair
      {1e-200, 1, 0, 1, Verdict::Undefined, 0, 0},  // x1² too small for a double
      {1e200, 4, 0, 7, Verdict::OutOfRange, 0, 0},
      {3, 1, 1e308, 1, Verdict::OutOfRange, 0, 0},  // 2·x2 beyond the range
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x1 << " " << c.y1 << " " << c.x2 << " " << c.s);
    const auto r = topics::calculus::CoefficientsFrom(c.x1, c.y1, c.x2, c.s);
    EXPECT_EQ(r.verdict, c.verdict);
    if (c.verdict != Verdict::Worked) continue;
    EXPECT_DOUBLE_EQ(r.a, c.a);
    EXPECT_DOUBLE_EQ(r.b, c.b);
    EXPECT_DOUBLE_EQ(r.a * c.x1 * c.x1 + r.b * c.x1, c.y1);
    EXPECT_DOUBLE_EQ(2 * r.a * c.x2 + r.b, c.s);
  }
}

TEST(DerivativeMath, ProductRuleTermsInTheDoubleRange) {
  using topics::calculus::ProductRuleVerdict;
  EXPECT_EQ(ProductRuleVerdict(4, 2, 3, 2, 5, 7), Verdict::Worked);
  EXPECT_EQ(ProductRuleVerdict(1e200, 2, 3, 1e200, 5, 7), Verdict::OutOfRange);  // a·m·c
  EXPECT_EQ(ProductRuleVerdict(1e200, 2, 3, 2, 5, 1e200), Verdict::OutOfRange);  // a·m·d
  EXPECT_EQ(ProductRuleVerdict(2, 1e308, 3, 2, 1e308, 7), Verdict::OutOfRange);  // m + n − 1
  EXPECT_EQ(ProductRuleVerdict(1, 2, 1e308, 1, 2, 1e308), Verdict::OutOfRange);  // 2d + 2b
}

}  // namespace
