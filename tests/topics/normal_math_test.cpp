// The normal distribution arithmetic without a window: the density, the four-place
// trapezoid area and where it must end, standardising, and the two drills' draws.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <utility>

#include "platform/basic.h"
#include "topics/statistics/normal_math.h"

namespace {

using platform::StepFailure;
using namespace topics::normal;

// Rnd value that makes a draw in lo..hi give x.
double R(int x, int lo, int hi) { return (x - lo + 0.5) / (hi - lo + 1); }

// Φ(z2) - Φ(z1), the textbook way.
double Textbook(double z1, double z2) { return (std::erf(z2 / std::sqrt(2.0)) - std::erf(z1 / std::sqrt(2.0))) / 2; }

const std::set<std::pair<double, double>> kAdmittedPairs{{10, 5},  {20, 10}, {30, 10}, {20, 15}, {30, 15},
                                                         {40, 15}, {30, 20}, {40, 20}, {50, 20}, {60, 20}};

struct NormalScripted : ::testing::Test {
  void TearDown() override { platform::ClearScriptedRnd(); }
};

TEST(NormalDensity, UsesTheFifteenDigitConstant) {
  EXPECT_EQ(tkeeb(0), 1 / std::sqrt(6.28318530717958));
  // Not the full-precision 2 pi: the two differ in the last places.
  EXPECT_NE(tkeeb(0), 1 / std::sqrt(2 * 3.14159265358979323846));
  EXPECT_NEAR(tkeeb(1), std::exp(-0.5) / std::sqrt(2 * 3.14159265358979323846), 1e-14);
}

TEST(NormalArea, AgreesWithTheTextbookAcrossBounds) {
  for (double z1 = -4; z1 <= 4; z1 += 0.35) {
    for (double z2 = -4; z2 <= 4; z2 += 0.45) {
      const double area = TrapezoidArea(z1, z2);
      EXPECT_NEAR(area, Textbook(z1, z2), 1.5e-4) << z1 << " " << z2;
      EXPECT_EQ(area, platform::Fixed4(area));
    }
  }
}

TEST(NormalArea, EverySumIsRoundedToFourPlaces) {
  // Two points, 4.3 and -4.3: each density (about 0.000038) rounds away on its own, so the
  // sum stays 0 and the result is h times minus half the two ends. Summed unrounded, the
  // two densities would make the sign flip (-0.0003).
  EXPECT_EQ(TrapezoidArea(4.3, -4.3, 1), 0.0003);
  // Just above the cut (about 0.000059 at 4.2) each density counts as 0.0001.
  EXPECT_EQ(TrapezoidArea(4.2, -4.2, 1), -0.0012);
  // Far out nothing adds up at all.
  EXPECT_EQ(TrapezoidArea(4.3, 20), 0);
}

TEST(NormalArea, EqualOrUnmovableBoundsEndWithZero) {
  for (auto [a, b] : {std::pair{1.0, 1.0}, {0.0, 0.0}, {-3.5, -3.5}, {1e17, 1e17 + 1000}, {-1e17 - 1000, -1e17}}) {
    const double area = TrapezoidArea(a, b);
    EXPECT_EQ(area, 0) << a;
    EXPECT_FALSE(std::signbit(area)) << a;
  }
}

TEST(NormalArea, NonFiniteBoundsOrStepsFail) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_THROW(TrapezoidArea(nan, 1), StepFailure);
  EXPECT_THROW(TrapezoidArea(0, inf), StepFailure);
  EXPECT_THROW(TrapezoidArea(-inf, 0), StepFailure);
  EXPECT_THROW(TrapezoidArea(-1e308, 1e308), StepFailure);  // the span overflows
  EXPECT_THROW(TrapezoidArea(0, 1, 0), StepFailure);        // no steps: an infinite step
}

TEST(NormalStandardise, DividesByTheStandardDeviationOrFails) {
  EXPECT_DOUBLE_EQ(Standardise(62, 50, 10), 1.2);
  EXPECT_EQ(Standardise(40, 50, 10), -1);
  EXPECT_THROW(Standardise(62, 50, 0), StepFailure);
  EXPECT_THROW(Standardise(50, 50, 0), StepFailure);
  EXPECT_THROW(Standardise(1e308, -1e308, 1), StepFailure);
}

TEST(NormalKDrill, SeededQuestionsKeepTheirRules) {
  for (int seed = 1; seed <= 150; ++seed) {
    for (bool lowerOn : {true, false}) {
      platform::Randomize(seed);
      const KExercise e = DrawKExercise(lowerOn, true);
      EXPECT_TRUE(kAdmittedPairs.count({e.Mean, e.StdDev})) << e.Mean << " " << e.StdDev;
      EXPECT_NE(e.AreaSum, 0);
      EXPECT_NE(e.AreaSum, 1);
      const double k = platform::Val(platform::NumText(KAnswer(e)));
      EXPECT_EQ(k, std::floor(k));
      EXPECT_GE(k, 1);
      EXPECT_LE(k, 100);
      if (lowerOn) {
        EXPECT_GT(k, e.x1);
        EXPECT_EQ(e.AreaSum, TrapezoidArea((e.x1 - e.Mean) / e.StdDev, e.UpperZ));
      } else {
        EXPECT_GT(e.UpperZ, -4);
        EXPECT_EQ(e.AreaSum, TrapezoidArea(-10, e.UpperZ));
      }
    }
  }
}

TEST_F(NormalScripted, KDrillRedrawsAsItsTestsSay) {
  // Mean 80 with sd 5, then x1 0 and k 90: more than three deviations in the mean, which
  // only the question refuses; the first exercise of a window takes it.
  platform::ScriptRnd({R(8, 1, 8), R(1, 1, 4), R(30, 0, 39), R(90, 1, 100)});
  KExercise e = DrawKExercise(true, false);
  EXPECT_EQ(e.Mean, 80);
  EXPECT_EQ(e.StdDev, 5);
  // The question starts again from the mean: 20 and 20 (sd not below the mean: the sd is
  // drawn again with a new mean), 40 and 15, then x1 0, k 9.
  platform::ScriptRnd({R(8, 1, 8), R(1, 1, 4), R(30, 0, 39), R(90, 1, 100),  // refused: 80 > 15
                       R(2, 1, 8), R(4, 1, 4),                                 // refused: 20 >= 20
                       R(4, 1, 8), R(3, 1, 4), R(30, 0, 39), R(9, 1, 100)});
  e = DrawKExercise(true, true);
  EXPECT_EQ(e.Mean, 40);
  EXPECT_EQ(e.StdDev, 15);
  EXPECT_EQ(e.x1, 0);
  EXPECT_EQ(KAnswer(e), 40 + 15 * ((9.0 - 40) / 15));
  // k above x1 is asked for: x1 30 with k 9 is drawn again from x1.
  platform::ScriptRnd({R(4, 1, 8), R(3, 1, 4), R(0, 0, 39), R(9, 1, 100), R(30, 0, 39), R(9, 1, 100)});
  e = DrawKExercise(true, true);
  EXPECT_EQ(e.x1, 0);
  // With the lower bound off k only has to stand above -4 deviations: mean 30, sd 5 and
  // k 1 (-5.8) is drawn again, k 20 (-2) stays, integrated from -10.
  platform::ScriptRnd({R(3, 1, 8), R(1, 1, 4), R(0, 0, 39), R(1, 1, 100), R(0, 0, 39), R(20, 1, 100)});
  e = DrawKExercise(false, false);
  EXPECT_EQ(e.UpperZ, -2);
  EXPECT_EQ(e.AreaSum, TrapezoidArea(-10, -2));
}

TEST_F(NormalScripted, KDrillRefusesACertainProbability) {
  // Mean 10, sd 5, x1 30 and k 100: four deviations and more above the mean, P is 0 to
  // four places; drawn again from x1.
  ASSERT_EQ(TrapezoidArea(4, 18), 0);
  platform::ScriptRnd({R(1, 1, 8), R(1, 1, 4), R(0, 0, 39), R(100, 1, 100), R(30, 0, 39), R(9, 1, 100)});
  const KExercise e = DrawKExercise(true, true);
  EXPECT_EQ(e.x1, 0);
  EXPECT_EQ(e.UpperZ, -0.2);
}

TEST(NormalSigmaDrill, SeededQuestionsKeepTheirRules) {
  for (int seed = 1; seed <= 200; ++seed) {
    platform::Randomize(seed);
    const SigmaExercise e = DrawSigmaExercise(true);
    EXPECT_GT(e.x2, e.x1);
    EXPECT_TRUE(kAdmittedPairs.count({e.Mean, e.StdDev})) << e.Mean << " " << e.StdDev;
    EXPECT_LT(e.StdDev, e.Mean);
    EXPECT_LE(e.Mean, 3 * e.StdDev);
    EXPECT_NE(e.AreaSum, 0);
    EXPECT_NE(e.AreaSum, 1);
    EXPECT_EQ(e.AreaSum, TrapezoidArea((e.x1 - e.Mean) / e.StdDev, (e.x2 - e.Mean) / e.StdDev));
  }
}

TEST_F(NormalScripted, SigmaDrillRedrawsTheBoundsUntilX2IsAbove) {
  // Mean 30, sd 10; x1 20 with x2 5 is drawn again from x1; then x1 -5, x2 45.
  platform::ScriptRnd({R(3, 1, 8), R(2, 1, 4), R(10, 0, 39), R(5, 1, 100), R(35, 0, 39), R(45, 1, 100)});
  const SigmaExercise e = DrawSigmaExercise(true);
  EXPECT_EQ(e.x1, -5);
  EXPECT_EQ(e.x2, 45);
  EXPECT_NEAR(e.AreaSum, Textbook(-3.5, 1.5), 1e-4);
}

}  // namespace
