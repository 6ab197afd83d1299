// The sum-and-term window driven through its handlers: drawn exercises through scripted
// generator values against the textbook term and sum, the answer of the drawn sequence,
// the right button and the hand-overs.

#include <gtest/gtest.h>

#include <QTest>

#include "tests/topics/sequence_fixture.h"
#include "topics/algebra/yyyy.h"

namespace {

// Draw scripts four generator values and triggers Form_DblClick, which shows one term with its
// rank in Text4 and Text5 and the number of terms with their sum in Text8 and Text7.
// Command1_Click reveals the first three terms in Text1 to Text3. The tests compare both steps
// with the formulas, then check which actions blank the answer or raise the hand-over count.
QString U8(const char* s) { return QString::fromUtf8(s); }

struct Fixture : SequenceFixture<yyyy> {
  void Draw(int a, int drawnD, int n, int k) {
    // The script must be in place before the double click, whose handler takes the values in the
    // order a, d, n, k.
    platform::ScriptRnd({R(a, 1, 20), R(drawnD, -4, 5), R(n, 5, 9), R(k, 3, 10)});
    w.Form_DblClick();
  }
  QStringList Answer() const { return {w.Text1->Text(), w.Text2->Text(), w.Text3->Text()}; }
};

TEST(Yyyy, OpensMaximisedUnderTheDedication) { ExpectSequenceWindowLook<yyyy>(); }

TEST(Yyyy, DrawnExercisesAndTheirAnswers) {
  struct Case {
    // drawnD is what the generator delivers and d what the window must use: the drawn differences
    // 0, 1 and -1 are expected to become 3, 4 and 5, the others stay as they are.
    int a, drawnD, d, n, k;
  } cases[] = {{7, 5, 5, 8, 4}, {3, -3, -3, 7, 10}, {4, 3, 3, 6, 5}, {1, -4, -4, 9, 10},
               {12, 0, 3, 5, 3}, {20, 1, 4, 9, 3},  {9, -1, 5, 6, 8}, {5, 2, 2, 7, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.drawnD << " " << c.n << " " << c.k);
    Fixture f;
    f.Draw(c.a, c.drawnD, c.n, c.k);
    EXPECT_EQ(f.Answer(), (QStringList{" ", " ", " "}));
    EXPECT_EQ(f.w.Text4->Text(), N(c.a + (c.k - 1) * c.d));
    EXPECT_EQ(f.w.Text5->Text(), N(c.k));
    EXPECT_EQ(f.w.Text8->Text(), N(c.n));
    EXPECT_EQ(f.w.Text7->Text(), N(c.n * (2 * c.a + (c.n - 1) * c.d) / 2.0));
    f.w.Command1_Click();
    EXPECT_EQ(f.Answer(), (QStringList{N(c.a), N(c.a + c.d), N(c.a + 2 * c.d)}));
  }
}

TEST(Yyyy, TheExamplesAsShown) {
  Fixture f;
  // The fourth term is 7 + 3 · 5 = 22 and the sum of eight terms is 8 · (14 + 35) / 2 = 196.
  f.Draw(7, 5, 8, 4);
  EXPECT_EQ((QStringList{f.w.Text4->Text(), f.w.Text5->Text(), f.w.Text8->Text(), f.w.Text7->Text()}),
            (QStringList{"22", "4", "8", "196"}));
  f.w.Command1_Click();
  EXPECT_EQ(f.Answer(), (QStringList{"7", "12", "17"}));
  f.Draw(3, -3, 7, 10);
  EXPECT_EQ(f.w.Text4->Text(), "-24");
  EXPECT_EQ(f.w.Text7->Text(), "-42");
  f.w.Command1_Click();
  EXPECT_EQ(f.Answer(), (QStringList{"3", "0", "-3"}));
}

TEST(Yyyy, TheRightButtonBlanksOnlyTheAnswerAndTypedGivensChangeNothing) {
  Fixture f;
  f.Draw(4, 3, 6, 5);
  f.w.Command1_Click();
  QTest::mouseClick(&f.w, Qt::RightButton, {}, QPoint(f.w.width() - 20, f.w.height() - 20));
  EXPECT_EQ(f.Answer(), (QStringList{" ", " ", " "}));
  EXPECT_EQ((QStringList{f.w.Text4->Text(), f.w.Text5->Text(), f.w.Text8->Text(), f.w.Text7->Text()}),
            (QStringList{"16", "5", "6", "69"}));
  // Neither typed value belongs to the drawn sequence, so an answer computed from the boxes would
  // differ from 4, 7, 10.
  f.w.Text4->setText("100");
  f.w.Text7->setText("7");
  f.w.Command1_Click();
  EXPECT_EQ(f.Answer(), (QStringList{"4", "7", "10"}));
}

TEST(Yyyy, HandOversComeFromTheProblemAndSolveButtonsOnly) {
  Fixture f;
  f.w.Form_DblClick();
  QTest::mouseClick(&f.w, Qt::RightButton, {}, QPoint(f.w.width() - 20, f.w.height() - 20));
  f.w.Text8->setText("3");
  EXPECT_EQ(f.HandOvers(), 0);
  QTest::mouseClick(f.w.Command3, Qt::LeftButton);
  EXPECT_EQ(f.HandOvers(), 1);
  QTest::mouseClick(f.w.Command1, Qt::LeftButton);
  EXPECT_EQ(f.HandOvers(), 2);
  // This exercise is not scripted, so the test can tell that an answer appeared but not which one.
  EXPECT_NE(f.w.Text1->Text(), " ");
  QTest::mouseClick(f.w.Command2, Qt::LeftButton);
  ExpectHelpBox(f.messages, {U8(" هذا الرنامج للمتتابعة حسابية  "), U8("الضغط المزدوج على النافذة يعطى سؤال جديد "),
                             U8("للاجابة على السؤال اضغط على مفتاح الحل ")});
  EXPECT_EQ(f.HandOvers(), 2);
}

}  // namespace
