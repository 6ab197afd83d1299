// The relation r² = a c: the case of each pair of ticks, the answers against the relation,
// the givens that give no answer, and the drawn questions.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/basic.h"
#include "topics/statistics/rwaalfwageem_math.h"

namespace {

using namespace topics::rac;

TEST(RacRelation, EachPairOfTicksHasItsCaseAndNames) {
  struct Row {
    bool r, a, c;
    std::optional<Case> answer;
    const char *label1, *label2;
  };
  const std::vector<Row> rows{
      {true, true, false, kC, "ر", "أ"}, {true, false, true, kA, "ر", "ج"}, {false, true, true, kR, "أ", "ج"},
      {false, false, false, {}, "", ""}, {true, false, false, {}, "", ""},  {false, true, false, {}, "", ""},
      {false, false, true, {}, "", ""},  {true, true, true, {}, "", ""},
  };
  for (const Row& row : rows) {
    const auto got = RowOf(row.r, row.a, row.c);
    ASSERT_EQ(got.has_value(), row.answer.has_value()) << row.r << row.a << row.c;
    if (!got) continue;
    EXPECT_EQ(got->answer, *row.answer);
    EXPECT_EQ(got->label1, QString::fromUtf8(row.label1));
    EXPECT_EQ(got->label2, QString::fromUtf8(row.label2));
  }
}

TEST(RacRelation, AnswersFollowRSquaredIsACRoundedToThreePlaces) {
  struct Row {
    Case answer;
    const char *g1, *g2;
    double expected;  // from r² = a c
    const char* shown;
  };
  const std::vector<Row> rows{
      {kC, "0.8", "2.32", 0.8 * 0.8 / 2.32, "0.276"},
      {kR, "-0.5", "-0.8", -std::sqrt(0.4), "-0.632"},
      {kA, "0.6", "0.9", 0.36 / 0.9, "0.4"},
      {kR, "0.5", "0.8", std::sqrt(0.4), "0.632"},
      {kC, "-0.9", "0.25", 0.81 / 0.25, "3.24"},  // a small a gives a c beyond 1
      {kA, "0.0025", "1", 0.0025 * 0.0025, "0"},  // rounds to nothing, shown without a sign
      {kR, "-0.0001", "-0.0001", -0.0001, "0"},   // negated zero is shown as 0
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.shown);
    const auto got = AnswerText(row.answer, row.g1, row.g2);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, row.shown);
    EXPECT_DOUBLE_EQ(platform::Val(*got), platform::RoundTo(row.expected, 3) + 0.0);
  }
}

TEST(RacRelation, GivensWithNoAnswerGiveNothing) {
  const std::vector<std::tuple<Case, const char*, const char*>> rows{
      {kC, "0.5", "0"},  {kA, "0.5", ""},      {kA, "", ""},           {kR, "0.5", "-0.8"},
      {kC, "1e200", "1e-200"}, {kR, "1e200", "1e200"}, {kC, "1e400", "1"},
  };
  for (const auto& [answer, g1, g2] : rows) EXPECT_FALSE(AnswerText(answer, g1, g2).has_value()) << g1 << " " << g2;
}

TEST(RacRelation, DrawsComeInTheOrderACRSAndRepeatWhileTheRootReachesOne) {
  // a = 4.5, c = 4.5 has √(a c) = 4.5; then a = 1.25, c = 0.625, r = 0.75, s = 1.
  const std::vector<double> script{0.9, 0.9, 0.5, 0.75, 0.25, 0.125, 0.75, 0.0};
  platform::ScriptRnd(script);
  const Drawing d = DrawQuestion(true);
  platform::ClearScriptedRnd();
  EXPECT_EQ(d.a, 1.25f);
  EXPECT_EQ(d.c, 0.625f);
  EXPECT_EQ(d.r, 0.75f);
  EXPECT_EQ(d.s, 1);
  // s = 1 writes both givens negated.
  EXPECT_EQ(GivensOf(d, kC).text1, "-0.75");
  EXPECT_EQ(GivensOf(d, kC).text2, "-1.25");
  EXPECT_EQ(GivensOf(d, kA).text2, "-0.625");
  EXPECT_EQ(GivensOf(d, kR).text1, "-1.25");
  EXPECT_EQ(GivensOf(d, kR).text2, "-0.625");

  // The first drawing at load is taken as it comes.
  platform::ScriptRnd(script);
  const Drawing first = DrawQuestion(false);
  platform::ClearScriptedRnd();
  EXPECT_EQ(first.a, 4.5f);
  EXPECT_EQ(first.r, 0.5f);
  EXPECT_EQ(first.s, 4);
  EXPECT_EQ(GivensOf(first, kC).text1, "0.5");
}

TEST(RacRelation, DrawnGivensHaveThreePlacesAndACaseOneAnswerWithinOne) {
  int negated = 0;
  for (int seed = 1; seed <= 1000; ++seed) {
    platform::Randomize(seed);
    const Drawing d = DrawQuestion(true);
    SCOPED_TRACE(seed);
    ASSERT_GE(d.a, 0);
    ASSERT_LE(d.a, 5);
    ASSERT_GE(d.c, 0);
    ASSERT_LE(d.c, 5);
    ASSERT_GE(d.r, 0);
    ASSERT_LE(d.r, 1);
    ASSERT_GE(d.s, 1);
    ASSERT_LE(d.s, 4);
    ASSERT_LT(double(d.a) * d.c, 1.0 + 1e-6);
    for (Case k : {kR, kA, kC}) {
      const GivenTexts g = GivensOf(d, k);
      for (const QString& t : {g.text1, g.text2}) {
        // Three places at most, written as typed: "2.345", never "2.34500002861023".
        const double v = platform::Val(t);
        EXPECT_EQ(platform::NumText(platform::RoundTo(v, 3)), t);
        EXPECT_FALSE(t.contains('E')) << t.toStdString();
      }
    }
    const GivenTexts g = GivensOf(d, kR);
    const double answer = platform::Val(*AnswerText(kR, g.text1, g.text2));
    EXPECT_LE(std::fabs(answer), 1.0);
    if (d.s == 1) {
      ++negated;
      EXPECT_TRUE(g.text1.startsWith('-') || g.text1 == "0");
    }
  }
  // One in four on average.
  EXPECT_GT(negated, 180);
  EXPECT_LT(negated, 320);
}

}  // namespace
