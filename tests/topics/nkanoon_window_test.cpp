// The limit-by-the-power-rule window from scripted draws: the question's constants and
// signs, the coefficient reduced by 4, 3 and 2, the whole-or-fraction outcome, the value
// (n/m)·a^(n − m), the generator's conditions and the hand-overs.

#include <gtest/gtest.h>

#include <QTest>

#include "platform/basic.h"
#include "tests/topics/calculus_fixture.h"
#include "topics/calculus/limit_math.h"
#include "topics/calculus/nkanoon.h"

namespace {

using calculus_test::DrawOf;
using calculus_test::Fraction;
using calculus_test::Power;
using Fixture = calculus_test::OnBoard<nkanoon>;

// The draws that give a, n and m (a 3 may also come from a drawn 0).
void Script(int a, int n, int m) { platform::ScriptRnd({DrawOf(a, -4, 7), DrawOf(n, 1, 7), DrawOf(m, 1, 4)}); }

TEST(Nkanoon, DrawnExercisesAndTheirSolutions) {
  // The signs and sizes describe the question; the reduced pair or the whole number is n/m, and
  // power is n − m. An empty string marks a part that is not shown in that outcome. For a = 2, n =
  // 5, m = 3: 32 and 8, then (5/3)·2² = 20/3. The value itself is not reduced again, so 5/2 times
  // 8 stays 40 over 2.
  struct Case {
    int a, n, m;
    const char *numeratorSign, *numerator, *denominatorSign, *denominator;
    const char *reducedN, *reducedM, *whole, *power;
    const char *value, *valueN, *valueD;
  } cases[] = {
      {2, 5, 3, "-", "32", "-", "8", "5", "3", "", "2", "", "20", "3"},
      {-2, 3, 1, "+", "8", "+", "2", "", "", "3", "2", "12", "", ""},
      {2, 5, 2, "-", "32", "-", "4", "5", "2", "", "3", "", "40", "2"},
      {3, 2, 4, "-", "9", "-", "81", "1", "2", "", "-2", "", "", ""},
      {5, 7, 4, "-", "78125", "-", "625", "7", "4", "", "3", "", "875", "4"},
      {-1, 5, 2, "+", "1", "-", "1", "5", "2", "", "3", "", "-5", "2"},
      {-3, 4, 2, "-", "81", "-", "9", "", "", "2", "2", "18", "", ""},
      {4, 3, 2, "-", "64", "-", "16", "3", "2", "", "1", "", "12", "2"},  // exponent 1 hidden
      {1, 6, 3, "-", "1", "-", "1", "", "", "2", "3", "2", "", ""},      // (1) shows no exponent
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << ", " << c.n << ", " << c.m);
    Fixture f;
    nkanoon& w = *f.w;
    Script(c.a, c.n, c.m);
    f.Mark();
    QTest::mouseClick(w.Command2, Qt::LeftButton);
    EXPECT_EQ(f.HandOvers(), 1);
    EXPECT_EQ(w.Text1->Text(), QString::number(c.a));
    EXPECT_EQ(w.Text2->Text(), QString::number(c.n));
    EXPECT_EQ(w.Text3->Text(), QString::number(c.m));
    // An exponent of 1 is held in the box but not displayed.
    EXPECT_EQ(w.Text3->Visible(), c.m != 1);
    EXPECT_EQ(w.Label35->Caption(), c.numeratorSign);
    EXPECT_EQ(w.Text5->Text(), c.numerator);
    EXPECT_EQ(w.Label75->Caption(), c.denominatorSign);
    EXPECT_EQ(w.Text19->Text(), c.denominator);
    // The question reads xⁿ − aⁿ over xᵐ − aᵐ.
    const int64_t sign5 = QString(c.numeratorSign) == "-" ? 1 : -1, sign19 = QString(c.denominatorSign) == "-" ? 1 : -1;
    EXPECT_EQ(Fraction(sign5 * w.Text5->Text().toLongLong()), Power(c.a, c.n));
    EXPECT_EQ(Fraction(sign19 * w.Text19->Text().toLongLong()), Power(c.a, c.m));

    f.Mark();
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    EXPECT_TRUE(f.HandedOver());
    // A negative a needs brackets wherever it is put in for x, so these eight labels appear
    // together or not at all.
    const bool negative = c.a < 0;
    for (forms::Label* b : {w.Label17, w.Label18, w.Label19, w.Label20, w.Label11, w.Label12, w.Label13, w.Label14})
      EXPECT_EQ(b->Visible(), negative) << b->Name().toStdString();
    EXPECT_EQ(w.Text14->Text(), QString::number(c.n));
    EXPECT_EQ(w.Text15->Visible(), c.m != 1);
    EXPECT_EQ(w.Text4->Visible(), c.m != 1);
    EXPECT_EQ(w.Text10->Text(), QString::number(c.n));
    EXPECT_EQ(w.Text13->Text(), QString::number(c.m));
    EXPECT_EQ(w.Text20->Text(), c.power);
    // The exponent is hidden when it is 1 and also when a is 1, where it makes no difference. Its
    // text is filled in either way.
    EXPECT_EQ(w.Text20->Visible(), QString(c.power) != "1" && c.a != 1);
    // The coefficient takes one of two forms: a single box when m divides n, as in 4/2 = 2, or a
    // fraction with its bar, as in 2/4 = 1/2.
    const bool whole = QString(c.whole) != "";
    EXPECT_EQ(w.Text22->Visible(), whole);
    EXPECT_EQ(w.Line9->Visible(), !whole);
    EXPECT_TRUE(w.Line10->Visible() && w.Line11->Visible());
    if (whole) {
      EXPECT_EQ(w.Text22->Text(), c.whole);
      EXPECT_EQ(Fraction(w.Text22->Text().toLongLong()), Fraction(c.n, c.m));
    } else {
      EXPECT_EQ(w.Text21->Text(), c.reducedN);
      EXPECT_EQ(w.Text17->Text(), c.reducedM);
      EXPECT_EQ(Fraction::Of(w.Text21->Text(), w.Text17->Text()), Fraction(c.n, c.m));
    }
    // With n below m the power of a is negative and the solution stops at that form, as for
    // (1/2)·3⁻²; neither value layout may appear.
    const bool value = c.n >= c.m;
    EXPECT_EQ(w.Text23->Visible(), value && whole);
    EXPECT_EQ(w.Label9->Visible(), value && whole);
    for (forms::Control* x : std::initializer_list<forms::Control*>{w.Label10, w.Text24, w.Line12, w.Text25})
      EXPECT_EQ(x->Visible(), value && !whole) << x->Name().toStdString();
    if (!value) continue;
    // Exact, and worked out from the drawn numbers, so it checks the table's value as well as the
    // window's. For a = −1, n = 5, m = 2 it is (5/2)·(−1)³ = −5/2.
    const Fraction limit = Fraction(c.n, c.m) * Power(c.a, c.n - c.m);
    if (whole) {
      EXPECT_EQ(w.Text23->Text(), c.value);
      EXPECT_EQ(Fraction(w.Text23->Text().toLongLong()), limit);
    } else {
      EXPECT_EQ(w.Text24->Text(), c.valueN);
      EXPECT_EQ(w.Text25->Text(), c.valueD);
      EXPECT_EQ(Fraction::Of(w.Text24->Text(), w.Text25->Text()), limit);
    }
  }
}

TEST(Nkanoon, TheGeneratorNeverGivesAZeroPointAnExponentOneOrEqualExponents) {
  // A fixed run of seeds makes a failure repeatable, and the seed is printed with it.
  for (int seed = 1; seed <= 3000; ++seed) {
    platform::Randomize(seed);
    const topics::calculus::PowerLimit e = topics::calculus::DrawPowerLimit();
    ASSERT_NE(e.a, 0) << seed;
    ASSERT_TRUE(e.a >= -4 && e.a <= 7) << seed;
    ASSERT_TRUE(e.n >= 2 && e.n <= 7) << seed;
    ASSERT_TRUE(e.m >= 1 && e.m <= 4) << seed;
    ASSERT_NE(e.n, e.m) << seed;
  }
  // A drawn 0, a drawn exponent 1 and a pair n = m are drawn again or replaced.
  platform::ScriptRnd({DrawOf(0, -4, 7), DrawOf(2, 1, 7), DrawOf(2, 1, 4), DrawOf(1, 1, 7), DrawOf(3, 1, 4)});
  const topics::calculus::PowerLimit e = topics::calculus::DrawPowerLimit();
  // The script is shared by whatever draws next, so it is dropped before the checks.
  platform::ClearScriptedRnd();
  EXPECT_EQ(e.a, 3);
  EXPECT_EQ(e.n, 4);
  EXPECT_EQ(e.m, 3);
}

TEST(Nkanoon, QuestionBoxesTakeNoTypingAndTheSignOnlyChangesTheQuestion) {
  Fixture f;
  nkanoon& w = *f.w;
  Script(2, 5, 3);
  w.Command2_Click();
  for (forms::TextBox* box : {w.Text1, w.Text2, w.Text5, w.Text3, w.Text19}) {
    // The boxes hold the drawn exercise, and a key press that got through would make the question
    // disagree with its solution. Both adding and deleting are tried.
    const QString before = box->Text();
    box->setFocus();
    QTest::keyClicks(box, "9");
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->Text(), before) << box->Name().toStdString();
  }
  QTest::mouseClick(w.Label35, Qt::LeftButton);
  EXPECT_EQ(w.Label35->Caption(), "+");
  QTest::mouseClick(w.Label35, Qt::LeftButton);
  EXPECT_EQ(w.Label35->Caption(), "-");
  // This third click leaves the question's sign at "+". The solution must still read 20 with its
  // own "-", because Solve goes by the drawn numbers and not by this label.
  QTest::mouseClick(w.Label35, Qt::LeftButton);
  w.Command1_Click();
  EXPECT_EQ(w.Text24->Text(), "20");
  EXPECT_EQ(w.Label3->Caption(), "-");
}

TEST(Nkanoon, OnlyRandomAndSolveHandOver) {
  // Built by hand instead of through the fixture, because loading already draws an exercise and
  // the script has to be in place first. The board is attached before Load so that a hand-over
  // during loading would be counted.
  FakeBoard board;
  nkanoon w;
  w.board = &board;
  Script(2, 5, 3);
  w.Load();
  w.show();
  EXPECT_EQ(board.handOvers, 0);
  EXPECT_EQ(w.Text5->Text(), "32");
  for (const auto& c : w.views.solution) EXPECT_FALSE(c->Visible()) << c->Name().toStdString();
  w.Command1_Click();
  ASSERT_EQ(board.handOvers, 1);
  // Both signs are set back to "-" before the draw.
  w.Label35->setCaption("+");
  Script(-1, 5, 2);
  QTest::mouseDClick(&w, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(board.handOvers, 1);
  EXPECT_EQ(w.Label35->Caption(), "+");  // 5 is odd: the size after a "+"
  EXPECT_EQ(w.Label75->Caption(), "-");
  for (const auto& c : w.views.solution) EXPECT_FALSE(c->Visible()) << c->Name().toStdString();
  platform::ClearScriptedRnd();
}

}  // namespace
