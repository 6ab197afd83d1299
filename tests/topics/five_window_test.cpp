// The arithmetic-means window driven through its handlers: typed and drawn exercises, the
// difference and the means against d = (l - a) / (m + 1), the refused negative counts,
// the values beyond the double range and the hand-overs.

#include <gtest/gtest.h>

#include <QTest>

#include "tests/topics/sequence_fixture.h"
#include "topics/algebra/five.h"

namespace {

QString U8(const char* s) { return QString::fromUtf8(s); }

// Adds the input order used throughout: m is the number of means, a the first term and l the last.
struct Fixture : SequenceFixture<five> {
  void Type(const char* m, const char* a, const char* l) {
    w.Text1->setText(m);
    w.Text2->setText(a);
    w.Text3->setText(l);
  }
  // The first three boxes hold the means counted up from a; the last, Text17, holds the one
  // counted back from l.
  QStringList Means() const { return {w.Text16->Text(), w.Text15->Text(), w.Text18->Text(), w.Text17->Text()}; }
};

TEST(Five, OpensOnTheDesignedQuestion) {
  ExpectSequenceWindowLook<five>();
  five w;
  EXPECT_EQ(w.Command1->ToolTipText(), platform::DedicationCaption());
  EXPECT_EQ(w.Command2->ToolTipText(), platform::DedicationCaption());
  // The difference is a result, so its box takes no typing.
  EXPECT_TRUE(w.Text14->Locked());
}

TEST(Five, TypedExercisesAndTheirMeans) {
  struct Case {
    const char *m, *a, *l;
  } cases[] = {{"4", "3", "28"}, {"12", "10", "244"}, {"2", "1", "2"}, {"0", "5", "9"},
               {"2", "0", "10"}, {"1", "4", "10"},    {"3", "7", "-5"}, {"5", "-2", "-2"}};
  // The cases include no means at all (m = 0), a falling sequence (7 to -5), a constant one (-2 to
  // -2) and a difference that does not end (1/3). Each gets its own window, so nothing carries
  // over.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.m << " " << c.a << " " << c.l);
    Fixture f;
    f.Type(c.m, c.a, c.l);
    f.w.Command1_Click();
    const double m = platform::Val(c.m), a = platform::Val(c.a), l = platform::Val(c.l);
    EXPECT_EQ(f.w.Text4->Text(), c.a);
    EXPECT_EQ(f.w.Text11->Text(), c.a);
    for (auto* box : {f.w.Text6, f.w.Text8, f.w.Text10}) EXPECT_EQ(box->Text(), c.l);
    // The means together with the two ends make m + 2 terms, with m + 1 steps between them; the
    // next checks expect that divisor in three boxes.
    EXPECT_EQ(f.w.Text5->Text(), N(m + 2));
    for (auto* box : {f.w.Text9, f.w.Text7, f.w.Text13}) EXPECT_EQ(box->Text(), N(m + 1));
    EXPECT_EQ(f.w.Text12->Text(), N(l - a));
    // The means come from d as the box shows it, fifteen digits at most.
    const QString dText = N((l - a) / (m + 1));
    EXPECT_EQ(f.w.Text14->Text(), dText);
    // Reading d back from its text repeats the rounding. With the unrounded quotient the last
    // digits of the means could differ from those in the boxes.
    const double d = platform::Val(dText);
    // The three rising means are written whatever m is, so for a small m they run up to l or past
    // it.
    EXPECT_EQ(f.Means(), (QStringList{N(a + d), N(a + 2 * d), N(a + 3 * d), N(l - d)}));
    EXPECT_TRUE(f.w.Shape5->Visible());
    EXPECT_TRUE(f.w.Text17->Visible());
    EXPECT_EQ(f.HandOvers(), 1);
  }
}

TEST(Five, TheExamplesAsShown) {
  Fixture f;
  f.Type("4", "3", "28");
  f.w.Command1_Click();
  // For 4 means between 3 and 28: 6 terms, 5 steps, a distance of 25, so d = 25 / 5 = 5 and the
  // means start at 8.
  EXPECT_EQ((QStringList{f.w.Text5->Text(), f.w.Text13->Text(), f.w.Text12->Text(), f.w.Text14->Text()}),
            (QStringList{"6", "5", "25", "5"}));
  EXPECT_EQ(f.Means(), (QStringList{"8", "13", "18", "23"}));
  f.Type("2", "1", "2");
  f.w.Command1_Click();
  EXPECT_EQ(f.w.Text14->Text(), "0.333333333333333");
  // Here d is 0.333333333333333, so a + 3d is 1.999999999999999. That has sixteen digits, and
  // rounding to fifteen shows it as 2.
  EXPECT_EQ(f.Means(), (QStringList{"1.33333333333333", "1.66666666666667", "2", "1.66666666666667"}));
  f.Type("0", "5", "9");
  f.w.Command1_Click();
  EXPECT_EQ(f.w.Text14->Text(), "4");
  // With no means d is 9 - 5 = 4: the first box already equals l, the next two pass it, and l - d
  // falls back to a.
  EXPECT_EQ(f.Means(), (QStringList{"9", "13", "17", "5"}));
}

TEST(Five, ANegativeCountOfMeansIsRefused) {
  // -1 would make the divisor m + 1 zero. -3 gives -2, which could be divided by, and is refused
  // all the same.
  for (const char* m : {"-1", "-3"}) {
    SCOPED_TRACE(m);
    Fixture f;
    f.Type("4", "3", "28");
    // A valid solve comes first, so that the refusal has a visible solution to take away and a
    // hand-over count of 1 to leave alone.
    f.w.Command1_Click();
    ASSERT_EQ(f.HandOvers(), 1);
    f.Type(m, "3", "28");
    f.w.Command1_Click();
    ASSERT_EQ(f.messages.calls.size(), 1);
    EXPECT_EQ(f.messages.calls[0].prompt, U8("عدد الاوساط لا يكون سالبا"));
    EXPECT_EQ(f.messages.calls[0].style, services::vbOKOnly | services::vbInformation);
    EXPECT_EQ(f.messages.calls[0].title, platform::DedicationCaption());
    EXPECT_FALSE(f.w.Shape5->Visible());
    EXPECT_FALSE(f.w.Text14->Visible());
    EXPECT_TRUE(f.w.Text1->Visible());
    EXPECT_TRUE(f.w.Command1->Visible());
    EXPECT_EQ(f.HandOvers(), 1);
    EXPECT_TRUE(f.BadNumbers().isEmpty()) << f.BadNumbers().join(", ").toStdString();
  }
}

TEST(Five, ADrawnExerciseIsSolvedFromItsBoxes) {
  Fixture f;
  // The draws are the first term, the difference and the number of means, in that order. The last
  // term follows from them: 4 + (6 + 1) * 3 = 25.
  platform::ScriptRnd({R(4, -20, 19), R(3, -10, 19), R(6, 0, 19)});
  QTest::mouseClick(f.w.Command2, Qt::LeftButton);
  EXPECT_EQ(f.HandOvers(), 1);
  EXPECT_EQ((QStringList{f.w.Text1->Text(), f.w.Text2->Text(), f.w.Text3->Text()}), (QStringList{"6", "4", "25"}));
  EXPECT_FALSE(f.w.Shape5->Visible());
  QTest::mouseClick(f.w.Command1, Qt::LeftButton);
  EXPECT_EQ(f.w.Text14->Text(), "3");
  EXPECT_EQ(f.Means(), (QStringList{"7", "10", "13", "22"}));
  EXPECT_EQ(f.HandOvers(), 2);

  // A new exercise returns to the question first.
  platform::ScriptRnd({R(0, -20, 19), R(-2, -10, 19), R(1, 0, 19)});
  f.w.Form_DblClick();
  EXPECT_FALSE(f.w.Shape5->Visible());
  EXPECT_EQ((QStringList{f.w.Text1->Text(), f.w.Text2->Text(), f.w.Text3->Text()}), (QStringList{"5", "1", "-11"}));
  // The double click draws an exercise as Command2 does, but without handing it over.
  EXPECT_EQ(f.HandOvers(), 2);
}

TEST(Five, ValuesBeyondTheDoubleRangeFailWithoutAHandOver) {
  Fixture f;
  // Both ends fit a double, but their distance of 2e308 does not. The distance, d and the means
  // built on it stay blank, and one message replaces the hand-over.
  f.Type("2", "-1e308", "1e308");
  f.w.Command1_Click();
  EXPECT_EQ(f.w.Text12->Text(), "");
  EXPECT_EQ(f.w.Text14->Text(), "");
  EXPECT_EQ(f.Means(), (QStringList{"", "", "", ""}));
  EXPECT_EQ(f.HandOvers(), 0);
  ASSERT_EQ(f.messages.calls.size(), 1);
  EXPECT_EQ(f.messages.calls[0].prompt, U8("الاعداد كبيرة جدا او صغيرة جدا"));
  EXPECT_TRUE(f.BadNumbers().isEmpty()) << f.BadNumbers().join(", ").toStdString();
  // This time the typed number itself is beyond the range, before any arithmetic.
  f.Type("1e999", "1", "2");
  f.w.Command1_Click();
  EXPECT_EQ(f.HandOvers(), 0);
  EXPECT_TRUE(f.BadNumbers().isEmpty()) << f.BadNumbers().join(", ").toStdString();
}

TEST(Five, ViewsHandOversAndHelp) {
  Fixture f;
  EXPECT_EQ(f.w.Text1->Text(), "12");
  EXPECT_FALSE(f.w.Shape5->Visible());
  f.w.Command1_Click();
  EXPECT_TRUE(f.w.Shape2->Visible());
  // The click lands near the bottom right corner, on the window itself. It hides the solution but
  // clears no box: the difference still reads 18, as 12 means between 10 and 244 give.
  QTest::mouseClick(&f.w, Qt::RightButton, {}, QPoint(f.w.width() - 20, f.w.height() - 20));
  EXPECT_FALSE(f.w.Shape2->Visible());
  EXPECT_FALSE(f.w.Text17->Visible());
  EXPECT_EQ(f.w.Text1->Text(), "12");
  EXPECT_EQ(f.w.Text14->Text(), "18");
  f.w.Form_DblClick();
  EXPECT_EQ(f.HandOvers(), 1);
  QTest::mouseClick(f.w.Command3, Qt::LeftButton);
  ExpectHelpBox(f.messages, {U8(" هذا الرنامج للمتتابعة حسابية  "), U8("الضغط المزدوج على النافذة يعطى سؤال جديد "),
                             U8("للاجابة على السؤال اضغط على مفتاح اولا ")});
  // Neither the right click, the double click nor the help adds to the one hand-over from solving.
  EXPECT_EQ(f.HandOvers(), 1);
}

}  // namespace
