#pragma once

// The arithmetic of the discrete random variable window, free of any window: the column
// counts of its column button, the random rows and the calculation table with the mean,
// variance, standard deviation and coefficient of variation.
//
// Every value of the table goes through its decimal text before the next step reads it,
// as it does through the window's boxes. A step that fails (a probability that is not a
// number, a negative variance, a mean of 0, a value beyond the double range) ends the
// table there; the texts of that step and of every later one stay empty, so nothing
// shows "nan", "inf" or "-0".

#include <QString>
#include <vector>

namespace topics::discrete {

// The last column index when the window loads (five columns).
inline constexpr int kLoadLastColumn = 4;
inline constexpr int kMaxColumns = 8;

// What one setting of the column button shows.
struct ColumnCount {
  int last;  // index of the last column in use
  double shapeWidth, shapeLeft;
};

// The button's counter after one click: 1 to 5, 6 becoming 1.
int NextColumnStep(int step);
// The setting for a counter of 1 to 5.
ColumnCount ColumnCountOf(int step);

// The random rows of columns 0 to last.
struct Rows {
  std::vector<QString> x, f;
  int attempts = 0;  // drawings made until the probabilities summed to 1
};

// Draws the rows on the program's generator (the caller reseeds it): the first x from
// -1, 0 or 1 and rising by 1; each f a tenth, up to 0.4 for four columns and up to 0.3
// for more. All of f is drawn again until its double-precision sum, in column order, is
// exactly 1.
Rows DrawRows(int last);

// The calculation table, in the order its steps fill it.
struct Table {
  // The step that failed (2 to 12), 0 when every step ran.
  int failedStep = 0;
  std::vector<QString> x, f, xf, x2f;
  QString sumXf, sumX2f;
  QString mean, variance, deviation, variation;

  // Whether the four columns and both sums were filled (the rows are then laid out).
  bool ColumnsDone() const { return failedStep == 0 || failedStep > 6; }
};

// The table of the rows' texts: x read leniently, f converted strictly ("." only).
Table Tabulate(const std::vector<QString>& x, const std::vector<QString>& f);

}  // namespace topics::discrete
