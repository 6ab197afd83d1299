// The change window driven through its boxes, signs and buttons: the change checked against
// f(x2) − f(x1), h as written, the b rules of the rows, the locales, the refusal of numbers
// beyond the double range and what reaches the board.

#include <gtest/gtest.h>

#include <QLocale>
#include <QTest>

#include "platform/basic.h"
#include "platform/forms/twips.h"
#include "tests/topics/calculus_fixture.h"
#include "tests/topics/rate_fixture.h"
#include "topics/calculus/dalehtgh.h"
#include "topics/calculus/notices.h"

namespace {

using calculus_test::DrawOf;
using rate_test::Dec;
using rate_test::Quadratic;
using rate_test::Type;
using Fixture = calculus_test::OnBoard<dalehtgh>;

// The fields are the sign of x², the sign and size of b, the sign and size of the constant, then
// x1 and x2. This one is x² - 2x - 3 from 2 to 2.1.
constexpr Quadratic kStart{"+", "-", "2", "-", "3", "2", "2.1"};

TEST(Dalehtgh, ChangesOfTheQuadratic) {
  // For the start values the change is (2.1² - 2²) - 2 × 0.1 = 0.41 - 0.2 = 0.21. The fourth and
  // fifth cases swap x1 and x2, which turns the sign of both h and the change. Equal x values give
  // 0 for both and are solved like the others.
  const struct Case {
    Quadratic q;
    const char *h, *change;
  } cases[] = {
      {kStart, "0.1", "0.21"},
      {{"-", "-", "2", "-", "3", "2", "2.1"}, "0.1", "-0.61"},
      {{"+", "-", "2", "-", "3", "2", "2"}, "0", "0"},
      {{"-", "+", "3", "-", "1", "-1", "0.5"}, "1.5", "5.25"},
      {{"-", "+", "3", "-", "1", "0.5", "-1"}, "-1.5", "-5.25"},
      {{"+", "+", "4", "-", "3", "1.2", "1.5"}, "0.3", "2.01"},
      {{"+", "-", "0", "+", "5", "1", "3"}, "2", "8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.q.s2 << "x2 " << c.q.s1 << c.q.b << "x from " << c.q.x1 << " to " << c.q.x2);
    Fixture f;
    dalehtgh& w = *f.w;
    Type(w, c.q);
    // Marking after the typing leaves only the click to account for the one hand-over.
    f.Mark();
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    EXPECT_TRUE(f.messages.calls.isEmpty());
    EXPECT_EQ(f.HandOvers(), 1);
    // The same h appears in five places of the solution. The difference 2.1 - 2 is not exactly 0.1
    // in binary, so comparing the text also checks that no stray digits are shown.
    for (forms::TextBox* box : {w.Text30, w.Text25, w.Text26, w.Text31, w.Text33})
      EXPECT_EQ(box->Text(), c.h) << box->Name().toStdString();
    EXPECT_EQ(w.Text27->Text(), c.q.x1);
    EXPECT_EQ(w.Text24->Text(), c.q.b);
    EXPECT_EQ(w.Text32->Text(), c.change);
    // The expected text was worked out by hand; this compares the same box with the change
    // computed from the typed values.
    EXPECT_EQ(Dec(w.Text32->Text()), c.q.Change());
    EXPECT_TRUE(w.Shape3->Visible());
    EXPECT_TRUE(w.Text32->Visible());
  }
}

TEST(Dalehtgh, HIsWrittenAndReadWithAPointInEveryLocale) {
  const QLocale saved;
  for (const QLocale& l : {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::Arabic, QLocale::Egypt)}) {
    SCOPED_TRACE(l.name().toStdString());
    // The locale is set before the window is created, so both the load and the solution run under
    // it.
    QLocale::setDefault(l);
    Fixture f;
    Type(*f.w, {"+", "+", "4", "-", "3", "1.2", "1.5"});
    f.w->Command1_Click();
    EXPECT_EQ(f.w->Text25->Text(), "0.3");
    EXPECT_EQ(f.w->Text32->Text(), "2.01");
  }
  // The default locale is shared by the whole process, so it has to be restored for later tests.
  QLocale::setDefault(saved);
}

TEST(Dalehtgh, RowsShowWhatTheSignsAndBSay) {
  Fixture f;
  dalehtgh& w = *f.w;
  w.Command1_Click();
  // s2 "+": a leading "+" is not written in rows 2 and 3, but is inside the bracket and
  // in rows 4 and 5.
  EXPECT_TRUE(w.Label51->Visible());
  EXPECT_EQ(w.Label51->Caption(), "-");
  EXPECT_EQ(platform::ResolveColour(w.Label51->ForeColor()), platform::RGB(255, 0, 0));
  int shownSigns = 0, plusSigns = 0;
  // Rows counts from 0, so index 4 is the fifth row. It also holds text boxes, for which the cast
  // to a label gives null.
  for (forms::Control* x : w.Rows[4]) {
    auto* l = qobject_cast<forms::Label*>(x->widget());
    if (l && (l->Caption() == "+" || l->Caption() == "-") && l->Visible()) ++shownSigns;
    if (l && l->Caption() == "+" && l->Visible()) ++plusSigns;
  }
  EXPECT_EQ(shownSigns, 3);  // ±2(x1)(h) ±(h)² ±b(h)
  // The two pluses come from the sign of x², which stands before both 2(x1)(h) and (h)²; the minus
  // is that of b.
  EXPECT_EQ(plusSigns, 2);

  // b "0": no b term in rows 2 and 3, "0" before h in rows 4 and 5.
  w.Text2->setText("0");
  w.Command1_Click();
  // Only visible boxes are counted, since a term left out of a row is hidden. The row index is
  // again one less than the row's number.
  auto shownBoxesReading = [&](int row, const QString& text) {
    int n = 0;
    for (forms::Control* x : w.Rows[row])
      if (auto* b = qobject_cast<forms::TextBox*>(x->widget()); b && b->Visible() && b->Text() == text) ++n;
    return n;
  };
  EXPECT_EQ(shownBoxesReading(1, "0"), 0);
  EXPECT_EQ(shownBoxesReading(2, "0"), 0);
  EXPECT_EQ(shownBoxesReading(3, "0"), 1);
  EXPECT_TRUE(w.Text24->Visible());
  EXPECT_EQ(w.Text24->Text(), "0");
  // Without the b term the change is just 2.1² - 2² = 4.41 - 4.
  EXPECT_EQ(w.Text32->Text(), "0.41");
  // b "1" is shown in the solution though the question hides it.
  w.Text2->setText("1");
  w.Command1_Click();
  EXPECT_EQ(shownBoxesReading(1, "1"), 2);
  EXPECT_EQ(shownBoxesReading(2, "1"), 3);
}

TEST(Dalehtgh, NumbersBeyondTheDoubleRangeAreRefused) {
  // Each case passes the range at another point: h is 2e200 and its square 4e400, b times h is
  // 1e310, and 1e999 cannot be read at all.
  for (const Quadratic& q : {Quadratic{"+", "-", "2", "-", "3", "-1e200", "1e200"},
                             Quadratic{"+", "-", "1e300", "-", "3", "2", "1e10"},
                             Quadratic{"+", "-", "2", "-", "3", "2", "1e999"}}) {
    SCOPED_TRACE(q.x2);
    Fixture f;
    dalehtgh& w = *f.w;
    // A good solution is put on show first, so that the checks below prove the refusal takes it
    // away.
    w.Command1_Click();
    ASSERT_TRUE(w.Shape3->Visible());
    Type(w, q);
    f.ExpectSolveRefused([&] { QTest::mouseClick(w.Command1, Qt::LeftButton); },
                         topics::calculus::OutOfRangeNotice());
    EXPECT_FALSE(w.Shape3->Visible());
    EXPECT_FALSE(w.Text32->Visible());
    // This box follows the new x1 even though the solution is refused.
    EXPECT_EQ(w.Text28->Text(), q.x1);
  }
}

TEST(Dalehtgh, OnlySolveHandsOver) {
  Fixture f;
  dalehtgh& w = *f.w;
  EXPECT_EQ(f.board.handOvers, 0);  // the load
  // The two scripted draws are used in order: the first makes b 1, the second makes the constant
  // 3.
  platform::ScriptRnd({DrawOf(1, 1, 8), DrawOf(3, 1, 3)});
  QTest::mouseClick(w.Command2, Qt::LeftButton);
  EXPECT_EQ(f.board.handOvers, 0);
  EXPECT_EQ(w.Text2->Text(), "1");
  // The box holds 1 but is hidden, since x is written without a coefficient of 1.
  EXPECT_FALSE(w.Text2->Visible());
  EXPECT_EQ(w.Text3->Text(), "3");
  EXPECT_EQ(w.Label8->Caption(), "-");
  QTest::mouseClick(w.Command1, Qt::LeftButton);
  ASSERT_EQ(f.board.handOvers, 1);
  EXPECT_EQ(f.board.last.width(), w.width());
  // The six rows are in the picture: the change's box is painted in it.
  const QImage picture = f.board.Painted();
  const QRect box = w.Text32->geometry();
  // One pixel that is not black inside the box's rectangle is enough, and both loops stop at the
  // first. The rectangle comes from the window, so the picture must have the same scale.
  bool ink = false;
  for (int y = box.top(); y <= box.bottom() && !ink; ++y)
    for (int x = box.left(); x <= box.right() && !ink; ++x) ink = picture.pixel(x, y) != qRgb(0, 0, 0);
  EXPECT_TRUE(ink);
  // The function is now x² - x - 3, so the change is 0.41 - 0.1 = 0.31.
  EXPECT_EQ(Dec(w.Text32->Text()), (Quadratic{"+", "-", "1", "-", "3", "2", "2.1"}.Change()));
  QTest::mouseDClick(&w, Qt::LeftButton, {}, QPoint(5, 900));
  // The count is still the one from Solve: hiding the solution by a double-click hands nothing
  // over.
  EXPECT_EQ(f.board.handOvers, 1);
  EXPECT_FALSE(w.Shape3->Visible());
}

TEST(Dalehtgh, BracketsOfTheFunctionShowTheirShapes) {
  Fixture f;
  for (forms::Label* bracket : {f.w->Label3, f.w->Label5}) {
    SCOPED_TRACE(bracket->Name().toStdString());
    // The reference label stands in a plain left-to-right parent, so its bracket is drawn as
    // written and not mirrored.
    QWidget plain;
    plain.setLayoutDirection(Qt::LeftToRight);
    forms::Label reference(&plain, "reference");
    reference.setFontSpec(bracket->fontSpec());
    reference.setForeColor(bracket->ForeColor());
    reference.setBackColor(bracket->BackColor());
    reference.setAlignment(bracket->Alignment());
    reference.setRightToLeft(false);
    // Label3 has to look like the closing bracket and Label5 like the opening one, whatever their
    // captions hold.
    reference.setCaption(bracket == f.w->Label3 ? ")" : "(");
    reference.resize(bracket->size());
    // The pictures are compared pixel by pixel, so font, colours, alignment and size are copied
    // first. The shape of the bracket is then the only thing that can differ.
    EXPECT_EQ(bracket->grab().toImage(), reference.grab().toImage());
  }
  // The opening bracket has to stand to the left of the closing one, or two correct shapes would
  // still enclose nothing.
  EXPECT_LT(f.w->Label5->x(), f.w->Label3->x());
}

}  // namespace
