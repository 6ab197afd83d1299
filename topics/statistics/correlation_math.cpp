#include "topics/statistics/correlation_math.h"

#include <cmath>
#include <utility>

#include "platform/basic.h"

namespace topics::correlation {

using platform::NumText;
using platform::Val;

PearsonTable BuildPearsonTable(const QStringList& x, const QStringList& y) {
  PearsonTable t;
  const int rows = static_cast<int>(std::min(x.size(), y.size()));
  for (auto& column : t.cells) column = QStringList(rows, QString());
  t.cells[kX] = x.mid(0, rows);
  t.cells[kY] = y.mid(0, rows);

  // Each sum adds what its cells show, so the sums agree with the table on the board.
  auto sum = [&](Column c) {
    double s = 0;
    for (const QString& cell : t.cells[c]) s += Val(cell);
    t.sums[c] = NumText(s);
  };
  auto fill = [&](Column c, Column a, Column b) {
    for (int i = 0; i < rows; ++i) t.cells[c][i] = NumText(Val(t.cells[a][i]) * Val(t.cells[b][i]));
  };
  try {
    sum(kX);
    sum(kY);
    fill(kXY, kX, kY);
    sum(kXY);
    fill(kX2, kX, kX);
    sum(kX2);
    fill(kY2, kY, kY);
    sum(kY2);
  } catch (const platform::StepFailure&) {
    // No sum of a half-built table may stand, nor serve a later result.
    for (QString& s : t.sums) s.clear();
    return t;
  }
  t.values = {Val(t.sums[kX]), Val(t.sums[kY]), Val(t.sums[kXY]), Val(t.sums[kX2]), Val(t.sums[kY2])};
  t.complete = true;
  return t;
}

namespace {

double Sxy(const Sums& s, int n) { return n * s.xy - s.x * s.y; }
double Sxx(const Sums& s, int n) { return n * s.x2 - s.x * s.x; }
double Syy(const Sums& s, int n) { return n * s.y2 - s.y * s.y; }

std::optional<double> IfFinite(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace

std::optional<double> PearsonR(const Sums& s, int n) {
  const double xx = Sxx(s, n), yy = Syy(s, n);
  // Decimal cells can leave a spread a hair below zero where it should be zero.
  if (!(xx > 0) || !(yy > 0)) return std::nullopt;
  return IfFinite(Sxy(s, n) / (std::sqrt(xx) * std::sqrt(yy)));
}

std::optional<double> SlopeYOnX(const Sums& s, int n) {
  const double xx = Sxx(s, n);
  if (xx == 0) return std::nullopt;
  return IfFinite(Sxy(s, n) / xx);
}

std::optional<double> SlopeXOnY(const Sums& s, int n) {
  const double yy = Syy(s, n);
  if (yy == 0) return std::nullopt;
  return IfFinite(Sxy(s, n) / yy);
}

double InterceptYOnX(const Sums& s, int n, double shownSlope) { return (s.y - s.x * shownSlope) / n; }
double InterceptXOnY(const Sums& s, int n, double shownSlope) { return (s.x - s.y * shownSlope) / n; }

QString ShownResult(double v, int places) { return NumText(platform::RoundTo(Val(NumText(v)), places)); }

std::vector<int> RankAscending(const QStringList& texts, QStringList* sorted) {
  const int n = static_cast<int>(texts.size());
  QStringList s = texts;
  std::vector<double> value(n);
  for (int i = 0; i < n; ++i) value[i] = Val(s[i]);
  // Each position carries its own number as a tag through the sort of the values...
  std::vector<int> tag(n), rank(n);
  for (int i = 0; i < n; ++i) tag[i] = rank[i] = i + 1;
  for (int i = 0; i < n - 1; ++i) {
    for (int j = i + 1; j < n; ++j) {
      // Equal values are swapped too; that decides which of them ranks lower.
      if (value[i] - value[j] >= 0) {
        std::swap(value[i], value[j]);
        std::swap(s[i], s[j]);
        std::swap(tag[i], tag[j]);
      }
    }
  }
  // ...and sorting the tags back carries each place to the position it came from.
  for (int i = 0; i < n - 1; ++i) {
    for (int j = i + 1; j < n; ++j) {
      if (tag[i] - tag[j] >= 0) {
        std::swap(tag[i], tag[j]);
        std::swap(rank[i], rank[j]);
      }
    }
  }
  if (sorted) *sorted = s;
  return rank;
}

std::vector<std::optional<double>> AverageTies(const QStringList& sorted, const QStringList& current,
                                               const std::vector<double>& ranks) {
  std::vector<std::optional<double>> out(current.size());
  if (sorted.isEmpty()) return out;
  QStringList distinct{sorted[0]};
  for (int i = 1; i < sorted.size(); ++i) {
    if (Val(sorted[i]) != Val(distinct.back())) distinct << sorted[i];
  }
  for (const QString& value : distinct) {
    // Matched by the exact text: "7" and "7.0" are one value but keep their own ranks.
    std::vector<int> at;
    for (int j = 0; j < current.size(); ++j) {
      if (current[j] == value) at.push_back(j);
    }
    if (at.size() < 2) continue;
    double sum = 0;
    for (int j : at) sum += out[j].value_or(ranks[j]);
    for (int j : at) out[j] = sum / static_cast<double>(at.size());
  }
  return out;
}

SpearmanTable BuildSpearmanTable(const std::vector<double>& rankX, const std::vector<double>& rankY) {
  SpearmanTable t;
  t.n = static_cast<int>(std::min(rankX.size(), rankY.size()));
  for (int i = 0; i < t.n; ++i) {
    const double d = rankX[i] - rankY[i];
    t.d.push_back(d);
    t.sumD2 += d * d;
  }
  const double n = t.n;
  t.nn1 = n * n - 1;
  t.r = 1 - (t.sumD2 * 6) / (t.nn1 * n);
  return t;
}

QString GradeWord(double v) {
  static const char* const kWords[] = {"ضعيف", "مقبول", "جيد", "جيد جدا", "ممتاز"};
  if (v >= 1 && v <= 5 && v == std::floor(v)) return QString::fromUtf8(kWords[static_cast<int>(v) - 1]);
  return {};
}

}  // namespace topics::correlation
