/*
 * Draws and computes the numbers behind the sequence exercises, apart from any window. The draw
 * functions pick small values, replace those that would make a poor exercise, and derive the
 * remaining quantities from them, so an exercise agrees with itself. Two of them redraw until a
 * search over ranks or changes finds a solution. Ranks count from 1, and many results pass through
 * platform::Finite on the way.
 */
#include "topics/algebra/sequences.h"

#include <cmath>

#include "platform/basic.h"
#include "topics/common/exercise.h"

namespace topics::sequences {

// The first term has k = 1, so a = 5, d = 3, k = 4 gives 5 + 3 * 3 = 14.
double Term(double a, double d, double k) { return platform::Finite(a + platform::Finite((k - 1) * d)); }

// Uses n(2a + (n - 1)d) / 2: a = 5, d = 3, n = 4 gives 19 * 4 / 2 = 38.
double Sum(double a, double d, double n) {
  return platform::Finite(platform::Finite(2 * a + platform::Finite((n - 1) * d)) * n / 2);
}

Relation RelationOf(double tp, double tq) {
  // Tested before the division; a zero T_q is always posed as an excess, even when T_p is zero
  // too.
  if (tq == 0) return Relation::Excess;
  const double ratio = tp / tq;
  if (ratio == 2) return Relation::Twice;
  if (ratio == 3) return Relation::ThreeTimes;
  return Relation::Excess;
}

TwoConditions PoseTwoConditions(double a, double d, double r, double p, double q) {
  TwoConditions t;
  t.v = Term(a, d, r);
  t.tp = Term(a, d, p);
  t.tq = Term(a, d, q);
  t.relation = RelationOf(t.tp, t.tq);
  // Filled in for the ratio cases as well, so read relation to know which condition applies.
  t.c = platform::Finite(t.tp - t.tq);
  return t;
}

FirstAndDifference DrawTwoConditions() {
  FirstAndDifference f;
  f.a = static_cast<float>(Draw(1, 20));
  f.d = Draw(2, 8);
  return f;
}

// Keeps 0, 1 and -1 out of the result. The replacements 3, 4 and 5 match none of the later tests,
// so a value is replaced at most once.
int DrawDifference() {
  int d = Draw(-4, 5);
  if (d == 0) d = 3;
  if (d == 1) d = 4;
  if (d == -1) d = 5;
  return d;
}

SumAndTerm DrawSumAndTerm() {
  SumAndTerm e;
  e.a = static_cast<float>(Draw(1, 20));
  e.d = static_cast<float>(DrawDifference());
  e.n = static_cast<float>(Draw(5, 9));
  e.k = static_cast<float>(Draw(3, 10));
  e.v = Term(e.a, e.d, e.k);
  e.s = Sum(e.a, e.d, e.n);
  return e;
}

// Entry 0 stays zero and the term of rank r sits at index r, which the searches below rely on.
TermList FillTerms(float a, float d) {
  TermList terms{};
  float running = a;
  for (int rank = 1; rank <= kLastSearchedRank; ++rank) {
    terms[static_cast<size_t>(rank)] = running;
    running += d;
  }
  return terms;
}

// Rank m itself goes to lower. Entries on the other side of the split are not written, and
// FindMeanPair does not read them.
void SplitAt(const TermList& terms, int m, TermList& lower, TermList& upper) {
  for (int rank = 1; rank <= m; ++rank) lower[static_cast<size_t>(rank)] = terms[static_cast<size_t>(rank)];
  for (int rank = m + 1; rank <= kLastSearchedRank; ++rank)
    upper[static_cast<size_t>(rank)] = terms[static_cast<size_t>(rank)];
}

// Looks for a term before rank m and one after it whose product is the square of the term at m.
// Terms 8, 10, 12, 14, 16, 18 with m = 3 give ranks 1 and 6, as 8 * 18 = 12 * 12. The lowest i
// wins, then the lowest j.
std::optional<RankPair> FindMeanPair(const TermList& lower, const TermList& upper, float meanTerm, int m) {
  const double square = static_cast<double>(meanTerm) * meanTerm;
  for (int i = 1; i <= m - 1; ++i) {
    for (int j = m + 1; j <= kLastSearchedRank; ++j) {
      const float product = upper[static_cast<size_t>(j)] * lower[static_cast<size_t>(i)];
      if (product == square) return RankPair{static_cast<int16_t>(i), static_cast<int16_t>(j)};
    }
  }
  return std::nullopt;
}

MeanTerm DrawMeanTerm() {
  MeanTerm e;
  // Redraws everything until a mean pair exists, with no limit on attempts; draws counts them,
  // including the successful one.
  for (;;) {
    ++e.draws;
    e.a = static_cast<float>(Draw(1, 20));
    e.d = static_cast<float>(DrawDifference());
    e.n = static_cast<float>(Draw(5, 9));
    e.terms = FillTerms(e.a, e.d);
    const int m = Draw(3, 10);
    e.m = static_cast<float>(m);
    SplitAt(e.terms, m, e.lower, e.upper);
    if (auto pair = FindMeanPair(e.lower, e.upper, e.terms[static_cast<size_t>(m)], m)) {
      e.ranks = *pair;
      e.s = Sum(e.a, e.d, e.n);
      return e;
    }
  }
}

MeansExercise DrawMeans() {
  MeansExercise e;
  int a = DrawSingle(-20, 19);
  if (a == 0) a = 1;
  const int d = DrawSingle(-10, 19);
  int m = DrawSingle(0, 19);
  if (m == 0 || m == 1 || m == 2) m = 5;
  e.a = static_cast<float>(a);
  e.d = static_cast<float>(d);
  e.m = static_cast<float>(m);
  // With m means between a and l, l lies m + 1 steps from a: a = 4, d = 3, m = 5 gives 22.
  e.l = static_cast<double>(e.a) + static_cast<double>(e.d) * (e.m + 1);
  return e;
}

// Gives the first three means and the last, which is reached backwards from l; for a = 4, d = 3, l
// = 22 they are 7, 10, 13 and 19.
MeansRow MeansOf(double a, double d, double l) {
  using platform::Finite;
  return {Finite(a + d), Finite(a + Finite(2 * d)), Finite(a + Finite(3 * d)), Finite(l - d)};
}

// Adds i to the first term, takes j from the second and adds k to the third until the three are
// geometric. Terms 1, 7, 13 give 1, 1, 5, making 2, 6, 18.
std::optional<ChangeTriple> FindChangeTriple(float first, float second, float third) {
  for (int16_t i = 1; i <= 12; ++i) {
    for (int16_t j = 1; j <= 10; ++j) {
      for (int16_t k = 1; k <= 8; ++k) {
        const float middle = second - static_cast<float>(j);
        if ((third + static_cast<float>(k)) * (first + static_cast<float>(i)) == middle * middle)
          return ChangeTriple{i, j, k};
      }
    }
  }
  return std::nullopt;
}

ArithmeticToGeometric DrawArithmeticToGeometric() {
  ArithmeticToGeometric e;
  for (;;) {
    ++e.draws;
    const auto a = static_cast<float>(DrawSingle(1, 15));
    const auto d = static_cast<float>(DrawSingle(2, 16));
    e.first = a;
    e.second = a + d;
    e.third = a + 2 * d;
    if (auto t = FindChangeTriple(e.first, e.second, e.third)) {
      e.change = *t;
      return e;
    }
  }
}

TermsForSum DrawTermsForSum(int zeroFirst) {
  TermsForSum e;
  int a = DrawSingle(-10, 19);
  if (a == 0) a = zeroFirst;
  int d = DrawSingle(-10, 9);
  if (d == 0 || d == 1) d = 5;
  int k = DrawSingle(0, 4);
  if (k == 0) k = 7;
  e.a = a;
  e.d = d;
  e.k = k;
  e.n = DrawSingle(6, 15);
  e.tk = Term(e.a, e.d, e.k);
  // The sum starts at T_k, not at a: T_k = 8, d = 5, n = 6 gives (16 + 25) * 3 = 123.
  e.s = platform::Finite((2 * e.tk + e.d * (e.n - 1)) * (e.n / 2));
  return e;
}

// Returns nothing when there are no real roots, and the same root twice for a zero discriminant.
// The root with +root comes first: 1, -5, 6 gives 3, then 2.
std::optional<Roots> QuadraticRoots(double A, double B, double C) {
  using platform::Finite;
  const double discriminant = Finite(Finite(B * B) - Finite(4 * Finite(A * C)));
  if (discriminant < 0) return std::nullopt;
  const double root = platform::Sqr(discriminant);
  return Roots{platform::Div(Finite(-B + root), Finite(2 * A)), platform::Div(Finite(-B - root), Finite(2 * A))};
}

namespace {
// The terms looked at above v before a fit gives up rising.
constexpr int kFitReach = 1000;
}  // namespace

// Tells whether adding a whole number to v can land it on a term. For a = 0, d = 2.5, v = 1, the
// candidate 2.5 is 1.5 away and fails, but 5 is 4 away and succeeds. A v already a whole number of
// steps from a returns false.
bool FitRaises(double a, double d, double v) {
  const double r = platform::Div(platform::Finite(v - a), d);
  if (!(r > std::floor(r))) return false;
  // The absolute step keeps the candidates climbing from v when d is negative.
  const double step = std::fabs(d);
  const double first = std::ceil(platform::Finite((v - a) / step));
  for (int m = 0; m <= kFitReach; ++m) {
    const double term = platform::Finite(a + (first + m) * step);
    if (IsWhole(term - v)) return true;
  }
  return false;
}

}  // namespace topics::sequences
