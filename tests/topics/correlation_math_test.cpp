// The correlation arithmetic on data sets with their exact texts, checked against the
// textbook statistics computed here from the pairs themselves.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/basic.h"
#include "topics/statistics/correlation_math.h"

namespace {

namespace c = topics::correlation;

// Turns numbers into the texts that boxes would hold, because the table builders take texts and
// not doubles.
QStringList Texts(const std::vector<double>& v) {
  QStringList out;
  for (double d : v) out << platform::NumText(d);
  return out;
}

// Half away from zero is enough here: none of the textbook values lies on a tie.
double Round3(double v) { return std::round(v * 1000) / 1000; }

// slopeYX is the slope of y on x, slopeXY that of x on y; they share the numerator and differ in
// the divisor.
struct Textbook {
  double r, slopeYX, slopeXY;
};

// From deviations about the means, not from the raw sums the windows use.
Textbook Compute(const std::vector<double>& x, const std::vector<double>& y) {
  // Both lists must have the same length, and neither may be constant, or a divisor below becomes
  // zero.
  const double n = x.size();
  double mx = 0, my = 0;
  for (size_t i = 0; i < x.size(); ++i) mx += x[i] / n, my += y[i] / n;
  double sxy = 0, sxx = 0, syy = 0;
  for (size_t i = 0; i < x.size(); ++i) {
    sxy += (x[i] - mx) * (y[i] - my);
    sxx += (x[i] - mx) * (x[i] - mx);
    syy += (y[i] - my) * (y[i] - my);
  }
  return {sxy / std::sqrt(sxx * syy), sxy / sxx, sxy / syy};
}

struct PearsonCase {
  std::vector<double> x, y;
  // In column order: x, y, xy, x squared, y squared.
  std::array<const char*, 5> sums;
  const char *r, *slopeYX, *interceptYX, *slopeXY, *interceptXY;
};

TEST(PearsonMath, TablesAndResultsOfKnownDataSets) {
  const std::vector<PearsonCase> cases{
      {{164, 152, 184, 164, 156, 168, 164, 176},
       {52, 40, 60, 52, 42, 50, 52, 60},
       {"1328", "408", "68216", "221184", "21176"},
       "0.938", "0.663", "-59.058", "1.326", "98.374"},
      {{5, 7, 8, 2, 7, 9, 10, 5},
       {7, 6, 12, 4, 9, 2, 7, 5},
       {"53", "52", "357", "397", "404"},
       "0.227", "0.272", "4.698", "0.189", "5.396"},  // the tie 5.3965 goes to the even digit
  };
  // For the second set the slope of y on x is (8 * 357 - 53 * 52) / (8 * 397 - 53 * 53) = 100 /
  // 367, shown as 0.272. The intercept is then (52 - 0.272 * 53) / 8 = 4.698.
  for (const PearsonCase& pc : cases) {
    const int n = static_cast<int>(pc.x.size());
    const c::PearsonTable t = c::BuildPearsonTable(Texts(pc.x), Texts(pc.y));
    // An incomplete table has empty sums, so nothing after this would mean anything.
    ASSERT_TRUE(t.complete);
    for (int col = 0; col < 5; ++col) EXPECT_EQ(t.sums[col], pc.sums[col]) << "column " << col;
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(t.cells[c::kXY][i], platform::NumText(pc.x[i] * pc.y[i]));
      EXPECT_EQ(t.cells[c::kY2][i], platform::NumText(pc.y[i] * pc.y[i]));
    }

    const Textbook tb = Compute(pc.x, pc.y);
    // The results are optional and dereferenced unchecked, which holds because x and y both vary
    // in these sets.
    const QString r = c::ShownResult(*c::PearsonR(t.values, n), 3);
    const QString b = c::ShownResult(*c::SlopeYOnX(t.values, n), 3);
    const QString d = c::ShownResult(*c::SlopeXOnY(t.values, n), 3);
    EXPECT_EQ(r, pc.r);
    EXPECT_EQ(b, pc.slopeYX);
    EXPECT_EQ(d, pc.slopeXY);
    // Compares the shown text, read back as a number, with the independent value rounded the same
    // way.
    EXPECT_DOUBLE_EQ(r.toDouble(), Round3(tb.r));
    EXPECT_DOUBLE_EQ(b.toDouble(), Round3(tb.slopeYX));
    EXPECT_DOUBLE_EQ(d.toDouble(), Round3(tb.slopeXY));
    // The intercepts work from the slopes as their boxes show them.
    EXPECT_EQ(c::ShownResult(c::InterceptYOnX(t.values, n, b.toDouble()), 4), pc.interceptYX);
    // Using the rounded slope matters: (53 - 0.189 * 52) / 8 is exactly the tie 5.3965, while the
    // full slope 100 / 528 would not land on it.
    EXPECT_EQ(c::ShownResult(c::InterceptXOnY(t.values, n, d.toDouble()), 3), pc.interceptXY);
  }
}

TEST(PearsonMath, SumsAddWhatTheCellsShowAndEmptyBoxesCountZero) {
  // " 2" counts as 2 despite the space, and "abc" and "x" count as 0. So x sums to 2 + 1.5 = 3.5,
  // its squares to 4 + 2.25 = 6.25, and the only product that is not zero is 2 * 3 = 6.
  const c::PearsonTable t = c::BuildPearsonTable({"", "abc", " 2", "1.5", ""}, {"", "", "3", "x", ""});
  ASSERT_TRUE(t.complete);
  EXPECT_EQ(t.cells[c::kX], (QStringList{"", "abc", " 2", "1.5", ""}));  // copied unchanged
  EXPECT_EQ(t.cells[c::kXY], (QStringList{"0", "0", "6", "0", "0"}));
  EXPECT_EQ(t.sums, (std::array<QString, 5>{"3.5", "3", "6", "6.25", "9"}));
}

TEST(PearsonMath, ABuildBeyondTheDoubleRangeStopsAndLeavesNoSums) {
  // 1e200 adds up and multiplies, but its square does not exist.
  const c::PearsonTable big = c::BuildPearsonTable({"1e200", "1", "2", "3", "4"}, {"1", "2", "3", "4", "5"});
  EXPECT_FALSE(big.complete);
  EXPECT_EQ(big.cells[c::kXY][0], "1E+200");
  // One overflowing square empties its whole column, not just the one cell, and the column after
  // it is not built.
  EXPECT_EQ(big.cells[c::kX2], QStringList(5, QString()));
  EXPECT_EQ(big.cells[c::kY2], QStringList(5, QString()));
  for (const QString& s : big.sums) EXPECT_TRUE(s.isEmpty());
  // The numeric sums go back to 0 as well, although x and xy could be added up.
  EXPECT_EQ(big.values.x, 0);
  EXPECT_EQ(big.values.xy, 0);

  // A text that no double holds stops the first sum.
  const c::PearsonTable huge = c::BuildPearsonTable({"1", "2", "3", "4", "5"}, {"1", "2", "3", "1e999", "5"});
  EXPECT_FALSE(huge.complete);
  // The x and y texts are copied before any arithmetic, so even an unreadable number stays in its
  // cell.
  EXPECT_EQ(huge.cells[c::kY][3], "1e999");
  EXPECT_EQ(huge.cells[c::kXY], QStringList(5, QString()));
  for (const QString& s : huge.sums) EXPECT_TRUE(s.isEmpty());
}

TEST(PearsonMath, ResultsWithoutAValue) {
  struct Case {
    const char* what;
    QStringList x, y;
    // Whether each result exists. With x all equal, n Σx² - (Σx)² = 5 * 45 - 15 * 15 = 0, so r and
    // the slope of y on x have no divisor; the slope of x on y still divides by 50 and is 0.
    bool r, slopeYX, slopeXY;
  };
  const std::vector<Case> cases{
      {"all x equal", {"3", "3", "3", "3", "3"}, {"1", "4", "2", "5", "3"}, false, false, true},
      {"all y equal", {"1", "4", "2", "5", "3"}, {"7", "7", "7", "7", "7"}, false, true, false},
      {"empty boxes", QStringList(5, QString()), QStringList(5, QString()), false, false, false},
      // Five cells of 0.033 leave n Σx² - (Σx)² a hair below zero.
      {"decimal x equal", QStringList(5, "0.033"), {"1", "4", "2", "5", "3"}, false, true, true},
  };
  for (const Case& k : cases) {
    const c::PearsonTable t = c::BuildPearsonTable(k.x, k.y);
    ASSERT_TRUE(t.complete) << k.what;
    // In the decimal case the divisor is slightly negative: r would need its square root and has
    // no value, but a slope can still divide by it.
    EXPECT_EQ(c::PearsonR(t.values, 5).has_value(), k.r) << k.what;
    EXPECT_EQ(c::SlopeYOnX(t.values, 5).has_value(), k.slopeYX) << k.what;
    EXPECT_EQ(c::SlopeXOnY(t.values, 5).has_value(), k.slopeXY) << k.what;
  }
  // Before any build the sums count 0; the intercepts still follow their formulas.
  const c::Sums none;
  EXPECT_FALSE(c::PearsonR(none, 8));
  EXPECT_FALSE(c::SlopeYOnX(none, 8));
  // With zero sums and a zero slope the formula gives 0 / 8, so an intercept has a value where r
  // and the slopes have none.
  EXPECT_EQ(c::ShownResult(c::InterceptYOnX(none, 8, 0), 4), "0");
  // A result that is not finite raises a failure and never becomes text.
  EXPECT_THROW(c::ShownResult(std::nan(""), 3), platform::StepFailure);
  EXPECT_THROW(c::ShownResult(HUGE_VAL, 3), platform::StepFailure);
}

// ---------------------------------------------------------------- Spearman

// Average ranks as a textbook gives them: 1 + the number of smaller values + half the
// number of other equal ones.
std::vector<double> AverageRanks(const std::vector<double>& v) {
  std::vector<double> out;
  for (double a : v) {
    // The count of equal values includes the value itself, hence the minus one. For a 7 in 5, 7,
    // 8, 2, 7, 9, 10, 5 there are three smaller and two equal values: 1 + 3 + 0.5 = 4.5.
    double below = 0, equal = 0;
    for (double b : v) below += b < a, equal += b == a;
    out.push_back(1 + below + (equal - 1) / 2);
  }
  return out;
}

std::vector<double> Values(const QStringList& texts) {
  std::vector<double> out;
  // Empty and non-numeric texts become 0, as the ranking treats them.
  for (const QString& t : texts) out.push_back(platform::Val(t));
  return out;
}

// Both steps over one row, as the windows run them.
std::vector<double> RankedWithTies(const QStringList& texts) {
  QStringList sorted;
  const std::vector<int> distinct = c::RankAscending(texts, &sorted);
  // The places are whole numbers, but averaged ranks can end in .5, so they are widened first.
  std::vector<double> ranks(distinct.begin(), distinct.end());
  const auto averaged = c::AverageTies(sorted, texts, ranks);
  // A row without a tie gets no average and keeps its place. In the first data set the two 5s hold
  // places 3 and 2 and both become 2.5.
  for (size_t i = 0; i < ranks.size(); ++i) ranks[i] = averaged[i].value_or(ranks[i]);
  return ranks;
}

TEST(SpearmanMath, RankingGivesDistinctPlacesAndEqualValuesSwapped) {
  struct Case {
    QStringList texts;
    std::vector<int> ranks;
  };
  // Equal values still get places of their own, the earlier row the higher one: the two 7s in the
  // first row take 5 and 4, and five empty boxes count down from 5 to 1.
  const std::vector<Case> cases{
      {{"5", "7", "8", "2", "7", "9", "10", "5"}, {3, 5, 6, 1, 4, 7, 8, 2}},
      {{"7", "6", "12", "4", "9", "2", "7", "5"}, {6, 4, 8, 2, 7, 1, 5, 3}},
      {QStringList(5, QString()), {5, 4, 3, 2, 1}},
      {{"1", "7", "7.0", "3", "2"}, {1, 5, 4, 3, 2}},
      {{"-2", "0.5", "-2.5", "abc", "1e3"}, {2, 4, 1, 3, 5}},
  };
  for (const Case& k : cases) {
    QStringList sorted;
    EXPECT_EQ(c::RankAscending(k.texts, &sorted), k.ranks) << k.texts.join(' ').toStdString();
    // The sorted texts are compared by value, since "7" and "7.0" may stand in either order.
    std::vector<double> v = Values(sorted);
    EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
  }
  EXPECT_THROW(c::RankAscending({"1", "1e999", "2", "3", "4"}), platform::StepFailure);
}

TEST(SpearmanMath, TiesShareTheAverageOfTheirRanks) {
  struct Case {
    QStringList texts;
    std::vector<double> ranks;
  };
  // In the third row the three 1s share places 1, 2 and 3 and get 2, and the two 4s share 5 and 6
  // and get 5.5.
  const std::vector<Case> cases{
      {{"5", "7", "8", "2", "7", "9", "10", "5"}, {2.5, 4.5, 6, 1, 4.5, 7, 8, 2.5}},
      {{"7", "6", "12", "4", "9", "2", "7", "5"}, {5.5, 4, 8, 2, 7, 1, 5.5, 3}},
      {{"1", "4", "6", "1", "2", "1", "4"}, {2, 5.5, 7, 2, 4, 2, 5.5}},
      {QStringList(5, QString()), {3, 3, 3, 3, 3}},
      {{"-2", "-2", "0", "0", "5"}, {1.5, 1.5, 3.5, 3.5, 5}},
  };
  for (const Case& k : cases) {
    const std::vector<double> got = RankedWithTies(k.texts);
    EXPECT_EQ(got, k.ranks) << k.texts.join(' ').toStdString();
    // The same ranks worked out a second way, by counting instead of sorting, so an error in the
    // expected lists would show.
    EXPECT_EQ(got, AverageRanks(Values(k.texts))) << k.texts.join(' ').toStdString();
  }
  // Matched by text on purpose: "7" and "7.0" are one value but keep their own ranks.
  EXPECT_EQ(RankedWithTies({"1", "7", "7.0", "3", "2"}), (std::vector<double>{1, 5, 4, 3, 2}));
  // A box edited after the ranking no longer matches the text kept by it.
  QStringList sorted;
  // The sorted list still says "4" twice, while the second box now reads "4.0". Not even the
  // untouched first row gets an average then.
  const std::vector<int> r = c::RankAscending({"4", "4", "1", "2", "3"}, &sorted);
  const auto none = c::AverageTies(sorted, {"4", "4.0", "1", "2", "3"}, {r.begin(), r.end()});
  for (const auto& a : none) EXPECT_FALSE(a);
}

TEST(SpearmanMath, TableAgainstTheTextbookFormula) {
  struct Case {
    QStringList x, y;
    // nn1 is n² - 1 without the factor n: 63 for eight pairs, 48 for seven, 24 for five.
    double sumD2, nn1;
    const char* r;
  };
  const std::vector<Case> cases{
      {{"5", "7", "8", "2", "7", "9", "10", "5"}, {"7", "6", "12", "4", "9", "2", "7", "5"}, 63, 63, "0.25"},
      {{"1", "5", "5", "4", "3", "2", "6"}, {"1", "4", "6", "1", "2", "1", "4"}, 10.5, 48, "0.812"},
      {QStringList(5, QString()), QStringList(5, QString()), 0, 24, "1"},
  };
  for (const Case& k : cases) {
    const std::vector<double> rx = RankedWithTies(k.x), ry = RankedWithTies(k.y);
    const c::SpearmanTable t = c::BuildSpearmanTable(rx, ry);
    EXPECT_EQ(t.n, k.x.size());
    EXPECT_EQ(t.sumD2, k.sumD2);
    EXPECT_EQ(t.nn1, k.nn1);
    // The second case gives 1 - 6 * 10.5 / (7 * 48) = 0.8125 exactly, and the tie goes to the even
    // digit, 0.812.
    EXPECT_EQ(platform::NumText(platform::RoundTo(t.r, 3)), k.r);
    // 1 - 6 Σd² / (n (n² - 1)) over average ranks computed here.
    const std::vector<double> ax = AverageRanks(Values(k.x)), ay = AverageRanks(Values(k.y));
    double s = 0;
    for (size_t i = 0; i < ax.size(); ++i) s += (ax[i] - ay[i]) * (ax[i] - ay[i]);
    const double n = ax.size();
    EXPECT_DOUBLE_EQ(t.r, 1 - 6 * s / (n * (n * n - 1)));
  }
  const c::SpearmanTable first = c::BuildSpearmanTable({2.5, 4.5, 6, 1, 4.5, 7, 8, 2.5}, {5.5, 4, 8, 2, 7, 1, 5.5, 3});
  // Each difference is the x rank minus the y rank in row order, starting with 2.5 - 5.5 = -3; the
  // squares add up to the 63 above.
  EXPECT_EQ(first.d, (std::vector<double>{-3, 0.5, -2, -1, -2.5, 6, 2.5, -0.5}));
}

TEST(SpearmanMath, GradeWords) {
  // Only the whole grades 1 to 5 have a word; values outside them or between them, such as 2.5,
  // give an empty text and are not rounded.
  const std::vector<std::pair<double, const char*>> cases{
      {1, "ضعيف"}, {2, "مقبول"}, {3, "جيد"}, {4, "جيد جدا"}, {5, "ممتاز"}, {0, ""}, {6, ""}, {2.5, ""}};
  for (const auto& [v, word] : cases) EXPECT_EQ(c::GradeWord(v), QString::fromUtf8(word)) << v;
}

}  // namespace
