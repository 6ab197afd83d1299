#include "topics/algebra/sequences.h"

#include "platform/basic.h"
#include "topics/common/exercise.h"

namespace topics::sequences {

double Term(double a, double d, double k) { return platform::Finite(a + platform::Finite((k - 1) * d)); }

double Sum(double a, double d, double n) {
  return platform::Finite(platform::Finite(2 * a + platform::Finite((n - 1) * d)) * n / 2);
}

Relation RelationOf(double tp, double tq) {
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
  t.c = platform::Finite(t.tp - t.tq);
  return t;
}

FirstAndDifference DrawTwoConditions() {
  FirstAndDifference f;
  f.a = static_cast<float>(Draw(1, 20));
  f.d = Draw(2, 8);
  return f;
}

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

TermList FillTerms(float a, float d) {
  TermList terms{};
  float running = a;
  for (int rank = 1; rank <= kLastSearchedRank; ++rank) {
    terms[static_cast<size_t>(rank)] = running;
    running += d;
  }
  return terms;
}

void SplitAt(const TermList& terms, int m, TermList& lower, TermList& upper) {
  for (int rank = 1; rank <= m; ++rank) lower[static_cast<size_t>(rank)] = terms[static_cast<size_t>(rank)];
  for (int rank = m + 1; rank <= kLastSearchedRank; ++rank)
    upper[static_cast<size_t>(rank)] = terms[static_cast<size_t>(rank)];
}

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
  e.l = static_cast<double>(e.a) + static_cast<double>(e.d) * (e.m + 1);
  return e;
}

MeansRow MeansOf(double a, double d, double l) {
  using platform::Finite;
  return {Finite(a + d), Finite(a + Finite(2 * d)), Finite(a + Finite(3 * d)), Finite(l - d)};
}

}  // namespace topics::sequences
