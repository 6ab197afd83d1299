// The limit-by-factoring window driven through its boxes, sign labels and buttons: the
// constant and signs worked out as a and b change, the three lines of the solution and
// their single-pass reduction, the refusals, the draws and the hand-overs.

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include "platform/basic.h"
#include "tests/topics/calculus_fixture.h"
#include "topics/calculus/nkano.h"
#include "topics/calculus/notices.h"

namespace {

using calculus_test::DrawOf;
using calculus_test::Fraction;
using Fixture = calculus_test::OnBoard<nkano>;

TEST(Nkano, TypedExercisesFactorCancelAndReduceInOnePass) {
  // The exercise is (x² − b·x ± c) / (x² − a²) at x = a. The constant is chosen to make a a root,
  // so c = a·|b − a| and the other factor is x ± k with k = |b − a|. For a = 6 and b = 3 that is
  // x² − 3x − 18 = (x − 6)(x + 3), and the limit is 9/12, shown as 3 over 4.
  struct Case {
    int a, b;
    const char *c, *constantSign, *secondSign, *k, *p, *q;
  } cases[] = {
      {6, 3, "18", "-", "+", "3", "3", "4"},
      {7, 20, "91", "+", "-", "13", "-3", "7"},
      {5, 8, "15", "+", "-", "3", "1", "5"},
      {9, 2, "63", "-", "+", "7", "8", "9"},
      {5, 10, "25", "+", "-", "5", "0", "1"},
      {4, 4, "0", "+", "-", "0", "1", "2"},
      {29, 29, "0", "+", "-", "0", "29", "58"},  // no divisor from 23 down divides 29
      {25, 25, "0", "+", "-", "0", "5", "10"},   // 5 is tried once
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << ", " << c.b);
    Fixture f;
    nkano& w = *f.w;
    w.Text1->setText(QString::number(c.a));
    w.Text5->setText(QString::number(c.b));
    // These hold before Solve is pressed: a² and the constant are worked out as the boxes change.
    EXPECT_EQ(w.Text19->Text(), QString::number(c.a * c.a));
    EXPECT_EQ(w.Text4->Text(), c.c);
    EXPECT_EQ(w.Label35->Caption(), "-");
    EXPECT_EQ(w.Label33->Caption(), c.constantSign);
    // With a = b the constant is 0, so its box, sign and brackets are left out of the question,
    // and the second factor later shrinks to a bare x.
    const bool constant = c.a != c.b;
    for (forms::Control* x : std::initializer_list<forms::Control*>{w.Label33, w.Text4, w.Label37, w.Label38})
      EXPECT_EQ(x->Visible(), constant) << x->Name().toStdString();
    // x = a is a root of the numerator.
    const double sign = QString(c.constantSign) == "+" ? 1 : -1;
    // Puts a into the numerator with the sign as displayed; a constant of the right size but the
    // wrong sign would not give 0.
    EXPECT_EQ(c.a * c.a - c.b * c.a + sign * w.Text4->Text().toDouble(), 0);

    f.Mark();
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    EXPECT_TRUE(f.HandedOver());
    EXPECT_TRUE(f.messages.calls.isEmpty());
    EXPECT_TRUE(w.Shape3->Visible());
    // The factor's sign is the opposite of the constant's: the first factor is x − a, so the
    // product of the two second terms turns the sign round.
    EXPECT_EQ(w.Label11->Caption(), c.secondSign);
    EXPECT_EQ(w.Text6->Text(), c.k);
    for (forms::Control* x : std::initializer_list<forms::Control*>{w.Label14, w.Label11, w.Text6, w.Label13})
      EXPECT_EQ(x->Visible(), constant) << x->Name().toStdString();
    // This label is not part of the group that goes with the constant; it stays when k is 0.
    EXPECT_TRUE(w.Label12->Visible());
    const QString a = QString::number(c.a);
    for (forms::TextBox* x : {w.Text7, w.Text2, w.Text3, w.Text13, w.Text10, w.Text9, w.Text11})
      EXPECT_EQ(x->Text(), a) << x->Name().toStdString();
    EXPECT_EQ(w.Label44->Caption(), a);
    EXPECT_EQ(w.Label42->Caption(), a);
    EXPECT_EQ(w.Text8->Text(), c.k);
    EXPECT_EQ(w.Text12->Text(), c.k);
    EXPECT_EQ(w.Label45->Caption(), c.secondSign);
    EXPECT_EQ(w.Text16->Text(), c.p);
    EXPECT_EQ(w.Text17->Text(), c.q);
    for (forms::Control* x : std::initializer_list<forms::Control*>{w.Text16, w.Line17, w.Text17, w.Line13, w.Line14})
      EXPECT_TRUE(x->Visible()) << x->Name().toStdString();
    // The textbook limit: (x − k')/(x + a) at x = a.
    EXPECT_EQ(Fraction::Of(w.Text16->Text(), w.Text17->Text()), Fraction(2 * c.a - c.b, 2 * c.a));
  }
}

TEST(Nkano, ChangesOfAOrBWorkTheConstantOutAgain) {
  Fixture f;
  nkano& w = *f.w;
  w.Text1->setText("4");
  w.Text5->setText("4");
  // The hidden state must be undone as well: once b is 8 the constant is 4·(8 − 4) = 16, and it
  // has to reappear with its bracket.
  EXPECT_FALSE(w.Text4->Visible());
  w.Text5->setText("8");
  EXPECT_EQ(w.Text4->Text(), "16");
  EXPECT_TRUE(w.Text4->Visible());
  EXPECT_TRUE(w.Label38->Visible());
  // A negative a is rewritten as its size while it is typed.
  w.Text1->selectAll();
  // Real key presses matter here, because the box passes through a lone "-" before it holds "-3".
  // With b still 8 the constant becomes 3·(8 − 3) = 15.
  QTest::keyClicks(w.Text1, "-3");
  EXPECT_EQ(w.Text1->Text(), "3");
  EXPECT_EQ(w.Text19->Text(), "9");
  EXPECT_EQ(w.Text4->Text(), "15");
  EXPECT_EQ(w.Label33->Caption(), "+");
}

TEST(Nkano, SignLabelsShareOneCounterAndChangeNothingElse) {
  Fixture f;
  nkano& w = *f.w;
  w.Text1->setText("6");
  w.Text5->setText("3");
  // The clicks go across both labels and still alternate, so they use one counter. They must not
  // rework the constant, which stays 18.
  QTest::mouseClick(w.Label33, Qt::LeftButton);
  EXPECT_EQ(w.Label33->Caption(), "+");
  QTest::mouseClick(w.Label35, Qt::LeftButton);
  EXPECT_EQ(w.Label35->Caption(), "-");
  QTest::mouseClick(w.Label35, Qt::LeftButton);
  EXPECT_EQ(w.Label35->Caption(), "+");
  EXPECT_EQ(w.Text4->Text(), "18");
  // Solve reads the constant's sign as it stands: (x + k) and p = a + k.
  w.Label33->setCaption("-");
  w.Command1_Click();
  EXPECT_EQ(w.Label11->Caption(), "+");
  EXPECT_EQ(Fraction::Of(w.Text16->Text(), w.Text17->Text()), Fraction(6 + 3, 12));
}

TEST(Nkano, HintOnBOnlyWhileTheSignsReadMinusThenPlus) {
  Fixture f;
  nkano& w = *f.w;
  w.Text1->setText("5");
  w.Text5->setText("3");  // constant sign "-"
  w.Text5->setToolTipText("");
  // The handler is called directly, with the constant's sign at "-", and must leave the hint
  // empty. With b = 8 the sign turns to "+" and the same call sets it.
  w.Text5_MouseMove(0, 0, 10, 10);
  EXPECT_EQ(w.Text5->ToolTipText(), "");
  w.Text5->setText("8");
  w.Text5_MouseMove(0, 0, 10, 10);
  EXPECT_EQ(w.Text5->ToolTipText(), QString::fromUtf8("اكبر من أ"));
  w.Text5->setText("2");
  // Changing b does not clear a hint that is already set.
  EXPECT_EQ(w.Text5->ToolTipText(), QString::fromUtf8("اكبر من أ"));
}

TEST(Nkano, APointOfZeroIsRefusedAndHidesAnEarlierSolution) {
  // Empty text, a plain zero and text that is no number are all treated as the point 0, where k =
  // c/a and the limit's denominator 2a break down.
  for (const char* a : {"", "0", "abc"}) {
    SCOPED_TRACE(a);
    Fixture f;
    nkano& w = *f.w;
    w.Text1->setText("6");
    w.Text5->setText("3");
    w.Command1_Click();
    ASSERT_TRUE(w.Shape3->Visible());
    w.Text1->setText(a);
    f.ExpectSolveRefused([&] { QTest::mouseClick(w.Command1, Qt::LeftButton); }, topics::calculus::ZeroPointNotice());
    for (const auto& c : w.views.solution) EXPECT_FALSE(c->Visible()) << c->Name().toStdString();
    EXPECT_EQ(w.Text1->Text(), a);
    EXPECT_TRUE(w.Frame1->Visible());

    // The same window must recover from a refusal: a valid point solves again with no leftover
    // notice and hands the board over.
    w.Text1->setText("6");
    w.Command1_Click();
    EXPECT_TRUE(f.messages.calls.isEmpty());
    EXPECT_EQ(w.Text16->Text(), "3");
    EXPECT_EQ(w.Text17->Text(), "4");
    EXPECT_TRUE(f.HandedOver());
  }
}

TEST(Nkano, NumbersBeyondTheDoubleRangeAreRefused) {
  // 1e200 can be read but its square, 1e400, cannot be held, and the negative form must fare no
  // better. The box for a² is left empty instead of showing an infinite value.
  for (const char* a : {"1e200", "-1e200", "1e999"}) {
    SCOPED_TRACE(a);
    Fixture f;
    nkano& w = *f.w;
    w.Text5->setText("3");
    w.Text1->setText(a);
    EXPECT_EQ(w.Text19->Text(), "");
    f.ExpectSolveRefused([&] { w.Command1_Click(); }, topics::calculus::OutOfRangeNotice());
    EXPECT_FALSE(w.Shape3->Visible());
  }
  // A constant typed by hand so large that k leaves the range.
  Fixture f;
  nkano& w = *f.w;
  w.Text1->setText("1e-300");
  // Typed after a, because a change of a would overwrite the constant. Here k = 1e300 / 1e-300
  // goes far past the double range though both givens are valid.
  w.Text4->setText("1e300");
  f.ExpectSolveRefused([&] { w.Command1_Click(); }, topics::calculus::OutOfRangeNotice());
  EXPECT_EQ(w.Text16->Text(), "");
}

TEST(Nkano, DrawsGoOnFromTheGeneratorAndOnlyRandomHandsOver) {
  Fixture f;
  nkano& w = *f.w;
  w.Command1_Click();
  // No reseeding: the draws are the generator's next two values.
  platform::Randomize(7);
  const double first = platform::Rnd(), second = platform::Rnd();
  platform::Randomize(7);
  f.Mark();
  QTest::mouseClick(w.Command2, Qt::LeftButton);
  EXPECT_EQ(f.HandOvers(), 1);
  // Truncating maps the values to 1 to 9 for a and 1 to 30 for b.
  const int a = static_cast<int>(first * 9) + 1, b = static_cast<int>(second * 30) + 1;
  EXPECT_EQ(w.Text1->Text(), QString::number(a));
  EXPECT_EQ(w.Text5->Text(), QString::number(b));
  EXPECT_TRUE(f.HandedOver());
  for (const auto& c : w.views.solution) EXPECT_FALSE(c->Visible()) << c->Name().toStdString();

  // A draw with b = a still shows its constant "0" with sign and brackets.
  platform::ScriptRnd({DrawOf(4, 1, 9), DrawOf(4, 1, 30)});
  f.Mark();
  // A double-click draws a new exercise just as the button does, but must not hand the board over.
  QTest::mouseDClick(&w, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(f.HandedOver());
  EXPECT_EQ(w.Text4->Text(), "0");
  for (forms::Control* x : std::initializer_list<forms::Control*>{w.Text4, w.Label33, w.Label37, w.Label38})
    EXPECT_TRUE(x->Visible()) << x->Name().toStdString();
}

TEST(Nkano, NumeratorBracketsShowTheirShapesInTheRightToLeftWindow) {
  Fixture f;
  nkano& w = *f.w;
  // Compares pixels, not captions, since brackets are mirrored when text is laid out right to left
  // and a caption can therefore differ from the shape on screen.
  const QImage right = calculus_test::Rendered(w.Label37);
  const QImage left = calculus_test::Rendered(w.Label38);
  EXPECT_EQ(right, calculus_test::Reference(w.Label37, ")"));
  EXPECT_EQ(left, calculus_test::Reference(w.Label38, "("));
  // Guards the two checks above against passing with identical images, such as two blank ones.
  EXPECT_NE(right, left);
}

}  // namespace
