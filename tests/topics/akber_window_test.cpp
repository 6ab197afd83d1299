// |ax ± b| > c and ≥ c through the window's handlers: the two cases, the bounds, the set
// row's brackets, the random exercise and its hidden coefficient, the refused
// coefficients, and a grid of givens checked against the inequality itself.

#include <QTest>

#include "tests/topics/absolute_value_fixture.h"
#include "topics/algebra/akber.h"

namespace {

using abs_test::DrawOf;
using abs_test::ExpectSeen;
using abs_test::kHidden;
using abs_test::kShown;
using abs_test::R;
using F = abs_test::Fixture<akber>;

void Pose(akber& w, const QString& a, const QString& sign, const QString& b, const QString& c, bool orEqual) {
  abs_test::Type(w.Text11, a);
  abs_test::Type(w.Text1, b);
  abs_test::Type(w.Text2, c);
  w.Label3->setCaption(sign);
  w.Relation1->SetOrEqual(orEqual);
}

// A draw of b, c and a, in the order the window draws them.
void ScriptDraw(int b, int c, int a) { platform::ScriptRnd({DrawOf(b, 1, 8), DrawOf(c, 1, 6), DrawOf(a, 1, 4)}); }

TEST(Akber, WorkedSolutions) {
  struct Case {
    const char *a, *sign, *b, *c;
    bool orEqual;
    std::vector<std::pair<const char*, abs_test::Seen>> shows;
  } cases[] = {
      // The designed question |3x + 3| ≥ 2.
      {"3", "+", "3", "2", true,
       {{"Text5", {"2", true}}, {"Text6", {"-1", true}}, {"Text19", {"-1", true}}, {"Text17", {"3", true}},
        {"Text3", {"-2", true}}, {"Text7", {"-5", true}}, {"Text18", {"-5", true}}, {"Text16", {"3", true}},
        {"Label17", {"[", true}}, {"Text9", {"-5", true}}, {"Text21", {"3", true}}, {"Label18", {",", true}},
        {"Text10", {"-1", true}}, {"Text20", {"3", true}}, {"Label11", {"]", true}}, {"Line8", kShown},
        {"Line13", kShown}, {"Label21", {QString::fromUtf8("مجموعة الحل"), true}},
        {"Label19", {QString::fromUtf8("ح"), true}}, {"Label20", {"-", true}}}},
      {"4", "+", "1", "3", false,
       {{"Text22", {"-1", true}}, {"Text9", kHidden}, {"Text21", kHidden}, {"Line7", kHidden},
        {"Text10", {"1", true}}, {"Text20", {"2", true}}, {"Text23", kHidden}, {"Line8", kHidden}}},
      {"2", "+", "1", "3", false,
       {{"Text6", {"2", true}}, {"Text7", {"-4", true}}, {"Text22", {"-2", true}}, {"Text23", {"1", true}},
        {"Label17", {"]", true}}, {"Label11", {"[", true}}}},
      {"5", "-", "2", "4", true,
       {{"Text6", {"6", true}}, {"Text7", {"-2", true}}, {"Text9", {"-2", true}}, {"Text21", {"5", true}},
        {"Text10", {"6", true}}, {"Text20", {"5", true}}, {"Label17", {"[", true}}, {"Label11", {"]", true}}}},
      // A typed "1" stays in the question; the steps drop the coefficient.
      {"1", "-", "2", "5", false,
       {{"Text11", {"1", true}}, {"Text12", kHidden}, {"Text15", kHidden}, {"Text18", kHidden}, {"Label22", kHidden},
        {"Line10", kHidden}, {"Text6", {"7", true}}, {"Text7", {"-3", true}}, {"Text22", {"-3", true}},
        {"Text23", {"7", true}}}},
      // Over a = 1, bounds that are not whole still show their values.
      {"1", "+", "2.5", "1", false, {{"Text22", {"-3.5", true}}, {"Text23", {"-1.5", true}}}},
      {"1.0", "+", "1", "1", false, {{"Text12", {"1.0", true}}, {"Text22", {"-2", true}}, {"Text23", {"0", true}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + c.sign + c.b + " " + c.c);
    F f;
    Pose(f.w, c.a, c.sign, c.b, c.c, c.orEqual);
    f.w.Command1_Click();
    EXPECT_TRUE(f.HandedOver());
    ExpectSeen(f.w, c.shows);
    abs_test::ExpectNoBadNumber(f.w);
  }
}

TEST(Akber, ADrawnOneHidesTheCoefficientUntilTheNextDraw) {
  F f;
  akber& w = f.w;
  EXPECT_EQ(w.Caption(), QString::fromUtf8("اكبر"));
  w.Relation1->SetOrEqual(false);
  ScriptDraw(2, 5, 1);
  f.Mark();
  w.Command4_Click();
  EXPECT_FALSE(f.HandedOver());
  ExpectSeen(w, {{"Text1", {"2", true}}, {"Text2", {"5", true}}, {"Label3", {"-", true}}, {"Text11", kHidden}});
  EXPECT_EQ(w.Text11->Text(), "1");
  w.Command1_Click();
  ExpectSeen(w, {{"Text22", {"-3", true}}, {"Text23", {"7", true}}, {"Label17", {"]", true}},
                 {"Label11", {"[", true}}, {"Text18", kHidden}, {"Label24", kHidden}, {"Text11", kHidden}});
  w.Form_DblClick();
  EXPECT_FALSE(w.Text11->Visible());
  w.Label3_Click();
  EXPECT_FALSE(w.Text11->Visible());

  // a = b is drawn again; the common factor goes; "+" while c < b.
  platform::ScriptRnd({DrawOf(3, 1, 8), DrawOf(2, 1, 6), DrawOf(3, 1, 4), DrawOf(4, 1, 8), DrawOf(2, 1, 6),
                       DrawOf(2, 1, 4)});
  w.Command4_Click();
  ExpectSeen(w, {{"Text1", {"2", true}}, {"Text2", {"1", true}}, {"Label3", {"+", true}}, {"Text11", kHidden}});
  ScriptDraw(2, 6, 4);
  w.Command4_Click();
  ExpectSeen(w, {{"Text1", {"1", true}}, {"Text2", {"3", true}}, {"Label3", {"-", true}}, {"Text11", {"2", true}}});
}

TEST(Akber, AnEditOfAAloneLeavesNoOldWholeNumber) {
  F f;
  akber& w = f.w;
  Pose(w, "2", "+", "2", "2", false);
  w.Command1_Click();
  ExpectSeen(w, {{"Text22", {"-2", true}}, {"Text23", {"0", true}}});
  abs_test::Type(w.Text11, "3");
  EXPECT_TRUE(w.Shape3->Visible());
  w.Command1_Click();
  ExpectSeen(w, {{"Text22", kHidden}, {"Text9", {"-4", true}}, {"Text21", {"3", true}}, {"Text23", {"0", true}}});
}

TEST(Akber, CoefficientsThatAreNotPositiveAreRefused) {
  for (const char* a : {"0", "", "x", "-2"}) {
    SCOPED_TRACE(a);
    F f;
    Pose(f.w, a, "+", "3", "1", true);
    f.w.Command1_Click();
    abs_test::ExpectRefused(f, "معامل س يجب ان يكون عددا موجبا");
    EXPECT_FALSE(f.w.Shape3->Visible());
    EXPECT_FALSE(f.w.Text9->Visible());
  }
}

TEST(Akber, ClicksAndEdits) {
  F f;
  akber& w = f.w;
  w.Label1_Click();
  EXPECT_TRUE(w.Line14->Visible());  // a fresh counter shows the stroke
  w.Label1_Click();
  EXPECT_FALSE(w.Line14->Visible());
  w.Label3->setCaption("-");
  w.Label3_Click();
  EXPECT_EQ(w.Label3->Caption(), "+");
  w.Label1_Click();
  EXPECT_FALSE(w.Line14->Visible());  // the sign's click left the counter at 1

  w.Command1_Click();
  QTest::mouseClick(&w, Qt::RightButton, {}, QPoint(5, w.height() - 5));
  EXPECT_TRUE(w.Shape3->Visible());  // the right button only clears the drawing
  abs_test::Type(w.Text2, "-3");
  EXPECT_EQ(w.Text2->Text(), " ");
  EXPECT_FALSE(w.Shape3->Visible());
  w.Command1_Click();
  EXPECT_EQ(w.Text3->Text(), "0");
  EXPECT_EQ(w.Text5->Text(), " ");
}

// Every displayed set against the inequality: the removed interval's ends solve
// |ax ± b| = c, its inside does not solve the inequality, a nudge beyond either end does.
TEST(Akber, EveryDisplayedSetIsTheSolutionSet) {
  F f;
  akber& w = f.w;
  abs_test::ForEachInequality([&](int a, const char* sign, int b, int c, bool orEqual) {
    Pose(w, QString::number(a), sign, QString::number(b), QString::number(c), orEqual);
    f.Mark();
    w.Command1_Click();
    ASSERT_TRUE(f.HandedOver());
    const R beta = abs_test::Signed(sign, b);
    auto holds = [&](R x) {
      const R v = abs_test::Abs(R(a) * x + beta);
      return orEqual ? R(c) <= v : R(c) < v;
    };
    const auto lo = abs_test::Shown(w.first), hi = abs_test::Shown(w.second);
    ASSERT_TRUE(lo && hi);
    // The brackets of the interval taken away.
    const bool removedClosed = w.Label17->Caption() == "]" && w.Label11->Caption() == "[";
    const bool removedOpen = w.Label17->Caption() == "[" && w.Label11->Caption() == "]";
    ASSERT_TRUE(removedClosed != removedOpen);
    EXPECT_TRUE(*lo <= *hi);
    EXPECT_EQ(holds(*lo), removedOpen);
    EXPECT_EQ(holds(*hi), removedOpen);
    EXPECT_EQ(abs_test::Abs(R(a) * *lo + beta), R(c));
    EXPECT_EQ(abs_test::Abs(R(a) * *hi + beta), R(c));
    if (*lo < *hi) {
      EXPECT_FALSE(holds(abs_test::Mid(*lo, *hi)));
    }
    EXPECT_TRUE(holds(*lo - abs_test::kNudge));
    EXPECT_TRUE(holds(*hi + abs_test::kNudge));
  });
  abs_test::ExpectNoBadNumber(w);
}

}  // namespace
