// The window of a and b from a point and a derivative value, driven through its boxes,
// draws, moves and Solve: both panels, the answer checked against the 2 x 2 system solved
// in exact fractions, the refusal of data that fix no single pair, the redrawing
// generator, the guide lines and the brackets' shapes.

#include <gtest/gtest.h>

#include <QTest>
#include <cmath>
#include <random>
#include <vector>

#include "platform/basic.h"
#include "tests/topics/calculus_fixture.h"
#include "topics/calculus/aaab.h"
#include "topics/calculus/notices.h"

namespace {

using calculus_test::DrawOf;
using calculus_test::Fraction;
using calculus_test::MoveOver;
using Fixture = calculus_test::OnBoard<aaab>;

// The four givens as typed text: the curve a·x² + b·x passes through (x1, y1) and its derivative
// at x2 is s. Text rather than numbers lets a case hold an empty box or a value too large for a
// double.
struct Givens {
  const char *x1, *y1, *x2, *s;
};

void Type(aaab& w, const Givens& g) {
  w.Text1->setText(g.x1);
  w.Text2->setText(g.y1);
  w.Text3->setText(g.x2);
  w.Text4->setText(g.s);
}

// a·x1² + b·x1 = y1 and 2a·x2 + b = s by Cramer's rule.
struct Pair {
  Fraction a, b;
};
// Solves the pair in fractions, apart from the window's own arithmetic. The determinant is x1·(x1
// - 2·x2), so callers must not pass x1 = 0 or x1 = 2·x2. For 3, 15, 1, 3 it is 9 - 6 = 3, a = (15
// - 9) / 3 = 2 and b = (27 - 30) / 3 = -1.
Pair Solved(const Givens& g) {
  const Fraction x1 = Fraction::Decimal(g.x1), y1 = Fraction::Decimal(g.y1), x2 = Fraction::Decimal(g.x2),
                 s = Fraction::Decimal(g.s);
  const Fraction det = x1 * x1 - Fraction(2) * x2 * x1;
  return {(y1 - x1 * s) / det, (x1 * x1 * s - Fraction(2) * x2 * y1) / det};
}

// The controls that a solve shows whatever the givens. Text12 and Text14 are left out, because
// they hide when their coefficient is 1.
std::vector<forms::Control*> Panels(aaab& w) {
  return {w.Shape1, w.Shape2, w.Line2, w.Text7,  w.Text8,  w.Text9,  w.Text10, w.Text11, w.Text13,
          w.Text15, w.Text16, w.Text17, w.Text18, w.Text19, w.Text20, w.Text21, w.Label40};
}
std::vector<forms::Control*> Answer(aaab& w) { return {w.Label20, w.Label21, w.Label22, w.Label23, w.Text5, w.Text6}; }

void ExpectShown(const std::vector<forms::Control*>& controls, bool shown) {
  for (auto* c : controls) EXPECT_EQ(c->Visible(), shown) << c->Name().toStdString();
}

TEST(Aaab, BothPanelsAndTheOnePairThatSolvesThem) {
  // t12 is x1², sign and t14 are the sign and size of x1, and t21 is 2·x2. For x1 = -2 and x2 = 3
  // that is 4, "-", 2 and 6, with determinant 4 + 12 = 16, a = 18 / 16 = 1.125 and b = -28 / 16 =
  // -1.75.
  struct Case {
    Givens g;
    const char *t12, *sign, *t14, *t21, *a, *b;
  } cases[] = {
      {{"3", "15", "1", "3"}, "9", "+", "3", "2", "2", "-1"},
      {{"-2", "8", "3", "5"}, "4", "-", "2", "6", "1.125", "-1.75"},
      {{"1", "17", "2", "77"}, "1", "+", "1", "4", "20", "-3"},
      {{"-1", "4", "0", "2"}, "1", "-", "1", "0", "6", "2"},
      {{"0.5", "1", "2", "3"}, "0.25", "+", "0.5", "4", "0.285714285714286", "1.85714285714286"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.g.x1 << " " << c.g.y1 << " " << c.g.x2 << " " << c.g.s);
    Fixture f;
    aaab& w = *f.w;
    Type(w, c.g);
    f.Mark();
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    EXPECT_TRUE(f.messages.calls.isEmpty());
    EXPECT_EQ(f.HandOvers(), 1);
    ExpectShown(Panels(w), true);
    ExpectShown(Answer(w), true);
    for (forms::TextBox* x : {w.Text8, w.Text10, w.Text9}) EXPECT_EQ(x->Text(), c.g.x1);
    for (forms::TextBox* y : {w.Text7, w.Text11, w.Text13}) EXPECT_EQ(y->Text(), c.g.y1);
    for (forms::TextBox* x : {w.Text16, w.Text19}) EXPECT_EQ(x->Text(), c.g.x2);
    for (forms::TextBox* s : {w.Text15, w.Text17, w.Text18, w.Text20}) EXPECT_EQ(s->Text(), c.g.s);
    EXPECT_EQ(w.Text12->Text(), c.t12);
    EXPECT_EQ(w.Label40->Caption(), c.sign);
    EXPECT_EQ(w.Text14->Text(), c.t14);
    // A coefficient of 1 is not written, so for x1 = -1 both boxes hide and only the sign shows.
    EXPECT_EQ(w.Text12->Visible(), QString(c.t12) != "1");
    EXPECT_EQ(w.Text14->Visible(), QString(c.t14) != "1");
    EXPECT_EQ(w.Text21->Text(), c.t21);
    EXPECT_EQ(w.Text5->Text(), c.a);
    EXPECT_EQ(w.Text6->Text(), c.b);
    // Fifteen significant digits of the exact pair.
    const Pair p = Solved(c.g);
    // The margin grows with the size of the value, and the added 1 keeps it from shrinking to
    // nothing near 0.
    EXPECT_NEAR(w.Text5->Text().toDouble(), p.a.Value(), 1e-14 * (1 + std::abs(p.a.Value())));
    EXPECT_NEAR(w.Text6->Text().toDouble(), p.b.Value(), 1e-14 * (1 + std::abs(p.b.Value())));
    // New givens leave the solution on show until the next Solve.
    w.Text1->setText("7");
    EXPECT_TRUE(w.Text5->Visible());
    EXPECT_EQ(w.Text5->Text(), c.a);
    f.ExpectNoNumberGoneWrong();
    f.ExpectNothingOverlaps();
  }
}

TEST(Aaab, GivensThatFixNoSinglePairOrLeaveTheRangeAreRefused) {
  // With x1 = 2 and x2 = 1 the determinant is 4 - 4 = 0, and with x1 = 0 it vanishes for every x2;
  // an empty x1 is refused in the same way. Out of range are 1e200, whose square overflows a
  // double, 1e999 itself, and 1e308 + 3·1e308 in the numerator of a, though each given there fits.
  struct Case {
    Givens g;
    QString notice;
  } cases[] = {
      {{"2", "10", "1", "5"}, topics::calculus::UndeterminedCoefficientsNotice()},
      {{"0", "0", "0", "3"}, topics::calculus::UndeterminedCoefficientsNotice()},
      {{"", "4", "2", "7"}, topics::calculus::UndeterminedCoefficientsNotice()},
      {{"1e200", "4", "0", "7"}, topics::calculus::OutOfRangeNotice()},
      {{"3", "1e999", "1", "3"}, topics::calculus::OutOfRangeNotice()},
      {{"3", "1e308", "1", "-1e308"}, topics::calculus::OutOfRangeNotice()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.g.x1 << " " << c.g.y1 << " " << c.g.x2 << " " << c.g.s);
    Fixture f;
    aaab& w = *f.w;
    // A good solve first puts both panels on show, so that the refusal has something to hide.
    Type(w, {"3", "15", "1", "3"});
    w.Command1_Click();
    ASSERT_TRUE(w.Text5->Visible());
    Type(w, c.g);
    f.ExpectSolveRefused([&] { QTest::mouseClick(w.Command1, Qt::LeftButton); }, c.notice);
    ExpectShown(Panels(w), false);
    ExpectShown(Answer(w), false);
    EXPECT_EQ(w.Text1->Text(), c.g.x1);
    EXPECT_TRUE(w.Command1->Visible() && w.Text4->Visible());
  }
}

TEST(Aaab, DrawsThatFixNoSinglePairAreDrawnAgain) {
  // Rounds of four draws. In the first case x1 = 0 is thrown away and the second round gives a =
  // 2, b = -1, x1 = 3, x2 = 1, so y1 = 18 - 3 = 15 and s = 4 - 1 = 3. In the second case x1 = 4 is
  // twice x2 = 2; then the zeros drawn for a and b are replaced by 1 and 3, which gives y1 = 25 -
  // 15 = 10 and s = 10 + 3 = 13.
  struct Case {
    bool doubleClick;
    std::vector<double> draws;  // a, b, x1, x2, then the next round
    const char *x1, *y1, *x2, *s;
  } cases[] = {
      {false,
       {DrawOf(2, -3, 4), DrawOf(-1, -4, 4), DrawOf(0, -5, 4), DrawOf(1, -4, 5), DrawOf(2, -3, 4), DrawOf(-1, -4, 4),
        DrawOf(3, -5, 4), DrawOf(1, -4, 5)},
       "3", "15", "1", "3"},
      {false,
       {DrawOf(1, -3, 4), DrawOf(1, -4, 4), DrawOf(4, -5, 4), DrawOf(2, -4, 5), DrawOf(0, -3, 4), DrawOf(0, -4, 4),
        DrawOf(-5, -5, 4), DrawOf(5, -4, 5)},
       "-5", "10", "5", "13"},
      {true,
       {DrawOf(1, -3, 4), DrawOf(3, -4, 4), DrawOf(2, -5, 4), DrawOf(1, -4, 7), DrawOf(1, -3, 4), DrawOf(3, -4, 4),
        DrawOf(0, -5, 4), DrawOf(7, -4, 7)},
       "2", "10", "7", "17"},  // x1 = 0 becomes 2 in this form
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x1);
    Fixture f;
    aaab& w = *f.w;
    w.Command1_Click();
    // Set after the fixture is built, so that the reload below begins with the first scripted
    // draw.
    platform::ScriptRnd(c.draws);
    f.Mark();
    if (c.doubleClick) QTest::mouseDClick(&w, Qt::LeftButton, {}, QPoint(5, 5));
    else w.Form_Load();
    EXPECT_FALSE(f.HandedOver());
    EXPECT_EQ(w.Text1->Text(), c.x1);
    EXPECT_EQ(w.Text2->Text(), c.y1);
    EXPECT_EQ(w.Text3->Text(), c.x2);
    EXPECT_EQ(w.Text4->Text(), c.s);
    ExpectShown(Panels(w), false);
    ExpectShown(Answer(w), false);
  }
}

TEST(Aaab, EveryDrawFixesOnePairAndSolveAnswersTheDrawnOne) {
  // A fixed seed, so that a failing run can be repeated.
  std::mt19937 generator(20261227);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  Fixture f;
  aaab& w = *f.w;
  for (int run = 0; run < 300; ++run) {
    // A round takes four draws, so 64 leave room for sixteen rounds before a pair is accepted.
    std::vector<double> values(64);
    for (double& v : values) v = unit(generator);
    platform::ScriptRnd(values);
    if (run % 2) w.Form_DblClick();
    else w.Form_Load();
    platform::ClearScriptedRnd();
    const double x1 = w.Text1->Text().toDouble(), x2 = w.Text3->Text().toDouble();
    ASSERT_NE(x1, 0) << run;
    ASSERT_NE(x1, 2 * x2) << run;
    w.Command1_Click();
    ASSERT_TRUE(f.messages.calls.isEmpty()) << run;
    // Compared as exact fractions: the box has to hold the whole number itself, with no rounding
    // tail.
    EXPECT_EQ(Fraction::Decimal(w.Text5->Text()), Fraction(static_cast<int64_t>(w.a))) << run;
    EXPECT_EQ(Fraction::Decimal(w.Text6->Text()), Fraction(static_cast<int64_t>(w.b))) << run;
    EXPECT_NE(w.a, 0);
    EXPECT_NE(w.b, 0);
  }
}

TEST(Aaab, GuideLinesShowOverTheirBoxesAndHideOverTheWindow) {
  Fixture f;
  aaab& w = *f.w;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  // Text9, Text10 and Text11 belong to the panels, which are hidden until a solve.
  w.Command1_Click();
  const std::vector<forms::Control*> all{w.Line3, w.Line4, w.Line5, w.Line6, w.Line7};
  ExpectShown(all, false);
  const struct {
    QWidget* over;
    std::vector<forms::Control*> lines;
  } cases[] = {{w.Text9, {w.Line3, w.Line4}},
               {w.Text10, {w.Line3, w.Line4}},
               {w.Label26, {w.Line5, w.Line6}},
               {w.Label28, {w.Line5, w.Line6}},
               {w.Text11, {w.Line7}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.over->objectName().toStdString());
    MoveOver(c.over);
    for (auto* line : all)
      EXPECT_EQ(line->Visible(), std::find(c.lines.begin(), c.lines.end(), line) != c.lines.end())
          << line->Name().toStdString();
    // Leaving for a bare spot of the window hides the lines, so the next case starts with none
    // shown.
    MoveOver(&w, {5, 700});
    ExpectShown(all, false);
  }
}

TEST(Aaab, PointBracketsShowTheirShapes) {
  Fixture f;
  aaab& w = *f.w;
  // The point's bracket at the right end shows ")", the one at the left end "(".
  EXPECT_EQ(calculus_test::Rendered(w.Label12), calculus_test::Reference(w.Label12, ")"));
  EXPECT_EQ(calculus_test::Rendered(w.Label13), calculus_test::Reference(w.Label13, "("));
  EXPECT_NE(calculus_test::Rendered(w.Label12), calculus_test::Rendered(w.Label13));
  EXPECT_EQ(w.Caption(), QString::fromUtf8("أوجد أ ، ب"));
  EXPECT_EQ(w.layoutDirection(), Qt::RightToLeft);
}

}  // namespace
