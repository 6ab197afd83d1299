#pragma once

// Pearson's r from ready sums, the way the ready-sums window works it, without a window.

#include <QString>
#include <optional>

namespace topics::ready_sums {

// The five sums and the number of values.
struct Sums {
  double x = 0, y = 0, xy = 0, x2 = 0, y2 = 0, n = 0;
};

// n Σx² − (Σx)², n Σy² − (Σy)², n Σxy − Σy Σx.
double Sxx(const Sums& s);
double Syy(const Sums& s);
double Sxy(const Sums& s);

// r = Sxy / (√Sxx · √Syy) in double precision, then held to four places. Nothing when a
// spread is 0 or negative, or the quotient is not finite or too large for the fixed point.
std::optional<double> CorrelationR(const Sums& s);

// The kind of correlation of a four-place r: the later tests overwrite the earlier, so
// 1 and -1 end as the perfect kinds.
QString KindOf(double r);

// Six whole numbers in their ranges, drawn again until both spreads are positive and the
// four-place r lies within -1..1. Takes the program's generator as it stands.
Sums DrawSums();

}  // namespace topics::ready_sums
