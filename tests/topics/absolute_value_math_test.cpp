// The end and root arithmetic of the absolute-value windows, without a window.

#include <gtest/gtest.h>

#include "topics/algebra/absolute_value.h"

namespace {

namespace av = topics::absolute_value;

TEST(AbsoluteValueMath, EndsAndCases) {
  // |2x + 3| against 5: 2x + 3 = 5 at x = 1, 2x + 3 = -5 at x = -4.
  EXPECT_EQ(av::EndNumerators(3, true, 5).upper, 2);
  EXPECT_EQ(av::EndNumerators(3, true, 5).lower, -8);
  EXPECT_EQ(av::EndNumerators(3, false, 5).upper, 8);
  EXPECT_EQ(av::EndNumerators(3, false, 5).lower, -2);

  // |2x + 3| + 5x = 2: 7x = -1 above -3/2, 3x = 5 below it.
  EXPECT_EQ(av::BoundaryNumerator(3, true), -3);
  EXPECT_EQ(av::BoundaryNumerator(3, false), 3);
  const av::LinearCase first = av::FirstCase(2, 3, true, 5, true, 2);
  const av::LinearCase second = av::SecondCase(2, 3, true, 5, true, 2);
  EXPECT_EQ(first.coefficient, 7);
  EXPECT_EQ(first.right, -1);
  EXPECT_EQ(second.coefficient, 3);
  EXPECT_EQ(second.right, 5);
  // |x - 2| - 3x = 1: -2x = 3 above 2, -4x = -1 below it.
  EXPECT_EQ(av::FirstCase(1, 2, false, 3, false, 1).coefficient, -2);
  EXPECT_EQ(av::FirstCase(1, 2, false, 3, false, 1).right, 3);
  EXPECT_EQ(av::SecondCase(1, 2, false, 3, false, 1).coefficient, -4);
  EXPECT_EQ(av::SecondCase(1, 2, false, 3, false, 1).right, -1);
}

TEST(AbsoluteValueMath, Verdicts) {
  using V = av::Verdict;
  struct Case {
    av::LinearCase equation;
    double root, boundary;
    V first, second;
  } cases[] = {
      {{7, -1}, -1.0 / 7, -1.5, V::Stands, V::Rejected},
      {{3, 5}, 5.0 / 3, -1.5, V::Stands, V::Rejected},
      {{3, -6}, -2, -1.5, V::Rejected, V::Stands},
      // A root on the boundary belongs to the first case only.
      {{3, 6}, 2, 2, V::Stands, V::Rejected},
      // 0x = 0 holds for every x of the case, 0x = -1 for none; the root is not looked at.
      {{0, 0}, 1e300, 2, V::EveryX, V::EveryX},
      {{0, -1}, -1e300, 2, V::Rejected, V::Rejected},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.equation.coefficient << "x = " << c.equation.right);
    EXPECT_EQ(av::FirstVerdict(c.equation, c.root, c.boundary), c.first);
    EXPECT_EQ(av::SecondVerdict(c.equation, c.root, c.boundary), c.second);
  }
}

}  // namespace
