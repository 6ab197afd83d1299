// The tangent-slope-by-the-power-rule window driven through its boxes, sign labels and
// buttons: the derivative's two lines and their "1" and "0" rules, the slope checked
// against the power rule, the refusals, the draws, the help box and the hand-overs.

#include <gtest/gtest.h>

#include <QTest>

#include "platform/basic.h"
#include "platform/forms/input.h"
#include "tests/topics/calculus_fixture.h"
#include "topics/calculus/mylmmaas.h"
#include "topics/calculus/notices.h"

namespace {

using calculus_test::DrawOf;
using calculus_test::Fraction;
using calculus_test::Power;
using Fixture = calculus_test::OnBoard<mylmmaas>;

// The text of a·xᵖ ± b·x^q ± c·x ± d and the point x0. The members second, third and constant are
// the sign captions in front of b, c and d. The last sign and d are typed like the rest but drop
// out of the derivative.
struct Givens {
  const char *a, *p, *second, *b, *q, *third, *c, *constant, *d, *x0;
};

// Signs are set as captions, not clicked, because a click takes its sign from a counter shared by
// the three labels and so would not reliably give the one asked for.
void Type(mylmmaas& w, const Givens& g) {
  w.Text1->setText(g.a);
  w.Text2->setText(g.p);
  w.Label5->setCaption(g.second);
  w.Text3->setText(g.b);
  w.Text4->setText(g.q);
  w.Label7->setCaption(g.third);
  w.Text5->setText(g.c);
  w.Label9->setCaption(g.constant);
  w.Text7->setText(g.d);
  w.Text13->setText(g.x0);
}

constexpr Givens kDesign{"3", "3", "-", "12", "2", "+", "7", "-", "5", "2"};

// The power rule at x0, for whole givens: a·p·x0^(p − 1) ± b·q·x0^(q − 1) ± c.
Fraction Slope(const Givens& g) {
  // Reads whole numbers only; text such as "0.5" would turn into 0, so rows with fractional powers
  // must not be passed to Slope.
  const auto n = [](const char* t) { return QString(t).toInt(); };
  const int x0 = n(g.x0);
  const auto term = [&](int coefficient, int power) {
    // A zero coefficient returns before the power is taken. In the row with a = 0, p = −1 and x0 =
    // 0, this avoids asking for 0 to the power −2.
    return coefficient == 0 ? Fraction(0) : Fraction(coefficient * power) * Power(x0, power - 1);
  };
  // The derivative of c·x is c itself, whatever x0 is, so the third term needs no power.
  const Fraction second = term(n(g.b), n(g.q)), third = n(g.c);
  return term(n(g.a), n(g.p)) + (QString(g.second) == "+" ? second : Fraction(0) - second) +
         (QString(g.third) == "+" ? third : Fraction(0) - third);
}

TEST(Mylmmaas, SlopesByThePowerRule) {
  // t8 to t12 are the first line of the derivative: a·p, p − 1, b·q, q − 1 and c. The flags cover
  // what is hidden: an a or c of "1", an a of "0", the whole first term when a is 0, and an
  // exponent q − 1 that equals 1. An exponent of 0 is still shown. The first row gives 8·2³ + 6·2
  // − 5 = 71.
  struct Case {
    Givens g;
    bool aShown, cShown;
    const char *t8, *t9, *t10, *t11, *t12, *slope;
    bool firstTerm, t11Shown, t15Shown;
  } cases[] = {
      {{"2", "4", "+", "3", "2", "-", "5", "+", "1", "2"}, true, true, "8", "3", "6", "1", "5", "71", true, false, false},
      {{"1", "5", "-", "4", "3", "+", "1", "-", "7", "1"}, false, false, "5", "4", "12", "2", "1", "-6", true, true, true},
      {kDesign, true, true, "9", "2", "24", "1", "7", "-5", true, false, false},
      {{"3", "3", "-", "12", "2", "-", "7", "-", "5", "2"}, true, true, "9", "2", "24", "1", "7", "-19", true, false, false},
      {{"0", "-1", "-", "12", "2", "+", "7", "-", "5", "0"}, false, true, "0", "-2", "24", "1", "7", "7", false, false, false},
      {{"3", "2", "-", "12", "1", "+", "7", "-", "5", "2"}, true, true, "6", "1", "12", "0", "7", "7", true, true, true},
      {{"2", "3", "+", "1", "2", "+", "4", "+", "9", "-3"}, true, true, "6", "2", "2", "1", "4", "52", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.g.a << " " << c.g.p << " " << c.g.b << " " << c.g.q << " at " << c.g.x0);
    Fixture f;
    mylmmaas& w = *f.w;
    Type(w, c.g);
    EXPECT_EQ(w.Text1->Visible(), c.aShown);
    // An a of "1" hides its box but keeps the label beside it; an a of "0" takes both away.
    EXPECT_EQ(w.Label4->Visible(), QString(c.g.a) != "0");
    EXPECT_EQ(w.Text5->Visible(), c.cShown);
    f.Mark();
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    EXPECT_TRUE(f.messages.calls.isEmpty());
    EXPECT_TRUE(f.HandedOver());
    EXPECT_TRUE(w.Shape4->Visible());
    EXPECT_EQ(w.Text8->Text(), c.t8);
    EXPECT_EQ(w.Text9->Text(), c.t9);
    EXPECT_EQ(w.Label13->Caption(), c.g.second);
    EXPECT_EQ(w.Text10->Text(), c.t10);
    EXPECT_EQ(w.Text11->Text(), c.t11);
    EXPECT_EQ(w.Label15->Caption(), c.g.third);
    EXPECT_EQ(w.Text12->Text(), c.t12);
    // These belong to the first term in both lines, the general one and the one with x0 put in.
    // When a is 0 they are hidden together, although Text8 still holds "0".
    for (forms::Control* x : std::initializer_list<forms::Control*>{w.Text8, w.Label12, w.Text9, w.Text18, w.Label22,
                                                                     w.Label23, w.Text20, w.Text17})
      EXPECT_EQ(x->Visible(), c.firstTerm) << x->Name().toStdString();
    // The second sign stays even when the first term has gone, since −24x + 7 still needs its
    // leading minus.
    EXPECT_TRUE(w.Label13->Visible());
    EXPECT_EQ(w.Text11->Visible(), c.t11Shown);
    EXPECT_EQ(w.Text15->Visible(), c.t15Shown);
    for (forms::TextBox* x : {w.Text19, w.Text20, w.Text21}) EXPECT_EQ(x->Text(), c.g.x0);
    // The second line must repeat the coefficients and signs of the first, with x0 in place of x.
    EXPECT_EQ(w.Text18->Text(), w.Text8->Text());
    EXPECT_EQ(w.Text16->Text(), w.Text10->Text());
    EXPECT_EQ(w.Text14->Text(), w.Text12->Text());
    EXPECT_EQ(w.Label19->Caption(), c.g.second);
    EXPECT_EQ(w.Label18->Caption(), c.g.third);
    EXPECT_EQ(w.Text22->Text(), c.slope);
    // Checks the expected text as well as the window, because Slope works from the givens and
    // never reads the table's slope.
    EXPECT_EQ(Fraction(w.Text22->Text().toLongLong()), Slope(c.g));
  }
}

TEST(Mylmmaas, PowersWithoutARealValueAreRefused) {
  // A null shownSlope marks a row that must be refused: 0⁻² in the first, the square root of a
  // negative number in the second, 0⁻³ in the third. The last has the same power of zero under b =
  // 0, so it must give 3·3·0² − 0 + 7 = 7.
  struct Case {
    Givens g;
    const char* shownSlope;
  } cases[] = {
      {{"1", "-1", "-", "12", "2", "+", "7", "-", "5", "0"}, nullptr},
      {{"3", "0.5", "-", "12", "2", "+", "7", "-", "5", "-4"}, nullptr},
      {{"3", "3", "-", "12", "-2", "+", "7", "-", "5", "0"}, nullptr},
      {{"3", "3", "-", "0", "-2", "+", "7", "-", "5", "0"}, "7"},  // a zero term has no power
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.g.p << " " << c.g.q << " at " << c.g.x0);
    Fixture f;
    mylmmaas& w = *f.w;
    Type(w, c.g);
    // A solution at x0 = 1 stays shown when x0 changes, until the next Solve.
    w.Text13->setText("1");
    w.Command1_Click();
    ASSERT_TRUE(w.Shape4->Visible());
    w.Text13->setText(c.g.x0);
    if (c.shownSlope) {
      w.Command1_Click();
      EXPECT_TRUE(f.messages.calls.isEmpty());
      EXPECT_EQ(w.Text22->Text(), c.shownSlope);
      continue;
    }
    f.ExpectSolveRefused([&] { w.Command1_Click(); }, topics::calculus::UndefinedDerivativeNotice());
    // Changing x0 left the old slope on show, so the refusal has to hide the solution itself. The
    // buttons and the givens must stay as they were.
    for (const auto& x : w.views.solution) EXPECT_FALSE(x->Visible()) << x->Name().toStdString();
    EXPECT_TRUE(w.Command1->Visible());
    EXPECT_EQ(w.Text2->Text(), c.g.p);
  }
}

TEST(Mylmmaas, NumbersBeyondTheDoubleRangeAreRefused) {
  // 1e308 is still a double and fails only once it is multiplied, while 1e999 is out of range as
  // soon as it is read. Both must end in the same notice with the typed text kept.
  for (const char* a : {"1e308", "1e999"}) {
    SCOPED_TRACE(a);
    Fixture f;
    mylmmaas& w = *f.w;
    w.Text1->setText(a);
    f.ExpectSolveRefused([&] { w.Command1_Click(); }, topics::calculus::OutOfRangeNotice());
    EXPECT_FALSE(w.Shape4->Visible());
    EXPECT_EQ(w.Text1->Text(), a);
  }
}

TEST(Mylmmaas, SignsShareOneCounterAndSignsOrGivensHideTheSolution) {
  Fixture f;
  mylmmaas& w = *f.w;
  // Three different labels, one click apiece, give "+", "-", "+". With a counter per label the
  // three would start alike.
  QTest::mouseClick(w.Label9, Qt::LeftButton);
  EXPECT_EQ(w.Label9->Caption(), "+");
  QTest::mouseClick(w.Label5, Qt::LeftButton);
  EXPECT_EQ(w.Label5->Caption(), "-");
  QTest::mouseClick(w.Label7, Qt::LeftButton);
  EXPECT_EQ(w.Label7->Caption(), "+");

  for (auto change : std::initializer_list<std::function<void()>>{
           [&] { QTest::mouseClick(w.Label7, Qt::LeftButton); }, [&] { w.Text1->setText("4"); },
           [&] { w.Text2->setText("5"); }, [&] { w.Text3->setText("1"); }, [&] { w.Text4->setText("3"); },
           [&] { w.Text5->setText("2"); }, [&] { w.Text7->setText("8"); },
           [&] { QTest::mouseClick(&w, Qt::RightButton, {}, QPoint(5, 900)); }, [&] { w.Form_DblClick(); }}) {
    // Solved again on each pass, because the change before it has hidden the solution and the next
    // one would otherwise have nothing to hide.
    w.Command1_Click();
    ASSERT_TRUE(w.Text22->Visible());
    change();
    for (const auto& x : w.views.solution) EXPECT_FALSE(x->Visible()) << x->Name().toStdString();
    EXPECT_TRUE(w.Command1->Visible() && w.Command3->Visible());
  }
  // A new x0, or a left press, leaves the solution until the next Solve.
  w.Command1_Click();
  const QString slope = w.Text22->Text();
  w.Text13->setText("5");
  QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(5, 900));
  EXPECT_TRUE(w.Text22->Visible());
  EXPECT_EQ(w.Text22->Text(), slope);
  EXPECT_FALSE(w.Text3->Visible());  // b = "1" is not written
  // Any b other than "1" brings the box back, so the hiding follows the text and does not stick.
  w.Text3->setText("6");
  EXPECT_TRUE(w.Text3->Visible());
}

TEST(Mylmmaas, RandomDrawsGivensAndSignsAndHandsOverTheQuestion) {
  Fixture f;
  mylmmaas& w = *f.w;
  w.Command1_Click();
  // The five draws land in a, b, c, d and x0, in that order. The powers 3 and 2 are not among the
  // scripted values, so adding or moving a draw in the window means changing this list too.
  platform::ScriptRnd({DrawOf(2, 1, 8), DrawOf(9, 1, 9), DrawOf(8, 1, 8), DrawOf(1, 1, 9), DrawOf(3, 1, 5)});
  f.Mark();
  QTest::mouseClick(w.Command3, Qt::LeftButton);
  EXPECT_EQ(f.HandOvers(), 1);
  EXPECT_FALSE(w.Shape4->Visible());
  EXPECT_EQ(w.Text1->Text(), "2");
  EXPECT_EQ(w.Text3->Text(), "9");
  EXPECT_EQ(w.Text5->Text(), "8");
  EXPECT_EQ(w.Text7->Text(), "1");
  EXPECT_EQ(w.Text13->Text(), "3");
  EXPECT_EQ(w.Text2->Text(), "3");
  EXPECT_EQ(w.Text4->Text(), "2");
  EXPECT_EQ(w.Label5->Caption(), "-");
  EXPECT_EQ(w.Label7->Caption(), "+");
  EXPECT_EQ(w.Label9->Caption(), "+");
  w.Command1_Click();
  EXPECT_EQ(w.Text22->Text(), "8");
  // Confirms the literal 8 by the power rule: 2·3·3² − 9·2·3 + 8 = 54 − 54 + 8.
  EXPECT_EQ(Fraction(8), Slope({"2", "3", "-", "9", "2", "+", "8", "+", "1", "3"}));
}

TEST(Mylmmaas, HelpBoxAndLoad) {
  Fixture f;
  mylmmaas& w = *f.w;
  for (auto* box : w.findChildren<forms::TextBox*>()) EXPECT_TRUE(box->RightToLeft()) << box->Name().toStdString();
  // The help box stays hidden on load; its text is expected in a notice when the help button is
  // pressed.
  EXPECT_FALSE(w.Text6->Visible());
  QTest::mouseClick(w.Command4, Qt::LeftButton);
  f.ExpectOneNotice(calculus_test::SlopeHelpText());
  EXPECT_EQ(w.Command1->ToolTipText(), platform::DedicationCaption());
  EXPECT_EQ(w.Caption(), platform::DedicationCaption());
}

}  // namespace
