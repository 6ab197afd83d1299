#pragma once

// The arithmetic of the correlation windows, without a window: the Pearson table and its
// results, the Spearman ranking, tie and table steps, the grade words. Each function
// works on the texts the boxes hold, the way the windows read and write them, so a test
// sees exactly what a window would show.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace topics::correlation {

// ---------------------------------------------------------------- Pearson

// The five sums of the last table build; all 0 until there is one.
struct Sums {
  double x = 0, y = 0, xy = 0, x2 = 0, y2 = 0;
};

// Columns of the table, in the order the build writes them.
enum Column { kX, kY, kXY, kX2, kY2 };

struct PearsonTable {
  // Cell texts by column and row. A cell the build did not reach is empty.
  std::array<QStringList, 5> cells;
  // Sum texts by column; all empty when the build failed.
  std::array<QString, 5> sums;
  // The sums parsed back from their texts; all 0 when the build failed.
  Sums values;
  bool complete = false;
};

// Builds the table of the pairs (x[i], y[i]): x and y copied, then each sum from the
// parsed cells just written, each product and square from the parsed cells of x and y.
// A number beyond the double range or a result that is not finite ends the build there.
PearsonTable BuildPearsonTable(const QStringList& x, const QStringList& y);

// The results from the sums of n pairs; nothing where a result has no value (a zero or
// negative spread under the root, a zero spread as divisor, a result that is not finite).
std::optional<double> PearsonR(const Sums& s, int n);
std::optional<double> SlopeYOnX(const Sums& s, int n);
std::optional<double> SlopeXOnY(const Sums& s, int n);
// The intercepts from the slope as it stands in its box, rounded.
double InterceptYOnX(const Sums& s, int n, double shownSlope);
double InterceptXOnY(const Sums& s, int n, double shownSlope);

// A result as its box ends up showing it: written as decimal text, read back, then written
// again rounded half to even to `places`. Throws platform::StepFailure for a value that
// is not finite.
QString ShownResult(double v, int places);

// ---------------------------------------------------------------- Spearman

// The ranking step over the texts of one row: every position gets its place 1..n in the
// ascending order that two exchange sorts give, equal values taking distinct consecutive
// places. `sorted` receives the texts in that order. Throws platform::StepFailure for a
// text whose number lies beyond the double range.
std::vector<int> RankAscending(const QStringList& texts, QStringList* sorted = nullptr);

// The ties step over one row: the distinct values of `sorted` (by value, each held as the
// text of its first occurrence), and for each the positions whose current text is exactly
// that text; two or more such positions share the mean of their ranks. Returns the new
// rank of each position that was averaged, nothing for the others.
std::vector<std::optional<double>> AverageTies(const QStringList& sorted, const QStringList& current,
                                               const std::vector<double>& ranks);

struct SpearmanTable {
  std::vector<double> d;  // rank of x minus rank of y, per pair
  double sumD2 = 0;
  int n = 0;
  double nn1 = 0;  // n² - 1
  double r = 0;    // 1 - 6 Σd² / (n (n² - 1)), not rounded
};
SpearmanTable BuildSpearmanTable(const std::vector<double>& rankX, const std::vector<double>& rankY);

// The word of a grade 1..5, "ضعيف" to "ممتاز"; empty for any other value.
QString GradeWord(double v);

}  // namespace topics::correlation
