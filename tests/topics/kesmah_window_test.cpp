// The tangent-slope-by-the-quotient-rule window driven through its boxes, sign labels and
// buttons: the three rows, the slope checked against the quotient rule, the sizes of q and
// s, the refusals, the draws, the help box and what reaches the board.

#include <gtest/gtest.h>

#include <QTest>
#include <cmath>

#include "platform/basic.h"
#include "platform/forms/input.h"
#include "tests/topics/calculus_fixture.h"
#include "topics/calculus/kesmah.h"
#include "topics/calculus/notices.h"

namespace {

using calculus_test::DrawOf;
using calculus_test::Fraction;
using Fixture = calculus_test::OnBoard<kesmah>;

// The function is (p x + q) / (r x + s), taken at x0. Values are kept as text because they go into
// boxes, and the signs of q and s are held apart because the window shows them in labels.
struct Givens {
  const char *p, *numeratorSign, *q, *r, *denominatorSign, *s, *x0;
};

// The sign captions are set outright instead of clicked, so the result does not depend on what the
// labels read before.
void Type(kesmah& w, const Givens& g) {
  w.Text8->setText(g.p);
  w.Label35->setCaption(g.numeratorSign);
  w.Text5->setText(g.q);
  w.Text1->setText(g.r);
  w.Label3->setCaption(g.denominatorSign);
  w.Text2->setText(g.s);
  w.Text3->setText(g.x0);
}

// f′(x0) by the quotient rule, with q and s by their size and their signs from the labels.
Fraction Derivative(const Givens& g) {
  const auto n = [](const char* t) { return QString(t).toInt(); };
  // A minus typed into the box is dropped and only the label decides: "-1" under "+" counts as 1,
  // and "-5" under "+" as 5. p, r and x0 keep their typed sign.
  const int q = std::abs(n(g.q)) * (QString(g.numeratorSign) == "+" ? 1 : -1);
  const int s = std::abs(n(g.s)) * (QString(g.denominatorSign) == "+" ? 1 : -1);
  const int p = n(g.p), r = n(g.r), x0 = n(g.x0);
  const int v = r * x0 + s;
  // For 3, +1, 2, -5 at 2, v is 4 - 5 = -1 and the slope is (3 * -1 - 2 * 7) / 1 = -17.
  return Fraction(p * v - r * (p * x0 + q), v * v);
}

constexpr Givens kDesign{"3", "+", "1", "2", "-", "5", "2"};

TEST(Kesmah, SlopesByTheQuotientRule) {
  struct Case {
    Givens g;
    // k is the slope's numerator, p s - r q once the x terms cancel, and square is (r x0 + s)^2.
    // minusSign and t12 split the subtracted r into sign and size, so r = -2 reads "+" and "2".
    // rShown is false when r is "1", which is not written before x.
    const char *k, *square, *minusSign, *t12, *sizeQ, *sizeS;
    bool rShown;
  } cases[] = {
      {kDesign, "-17", "1", "-", "2", "1", "5", true},
      {{"3", "-", "1", "2", "-", "5", "2"}, "-13", "1", "-", "2", "1", "5", true},
      {{"2", "-", "3", "1", "+", "4", "1"}, "11", "25", "-", "1", "3", "4", false},
      {{"3", "+", "1", "-2", "-", "5", "2"}, "-13", "81", "+", "2", "1", "5", true},
      {{"3", "+", "-1", "2", "-", "5", "2"}, "-17", "1", "-", "2", "1", "5", true},
      {{"3", "-", "1", "2", "+", "-5", "2"}, "17", "81", "-", "2", "1", "5", true},
      {{"0", "+", "4", "3", "+", "2", "1"}, "-12", "25", "-", "3", "4", "2", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.g.p << c.g.numeratorSign << c.g.q << " / " << c.g.r << c.g.denominatorSign
                                    << c.g.s << " at " << c.g.x0);
    Fixture f;
    kesmah& w = *f.w;
    Type(w, c.g);
    // Checked before solving, because typing the text is already enough to hide the box.
    EXPECT_EQ(w.Text1->Visible(), c.rShown);
    f.Mark();
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    EXPECT_TRUE(f.messages.calls.isEmpty());
    EXPECT_FALSE(f.HandedOver());
    EXPECT_TRUE(w.Shape5->Visible());
    EXPECT_EQ(w.Text4->Text(), c.g.p);
    EXPECT_EQ(w.Text13->Text(), c.g.p);
    // These copies keep the sign of r, unlike Text12, which holds its size beside Label17.
    for (forms::TextBox* x : {w.Text6, w.Text10, w.Text17, w.Text20}) EXPECT_EQ(x->Text(), c.g.r) << x->Name().toStdString();
    EXPECT_EQ(w.Label17->Caption(), c.minusSign);
    EXPECT_EQ(w.Text12->Text(), c.t12);
    EXPECT_EQ(w.Text14->Text(), c.sizeQ);
    for (forms::TextBox* x : {w.Text7, w.Text9, w.Text18, w.Text19}) EXPECT_EQ(x->Text(), c.sizeS) << x->Name().toStdString();
    for (forms::Label* x : {w.Label16, w.Label2, w.Label37, w.Label38}) EXPECT_EQ(x->Caption(), c.g.denominatorSign);
    EXPECT_EQ(w.Label21->Caption(), c.g.numeratorSign);
    EXPECT_EQ(w.Text15->Text(), c.k);
    EXPECT_EQ(w.Text22->Text(), c.k);
    EXPECT_EQ(w.Text23->Text(), c.k);
    EXPECT_EQ(w.Text24->Text(), c.square);
    EXPECT_EQ(w.Label42->Caption(), c.g.x0);
    EXPECT_EQ(w.Label39->Caption(), c.g.x0);
    // The displayed fraction is compared with a value worked out from the givens alone, so a wrong
    // expectation in the table cannot hide a wrong slope.
    EXPECT_EQ(Fraction::Of(w.Text23->Text(), w.Text24->Text()), Derivative(c.g));
  }
}

TEST(Kesmah, AVanishingDenominatorIsRefused) {
  Fixture f;
  kesmah& w = *f.w;
  // A solution is put up first, so the refusal has to take it down as well as report the notice.
  w.Command1_Click();
  ASSERT_TRUE(w.Shape5->Visible());
  // The denominator is 1 * 3 - 3 = 0 at x0 = 3.
  Type(w, {"3", "+", "1", "1", "-", "3", "3"});
  f.ExpectSolveRefused([&] { w.Command1_Click(); }, topics::calculus::UndefinedFunctionNotice());
  EXPECT_FALSE(w.Shape5->Visible());
  for (forms::Control* x : std::initializer_list<forms::Control*>{w.Text4, w.Text15, w.Text23, w.Text24, w.Line1})
    EXPECT_FALSE(x->Visible()) << x->Name().toStdString();
  EXPECT_EQ(w.Text2->Text(), "3");
  EXPECT_TRUE(w.Command1->Visible());
}

TEST(Kesmah, NumbersBeyondTheDoubleRangeAreRefused) {
  // The first case overflows in p s and the second in r x0, each 1e400 from factors that fit a
  // double. In the third, x0 itself is too large to be read.
  for (const Givens& g : {Givens{"1e200", "+", "1", "2", "-", "1e200", "2"}, Givens{"3", "+", "1", "1e200", "-", "5", "1e200"},
                          Givens{"3", "+", "1", "2", "-", "5", "1e999"}}) {
    SCOPED_TRACE(g.p);
    Fixture f;
    kesmah& w = *f.w;
    Type(w, g);
    f.ExpectSolveRefused([&] { w.Command1_Click(); }, topics::calculus::OutOfRangeNotice());
    EXPECT_FALSE(w.Shape5->Visible());
  }
}

TEST(Kesmah, SignsAndBoxRulesLeaveAShownSolution) {
  Fixture f;
  kesmah& w = *f.w;
  w.Command1_Click();
  QTest::mouseClick(w.Label3, Qt::LeftButton);
  EXPECT_EQ(w.Label3->Caption(), "+");
  QTest::mouseClick(w.Label35, Qt::LeftButton);
  EXPECT_EQ(w.Label35->Caption(), "-");
  // A "1" hides its own box at once, but the solution is not recomputed: -17 stays until the next
  // solve.
  w.Text8->setText("1");
  EXPECT_FALSE(w.Text8->Visible());
  EXPECT_TRUE(w.Text15->Visible());
  EXPECT_EQ(w.Text15->Text(), "-17");
  // Label2 hides itself only while it reads "+".
  w.Label2->setCaption("-");
  QTest::mouseClick(w.Label2, Qt::LeftButton);
  EXPECT_TRUE(w.Label2->Visible());
  // Solving copies the caption of Label3, by now "+", over the "-" set by hand, and Label2 becomes
  // one that a click can hide.
  w.Command1_Click();
  ASSERT_EQ(w.Label2->Caption(), "+");
  QTest::mouseClick(w.Label2, Qt::LeftButton);
  EXPECT_FALSE(w.Label2->Visible());
  // Solving again brings back a sign that a click had hidden.
  w.Command1_Click();
  EXPECT_TRUE(w.Label2->Visible());
  // A right press returns to the question and shows a box a "1" had hidden.
  QTest::mouseClick(&w, Qt::RightButton, {}, QPoint(5, 900));
  EXPECT_FALSE(w.Shape5->Visible());
  EXPECT_TRUE(w.Text8->Visible());
  EXPECT_EQ(w.Text8->Text(), "1");
}

TEST(Kesmah, RandomAndDoubleClickHandOverTheQuestionAlone) {
  Fixture f;
  kesmah& w = *f.w;
  w.Command1_Click();
  // The draws are taken in the order r, s, x0, q, p. The two signs use no draw of their own but
  // follow from comparing the drawn numbers, as 3 >= 3 and 2 < 3 show below.
  platform::ScriptRnd({DrawOf(1, 1, 8), DrawOf(3, 1, 9), DrawOf(3, 1, 3), DrawOf(2, 1, 9), DrawOf(4, 1, 5)});
  f.Mark();
  QTest::mouseClick(w.Command5, Qt::LeftButton);
  EXPECT_EQ(f.HandOvers(), 1);
  EXPECT_FALSE(w.Shape5->Visible());
  EXPECT_EQ(w.Text1->Text(), "1");
  EXPECT_FALSE(w.Text1->Visible());
  EXPECT_EQ(w.Text2->Text(), "3");
  EXPECT_EQ(w.Text3->Text(), "3");
  EXPECT_EQ(w.Text5->Text(), "2");
  EXPECT_EQ(w.Text8->Text(), "4");
  EXPECT_EQ(w.Label35->Caption(), "-");  // x0 >= s
  EXPECT_EQ(w.Label3->Caption(), "+");   // q < x0
  w.Command1_Click();
  // (4x - 2) / (x + 3) at 3 has the slope (4 * 6 - 1 * 10) / 36 = 14 / 36.
  EXPECT_EQ(Fraction::Of(w.Text23->Text(), w.Text24->Text()), Derivative({"4", "-", "2", "1", "+", "3", "3"}));

  f.Mark();
  QTest::mouseDClick(&w, Qt::LeftButton, {}, QPoint(5, 900));
  EXPECT_EQ(f.HandOvers(), 1);
  EXPECT_FALSE(w.Shape5->Visible());
  // The double-click also shows the box that the drawn "1" had hidden, as a right press does.
  EXPECT_TRUE(w.Text1->Visible());
}

TEST(Kesmah, HelpBoxAndTooltips) {
  Fixture f;
  kesmah& w = *f.w;
  QTest::mouseClick(w.Command4, Qt::LeftButton);
  f.ExpectOneNotice(calculus_test::SlopeHelpText());
  // Text4 repeats p, which is the derivative of the numerator p x + q, and Text9 holds the size of
  // s within the squared denominator.
  EXPECT_EQ(w.Text4->ToolTipText(), QString::fromUtf8("مشتقة البسط"));
  EXPECT_EQ(w.Label17->ToolTipText(), QString::fromUtf8("ناقص"));
  EXPECT_EQ(w.Text9->ToolTipText(), QString::fromUtf8("مربع المقام"));
  EXPECT_EQ(w.Command5->ToolTipText(), platform::DedicationCaption());
}

}  // namespace
