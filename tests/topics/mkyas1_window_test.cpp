// |ax ± b| = c through the window's handlers: the two cases and their roots, the hidden
// coefficient 1, the refused a = 0, the counter that outlives the window, the random
// exercise, and a grid of givens whose roots are checked in the equation itself.

#include <QTest>

#include "tests/topics/absolute_value_fixture.h"
#include "topics/algebra/mkyas1.h"
#include "topics/common/registry.h"

namespace {

using abs_test::DrawOf;
using abs_test::ExpectSeen;
using abs_test::kHidden;
using abs_test::R;
using F = abs_test::Fixture<mkyas1>;

// Resets first, because typing alone leaves an earlier solution standing. The sign is written
// straight into the caption rather than clicked, so the kept counter does not move and the tests
// that count clicks are not disturbed.
void Pose(mkyas1& w, const QString& a, const QString& sign, const QString& b, const QString& c) {
  w.ResetQuestion();
  abs_test::Type(w.Text1, a);
  abs_test::Type(w.Text4, b);
  abs_test::Type(w.Text6, c);
  w.Label3->setCaption(sign);
}

// The first row traces as 2x + 3 = 5, so 2x = 2 and x = 1, then 2x + 3 = −5, so 2x = −8 and x =
// −4. A root that divides exactly shows as a whole number with its fraction hidden; otherwise the
// fraction shows and the whole is hidden, as with 4/3 for 3x + 1 = 5.
TEST(Mkyas1, Roots) {
  struct Case {
    const char *a, *sign, *b, *c;
    // Control names with the text and visibility expected. A row lists only the controls it is
    // about; the others go unchecked.
    std::vector<std::pair<const char*, abs_test::Seen>> shows;
  } cases[] = {
      {"2", "+", "3", "5",
       {{"Text12", {"5", true}}, {"Text18", {"-5", true}}, {"Text22", {"2", true}}, {"Text26", {"-8", true}},
        {"Text3", {"1", true}}, {"Text29", kHidden}, {"Line3", kHidden}, {"Text35", {"-4", true}}}},
      {"2", "-", "3", "5", {{"Text22", {"8", true}}, {"Text3", {"4", true}}, {"Text35", {"-1", true}}}},
      {"3", "+", "1", "5",
       {{"Text29", {"4", true}}, {"Text33", {"3", true}}, {"Line3", abs_test::kShown}, {"Text3", kHidden},
        {"Text35", {"-2", true}}}},
      {"4", "-", "2", "6", {{"Text3", {"2", true}}, {"Text35", {"-1", true}}}},
      {"6", "+", "0", "3",
       {{"Text29", {"1", true}}, {"Text33", {"2", true}}, {"Text32", {"-1", true}}, {"Text34", {"2", true}}}},
      {"7", "-", "2", "5", {{"Text3", {"1", true}}, {"Text32", {"-3", true}}, {"Text34", {"7", true}}}},
      // A negative a keeps its sign in the denominator.
      {"-3", "+", "1", "5", {{"Text29", {"4", true}}, {"Text33", {"-3", true}}, {"Text35", {"2", true}}}},
      {"-2", "+", "3", "4", {{"Text29", {"1", true}}, {"Text33", {"-2", true}}}},
      {"5", "+", "3", "3", {{"Text3", {"0", true}}, {"Text32", {"-6", true}}, {"Text34", {"5", true}}}},
      {"2", "+", "1.5", "5", {{"Text29", {"3.5", true}}, {"Text33", {"2", true}}}},
      // One pass from 23: 25/50 is divided by 5 only.
      {"50", "+", "0", "25", {{"Text29", {"5", true}}, {"Text33", {"10", true}}}},
      {"2", "+", "3", "0", {{"Text18", {"0", true}}, {"Text29", {"-3", true}}, {"Text32", {"-3", true}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + c.sign + c.b + " = " + c.c);
    // A fresh window for each row, so nothing an earlier solution left can satisfy a later one.
    F f;
    Pose(f.w, c.a, c.sign, c.b, c.c);
    f.w.Command1_Click();
    EXPECT_TRUE(f.HandedOver());
    ExpectSeen(f.w, c.shows);
    EXPECT_EQ(f.w.Shape1->Height(), 4935);
    abs_test::ExpectNoBadNumber(f.w);
  }
}

// The value decides, not the spelling: "01" and "1.0" hide the box as well, yet the solution
// repeats the text just as it was typed. The roots 2 and -8 come from the opening givens b = 3 and
// c = 5 with "+".
TEST(Mkyas1, ACoefficientReadingOneIsHiddenInTheQuestionOnly) {
  for (const char* one : {"1", "01", "1.0"}) {
    SCOPED_TRACE(one);
    F f;
    mkyas1& w = f.w;
    abs_test::Type(w.Text1, one);
    EXPECT_FALSE(w.Text1->Visible());
    w.Command1_Click();
    EXPECT_TRUE(w.Text1->Visible());
    ExpectSeen(w, {{"Text7", {one, true}}, {"Text13", {one, true}}, {"Text19", {one, true}}, {"Text23", {one, true}},
                   {"Text3", {"2", true}}, {"Text35", {"-8", true}}});
  }
}

TEST(Mkyas1, ZeroCoefficientIsRefused) {
  // Empty and unreadable text gets the same refusal as a typed 0. Negative coefficients are not
  // refused here; the table above solves them.
  for (const char* a : {"0", "", "x"}) {
    SCOPED_TRACE(a);
    F f;
    abs_test::Type(f.w.Text1, a);
    f.w.Command1_Click();
    abs_test::ExpectRefused(f, "معامل س يجب الا يساوى صفرا");
    EXPECT_FALSE(f.w.Shape1->Visible());
    EXPECT_FALSE(f.w.Text3->Visible());
  }
}

TEST(Mkyas1, EditsAndClicks) {
  F f;
  mkyas1& w = f.w;
  EXPECT_EQ(w.Caption(), QString::fromUtf8("معادلة1"));
  w.Command1_Click();
  w.Label3_Click();
  abs_test::Type(w.Text4, "4");
  EXPECT_TRUE(w.Shape2->Visible());  // the solution stays while the givens change
  abs_test::Type(w.Text6, "-3");
  // An absolute value cannot be negative, so a negative c is replaced by a space. The next solve
  // computes with that space as 0, while the line that copies c shows the space itself.
  EXPECT_EQ(w.Text6->Text(), " ");
  w.Command1_Click();
  EXPECT_EQ(w.Text18->Text(), "0");
  EXPECT_EQ(w.Text12->Text(), " ");
  // A right click in the bottom corner of the window returns to the question; the double click
  // further down is the second way back.
  QTest::mouseClick(&w, Qt::RightButton, {}, QPoint(5, w.height() - 5));
  EXPECT_FALSE(w.Shape2->Visible());
  w.Command1_Click();
  w.Form_DblClick();
  EXPECT_FALSE(w.Text29->Visible());
  EXPECT_TRUE(w.Command4->Visible());
}

TEST(Mkyas1, TheCounterOutlivesTheWindow) {
  topics::TopicRegistry registry;
  registry.Add("mkyas1", topics::AlgebraSubject(), QString::fromUtf8("معادلة1"), [] { return new mkyas1; });
  auto* w = registry.get<mkyas1>("mkyas1");
  // Whatever earlier windows left, step until the click that gives "+".
  w->Label3_Click();
  // The counter is shared by every window of this kind in the process, so its state here depends
  // on the tests run before. The signs alternate, so one more click is enough.
  if (w->Label3->Caption() != "+") w->Label3_Click();
  ASSERT_EQ(w->Label3->Caption(), "+");
  w->Command4_Click();
  // Runs the pending deletion of the closed window now, as no event loop is running to do it. The
  // registry then has to build a new window for the next get.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  auto* again = registry.get<mkyas1>("mkyas1");
  EXPECT_EQ(again->Label3->Caption(), "+");  // the designed caption
  again->Label3_Click();
  // A counter that started afresh would give "+" on this first click; "-" shows that it went on
  // from the old window's last step.
  EXPECT_EQ(again->Label3->Caption(), "-");
}

TEST(Mkyas1, RandomExercise) {
  F f;
  mkyas1& w = f.w;
  // 3, 3, 3 is drawn again.
  platform::ScriptRnd({DrawOf(3, 1, 5), DrawOf(3, 1, 4), DrawOf(3, 1, 3), DrawOf(2, 1, 5), DrawOf(4, 1, 4),
                       DrawOf(1, 1, 3)});
  // Solving first gives the new exercise a solution to clear away. It also hands a picture over,
  // so the board is marked again before the second button is tested.
  w.Command1_Click();
  f.Mark();
  w.Command2_Click();
  // The draws are taken in the order a, b, c. Three equal numbers are thrown away, so the second
  // triple 2, 4, 1 is the one shown.
  ExpectSeen(w, {{"Text1", {"2", true}}, {"Text4", {"4", true}}, {"Text6", {"1", true}}, {"Label3", {"-", true}},
                 {"Shape2", kHidden}});
  EXPECT_TRUE(f.HandedOver());
  // A drawn 1, 1, 1 hides a for a moment; the a drawn next shows.
  platform::ScriptRnd({DrawOf(1, 1, 5), DrawOf(1, 1, 4), DrawOf(1, 1, 3), DrawOf(3, 1, 5), DrawOf(2, 1, 4),
                       DrawOf(1, 1, 3)});
  w.Command2_Click();
  ExpectSeen(w, {{"Text1", {"3", true}}, {"Text4", {"2", true}}, {"Label3", {"+", true}}});
  // A single 1 is no reason to draw again: 1, 2, 2 is accepted, and its coefficient hides just as
  // a typed 1 does.
  platform::ScriptRnd({DrawOf(1, 1, 5), DrawOf(2, 1, 4), DrawOf(2, 1, 3)});
  w.Command2_Click();
  EXPECT_FALSE(w.Text1->Visible());
  EXPECT_EQ(w.Text1->Text(), "1");
}

// Each displayed root solves |ax ± b| = c; two different roots for c > 0, one for c = 0.
TEST(Mkyas1, EveryDisplayedRootSolvesTheEquation) {
  // One window serves the whole grid, so each solution also has to replace what the one before it
  // left. The coefficient 0 is left out because it is refused.
  F f;
  mkyas1& w = f.w;
  for (int a : {-3, -2, -1, 1, 2, 3, 4}) {
    for (int b = 0; b <= 5; ++b) {
      for (int c = 0; c <= 5; ++c) {
        for (const char* sign : {"+", "-"}) {
          SCOPED_TRACE(testing::Message() << "|" << a << "x" << sign << b << "| = " << c);
          Pose(w, QString::number(a), sign, QString::number(b), QString::number(c));
          f.Mark();
          w.Command1_Click();
          ASSERT_TRUE(f.HandedOver());
          const R beta = abs_test::Signed(sign, b);
          const auto x1 = abs_test::Shown(w.root1), x2 = abs_test::Shown(w.root2);
          // The roots are dereferenced below, so a root that cannot be read must end the test
          // here.
          ASSERT_TRUE(x1 && x2);
          EXPECT_EQ(abs_test::Abs(R(a) * *x1 + beta), R(c));
          EXPECT_EQ(abs_test::Abs(R(a) * *x2 + beta), R(c));
          // The roots are (c − β)/a and (−c − β)/a. They lie 2c/a apart and so coincide exactly
          // when c is 0.
          EXPECT_EQ(*x1 == *x2, c == 0);
          // Without this line, swapped roots would pass. For |2x + 3| = 5 both 1 and −4 satisfy
          // the absolute value, but only 1 makes the inside +5.
          EXPECT_EQ(R(a) * *x1 + beta, R(c));  // the first case's root
        }
      }
    }
  }
  abs_test::ExpectNoBadNumber(w);
}

}  // namespace
