// Pearson's r from ready sums: the four-place value against the textbook formula, the kind
// of correlation, sums with no r, and the random sums.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/basic.h"
#include "topics/statistics/berson2_math.h"

namespace {

using topics::ready_sums::CorrelationR;
using topics::ready_sums::DrawSums;
using topics::ready_sums::KindOf;
using topics::ready_sums::Sums;

// r as textbooks write it: one root over the product of the two spreads.
double Textbook(const Sums& s) {
  const double num = s.n * s.xy - s.x * s.y;
  const double den = std::sqrt((s.n * s.x2 - s.x * s.x) * (s.n * s.y2 - s.y * s.y));
  return num / den;
}

struct Case {
  Sums sums;
  const char* r;
  const char* kind;
};

const std::vector<Case> kTable{
    {{1328, 408, 68216, 221184, 21176, 8}, "0.9377", "طردى"},
    {{15, 30, 110, 55, 220, 5}, "1", "طردى تام"},
    {{15, -30, -110, 55, 220, 5}, "-1", "عكسى تام"},
    {{15, 30, 90, 55, 220, 5}, "0", "لا يوجد ارتباط"},
    {{10, 10, 40, 30, 30, 5}, "2", "طردى"},
    {{15, 30, 82, 55, 220, 5}, "-0.4", "عكسى"},
};

TEST(ReadySums, FourPlaceRAndItsKindMatchTheTextbookFormula) {
  for (const Case& c : kTable) {
    SCOPED_TRACE(c.r);
    const std::optional<double> r = CorrelationR(c.sums);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(platform::Fixed4Text(*r), c.r);
    EXPECT_NEAR(Textbook(c.sums), platform::Val(c.r), 0.5e-4);
    EXPECT_EQ(KindOf(*r), QString::fromUtf8(c.kind));
  }
}

TEST(ReadySums, PerfectLineComesOutAHairBelowOneAndCountsAsPerfect) {
  const Sums s{15, 30, 110, 55, 220, 5};
  // The quotient of the two roots as computed, before the four places.
  const double raw = topics::ready_sums::Sxy(s) /
                     (std::sqrt(topics::ready_sums::Sxx(s)) * std::sqrt(topics::ready_sums::Syy(s)));
  EXPECT_LT(raw, 1.0);
  EXPECT_EQ(*CorrelationR(s), 1.0);
  EXPECT_EQ(KindOf(*CorrelationR(s)), QString::fromUtf8("طردى تام"));
}

TEST(ReadySums, SumsWithoutAnRGiveNothing) {
  const std::vector<Sums> none{
      {15, 30, 110, 45, 220, 5},  // n Σx² = (Σx)²
      {15, 30, 110, 55, 180, 5},  // n Σy² = (Σy)²
      {15, 30, 110, 40, 220, 5},  // negative spread
      {0, 0, 0, 0, 0, 0},         // all boxes empty
      {15, 30, 110, 55, 220, 0},  // n not a number
      {0, 0, 1e20, 1, 1, 1},      // r too large for the fixed point
      {1e200, 1, 1, 1e200, 1, 1e200},  // spreads beyond the double range
  };
  for (const Sums& s : none) EXPECT_FALSE(CorrelationR(s).has_value()) << s.x << " " << s.x2 << " " << s.n;
}

TEST(ReadySums, RandomSumsAreWholeInTheirRangesWithRWithinOne) {
  for (int seed = 1; seed <= 400; ++seed) {
    platform::Randomize(seed);
    const Sums s = DrawSums();
    SCOPED_TRACE(seed);
    const struct {
      double v;
      int lo, hi;
    } parts[] = {{s.x, 100, 299}, {s.y, 30, 129}, {s.xy, 80, 779}, {s.x2, 600, 2599}, {s.y2, 100, 399}, {s.n, 5, 8}};
    for (const auto& p : parts) {
      EXPECT_EQ(p.v, std::floor(p.v));
      EXPECT_GE(p.v, p.lo);
      EXPECT_LE(p.v, p.hi);
    }
    const double r = platform::RoundTo(Textbook(s), 4);
    EXPECT_GE(r, -1);
    EXPECT_LE(r, 1);
  }
}

// Rnd values that draw x in lo..hi.
double R(int x, int lo, int hi) { return (x - lo + 0.5) / (hi - lo + 1); }

std::vector<double> Script(const Sums& s) {
  return {R(int(s.x), 100, 299), R(int(s.y), 30, 129),  R(int(s.xy), 80, 779),
          R(int(s.x2), 600, 2599), R(int(s.y2), 100, 399), R(int(s.n), 5, 8)};
}

TEST(ReadySums, SumsWithoutAnROrBeyondOneAreDrawnAgain) {
  const Sums negativeSpread{299, 50, 400, 600, 200, 5};  // 5 · 600 < 299²
  const Sums beyondOne{100, 30, 700, 2100, 200, 5};      // Sxy 500 over √(500 · 100)
  const Sums good{100, 30, 640, 2100, 200, 5};           // r = 200 / √50000
  std::vector<double> script;
  for (const Sums& s : {negativeSpread, beyondOne, good}) {
    const std::vector<double> part = Script(s);
    script.insert(script.end(), part.begin(), part.end());
  }
  platform::ScriptRnd(script);
  const Sums s = DrawSums();
  platform::ClearScriptedRnd();
  EXPECT_EQ(s.x, 100);
  EXPECT_EQ(s.xy, 640);
  EXPECT_EQ(platform::Fixed4Text(*CorrelationR(s)), "0.8944");
}

}  // namespace
