/*
 * Draws random probability rows and works out their table of moments. DrawRows produces the two
 * rows as texts, and Tabulate takes such texts through numbered steps, each reading the texts that
 * earlier steps stored. The first failure stops the later steps.
 */
#include "topics/statistics/discrete_math.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/basic.h"
#include "topics/common/exercise.h"

namespace topics::discrete {

namespace {

using platform::NumText;
using platform::Val;

struct Setting {
  int columns;
  double width, left;
};
// Left falls as the width grows, so the right edge stays between 11510 and 11610.
constexpr Setting kSettings[5] = {{4, 5780, 5830}, {5, 6975, 4600}, {6, 8200, 3370}, {7, 9430, 2140}, {8, 10600, 910}};

// A number as its box shows it, rounded first when places >= 0.
QString Text(double v, int places = -1) {
  v = platform::Finite(v);
  if (places >= 0) v = platform::RoundTo(v, places);
  return NumText(v);
}

}  // namespace

int NextColumnStep(int step) { return step + 1 >= 6 ? 1 : step + 1; }

ColumnCount ColumnCountOf(int step) {
  // Counters outside 1 to 5 are clamped; 2 gives five columns, so last is 4.
  const Setting& s = kSettings[(step < 1 ? 1 : step > 5 ? 5 : step) - 1];
  return {s.columns - 1, s.width, s.left};
}

// Needs last from 3 to 7: with last = 2 three values of at most 0.3 could never sum to 1, and the
// loop would not end.
Rows DrawRows(int last) {
  Rows rows;
  const int s = Draw(1, 3);
  const int top = last == 3 ? 4 : 3;
  double sum;
  do {
    ++rows.attempts;
    rows.x.clear();
    rows.f.clear();
    sum = 0;
    for (int i = 0; i <= last; ++i) {
      rows.f.push_back(NumText(Draw(1, top) / 10.0));
      sum += Val(rows.f.back());
      rows.x.push_back(NumText(i + s - 2));
    }
  } while (sum != 1);
  // The exact comparison also rejects 0.3, 0.3, 0.3, 0.1, whose double sum falls just short of 1.
  return rows;
}

Table Tabulate(const std::vector<QString>& x, const std::vector<QString>& f) {
  Table t;
  // Surplus entries of the longer row are ignored.
  const size_t n = std::min(x.size(), f.size());
  // Each step computes all its texts before it keeps any, so a failed step leaves its
  // own texts empty as well.
  auto step = [&t](int number, auto&& body) {
    if (t.failedStep) return;
    try {
      body();
    } catch (const std::exception&) {
      t.failedStep = number;
    }
  };
  step(2, [&] {
    std::vector<QString> fs;
    for (size_t i = 0; i < n; ++i) fs.push_back(NumText(platform::StrictNumber(f[i])));
    t.x.assign(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(n));
    t.f = fs;
  });
  // One column times another, row by row, and the sum of a column, in column order.
  auto products = [n](const std::vector<QString>& a, const std::vector<QString>& b) {
    std::vector<QString> out;
    for (size_t i = 0; i < n; ++i) out.push_back(Text(Val(a[i]) * Val(b[i])));
    return out;
  };
  auto sum = [](const std::vector<QString>& column) {
    double total = 0;
    for (const QString& v : column) total += Val(v);
    return Text(total);
  };
  step(3, [&] { t.xf = products(t.x, t.f); });
  step(4, [&] { t.sumXf = sum(t.xf); });
  // x times xf gives x²f without squaring x.
  step(5, [&] { t.x2f = products(t.x, t.xf); });
  step(6, [&] { t.sumX2f = sum(t.x2f); });
  step(9, [&] { t.mean = t.sumXf; });
  // For x = -1, 0, 1, 2 and f = 0.1, 0.2, 0.3, 0.4 the sums are 1 and 2, so the variance is 2 - 1
  // = 1.
  step(10, [&] {
    const double mean = Val(t.sumXf);
    const QString raw = Text(Val(t.sumX2f) - mean * mean);
    t.variance = Text(Val(raw), 4);
  });
  step(11, [&] {
    const QString raw = Text(platform::Sqr(Val(t.variance)));
    t.deviation = Text(Val(raw), 4);
  });
  // A mean of 0 fails here, after the mean, variance and deviation are already stored.
  step(12, [&] {
    const QString raw = Text(platform::Div(Val(t.deviation) * 100, Val(t.mean)));
    t.variation = Text(Val(raw), 2) + QStringLiteral(" %");
  });
  return t;
}

}  // namespace topics::discrete
