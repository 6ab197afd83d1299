// The discrete random variable's arithmetic without a window: the table of several data
// sets against the textbook formulas, its failures, and the random rows.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/basic.h"
#include "topics/statistics/discrete_math.h"

namespace {

using topics::discrete::DrawRows;
using topics::discrete::Table;
using topics::discrete::Tabulate;

// Rnd values that make a draw in 1..k give x.
double R(int x, int k) { return (x - 0.5) / k; }

// Expected figures computed in plain doubles, to be compared with the texts that Tabulate returns.
// Only the deviation and the variation pass through a rounding.
struct Textbook {
  double mean, variance, deviation, variation;
};

// E[X], E[X²] - E[X]², the deviation from the variance rounded to 4 places (as the window
// shows it) and 100 × deviation / mean.
Textbook Compute(const std::vector<double>& x, const std::vector<double>& f) {
  // Both lists must be equally long, and the mean must not be 0, because the variation divides by
  // it.
  double ex = 0, ex2 = 0;
  for (size_t i = 0; i < x.size(); ++i) {
    ex += x[i] * f[i];
    ex2 += x[i] * x[i] * f[i];
  }
  const double variance = ex2 - ex * ex;
  // For the first data set the variance 2.36 gives 1.53623, rounded to 1.5362, and 100 × 1.5362 /
  // 1.2 = 128.02. The variation follows the rounded deviation, as a reader would compute it from
  // the window.
  const double deviation = std::sqrt(std::round(variance * 1e4) / 1e4);
  const double rounded = std::round(deviation * 1e4) / 1e4;
  return {ex, variance, deviation, 100 * rounded / ex};
}

// Turns the numbers into the kind of text a box would hold, since Tabulate reads texts.
std::vector<QString> Texts(const std::vector<double>& v) {
  std::vector<QString> out;
  for (double d : v) out.push_back(platform::NumText(d));
  return out;
}

// The expected texts are written out beside the data, so the format is checked as well as the
// value.
struct DataSet {
  std::vector<double> x, f;
  const char *mean, *variance, *deviation, *variation;
};

TEST(DiscreteTable, DataSetsFollowTheTextbookFormulas) {
  const std::vector<DataSet> sets{
      {{-1, 0, 1, 2, 3}, {.2, .2, .1, .2, .3}, "1.2", "2.36", "1.5362", "128.02 %"},
      {{-1, 0, 1, 2}, {.1, .2, .3, .4}, "1", "1", "1", "100 %"},
      {{1, 2, 3, 4, 5}, {.2, .2, .2, .2, .2}, "3", "2", "1.4142", "47.14 %"},
      {{0, 1, 2, 3, 4, 5, 6, 7}, {.1, .1, .2, .1, .2, .1, .1, .1}, "3.4", "4.44", "2.1071", "61.97 %"},
  };
  for (const DataSet& s : sets) {
    SCOPED_TRACE(s.mean);
    const Table t = Tabulate(Texts(s.x), Texts(s.f));
    EXPECT_EQ(t.failedStep, 0);
    EXPECT_EQ(t.mean, s.mean);
    EXPECT_EQ(t.variance, s.variance);
    EXPECT_EQ(t.deviation, s.deviation);
    EXPECT_EQ(t.variation, s.variation);
    const Textbook want = Compute(s.x, s.f);
    EXPECT_NEAR(platform::Val(t.mean), want.mean, 1e-12);
    // Half a unit of the last shown place: four places for the variance and the deviation, two for
    // the variation.
    EXPECT_NEAR(platform::Val(t.variance), want.variance, 0.5e-4);
    EXPECT_NEAR(platform::Val(t.deviation), want.deviation, 0.5e-4);
    EXPECT_NEAR(platform::Val(t.variation), want.variation, 0.5e-2);
    EXPECT_TRUE(t.variation.endsWith(" %"));
    for (size_t i = 0; i < s.x.size(); ++i) {
      EXPECT_NEAR(platform::Val(t.xf[i]), s.x[i] * s.f[i], 1e-12);
      EXPECT_NEAR(platform::Val(t.x2f[i]), s.x[i] * s.x[i] * s.f[i], 1e-12);
    }
  }
}

TEST(DiscreteTable, DesignedRowsAsTyped) {
  const Table t = Tabulate({"-1", "0", "1", "2", "3"}, {".2", ".2", ".1", ".2", ".3"});
  EXPECT_EQ(t.x, (std::vector<QString>{"-1", "0", "1", "2", "3"}));
  // Typed probabilities come back in the program's own number format, so ".2" becomes "0.2".
  EXPECT_EQ(t.f, (std::vector<QString>{"0.2", "0.2", "0.1", "0.2", "0.3"}));
  EXPECT_EQ(t.xf, (std::vector<QString>{"-0.2", "0", "0.1", "0.4", "0.9"}));
  EXPECT_EQ(t.x2f, (std::vector<QString>{"0.2", "0", "0.1", "0.8", "2.7"}));
  EXPECT_EQ(t.sumXf, "1.2");
  EXPECT_EQ(t.sumX2f, "3.8");
}

// Runs data that break at a known step and checks how far the table got. Steps are numbered in the
// order of the work, and 0 means that none failed. Texts finished before the failure stay; the
// failed one and those after it are empty.
TEST(DiscreteTable, FailedStepsLeaveTheirTextsAndEveryLaterOneEmpty) {
  struct Case {
    std::vector<QString> x, f;
    int failed;
  } cases[] = {
      {{"1", "2"}, {"0.5", ""}, 2},             // an emptied box
      {{"1", "2"}, {"0.5", "abc"}, 2},          // no number
      {{"1", "2"}, {"0,5", "0.5"}, 2},          // "." only
      {{"1", "2"}, {"0.5", "0.5 1"}, 2},        // the whole text must be a number
      {{"1e400", "2"}, {"0.5", "0.5"}, 3},      // x beyond the double range
      {{"1e308", "1e308"}, {"1", "1"}, 4},      // the sum of x·f overflows
      {{"1e200", "2"}, {"0.5", "0.5"}, 5},      // x²·f overflows
      {{"-1", "0", "1", "2"}, {".4", ".3", ".2", ".1"}, 12},  // a mean of 0
      {{"1", "1", "1", "1"}, {".5", ".5", ".5", ".5"}, 11},   // a negative variance
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x[0].toStdString() << " " << c.f[1].toStdString());
    const Table t = Tabulate(c.x, c.f);
    EXPECT_EQ(t.failedStep, c.failed);
    // The column rows and their sums are complete once the failure lies beyond step 6, as with the
    // last two cases.
    EXPECT_EQ(t.ColumnsDone(), c.failed > 6);
    if (c.failed <= 2) {
      EXPECT_TRUE(t.x.empty() && t.f.empty());
    }
    if (c.failed <= 3) {
      EXPECT_TRUE(t.xf.empty());
    }
    if (c.failed <= 5) {
      EXPECT_TRUE(t.x2f.empty());
    }
    if (c.failed < 9) {
      EXPECT_TRUE(t.mean.isEmpty());
    }
    if (c.failed <= 10) {
      EXPECT_TRUE(t.variance.isEmpty());
    }
    if (c.failed <= 11) {
      EXPECT_TRUE(t.deviation.isEmpty());
    }
    // Empty in all cases, because the variation is the last step, 12, and none of them gets past
    // it.
    EXPECT_TRUE(t.variation.isEmpty());
    // What was finished before the failure must still be plain numbers, without infinity, NaN or a
    // negative zero.
    for (const QString& s : {t.sumXf, t.sumX2f, t.mean, t.variance, t.deviation})
      EXPECT_FALSE(s.contains("inf", Qt::CaseInsensitive) || s.contains("nan", Qt::CaseInsensitive) || s == "-0");
  }
  // The last two cases again, now for what they keep. Here the mean is -0.4 + 0.2 + 0.4 / 2 = 0,
  // which stops only the variation.
  const Table zero = Tabulate({"-1", "0", "1", "2"}, {".4", ".3", ".2", ".1"});
  EXPECT_EQ(zero.mean, "0");
  EXPECT_EQ(zero.variance, "1");
  EXPECT_EQ(zero.deviation, "1");
  const Table negative = Tabulate({"1", "1", "1", "1"}, {".5", ".5", ".5", ".5"});
  // The probabilities add up to 2, so E[X] and E[X²] are both 2 and the variance is 2 - 4 = -2;
  // its root is the step that fails.
  EXPECT_EQ(negative.variance, "-2");
  EXPECT_EQ(negative.mean, "2");
}

TEST(DiscreteRows, ScriptedDrawingsAreRedrawnUntilTheDoubleSumIsOne) {
  // s = 1, then three drawings of four tenths.
  platform::ScriptRnd({R(1, 3),                                  //
                       R(2, 4), R(4, 4), R(3, 4), R(1, 4),       // sums of 0.2 0.4 0.3 0.1: 1.0000000000000002
                       R(3, 4), R(3, 4), R(3, 4), R(1, 4),       // sums of 0.3 0.3 0.3 0.1: 0.9999999999999999
                       R(1, 4), R(2, 4), R(3, 4), R(4, 4)});     // sums of 0.1 0.2 0.3 0.4: 1
  // The argument is the index of the last column, so 3 means four columns.
  const auto rows = DrawRows(3);
  platform::ClearScriptedRnd();
  // The first two drawings also add up to ten tenths, but the sum in doubles misses 1 by its last
  // bit and is refused. The start of x is drawn once and survives the redrawing.
  EXPECT_EQ(rows.attempts, 3);
  EXPECT_EQ(rows.f, (std::vector<QString>{"0.1", "0.2", "0.3", "0.4"}));
  EXPECT_EQ(rows.x, (std::vector<QString>{"-1", "0", "1", "2"}));

  // Five columns draw from 1 to 3 tenths: the largest draw is 0.3.
  platform::ScriptRnd({R(3, 3), 0.999, 0.999, R(2, 3), R(1, 3), R(1, 3)});
  const auto five = DrawRows(4);
  platform::ClearScriptedRnd();
  // 0.999 is close to the top of the range, so with a limit of 4 tenths it would have given 0.4
  // here.
  EXPECT_EQ(five.f, (std::vector<QString>{"0.3", "0.3", "0.2", "0.1", "0.1"}));
  EXPECT_EQ(five.x, (std::vector<QString>{"1", "2", "3", "4", "5"}));
}

TEST(DiscreteRows, SeededRunsStartAtMinusOneZeroOrOneAndSumToOne) {
  for (int last = 3; last <= 7; ++last) {
    // Four columns may draw up to 4 tenths, wider tables up to 3.
    const int top = last == 3 ? 4 : 3;
    bool starts[3] = {false, false, false};
    for (int seed = 1; seed <= 60; ++seed) {
      // The seed differs for each pair of run and width, and the same runs repeat every time the
      // test is started.
      platform::Randomize(seed * 7919.0 + last);
      const auto rows = DrawRows(last);
      ASSERT_EQ(rows.x.size(), static_cast<size_t>(last + 1));
      const int first = rows.x[0].toInt();
      // Has to stop the test, because the value becomes an index into starts on the next line.
      ASSERT_TRUE(first >= -1 && first <= 1);
      starts[first + 1] = true;
      int tenths = 0;
      for (int i = 0; i <= last; ++i) {
        EXPECT_EQ(rows.x[static_cast<size_t>(i)].toInt(), first + i);
        const double f = platform::StrictNumber(rows.f[static_cast<size_t>(i)]);
        const int t = static_cast<int>(std::lround(f * 10));
        // The text must be exactly that of a whole number of tenths, with no trailing digits from
        // the arithmetic.
        EXPECT_EQ(platform::NumText(t / 10.0), rows.f[static_cast<size_t>(i)]);
        EXPECT_GE(t, 1);
        EXPECT_LE(t, top);
        tenths += t;
      }
      // Added up as whole tenths, so this sum has no rounding of its own.
      EXPECT_EQ(tenths, 10);
    }
    EXPECT_TRUE(starts[0] && starts[1] && starts[2]) << "last column " << last;
  }
}

}  // namespace
