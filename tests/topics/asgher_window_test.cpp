// |ax ± b| < c and ≤ c through the window's handlers: the steps, the ends, the set row,
// the empty set, the refused coefficients, the random exercise, and a grid of givens
// checked against the inequality itself.

#include <QTest>

#include "tests/topics/absolute_value_fixture.h"
#include "topics/algebra/asgher.h"
#include "topics/common/registry.h"

namespace {

using abs_test::R;
using F = abs_test::Fixture<asgher>;

void Pose(asgher& w, const QString& a, const QString& sign, const QString& b, const QString& c, bool orEqual) {
  abs_test::Type(w.Text10, a);
  abs_test::Type(w.Text1, b);
  abs_test::Type(w.Text2, c);
  w.Label3->setCaption(sign);
  w.Relation1->SetOrEqual(orEqual);
}

using abs_test::ExpectSeen;
using abs_test::kHidden;
using abs_test::kShown;

TEST(Asgher, WorkedSolutions) {
  struct Case {
    const char *a, *sign, *b, *c;
    bool orEqual;
    std::vector<std::pair<const char*, abs_test::Seen>> shows;
  } cases[] = {
      // Ends that stay fractions, in step 3 and in the set row.
      {"2", "+", "2", "1", true,
       {{"Text14", {"-3", true}}, {"Text16", {"2", true}}, {"Text13", {"-1", true}}, {"Text15", {"2", true}},
        {"Text18", kHidden}, {"Text17", kHidden}, {"Text21", {"-3", true}}, {"Text19", {"2", true}},
        {"Text22", {"-1", true}}, {"Text20", {"2", true}}, {"Text8", kHidden}, {"Text9", kHidden}}},
      // The lower end whole, the upper a fraction; the closed interval's brackets.
      {"3", "+", "4", "2", true,
       {{"Text3", {"-2", true}}, {"Text7", {"-6", true}}, {"Text6", {"-2", true}}, {"Text18", {"-2", true}},
        {"Text14", kHidden}, {"Text13", {"-2", true}}, {"Text15", {"3", true}}, {"Label13", {"]", true}},
        {"Text8", {"-2", true}}, {"Label12", {",", true}}, {"Text22", {"-2", true}}, {"Text20", {"3", true}},
        {"Label11", {"[", true}}, {"Line8", kShown}, {"Line13", kShown}}},
      // The open one, and no strokes.
      {"3", "+", "4", "2", false,
       {{"Label13", {"[", true}}, {"Label11", {"]", true}}, {"Line8", kHidden}, {"Line10", kHidden}}},
      {"2", "-", "3", "1", true,
       {{"Text7", {"2", true}}, {"Text6", {"4", true}}, {"Text18", {"1", true}}, {"Text17", {"2", true}},
        {"Text8", {"1", true}}, {"Text9", {"2", true}}}},
      // a typed "1": no coefficient in step 1, no step 2.
      {"1", "-", "1", "2", false,
       {{"Text11", kHidden}, {"Text12", kHidden}, {"Text6", kHidden}, {"Text7", kHidden},
        {"Label9", kHidden}, {"Line9", kHidden}, {"Text3", {"-2", true}}, {"Text18", {"-1", true}},
        {"Text17", {"3", true}}}},
      // An a written 1.0 counts as any other.
      {"1.0", "+", "2", "3", true, {{"Text11", {"1.0", true}}, {"Text12", {"1.0", true}}, {"Text8", {"-5", true}}}},
      {"2", "+", "2.5", "1", true, {{"Text14", {"-3.5", true}}, {"Text13", {"-1.5", true}}, {"Text15", {"2", true}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + c.sign + c.b + " " + c.c);
    F f;
    Pose(f.w, c.a, c.sign, c.b, c.c, c.orEqual);
    f.w.Command1_Click();
    EXPECT_TRUE(f.HandedOver());
    EXPECT_TRUE(f.w.Label18->Visible());
    EXPECT_FALSE(f.w.Label19->Visible());
    ExpectSeen(f.w, c.shows);
    abs_test::ExpectNoBadNumber(f.w);
  }
}

TEST(Asgher, DefaultsAndTheFirstSteps) {
  F f;
  asgher& w = f.w;
  EXPECT_EQ(w.Caption(), QString::fromUtf8("اصغر"));
  EXPECT_TRUE(w.Line7->Visible());
  EXPECT_FALSE(w.Shape1->Visible());
  EXPECT_TRUE(w.Shape3->Visible());
  QTest::mouseClick(w.Command1, Qt::LeftButton);
  ExpectSeen(w, {{"Text3", {"-1", true}}, {"Text11", {"2", true}}, {"Label6", {"+", true}}, {"Text4", {"3", true}},
               {"Text5", {"1", true}}, {"Text7", {"-4", true}}, {"Text6", {"-2", true}}, {"Text18", {"-2", true}},
               {"Text17", {"-1", true}}, {"Label11", {"[", true}}, {"Label13", {"]", true}}});
  // Any reset returns to the question view.
  w.Form_DblClick();
  EXPECT_FALSE(w.Shape1->Visible());
  EXPECT_FALSE(w.Text17->Visible());
  EXPECT_TRUE(w.Text10->Visible());
}

TEST(Asgher, StrictAgainstZeroIsTheEmptySet) {
  F f;
  asgher& w = f.w;
  Pose(w, "2", "+", "3", "0", false);
  w.Command1_Click();
  EXPECT_TRUE(w.Label19->Visible());
  EXPECT_EQ(w.Label19->Caption(), QString::fromUtf8("∅"));
  EXPECT_TRUE(w.Label18->Visible());
  for (forms::Control* c : std::initializer_list<forms::Control*>{w.Label11, w.Label12, w.Label13, w.Text8, w.Text9,
                                                                   w.Text21, w.Text19, w.Line5, w.Text22, w.Text20,
                                                                   w.Line6})
    EXPECT_FALSE(c->Visible()) << c->widget()->objectName().toStdString();
  // The steps themselves stand as worked.
  EXPECT_EQ(w.Text14->Text(), "-3");
  EXPECT_EQ(w.Text16->Text(), "2");

  // With the stroke the one point -3/2 solves it.
  w.Relation1->SetOrEqual(true);
  w.Command1_Click();
  EXPECT_FALSE(w.Label19->Visible());
  ExpectSeen(w, {{"Label13", {"]", true}}, {"Text21", {"-3", true}}, {"Text19", {"2", true}}, {"Text22", {"-3", true}},
               {"Text20", {"2", true}}, {"Label11", {"[", true}}});
}

TEST(Asgher, AnEditOfAAloneLeavesNoOldWholeNumber) {
  F f;
  asgher& w = f.w;
  Pose(w, "2", "+", "2", "2", true);
  w.Command1_Click();
  ExpectSeen(w, {{"Text18", {"-2", true}}, {"Text8", {"-2", true}}, {"Text17", {"0", true}}});
  abs_test::Type(w.Text10, "3");
  EXPECT_TRUE(w.Shape1->Visible());  // an edit of a resets nothing
  w.Command1_Click();
  ExpectSeen(w, {{"Text18", kHidden}, {"Text8", kHidden}, {"Text14", {"-4", true}}, {"Text16", {"3", true}},
               {"Text21", {"-4", true}}, {"Text19", {"3", true}}, {"Text17", {"0", true}}, {"Text9", {"0", true}}});
}

TEST(Asgher, CoefficientsThatAreNotPositiveAreRefused) {
  for (const char* a : {"0", "", "x", "-2"}) {
    SCOPED_TRACE(a);
    F f;
    Pose(f.w, a, "+", "3", "1", true);
    f.w.Command1_Click();
    abs_test::ExpectRefused(f, "معامل س يجب ان يكون عددا موجبا");
    EXPECT_FALSE(f.w.Shape1->Visible());
    EXPECT_FALSE(f.w.Text3->Visible());
    EXPECT_FALSE(f.w.Text17->Visible());
    EXPECT_TRUE(f.w.Text10->Visible());
  }
}

TEST(Asgher, ANegativeBoundBecomesABlank) {
  F f;
  asgher& w = f.w;
  w.Command1_Click();
  abs_test::Type(w.Text2, "-5");
  EXPECT_EQ(w.Text2->Text(), " ");
  EXPECT_FALSE(w.Shape1->Visible());
  w.Command1_Click();
  EXPECT_EQ(w.Text3->Text(), "0");
  EXPECT_EQ(w.Text5->Text(), " ");
  abs_test::Type(w.Text2, "0");
  EXPECT_EQ(w.Text2->Text(), "0");  // zero stays
}

TEST(Asgher, RandomExercise) {
  F f;
  asgher& w = f.w;
  w.Relation1->SetOrEqual(false);
  using abs_test::DrawOf;
  // 2, 2, 2 is drawn again; 6, 4, 2 shares the factor 2.
  platform::ScriptRnd({DrawOf(2, 1, 8), DrawOf(2, 1, 6), DrawOf(2, 1, 3), DrawOf(6, 1, 8), DrawOf(4, 1, 6),
                       DrawOf(2, 1, 3)});
  w.Command1_Click();
  f.Mark();
  w.Command5_Click();
  ExpectSeen(w, {{"Text2", {"3", true}}, {"Text1", {"2", true}}, {"Label3", {"-", true}}});
  EXPECT_EQ(w.Text10->Text(), "1");
  EXPECT_FALSE(w.Text10->Visible());
  EXPECT_FALSE(w.Shape1->Visible());
  EXPECT_FALSE(w.Line7->Visible());  // the relation stays as the user set it
  EXPECT_FALSE(f.HandedOver());      // nothing goes to the board

  // c below a keeps "+"; a shown again.
  platform::ScriptRnd({DrawOf(1, 1, 8), DrawOf(5, 1, 6), DrawOf(3, 1, 3)});
  w.Command5_Click();
  ExpectSeen(w, {{"Text2", {"1", true}}, {"Text1", {"5", true}}, {"Text10", {"3", true}}, {"Label3", {"+", true}}});
}

TEST(Asgher, SignAndRelationShareOneCounter) {
  topics::TopicRegistry registry;
  registry.Add("asgher", topics::AlgebraSubject(), QString::fromUtf8("اصغر"), [] { return new asgher; });
  auto* w = registry.get<asgher>("asgher");
  w->Label3->setCaption("-");
  w->Label3_Click();
  EXPECT_EQ(w->Label3->Caption(), "+");  // a fresh counter gives "+"
  w->Label1_Click();
  EXPECT_FALSE(w->Line7->Visible());  // the counter at 1 hides the stroke
  w->Label1_Click();
  EXPECT_TRUE(w->Line7->Visible());
  abs_test::Type(w->Text10, "5");
  w->Command4_Click();  // back: unloaded
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  auto* again = registry.get<asgher>("asgher");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Text10->Text(), "2");
  EXPECT_TRUE(again->Line7->Visible());
  again->Label3_Click();
  EXPECT_EQ(again->Label3->Caption(), "+");
}

// Every displayed set against the inequality: the ends solve |ax ± b| = c, the middle
// solves the inequality, a nudge beyond either end does not; the empty set when no x does.
TEST(Asgher, EveryDisplayedSetIsTheSolutionSet) {
  F f;
  asgher& w = f.w;
  abs_test::ForEachInequality([&](int a, const char* sign, int b, int c, bool orEqual) {
    Pose(w, QString::number(a), sign, QString::number(b), QString::number(c), orEqual);
    f.Mark();
    w.Command1_Click();
    ASSERT_TRUE(f.HandedOver());
    const R beta = abs_test::Signed(sign, b);
    auto holds = [&](R x) {
      const R v = abs_test::Abs(R(a) * x + beta);
      return orEqual ? v <= R(c) : v < R(c);
    };
    if (w.Label19->Visible()) {
      // The least value of |ax ± b| is 0, at x = -β/a.
      EXPECT_FALSE(holds(R(0) - beta * R(1, a)));
      return;
    }
    const auto lo = abs_test::Shown(w.setLower), hi = abs_test::Shown(w.setUpper);
    ASSERT_TRUE(lo && hi);
    const bool closed = w.Label13->Caption() == "]" && w.Label11->Caption() == "[";
    const bool open = w.Label13->Caption() == "[" && w.Label11->Caption() == "]";
    ASSERT_TRUE(closed != open);
    EXPECT_TRUE(*lo <= *hi);
    EXPECT_EQ(holds(*lo), closed);
    EXPECT_EQ(holds(*hi), closed);
    EXPECT_EQ(abs_test::Abs(R(a) * *lo + beta), R(c));
    EXPECT_EQ(abs_test::Abs(R(a) * *hi + beta), R(c));
    if (*lo < *hi) {
      EXPECT_TRUE(holds(abs_test::Mid(*lo, *hi)));
    }
    EXPECT_FALSE(holds(*lo - abs_test::kNudge));
    EXPECT_FALSE(holds(*hi + abs_test::kNudge));
    // The set row repeats step 3.
    EXPECT_EQ(abs_test::Shown(w.lower), lo);
    EXPECT_EQ(abs_test::Shown(w.upper), hi);
  });
  abs_test::ExpectNoBadNumber(w);
}

}  // namespace
