// The normal distribution arithmetic without a window: the density, the four-place area
// against the printed table, standardising, and the two drills' draws.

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
      const double area = NormalArea(z1, z2);
      EXPECT_NEAR(area, Textbook(z1, z2), 0.5e-4 + 1e-12) << z1 << " " << z2;
      EXPECT_EQ(area, platform::Fixed4(area));
    }
  }
}

// The printed table of the standard normal distribution, which the class holds: the
// windows take P(Z < z) from -10, and every four-place value is the table's.
TEST(NormalArea, GivesTheStandardNormalTable) {
  const struct {
    double z;
    double table;
  } rows[] = {{-3, 0.0013}, {-2.58, 0.0049}, {-1.96, 0.0250}, {-1, 0.1587}, {-0.6, 0.2743}, {-0.5, 0.3085},
              {0, 0.5},     {0.2, 0.5793},   {0.5, 0.6915},   {1, 0.8413},  {1.5, 0.9332},  {1.645, 0.9500},
              {1.96, 0.9750}, {2.33, 0.9901}, {2.58, 0.9951}, {3, 0.9987}};
  for (const auto& row : rows) EXPECT_EQ(NormalArea(-10, row.z), row.table) << row.z;
  // Mean 100, standard deviation 15: P(X < 91) is P(Z < -0.6).
  EXPECT_EQ(NormalArea(-10, Standardise(91, 100, 15)), 0.2743);
  // Between two bounds: P(0 < Z < 1.5) and P(-1 < Z < 1) from the same table.
  EXPECT_EQ(NormalArea(0, 1.5), 0.4332);
  EXPECT_EQ(NormalArea(-1, 1), 0.6827);
  EXPECT_EQ(NormalArea(1, -1), -0.6827);
}

TEST(NormalArea, EqualBoundsGiveZeroAndFarTailsNothing) {
  for (auto [a, b] : {std::pair{1.0, 1.0}, {0.0, 0.0}, {-3.5, -3.5}, {1e17, 1e17 + 1000}, {4.5, 20.0}}) {
    const double area = NormalArea(a, b);
    EXPECT_EQ(area, 0) << a;
    EXPECT_FALSE(std::signbit(area)) << a;
  }
}

TEST(NormalArea, NonFiniteBoundsFail) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_THROW(NormalArea(nan, 1), StepFailure);
  EXPECT_THROW(NormalArea(0, inf), StepFailure);
  EXPECT_THROW(NormalArea(-inf, 0), StepFailure);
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
        EXPECT_EQ(e.AreaSum, NormalArea((e.x1 - e.Mean) / e.StdDev, e.UpperZ));
      } else {
        EXPECT_GT(e.UpperZ, -4);
        EXPECT_EQ(e.AreaSum, NormalArea(-10, e.UpperZ));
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
  EXPECT_EQ(e.AreaSum, NormalArea(-10, -2));
}

TEST_F(NormalScripted, KDrillRefusesACertainProbability) {
  // Mean 10, sd 5, x1 30 and k 100: four deviations and more above the mean, P is 0 to
  // four places; drawn again from x1.
  ASSERT_EQ(NormalArea(4, 18), 0);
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
    EXPECT_EQ(e.AreaSum, NormalArea((e.x1 - e.Mean) / e.StdDev, (e.x2 - e.Mean) / e.StdDev));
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
