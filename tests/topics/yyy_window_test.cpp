// The geometric-mean-term window driven through its handlers: drawn exercises through
// scripted generator values, the search's pair checked against the textbook condition
// T_m² = T_i T_j, the answer of the drawn sequence, the right button and the hand-overs.

#include <gtest/gtest.h>

#include <QTest>

#include "tests/topics/sequence_fixture.h"
#include "topics/algebra/yyy.h"

namespace {

// Each test builds a Fixture, prepares the random generator and then calls Form_DblClick, which
// draws from it and fills the boxes for the givens; the preparation therefore has to come first.
// Text4 to Text6 show three ranks whose terms must meet the condition, Text8 the number of terms
// and Text7 their sum. Command1_Click then writes the first three terms into Text1 to Text3.
QString U8(const char* s) { return QString::fromUtf8(s); }

double T(double a, double d, int k) { return a + (k - 1) * d; }

struct Fixture : SequenceFixture<yyy> {
  // One sequence of the search: a, d as drawn, n and m.
  static std::vector<double> Sequence(int a, int drawnD, int n, int m) {
    // Scripted values are consumed in this order, so n precedes m here although Case lists m
    // before n.
    return {R(a, 1, 20), R(drawnD, -4, 5), R(n, 5, 9), R(m, 3, 10)};
  }
  QStringList Ranks() const { return {w.Text4->Text(), w.Text5->Text(), w.Text6->Text()}; }
  QStringList Answer() const { return {w.Text1->Text(), w.Text2->Text(), w.Text3->Text()}; }
};

TEST(Yyy, OpensMaximisedUnderTheDedication) { ExpectSequenceWindowLook<yyy>(); }

TEST(Yyy, DrawnExercisesAndTheirAnswers) {
  struct Case {
    int a, d, m, n;
    QStringList ranks;
  } cases[] = {{8, -2, 3, 6, {"1", "3", "4"}},
               {2, 2, 4, 7, {"2", "4", "8"}},
               {5, 5, 4, 9, {"2", "4", "8"}},
               {2, -3, 5, 5, {"3", "5", "10"}},
               {1, 3, 4, 8, {"2", "4", "9"}},
               {1, -2, 3, 6, {"2", "3", "6"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.d << " " << c.m);
    Fixture f;
    platform::ScriptRnd(Fixture::Sequence(c.a, c.d, c.n, c.m));
    f.w.Form_DblClick();
    EXPECT_EQ(f.Ranks(), c.ranks);
    const double tm = T(c.a, c.d, c.m);
    // For a 8, d -2 and m 3 the middle term is 4, and 16 is 8 times 2, the terms of ranks 1 and 4.
    // Whole numbers this small are exact in a double, so plain equality is enough.
    EXPECT_EQ(tm * tm, T(c.a, c.d, f.w.LowRank) * T(c.a, c.d, f.w.HighRank));
    EXPECT_EQ(f.w.Text8->Text(), N(c.n));
    EXPECT_EQ(f.w.Text7->Text(), N(c.n * (2 * c.a + (c.n - 1) * c.d) / 2.0));
    EXPECT_EQ(f.Answer(), (QStringList{" ", " ", " "}));
    f.w.Command1_Click();
    EXPECT_EQ(f.Answer(), (QStringList{N(c.a), N(c.a + c.d), N(c.a + 2 * c.d)}));
  }
}

TEST(Yyy, ASequenceWithoutPairIsDrawnAgain) {
  Fixture f;
  // The terms run 10, 8, 6, 4, 2, 0 and on downwards; 36 would need 3.6 beside 10 or 4.5 beside 8,
  // so no pair fits. The window must go on to the next four values, which is why both sequences
  // sit in one script.
  std::vector<double> script = Fixture::Sequence(10, -2, 6, 3);
  for (double v : Fixture::Sequence(2, -3, 7, 5)) script.push_back(v);
  platform::ScriptRnd(script);
  f.w.Form_DblClick();
  EXPECT_EQ(f.Ranks(), (QStringList{"3", "5", "10"}));
  EXPECT_EQ(f.w.Text8->Text(), "7");
  f.w.Command1_Click();
  EXPECT_EQ(f.Answer(), (QStringList{"2", "-1", "-4"}));
}

TEST(Yyy, SeededExercisesHoldTheirCondition) {
  Fixture f;
  for (int seed = 1; seed <= 40; ++seed) {
    platform::Randomize(seed);
    f.w.Form_DblClick();
    const int i = f.w.Text4->Text().toInt(), m = f.w.Text5->Text().toInt(), j = f.w.Text6->Text().toInt();
    SCOPED_TRACE(testing::Message() << seed << ": " << i << " " << m << " " << j);
    // The ranks index Terms below, so a wrong one ends the test here.
    ASSERT_TRUE(1 <= i && i < m && m < j && j <= 15);
    const double a = f.w.FirstTerm, d = f.w.CommonDiff;
    EXPECT_EQ(T(a, d, m) * T(a, d, m), T(a, d, i) * T(a, d, j));
    // Terms is indexed by rank: entry 3 holds the third term.
    EXPECT_EQ(f.w.Terms[static_cast<size_t>(m)], T(a, d, m));
  }
}

TEST(Yyy, TheRightButtonBlanksOnlyTheAnswerAndHandOversComeFromTheButtons) {
  Fixture f;
  platform::ScriptRnd(Fixture::Sequence(5, 5, 9, 4));
  f.w.Form_DblClick();
  // Overtyped givens must not reach the answer, which still has to be 5, 10, 15 from the drawn
  // sequence.
  f.w.Text4->setText("7");
  f.w.Text7->setText("1");
  QTest::mouseClick(f.w.Command1, Qt::LeftButton);
  EXPECT_EQ(f.Answer(), (QStringList{"5", "10", "15"}));
  EXPECT_EQ(f.HandOvers(), 1);
  QTest::mouseClick(&f.w, Qt::RightButton, {}, QPoint(f.w.width() - 20, f.w.height() - 20));
  EXPECT_EQ(f.Answer(), (QStringList{" ", " ", " "}));
  EXPECT_EQ(f.w.Text4->Text(), "7");
  EXPECT_EQ(f.w.Text5->Text(), "4");
  EXPECT_EQ(f.HandOvers(), 1);
  QTest::mouseClick(f.w.Command3, Qt::LeftButton);
  EXPECT_EQ(f.HandOvers(), 2);
  QTest::mouseClick(f.w.Command2, Qt::LeftButton);
  ExpectHelpBox(f.messages, {U8(" هذا الرنامج للمتتابعة حسابية  "), U8("الضغط المزدوج على النافذة يعطى سؤال جديد "),
                             U8("للاجابة على السؤال اضغط على مفتاح الحل ")});
  EXPECT_EQ(f.HandOvers(), 2);
}

}  // namespace
