// The question that the change window and the average-rate window share, driven in both:
// the one sign counter, the exponent that stays 2, the b rules, the double-click and the
// generator.

#include <gtest/gtest.h>

#include <QTest>
#include <type_traits>

#include "platform/basic.h"
#include "tests/topics/calculus_fixture.h"
#include "topics/calculus/dalehtgh.h"
#include "topics/calculus/mtwsett.h"

namespace {

using calculus_test::DrawOf;

// Built anew for each test. The two windows name their labels and boxes alike but not their
// buttons, so the buttons are looked up by object name.
template <class Window>
class QuadraticQuestion : public testing::Test {
 protected:
  calculus_test::OnBoard<Window> f;
  forms::CommandButton* Random() { return f.w->template findChild<forms::CommandButton*>(RandomName()); }
  forms::CommandButton* Solve() { return f.w->template findChild<forms::CommandButton*>(SolveName()); }
  // The second name serves mtwsett only because Windows holds two types; a third type would need
  // its own names here and in SolveName.
  static QString RandomName() { return std::is_same_v<Window, dalehtgh> ? "Command2" : "Command6"; }
  static QString SolveName() { return std::is_same_v<Window, dalehtgh> ? "Command1" : "Command7"; }
};
using Windows = testing::Types<dalehtgh, mtwsett>;
TYPED_TEST_SUITE(QuadraticQuestion, Windows);

TYPED_TEST(QuadraticQuestion, OneCounterSetsEverySign) {
  for (const char* first : {"Label8", "Label10", "Label103"}) {
    SCOPED_TRACE(first);
    // A new window for each label, because clicks move the counter on: in a shared one the second
    // label's first click need not give "+".
    calculus_test::OnBoard<TypeParam> fresh;
    TypeParam& w = *fresh.w;
    auto* clicked = w.template findChild<forms::Label*>(first);
    QTest::mouseClick(clicked, Qt::LeftButton);
    EXPECT_EQ(clicked->Caption(), "+");
    // A "+" at the front of the formula is not shown, so Label103 disappears; the other two signs
    // stay.
    EXPECT_EQ(clicked->Visible(), clicked != w.Label103);
    // The counter is shared: the next label clicked, whatever its own sign, gets "-".
    forms::Label* next = clicked == w.Label8 ? w.Label10 : w.Label8;
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(next->Caption(), "-");
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(next->Caption(), "+");
  }
}

TYPED_TEST(QuadraticQuestion, ExponentStaysTwoAndBHidesItsTerm) {
  auto& w = *this->f.w;
  w.Text1->setText("3");
  // Setting the text runs the change handling at once, which puts 2 back.
  EXPECT_EQ(w.Text1->Text(), "2");
  w.Text2->setText("1");
  EXPECT_FALSE(w.Text2->Visible());
  EXPECT_TRUE(w.Label8->Visible());
  EXPECT_TRUE(w.Label9->Visible());
  QTest::mouseDClick(&w, Qt::LeftButton, {}, QPoint(5, 900));
  EXPECT_TRUE(w.Text2->Visible());
  // With b 0 the whole term goes: box, sign and Label9. With b 1 above only the box went.
  w.Text2->setText("0");
  for (forms::Control* x : std::initializer_list<forms::Control*>{w.Text2, w.Label8, w.Label9}) EXPECT_FALSE(x->Visible());
  w.Text2->setText("5");
  EXPECT_FALSE(w.Text2->Visible());  // only the question view shows it again
}

TYPED_TEST(QuadraticQuestion, DoubleClickShowsTheQuestionAsItWas) {
  auto& w = *this->f.w;
  w.Label10->setCaption("+");
  w.Text28->setText("-3");
  QTest::mouseClick(this->Solve(), Qt::LeftButton);
  // Shape3 tells the solution from the question here: shown after Solve, hidden again by the
  // double-click or Random.
  ASSERT_TRUE(w.Shape3->Visible());
  QTest::mouseClick(w.Label103, Qt::LeftButton);  // "+" hides it
  ASSERT_FALSE(w.Label103->Visible());
  QTest::mouseDClick(&w, Qt::LeftButton, {}, QPoint(5, 900));
  EXPECT_FALSE(w.Shape3->Visible());
  for (forms::Control* x : w.views.question) EXPECT_TRUE(x->Visible()) << x->Name().toStdString();
  EXPECT_EQ(w.Label103->Caption(), "+");
  EXPECT_EQ(w.Label10->Caption(), "+");
  // Text2, Text3 and Text29 keep their opening values, while the edits to Label10 and Text28
  // survive.
  EXPECT_EQ(w.Text2->Text(), "2");
  EXPECT_EQ(w.Text3->Text(), "3");
  EXPECT_EQ(w.Text28->Text(), "-3");
  EXPECT_EQ(w.Text29->Text(), "2.1");
}

TYPED_TEST(QuadraticQuestion, RandomDrawsBAndCAndTheSignOfX) {
  auto& w = *this->f.w;
  w.Label103->setCaption("-");
  w.Label10->setCaption("+");
  w.Text28->setText("4");
  w.Text29->setText("6");
  QTest::mouseClick(this->Solve(), Qt::LeftButton);
  const struct {
    int b, c;
    const char* s1;
    bool bShown;
  } draws[] = {{1, 3, "-", false}, {8, 1, "+", true}, {2, 2, "-", true}, {3, 2, "+", true}};
  for (const auto& d : draws) {
    SCOPED_TRACE(testing::Message() << d.b << " " << d.c);
    // Two values for each click, b then c. The sign has no scripted value: it is expected to
    // alternate, so the rows depend on their order.
    platform::ScriptRnd({DrawOf(d.b, 1, 8), DrawOf(d.c, 1, 3)});
    QTest::mouseClick(this->Random(), Qt::LeftButton);
    EXPECT_FALSE(w.Shape3->Visible());
    EXPECT_EQ(w.Text2->Text(), QString::number(d.b));
    // After 1 has hidden the box, the row with 8 must show it again, which typing a new b does not
    // do.
    EXPECT_EQ(w.Text2->Visible(), d.bShown);
    EXPECT_EQ(w.Text3->Text(), QString::number(d.c));
    EXPECT_EQ(w.Label8->Caption(), d.s1);
    EXPECT_EQ(w.Label103->Caption(), "-");
    EXPECT_EQ(w.Label10->Caption(), "+");
    EXPECT_EQ(w.Text28->Text(), "4");
    EXPECT_EQ(w.Text29->Text(), "6");
  }
  // Random hands nothing over; of the two Solves, only the change window's does.
  EXPECT_EQ(this->f.board.handOvers, (std::is_same_v<TypeParam, dalehtgh> ? 1 : 0));
}

}  // namespace
