// The average-rate window driven through its boxes, signs and buttons: the rate checked
// against (f(x2) − f(x1)) / (x2 − x1), or f′(x1) for an empty interval, the b rules of the
// rows, the refusal of numbers beyond the double range, and a board no handler touches.

#include <gtest/gtest.h>

#include <QTest>

#include "platform/basic.h"
#include "tests/topics/calculus_fixture.h"
#include "tests/topics/rate_fixture.h"
#include "topics/calculus/mtwsett.h"
#include "topics/calculus/notices.h"

namespace {

using calculus_test::DrawOf;
using rate_test::Dec;
using rate_test::Quadratic;
using rate_test::Type;
using Fixture = calculus_test::OnBoard<mtwsett>;

// The shown boxes of a row that read `text`.
int Shown(const std::vector<forms::Control*>& row, const QString& text) {
  int n = 0;
  for (forms::Control* x : row)
    if (auto* b = qobject_cast<forms::TextBox*>(x->widget()); b && b->Visible() && b->Text() == text) ++n;
  return n;
}

TEST(Mtwsett, AverageRatesOfTheQuadratic) {
  const struct Case {
    Quadratic q;
    const char *h, *rate;
  } cases[] = {
      {{"+", "-", "2", "-", "3", "2", "2.1"}, "0.1", "2.1"},
      {{"-", "-", "2", "-", "3", "2", "2.1"}, "0.1", "-6.1"},
      {{"-", "+", "3", "-", "1", "-1", "0.5"}, "1.5", "3.5"},
      {{"+", "+", "4", "-", "3", "1.2", "1.5"}, "0.3", "6.7"},
      {{"+", "-", "1", "+", "2", "3", "3"}, "0", "5"},
      {{"-", "+", "0", "-", "3", "1", "2"}, "1", "-3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.q.s2 << "x2 " << c.q.s1 << c.q.b << "x from " << c.q.x1 << " to " << c.q.x2);
    Fixture f;
    mtwsett& w = *f.w;
    Type(w, c.q);
    QTest::mouseClick(w.Command7, Qt::LeftButton);
    EXPECT_TRUE(f.messages.calls.isEmpty());
    EXPECT_EQ(w.Text30->Text(), c.h);
    EXPECT_EQ(w.Text25->Text(), c.h);
    EXPECT_EQ(w.Text24->Text(), c.q.x1);
    EXPECT_EQ(w.Text26->Text(), c.q.b);
    EXPECT_EQ(w.Text27->Text(), c.rate);
    EXPECT_EQ(Dec(w.Text27->Text()), c.q.Rate());
    for (forms::Line* bar : {w.Line1, w.Line2, w.Line3, w.Line4}) EXPECT_TRUE(bar->Visible());
  }
}

TEST(Mtwsett, BZeroLeavesNoBTerm) {
  Fixture f;
  mtwsett& w = *f.w;
  w.Text2->setText("7");
  w.Command7_Click();
  EXPECT_EQ(Shown(w.Rows[1], "7"), 2);  // b in f(x + h) and in f(x)
  EXPECT_EQ(Shown(w.Rows[2], "7"), 3);  // b x, b h and the subtracted b x
  EXPECT_EQ(Shown(w.Rows[3], "7"), 2);  // inside h( ) and after it
  EXPECT_EQ(Shown(w.Rows[4], "7"), 1);
  w.Text2->setText("0");
  w.Command7_Click();
  for (int row = 1; row < 5; ++row) EXPECT_EQ(Shown(w.Rows[row], "0"), 0) << row;
  EXPECT_FALSE(w.Text26->Visible());
  EXPECT_EQ(w.Text26->Text(), "0");
  EXPECT_EQ(w.Text27->Text(), "4.1");
  EXPECT_EQ(Dec(w.Text27->Text()), (Quadratic{"+", "-", "0", "-", "3", "2", "2.1"}.Rate()));
}

TEST(Mtwsett, NumbersBeyondTheDoubleRangeAreRefused) {
  for (const Quadratic& q : {Quadratic{"+", "-", "2", "-", "3", "-1e308", "1.5e308"},
                             Quadratic{"+", "-", "2", "-", "3", "2", "1e999"}}) {
    SCOPED_TRACE(q.x2);
    Fixture f;
    mtwsett& w = *f.w;
    w.Command7_Click();
    Type(w, q);
    f.ExpectSolveRefused([&] { QTest::mouseClick(w.Command7, Qt::LeftButton); },
                         topics::calculus::OutOfRangeNotice());
    EXPECT_FALSE(w.Shape3->Visible());
    EXPECT_FALSE(w.Text27->Visible());
  }
}

TEST(Mtwsett, NoHandlerTouchesTheBoard) {
  Fixture f;
  mtwsett& w = *f.w;
  platform::ScriptRnd({DrawOf(5, 1, 8), DrawOf(2, 1, 3)});
  QTest::mouseClick(w.Command6, Qt::LeftButton);
  EXPECT_EQ(w.Label8->Caption(), "+");
  QTest::mouseClick(w.Command7, Qt::LeftButton);
  EXPECT_EQ(Dec(w.Text27->Text()), (Quadratic{"+", "+", "5", "-", "2", "2", "2.1"}.Rate()));
  QTest::mouseClick(w.Label8, Qt::LeftButton);
  QTest::mouseClick(w.Label10, Qt::LeftButton);
  QTest::mouseClick(w.Label103, Qt::LeftButton);
  w.Text1->setText("5");
  w.Text2->setText("1");
  QTest::mouseDClick(&w, Qt::LeftButton, {}, QPoint(5, 900));
  EXPECT_EQ(f.board.handOvers, 0);
}

}  // namespace
