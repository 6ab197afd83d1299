// The rational-function average-rate window driven through its boxes, sign and buttons:
// the result checked against (f(x2) − f(x1)) / (x2 − x1), or f′(x1) for an empty interval,
// by value where the single reducing pass leaves a fraction unreduced; step 4's signs; the
// refusals; the generator and what reaches the board.

#include <gtest/gtest.h>

#include <QTest>

#include "platform/basic.h"
#include "tests/topics/calculus_fixture.h"
#include "tests/topics/rate_fixture.h"
#include "topics/calculus/mtkesmh.h"
#include "topics/calculus/notices.h"

namespace {

using calculus_test::DrawOf;
using rate_test::Dec;
using rate_test::Fraction;
using Fixture = calculus_test::OnBoard<mtkesmh>;

// The fields hold text, not numbers, so the string put into a box is the same one the expected
// value is worked out from. The function they describe is k / (a·x ± c), with the sign kept apart
// from c because the window shows it on its own label.
struct Givens {
  const char *k, *a, *sign, *c, *x1, *x2;

  // The sign is folded into c before dividing, and a·x + c0 must not be zero. For 3 / (2x − 3)
  // this gives F(2) = 3/1 = 3 and F(2.5) = 3/2.
  Fraction F(Fraction x) const {
    const Fraction c0 = QString(sign) == "+" ? Dec(c) : Fraction(0) - Dec(c);
    return Dec(k) / (Dec(a) * x + c0);
  }
  // Works the rate out exactly, apart from the window's own arithmetic. With x1 = x2 the quotient
  // would be 0/0, so the derivative −k·a / v² stands in, v being the denominator at x1. The design
  // exercise gives (3/2 − 3) / 0.5 = −3, and with both ends at 2 it gives −3·2 / 1² = −6.
  Fraction Rate() const {
    const Fraction h = Dec(x2) - Dec(x1);
    if (h == Fraction(0)) {
      const Fraction c0 = QString(sign) == "+" ? Dec(c) : Fraction(0) - Dec(c);
      const Fraction v = Dec(a) * Dec(x1) + c0;
      return Fraction(0) - Dec(k) * Dec(a) / (v * v);
    }
    return (F(Dec(x2)) - F(Dec(x1))) / h;
  }
};

void Type(mtkesmh& w, const Givens& g) {
  w.Text1->setText(g.k);
  w.Text2->setText(g.a);
  w.Label10->setCaption(g.sign);
  w.Text3->setText(g.c);
  w.Text28->setText(g.x1);
  w.Text29->setText(g.x2);
}

constexpr Givens kDesign{"3", "2", "-", "3", "2", "2.5"};

TEST(Mtkesmh, AverageRatesOfTheRationalFunction) {
  // sign, n and d are the displayed result, with its minus kept apart from the fraction. s1 to s4
  // are the step 4 signs: s1 is "+" when k times the signed c is above zero, s2 and s3 are "-"
  // when k·a is above zero, and s4 is the opposite of s1. The row with k = 0 fixes what a zero
  // product shows: "-", "+", "+", "+".
  const struct Case {
    Givens g;
    const char *sign, *n, *d;
    const char *s1, *s2, *s3, *s4;
  } cases[] = {
      {kDesign, "-", "3", "1", "-", "-", "-", "+"},
      {{"4", "3", "-", "2", "2", "2.5"}, "-", "6", "11", "-", "-", "-", "+"},
      {{"5", "5", "+", "5", "2", "3"}, "-", "5", "60", "+", "-", "-", "-"},
      {{"3", "-2", "-", "3", "2", "2.5"}, "+", "3", "28", "-", "+", "+", "+"},
      {{"1", "1", "-", "1", "0.5", "0.75"}, "-", "10", "1.25", "-", "-", "-", "+"},
      {{"-2", "1", "+", "4", "1", "3"}, "+", "2", "35", "-", "+", "+", "+"},
      {{"2", "3", "+", "1", "1", "2"}, "-", "3", "14", "+", "-", "-", "-"},
      {{"-3", "2", "-", "3", "2", "2.5"}, "+", "3", "1", "+", "+", "+", "-"},
      {{"3", "2", "-", "3", "2.5", "2"}, "-", "3", "1", "-", "-", "-", "+"},
      {{"3", "2", "-", "3", "2", "2"}, "-", "6", "1", "-", "-", "-", "+"},
      {{"0", "2", "-", "3", "2", "2.5"}, "+", "0", "1", "-", "+", "+", "+"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.g.k << " / (" << c.g.a << "x " << c.g.sign << c.g.c << ") from " << c.g.x1
                                    << " to " << c.g.x2);
    Fixture f;
    mtkesmh& w = *f.w;
    Type(w, c.g);
    // Taken after typing, so the count below covers the click on its own.
    f.Mark();
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    EXPECT_TRUE(f.messages.calls.isEmpty());
    EXPECT_EQ(f.HandOvers(), 1);
    EXPECT_EQ(w.Label99->Caption(), c.sign);
    EXPECT_EQ(w.Text45->Text(), c.n);
    EXPECT_EQ(w.Text44->Text(), c.d);
    // Dividing the two boxes compares by value, so 5 over 60 passes for −1/12 and 10 over 1.25 for
    // −8. The text checks above pin the unreduced form itself.
    const Fraction shown = Dec(w.Text45->Text()) / Dec(w.Text44->Text());
    EXPECT_EQ(w.Label99->Caption() == "-" ? Fraction(0) - shown : shown, c.g.Rate());
    EXPECT_EQ(w.s1->Caption(), c.s1);
    EXPECT_EQ(w.s2->Caption(), c.s2);
    EXPECT_EQ(w.s3->Caption(), c.s3);
    EXPECT_EQ(w.s4->Caption(), c.s4);
    EXPECT_EQ(w.h5->Text(), w.h5b->Text());
    // The interval keeps its sign: from 2.5 to 2 it reads as −0.5, and the rate is still −3.
    EXPECT_EQ(Dec(w.h5->Text()), Dec(c.g.x2) - Dec(c.g.x1));
  }
}

TEST(Mtkesmh, StepFourOfTheDesignExercise) {
  Fixture f;
  mtkesmh& w = *f.w;
  // Nothing is typed first, so this test depends on the window loading with k 3, a 2 and "-" 3.
  w.Command1_Click();
  // 6 x − 9 − 6 x − 6 h + 9, read right to left.
  const std::vector<std::pair<forms::Control*, QString>> numerator{
      {w.ka4, "6"}, {w.s1, "-"}, {w.kc4a, "9"}, {w.s2, "-"}, {w.ka4b, "6"}, {w.s3, "-"}, {w.ak4, "6"}, {w.s4, "+"}, {w.kc4b, "9"}};
  // Starts beyond any control's position so that the first comparison passes; after that a term
  // must lie strictly left of the one before it.
  double right = 1e9;
  for (const auto& [control, text] : numerator) {
    auto* box = qobject_cast<forms::TextBox*>(control->widget());
    auto* label = qobject_cast<forms::Label*>(control->widget());
    EXPECT_EQ(box ? box->Text() : label->Caption(), text) << control->Name().toStdString();
    EXPECT_TRUE(control->Visible());
    EXPECT_LT(control->Left(), right);
    right = control->Left();
  }
}

TEST(Mtkesmh, GivenBoxRules) {
  Fixture f;
  mtkesmh& w = *f.w;
  w.Text2->setText("1");
  EXPECT_FALSE(w.Text2->Visible());
  w.Text3->setText("0");
  EXPECT_FALSE(w.Text3->Visible());
  EXPECT_FALSE(w.Label10->Visible());
  w.Command1_Click();
  // The hidden a stays hidden in step 2, and only there; c and its sign show as "0".
  int hiddenOnes = 0, shownOnes = 0, zeros = 0;
  // Counts the "1" and "0" boxes over steps 1 to 4. The hidden count is exact, so one more or one
  // fewer hidden coefficient fails, while the two shown counts are minimums.
  for (int step = 1; step < 5; ++step)
    for (forms::Control* x : w.Steps[step])
      if (auto* b = qobject_cast<forms::TextBox*>(x->widget())) {
        if (b->Text() == "1") (b->Visible() ? shownOnes : hiddenOnes)++;
        if (b->Text() == "0" && b->Visible()) ++zeros;
      }
  EXPECT_EQ(hiddenOnes, 2);
  EXPECT_GE(shownOnes, 5);
  EXPECT_GE(zeros, 4);
  // With a = 1 and c = 0 the function is 3/x, whose rate from 2 to 2.5 is −3 / (2·2.5) = −3/5.
  EXPECT_EQ(w.Text45->Text(), "3");
  // The double-click goes to the window itself, not to a control. It brings the hidden boxes back
  // without changing what they hold.
  QTest::mouseDClick(&w, Qt::LeftButton, {}, QPoint(5, 900));
  EXPECT_TRUE(w.Text2->Visible());
  EXPECT_TRUE(w.Text3->Visible());
  EXPECT_EQ(w.Text2->Text(), "1");
  // The first click on the sign after the window is made gives "+".
  QTest::mouseClick(w.Label10, Qt::LeftButton);
  EXPECT_EQ(w.Label10->Caption(), "+");
  QTest::mouseClick(w.Label10, Qt::LeftButton);
  EXPECT_EQ(w.Label10->Caption(), "-");
}

TEST(Mtkesmh, RefusesWhereTheRateDoesNotExist) {
  // The first three rows put an end of the interval on the pole: 2·1.5 − 3 = 0 at x1, the same at
  // x2, and 0.3·5 − 1.5 = 0. In the last, k·a would be 1e400, past the largest double.
  const struct {
    Givens g;
    QString notice;
  } cases[] = {
      {{"3", "2", "-", "3", "1.5", "2.5"}, topics::calculus::UndefinedAtAnEndNotice()},
      {{"3", "2", "-", "3", "2", "1.5"}, topics::calculus::UndefinedAtAnEndNotice()},
      {{"3", "0.3", "-", "1.5", "5", "2"}, topics::calculus::UndefinedAtAnEndNotice()},
      {{"1e200", "1e200", "-", "3", "2", "2.5"}, topics::calculus::OutOfRangeNotice()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.g.x1);
    Fixture f;
    mtkesmh& w = *f.w;
    // Solving the loaded exercise first leaves a result on show, so the checks after the refusal
    // prove that it was hidden and not just absent from the start.
    w.Command1_Click();
    ASSERT_TRUE(w.Text45->Visible());
    Type(w, c.g);
    f.ExpectSolveRefused([&] { QTest::mouseClick(w.Command1, Qt::LeftButton); }, c.notice);
    EXPECT_FALSE(w.Text45->Visible());
    EXPECT_FALSE(w.Label99->Visible());
    EXPECT_EQ(w.Text28->Text(), c.g.x1);
    EXPECT_EQ(w.Text1->Text(), c.g.k);
  }
}

TEST(Mtkesmh, RandomDrawsAgainWhileAEqualsTheOldC) {
  Fixture f;
  mtkesmh& w = *f.w;
  EXPECT_EQ(f.board.handOvers, 0);  // the load
  w.Command1_Click();
  // a 3 equals the old c 3: drawn again as a 2, k 4; then c 1.
  platform::ScriptRnd({DrawOf(3, 1, 5), DrawOf(5, 1, 6), DrawOf(2, 1, 5), DrawOf(4, 1, 6), DrawOf(1, 1, 3)});
  f.Mark();
  QTest::mouseClick(w.Command2, Qt::LeftButton);
  EXPECT_EQ(f.HandOvers(), 1);
  EXPECT_FALSE(w.Text45->Visible());
  EXPECT_EQ(w.Text2->Text(), "2");
  EXPECT_EQ(w.Text1->Text(), "4");
  EXPECT_EQ(w.Text3->Text(), "1");
  EXPECT_EQ(w.Label10->Caption(), "-");
  EXPECT_EQ(w.Text28->Text(), "2");
  EXPECT_EQ(w.Text29->Text(), "2.5");
  f.Mark();
  QTest::mouseDClick(&w, Qt::LeftButton, {}, QPoint(5, 900));
  EXPECT_EQ(f.HandOvers(), 0);
}

}  // namespace
