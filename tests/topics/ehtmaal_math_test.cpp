// The two-event arithmetic without a window: the ten answers against the textbook rules in
// exact fractions, the givens that must fail, and the generator's conditions.

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "platform/basic.h"
#include "tests/topics/ehtmaal_rational.h"
#include "topics/statistics/ehtmaal_math.h"

namespace {

using namespace topics::ehtmaal;
using testing::Q;
using testing::Rules;

// The fraction a window shows, as a rational, and whether it is in lowest terms.
Q Shown(const FractionText& t) { return Q::FromTexts(t.numerator, t.denominator); }

// The designed example in each window's own givens.
GivenTexts Designed(Given kind) {
  // The three sets describe one exercise, P(A) = 1/3, P(B) = 3/8 and P(A∩B) = 1/4, and differ in
  // the last pair: 1/4 itself, the difference 1/3 − 1/4 = 1/12, or the union 8/24 + 9/24 − 6/24 =
  // 11/24. That is why one Rules object can serve every window below.
  switch (kind) {
    case Given::Intersection: return {"1", "3", "3", "8", "1", "4"};
    case Given::Difference: return {"1", "3", "3", "8", "1", "12"};
    case Given::Union: return {"1", "3", "3", "8", "11", "24"};
  }
  // Reached for a value outside the three enumerators; the switch has no default, so a compiler
  // can warn when an enumerator is added.
  return {};
}

TEST(EhtmaalAnswers, DesignedExampleInEveryWindowFollowsTheRulesInLowestTerms) {
  const Rules rules{Q(1, 3), Q(3, 8), Q(1, 4)};
  for (Given kind : {Given::Intersection, Given::Difference, Given::Union}) {
    const Fractions x = ReadGivens(kind, Designed(kind));
    for (Answer answer : kAnswers) {
      const FractionText t = AnswerOf(kind, answer, x);
      SCOPED_TRACE(testing::Message() << "window " << int(kind) << " label " << int(answer) << ": "
                                      << t.numerator.toStdString() << "/" << t.denominator.toStdString());
      const Q want = rules.Of(kind, answer);
      EXPECT_EQ(Shown(t), want);
      // Q reduces whatever it is given, so the comparison above would also accept 2/24 for 1/12.
      // This check reads the raw texts and catches a fraction left unreduced.
      EXPECT_TRUE(testing::InLowestTerms(t.numerator, t.denominator));
    }
  }
}

// Compares spelling, not value. Label88, for example, adds "A only", 1/3 − 1/4 = 1/12, and "B
// only", 3/8 − 1/4 = 1/8, and must read exactly 5 over 24.
TEST(EhtmaalAnswers, DesignedExampleTextsOfEhtmaal1) {
  const Fractions x = ReadGivens(Given::Intersection, Designed(Given::Intersection));
  const std::vector<std::pair<Answer, FractionText>> want{
      {Answer::Label13, {"2", "3"}},   {Answer::Label12, {"5", "8"}},  {Answer::Label15, {"11", "24"}},
      {Answer::Label26, {"1", "12"}},  {Answer::Label28, {"1", "8"}},  {Answer::Label52, {"3", "4"}},
      {Answer::Label67, {"13", "24"}}, {Answer::Label20, {"7", "8"}},  {Answer::Label79, {"11", "12"}},
      {Answer::Label88, {"5", "24"}}};
  for (const auto& [answer, text] : want) {
    const FractionText t = AnswerOf(Given::Intersection, answer, x);
    EXPECT_EQ(t.numerator, text.numerator) << int(answer);
    EXPECT_EQ(t.denominator, text.denominator) << int(answer);
  }
}

TEST(EhtmaalAnswers, DerivedIntersectionAndUnionOfTheOtherTwoWindows) {
  const Fractions two = ReadGivens(Given::Difference, Designed(Given::Difference));
  EXPECT_EQ(two.e.Written(), "1");  // 9/36
  EXPECT_EQ(two.f.Written(), "4");
  // The union before reduction, over 3·8·4 = 96: 32 + 36 − 24 = 44. The factor 4 shows that P(A∩B)
  // goes in already reduced; with 9/36 the denominator would be 864. g and h then hold 44/96 in
  // lowest terms.
  EXPECT_EQ(two.tempmkaam, "96");
  EXPECT_EQ(two.tempbast, "44");
  EXPECT_EQ(two.g.Written(), "11");
  EXPECT_EQ(two.h.Written(), "24");
  // Here P(A∩B) is P(A) + P(B) − P(A∪B) over 3·8·24 = 576: 192 + 216 − 264 = 144.
  const Fractions three = ReadGivens(Given::Union, Designed(Given::Union));
  EXPECT_EQ(three.e.Written(), "1");  // 144/576
  EXPECT_EQ(three.f.Written(), "4");
  const FractionText neither = AnswerOf(Given::Union, Answer::Label67, three);
  EXPECT_EQ(neither.numerator, "13");
  EXPECT_EQ(neither.denominator, "24");
}

TEST(EhtmaalAnswers, UnreducedAnswersStayAsTheyComeAndKeepTheTypedText) {
  struct Case {
    Given kind;
    GivenTexts givens;
    Answer answer;
    FractionText want;
  };
  // A complement of a single given keeps that given's denominator: 1 − 2/6 comes as 4/6 and 1 −
  // 2/8 as 6/8. Label79 goes through a difference, 1 − (1/2 − 1/4), and is reduced.
  const std::vector<Case> cases{
      {Given::Intersection, {"2", "6", "3", "8", "1", "4"}, Answer::Label13, {"4", "6"}},
      {Given::Difference, {"2", "6", "3", "8", "1", "12"}, Answer::Label13, {"4", "6"}},
      {Given::Intersection, {"1", "3", "3", "8", "2", "8"}, Answer::Label52, {"6", "8"}},
      // A field taken from a box is written back as typed.
      {Given::Intersection, {"1", "3.0", "3", "8", "1", "4"}, Answer::Label13, {"2", "3.0"}},
      // 6/8 reduced.
      {Given::Intersection, {"1", "2", "1", "3", "1", "4"}, Answer::Label79, {"3", "4"}},
  };
  for (const Case& c : cases) {
    const FractionText t = AnswerOf(c.kind, c.answer, ReadGivens(c.kind, c.givens));
    // The texts are compared directly because Q would make 4/6 equal to 2/3, and toLongLong yields
    // 0 for "3.0".
    EXPECT_EQ(t.numerator, c.want.numerator) << int(c.answer);
    EXPECT_EQ(t.denominator, c.want.denominator) << int(c.answer);
  }
}

TEST(EhtmaalAnswers, NumbersUseThePointOnly) {
  // ".5" is one half; "0,5" is no number.
  const Fractions x = ReadGivens(Given::Intersection, {".5", "3", "3", "8", "1", "4"});
  // 3 − .5 = 2.5 over the unchanged 3: a numerator need not be whole.
  EXPECT_EQ(AnswerOf(Given::Intersection, Answer::Label13, x).numerator, "2.5");
  EXPECT_THROW(ReadGivens(Given::Intersection, {"0,5", "3", "3", "8", "1", "4"}), platform::StepFailure);
}

TEST(EhtmaalAnswers, BadGivensFailTheReading) {
  // box counts from 0, so the odd indexes 1, 3 and 5 are the denominators, and they get "0" as a
  // further bad text. "1e999" is a well-formed number that overflows a double.
  for (int box = 0; box < 6; ++box) {
    std::vector<QString> bad{"", "abc", QString::fromUtf8("٣"), "1e999"};
    if (box % 2 == 1) bad.push_back("0");
    for (const QString& text : bad) {
      // A new copy for each text, so that exactly one box is bad and the failure can come from
      // nowhere else.
      GivenTexts t = Designed(Given::Intersection);
      t[box] = text;
      EXPECT_THROW(ReadGivens(Given::Intersection, t), platform::StepFailure)
          << "Text1(" << box + 1 << ") = " << text.toStdString();
    }
  }
  // Finite givens whose common denominator is not.
  EXPECT_THROW(ReadGivens(Given::Intersection, {"1", "1e200", "3", "1e200", "1", "4"}), platform::StepFailure);
  // In these windows the last pair, indexes 4 and 5, is the difference or the union from which
  // P(A∩B) is derived, so most of the bad texts go there.
  for (Given kind : {Given::Difference, Given::Union}) {
    for (const auto& [box, text] : std::vector<std::pair<int, QString>>{
             {0, "abc"}, {5, "0"}, {5, "abc"}, {5, ""}, {4, "abc"}, {3, "0"}}) {
      GivenTexts t = Designed(kind);
      t[box] = text;
      EXPECT_THROW(ReadGivens(kind, t), platform::StepFailure)
          << "window " << int(kind) << " Text1(" << box + 1 << ") = " << text.toStdString();
    }
  }
}

TEST(EhtmaalAnswers, NoAnswerEverShowsANegativeZero) {
  // P(A) = P(A∩B): "A only" is 0 and must not read "-0".
  const Fractions x = ReadGivens(Given::Intersection, {"1", "4", "3", "8", "1", "4"});
  for (Answer answer : kAnswers) {
    const FractionText t = AnswerOf(Given::Intersection, answer, x);
    // The text is examined because a numeric comparison could not tell: −0.0 equals 0.0.
    EXPECT_FALSE(t.numerator.startsWith("-0")) << int(answer);
  }
}

// ---------------------------------------------------------------- generator

// The three givens of a drawn exercise as P(A), P(B), P(A∩B).
Rules RulesOf(Given kind, const GivenTexts& g) {
  // Solves the third given back to P(A∩B). With 1/2 and 1/4, a difference of 3/10 gives 1/2 − 3/10
  // = 1/5, and a union of 11/20 gives 3/4 − 11/20 = 1/5.
  const Q A = Q::FromTexts(g[0], g[1]), B = Q::FromTexts(g[2], g[3]), third = Q::FromTexts(g[4], g[5]);
  if (kind == Given::Difference) return {A, B, A - third};
  if (kind == Given::Union) return {A, B, A + B - third};
  return {A, B, third};
}

struct Entry {
  Given kind;
  Ranges ranges;
  // The largest denominators allowed for P(A), P(B) and P(A∩B); the never lists name denominators
  // inside those limits that must not turn up.
  int maxB, maxD, maxF;
  std::vector<int> neverB, neverD, neverF;
};

TEST(EhtmaalGenerator, EveryDrawnExerciseMeetsTheConditions) {
  const std::vector<Entry> entries{
      {Given::Intersection, kWideRanges, 9, 9, 12, {7}, {7}, {7, 9}},
      {Given::Intersection, kNarrowRanges, 6, 6, 6, {}, {}, {}},
      {Given::Difference, kNarrowRanges, 6, 6, 6, {}, {}, {}},
      {Given::Union, kNarrowRanges, 6, 6, 6, {}, {}, {}},
  };
  for (const Entry& entry : entries) {
    for (unsigned seed = 1; seed <= 1500; ++seed) {
      std::mt19937 gen(seed);
      std::uniform_real_distribution<double> u(0.0, 1.0);
      // An exercise takes at least six draws, a numerator and a denominator for each of three
      // fractions, and rejected ones are drawn again. 600 values leave room for many passes.
      std::vector<double> script(600);
      for (double& r : script) r = u(gen);
      platform::ScriptRnd(script);
      const Exercise ex = Generate(entry.kind, entry.ranges);
      platform::ClearScriptedRnd();

      SCOPED_TRACE(testing::Message() << "window " << int(entry.kind) << " seed " << seed);
      const Fractions& x = ex.fields;
      // The drawn fractions, in lowest terms, numerators 1..4, denominators in range.
      for (auto [n, d, maxD, never] :
           {std::tuple{x.a.value, x.b.value, entry.maxB, entry.neverB},
            std::tuple{x.c.value, x.d.value, entry.maxD, entry.neverD},
            std::tuple{x.e.value, x.f.value, entry.maxF, entry.neverF}}) {
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 4);
        EXPECT_LE(d, maxD);
        EXPECT_EQ(std::gcd(int64_t(n), int64_t(d)), 1);
        for (int v : never) EXPECT_NE(d, v);
      }
      // The givens as the boxes show them, every one in lowest terms.
      for (int i = 0; i < 6; i += 2)
        EXPECT_TRUE(testing::InLowestTerms(ex.givens[i], ex.givens[i + 1]));
      // The rules are rebuilt from the boxes' texts and compared with the numeric fields, so a
      // third given that disagrees with the drawn P(A∩B) shows up here.
      const Rules r = RulesOf(entry.kind, ex.givens);
      EXPECT_EQ(r.A, Q(int64_t(x.a.value), int64_t(x.b.value)));
      EXPECT_EQ(r.I, Q(int64_t(x.e.value), int64_t(x.f.value)));
      EXPECT_LT(r.A + r.B + r.I, Q(1));
      // Strictly below both, so "A only" and "B only" are positive and no answer of a drawn
      // exercise is 0.
      EXPECT_LT(r.I, r.A);
      EXPECT_LT(r.I, r.B);
      EXPECT_FALSE(r.A == r.B || r.A == r.I || r.B == r.I);
      EXPECT_EQ(Q(int64_t(x.g.value), int64_t(x.h.value)), r.U());
    }
  }
}

// Rnd values that make Draw(1, k) give x.
double R(int x, int k) { return (x - 0.5) / k; }

// The script holds 14 values: eight for the first pass, which draws P(A) twice, and six for the
// second, where 1/3 + 1/4 + 1/6 = 3/4 is below 1.
TEST(EhtmaalGenerator, AFailedSumIsDrawnAgainFromPA) {
  // First pass: 3/2 is drawn again as a pair, then 1/2 + 2/3 + 1/4 >= 1 starts over at
  // P(A); the second pass 1/3, 1/4, 1/6 is accepted.
  platform::ScriptRnd({R(3, 4), R(2, 6), R(1, 4), R(2, 6), R(2, 4), R(3, 7), R(1, 4), R(4, 6),
                       R(1, 4), R(3, 6), R(1, 4), R(4, 7), R(1, 4), R(6, 6)});
  const Exercise ex = Generate(Given::Intersection, kNarrowRanges);
  platform::ClearScriptedRnd();
  // Redrawing the pair 3/2 does not count as a pass; starting over at P(A) does.
  EXPECT_EQ(ex.passes, 2);
  EXPECT_EQ(ex.givens, (GivenTexts{"1", "3", "1", "4", "1", "6"}));
}

TEST(EhtmaalGenerator, ThirdGivenOfTheOtherTwoWindows) {
  // P(A) 1/2, P(B) 1/4, P(A∩B) 1/5.
  const std::vector<double> draws{R(1, 4), R(2, 6), R(1, 4), R(4, 7), R(1, 4), R(5, 6)};
  platform::ScriptRnd(draws);
  const Exercise two = Generate(Given::Difference, kNarrowRanges);
  EXPECT_EQ(two.givens, (GivenTexts{"1", "2", "1", "4", "3", "10"}));
  EXPECT_EQ(two.alftemp, "3");
  EXPECT_EQ(two.baatemp, "10");
  // Scripted again so that the second window gets the same draws from the first one on: 1/2 + 1/4
  // − 1/5 = 11/20.
  platform::ScriptRnd(draws);
  const Exercise three = Generate(Given::Union, kNarrowRanges);
  platform::ClearScriptedRnd();
  EXPECT_EQ(three.givens, (GivenTexts{"1", "2", "1", "4", "11", "20"}));
}

TEST(EhtmaalGenerator, DrawnSevensAndNinesBecomeFour) {
  // Each script is accepted at once; kept, the drawn 7 or 9 would be accepted as well.
  const std::vector<std::pair<std::vector<double>, GivenTexts>> cases{
      {{R(1, 4), R(7, 9), R(2, 4), R(5, 9), R(1, 4), R(12, 12)}, {"1", "4", "2", "5", "1", "12"}},
      {{R(2, 4), R(5, 9), R(1, 4), R(7, 9), R(1, 4), R(12, 12)}, {"2", "5", "1", "4", "1", "12"}},
      {{R(1, 4), R(3, 9), R(2, 4), R(5, 9), R(1, 4), R(9, 12)}, {"1", "3", "2", "5", "1", "4"}},
      {{R(1, 4), R(3, 9), R(2, 4), R(5, 9), R(1, 4), R(7, 12)}, {"1", "3", "2", "5", "1", "4"}},
  };
  for (const auto& [script, want] : cases) {
    platform::ScriptRnd(script);
    const Exercise ex = Generate(Given::Intersection, kWideRanges);
    platform::ClearScriptedRnd();
    // One pass proves that the 7 or 9 was replaced and not drawn again. In the third script 1/9
    // becomes 1/4, and 1/3 + 2/5 + 1/4 = 59/60 still stays below 1.
    EXPECT_EQ(ex.passes, 1);
    EXPECT_EQ(ex.givens, want);
  }
}

}  // namespace
