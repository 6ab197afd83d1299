// Arithmetic sequences without a window: the relation of two terms, the givens of the
// two-condition exercise, and the drawn exercises of the sequence windows through
// scripted generator values, checked against the textbook term and sum.

#include <gtest/gtest.h>

#include <vector>

#include "platform/basic.h"
#include "topics/algebra/sequences.h"

namespace {

namespace seq = topics::sequences;
using seq::Relation;

// The generator value that makes a draw in lo..hi give x.
double R(int x, int lo, int hi) { return (x - lo + 0.5) / (hi - lo + 1); }

// Ranks count from 1, so rank 1 gives a itself and rank 0 gives a - d. The row with an emptied q
// box relies on that: a = d = 5 makes T_0 equal 0.
double T(double a, double d, int k) { return a + (k - 1) * d; }
// The product is halved last: for a = 5, d = 5, n = 7 it is 7 * (10 + 30) / 2 = 140.
double S(double a, double d, int n) { return n * (2 * a + (n - 1) * d) / 2.0; }

// Installs the scripted generator values for one scope. The destructor clears them even when a
// failed ASSERT returns early, so they can't leak into the next case or test.
struct Scripted {
  explicit Scripted(std::vector<double> values) { platform::ScriptRnd(std::move(values)); }
  ~Scripted() { platform::ClearScriptedRnd(); }
};

TEST(SequenceRelation, QuotientsOfTwoTerms) {
  struct Case {
    double tp, tq;
    Relation expected;
  } cases[] = {
      {8, 4, Relation::Twice},      {-6, -3, Relation::Twice},  {9, 3, Relation::ThreeTimes},
      {12, 5, Relation::Excess},    {4, 8, Relation::Excess},   {7, 7, Relation::Excess},
      // No quotient: the excess wording, whatever T_p is.
      {7, 0, Relation::Excess},     {0, 0, Relation::Excess},   {-3, 0, Relation::Excess},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tp << " / " << c.tq);
    EXPECT_EQ(seq::RelationOf(c.tp, c.tq), c.expected);
  }
}

TEST(SequenceTwoConditions, GivensOfTheTypedTermNumbers) {
  struct Case {
    double a, d, r, p, q;
    Relation relation;
  } cases[] = {
      {8, 4, 9, 7, 3, Relation::Twice},        {7, 2, 9, 7, 3, Relation::Excess},
      {2, 2, 9, 6, 2, Relation::ThreeTimes},   {3, 5, 9, 7, 3, Relation::Excess},
      // q read as 0 from an emptied box with a = d: T_q is 0.
      {5, 5, 9, 7, 0, Relation::Excess},       {4, 3, 0, 2, 5, Relation::Excess},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.d);
    const seq::TwoConditions t = seq::PoseTwoConditions(c.a, c.d, c.r, c.p, c.q);
    // Exact comparison is sound because these whole numbers and their products are represented
    // exactly in a double.
    EXPECT_EQ(t.v, T(c.a, c.d, static_cast<int>(c.r)));
    EXPECT_EQ(t.tp, T(c.a, c.d, static_cast<int>(c.p)));
    EXPECT_EQ(t.tq, T(c.a, c.d, static_cast<int>(c.q)));
    EXPECT_EQ(t.c, t.tp - t.tq);
    EXPECT_EQ(t.relation, c.relation);
  }
  // With d = 8, a rank of 1e308 asks for a term near 8e308, beyond the largest double (about
  // 1.8e308). The failure must be thrown, not returned as an infinite given.
  EXPECT_THROW(seq::PoseTwoConditions(1, 8, 1e308, 7, 3), platform::StepFailure);
  EXPECT_THROW(seq::PoseTwoConditions(1, 8, 9, -1e308, 3), platform::StepFailure);
}

// The order of the script is the order of the draws: the first value becomes a, the second d.
// Swapping the draws would give other numbers.
TEST(SequenceDraws, TwoConditionsDrawAThenD) {
  Scripted s({R(8, 1, 20), R(4, 2, 8)});
  const seq::FirstAndDifference f = seq::DrawTwoConditions();
  EXPECT_EQ(f.a, 8.0f);
  EXPECT_EQ(f.d, 4);
}

TEST(SequenceDraws, DifferenceReplacesZeroAndOneAndMinusOne) {
  // Indexed by drawn + 4. Only three entries differ from the value drawn: -1 becomes 5, 0 becomes
  // 3 and 1 becomes 4.
  const int expected[] = {-4, -3, -2, 5, 3, 4, 2, 3, 4, 5};  // drawn -4 .. 5
  for (int drawn = -4; drawn <= 5; ++drawn) {
    Scripted s({R(drawn, -4, 5)});
    EXPECT_EQ(seq::DrawDifference(), expected[drawn + 4]) << drawn;
  }
}

TEST(SequenceDraws, SumAndTermFollowTheTextbook) {
  // drawnD is what the generator gives and d what the exercise must hold. They differ in the last
  // row, where a drawn 0 becomes 3: with a = 12 the third term is 18 and the sum of five terms is
  // 90.
  struct Case {
    int a, drawnD, d, n, k;
  } cases[] = {{7, 5, 5, 8, 4}, {3, -3, -3, 7, 10}, {4, 3, 3, 6, 5}, {1, -4, -4, 9, 10}, {12, 0, 3, 5, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.d << " " << c.n << " " << c.k);
    Scripted s({R(c.a, 1, 20), R(c.drawnD, -4, 5), R(c.n, 5, 9), R(c.k, 3, 10)});
    const seq::SumAndTerm e = seq::DrawSumAndTerm();
    EXPECT_EQ(e.a, c.a);
    EXPECT_EQ(e.d, c.d);
    EXPECT_EQ(e.n, c.n);
    EXPECT_EQ(e.k, c.k);
    EXPECT_EQ(e.v, T(c.a, c.d, c.k));
    EXPECT_EQ(e.s, S(c.a, c.d, c.n));
  }
}

// A pair is two ranks i < m < j with T_i * T_j = T_m². For a = 1, d = 3, m = 4 the mean term is
// 10, and T_2 * T_9 = 4 * 25 = 100.
TEST(SequenceMeanTerm, SearchFindsTheFirstPair) {
  struct Case {
    float a, d;
    int m;
    int i, j;  // 0: no pair
  } cases[] = {
      {1, 3, 4, 2, 9},  {2, 2, 4, 2, 8},  {8, -2, 3, 1, 4}, {5, 5, 4, 2, 8},  {2, -3, 5, 3, 10},
      {1, -2, 3, 2, 6},
      // A zero mean term, and a sequence whose pairs lie beyond rank 15.
      {4, -2, 3, 0, 0}, {10, -2, 3, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.d << " " << c.m);
    const seq::TermList terms = seq::FillTerms(c.a, c.d);
    for (int k = 1; k <= 15; ++k) EXPECT_EQ(terms[static_cast<size_t>(k)], T(c.a, c.d, k));
    // Terms occupy ranks 1 to 15, and the slots on either side must stay 0.
    EXPECT_EQ(terms[0], 0.0f);
    EXPECT_EQ(terms[16], 0.0f);
    seq::TermList lower{}, upper{};
    seq::SplitAt(terms, c.m, lower, upper);
    const auto pair = seq::FindMeanPair(lower, upper, terms[static_cast<size_t>(c.m)], c.m);
    if (c.i == 0) {
      EXPECT_FALSE(pair.has_value());
    } else {
      // ASSERT rather than EXPECT: the lines below dereference the optional, which must not happen
      // when it is empty.
      ASSERT_TRUE(pair.has_value());
      EXPECT_EQ(pair->i, c.i);
      EXPECT_EQ(pair->j, c.j);
    }
  }
}

TEST(SequenceMeanTerm, ADrawWithoutPairIsDrawnAgain) {
  // Each attempt takes four values in the order a, d, n, m. The first has terms 10, 8, 6, and
  // neither 36 / 10 nor 36 / 8 is a term. The second has T_4 = 20 and needs a product of 400: rank
  // 1 would need 80, which is T_16 and past the list, so the pair is ranks 2 and 8 (10 * 40).
  Scripted s({R(10, 1, 20), R(-2, -4, 5), R(6, 5, 9), R(3, 3, 10),  // no pair
              R(5, 1, 20), R(5, -4, 5), R(7, 5, 9), R(4, 3, 10)});
  const seq::MeanTerm e = seq::DrawMeanTerm();
  EXPECT_EQ(e.draws, 2);
  EXPECT_EQ(e.a, 5.0f);
  EXPECT_EQ(e.d, 5.0f);
  EXPECT_EQ(e.n, 7.0f);
  EXPECT_EQ(e.m, 4.0f);
  EXPECT_EQ(e.ranks.i, 2);
  EXPECT_EQ(e.ranks.j, 8);
  EXPECT_EQ(e.s, S(5, 5, 7));
}

TEST(SequenceMeanTerm, SeededDrawsAreGeometricMeansFoundInSearchOrder) {
  // A fixed seed keeps the 300 draws repeatable, so a failure can be reproduced from the values in
  // its trace.
  platform::Randomize(20261227);
  for (int draw = 0; draw < 300; ++draw) {
    const seq::MeanTerm e = seq::DrawMeanTerm();
    const int m = static_cast<int>(e.m), i = e.ranks.i, j = e.ranks.j;
    SCOPED_TRACE(testing::Message() << e.a << " " << e.d << " " << m << " " << i << " " << j);
    // The checks below mean nothing unless the ranks lie on both sides of m and within the 15
    // terms, so a wrong order ends the test here.
    ASSERT_TRUE(1 <= i && i < m && m < j && j <= 15);
    EXPECT_GE(e.a, 1);
    EXPECT_LE(e.a, 20);
    EXPECT_NE(e.d, 0);
    EXPECT_NE(e.d, 1);
    EXPECT_NE(e.d, -1);
    const double tm = T(e.a, e.d, m);
    EXPECT_EQ(tm * tm, T(e.a, e.d, i) * T(e.a, e.d, j));
    // No pair comes before it: every smaller i, and every smaller j with this i, fails.
    for (int i2 = 1; i2 <= i; ++i2) {
      // For an earlier i2 every j2 up to 15 must fail; for i itself only those before j, since j
      // is the match.
      for (int j2 = m + 1; j2 <= (i2 == i ? j - 1 : 15); ++j2)
        EXPECT_NE(tm * tm, T(e.a, e.d, i2) * T(e.a, e.d, j2)) << i2 << " " << j2;
    }
    EXPECT_EQ(e.s, S(e.a, e.d, static_cast<int>(e.n)));
  }
}

TEST(SequenceMeans, DrawsAndTheirReplacements) {
  // A drawn a of 0 is written as 1, and a drawn m of 0, 1 or 2 as 5, while 3 stays. A d of 0 is
  // kept.
  struct Case {
    int a, d, m;    // drawn
    int ea, em;     // written
  } cases[] = {{4, 3, 6, 4, 6}, {0, 2, 7, 1, 7}, {-20, -10, 19, -20, 19}, {19, 19, 19, 19, 19},
               {5, 0, 0, 5, 5}, {-3, 4, 1, -3, 5},  {2, 7, 2, 2, 5},         {-1, -1, 3, -1, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.d << " " << c.m);
    Scripted s({R(c.a, -20, 19), R(c.d, -10, 19), R(c.m, 0, 19)});
    const seq::MeansExercise e = seq::DrawMeans();
    EXPECT_EQ(e.a, c.ea);
    EXPECT_EQ(e.d, c.d);
    EXPECT_EQ(e.m, c.em);
    // The m means stand between two given ends, so the last term has rank m + 2: a = 4, d = 3, m =
    // 6 gives T_8 = 25.
    EXPECT_EQ(e.l, T(c.ea, c.d, c.em + 2));
  }
}

TEST(SequenceMeans, TheRowOfMeans) {
  // 4 means between 3 and 28: d = 25 / 5.
  const seq::MeansRow row = seq::MeansOf(3, 5, 28);
  EXPECT_EQ(row.first, 8);
  EXPECT_EQ(row.second, 13);
  EXPECT_EQ(row.third, 18);
  // Counted back from the last term, 28 - 5, which must meet the fourth mean counted forward, 3 +
  // 4 * 5.
  EXPECT_EQ(row.beforeLast, 23);
  // The first two means still fit, at 0 and 1e308, but the third would be 2e308.
  EXPECT_THROW(seq::MeansOf(-1e308, 1e308, 1e308), platform::StepFailure);
}

}  // namespace
