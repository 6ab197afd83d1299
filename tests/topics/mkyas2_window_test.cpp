// |ax ± b| ± cx = d through the window's handlers: the boundary, both cases, the roots
// kept or rejected, the cases whose coefficient is 0, the refused a, the random exercise,
// and a grid of givens checked against the equation itself.

#include <QTest>

#include "tests/topics/absolute_value_fixture.h"
#include "topics/algebra/mkyas2.h"
#include "topics/common/registry.h"

namespace {

using abs_test::DrawOf;
using abs_test::ExpectSeen;
using abs_test::kHidden;
using abs_test::kShown;
using abs_test::R;
using F = abs_test::Fixture<mkyas2>;

// Writes the signs into the captions instead of clicking them, so the window's sign counter stays
// where it was. Nothing is reset here: a caller that poses over a shown solution relies on the
// next solve to replace it.
void Pose(mkyas2& w, const QString& a, const QString& signB, const QString& b, const QString& signC,
          const QString& c, const QString& d) {
  abs_test::Type(w.Text1, a);
  abs_test::Type(w.Text2, b);
  abs_test::Type(w.Text3, c);
  abs_test::Type(w.Text4, d);
  w.Label2->setCaption(signB);
  w.Label3->setCaption(signC);
}

// The first row, |2x + 3| + 5x = 2, splits at −3/2. From there upwards 7x = −1 gives −1/7, which
// lies in its case and stands. Below it, 3x = 5 gives 5/3, which lies outside and is rejected. The
// boundary itself belongs to the first case only: |2x − 4| + x = 2 gives 2 in both cases, and just
// the second is rejected.
TEST(Mkyas2, WorkedSolutions) {
  const QString no = QString::fromUtf8("مرفوض");
  struct Case {
    const char *a, *signB, *b, *signC, *c, *d;
    // Only the controls that matter to a row are listed. A negative denominator stays as it is:
    // −2x = 3 shows 3 over -2.
    std::vector<std::pair<const char*, abs_test::Seen>> shows;
  } cases[] = {
      {"2", "+", "3", "+", "5", "2",
       {{"Text13", {"-3", true}}, {"Text14", {"2", true}}, {"Text25", kHidden}, {"Text15", {"-3", true}},
        {"Text17", {"7", true}}, {"Text18", {"-1", true}}, {"Text21", {"-1", true}}, {"Text24", {"7", true}},
        {"Label28", kHidden}, {"Text19", {"3", true}}, {"Text20", {"5", true}}, {"Text22", {"5", true}},
        {"Text23", {"3", true}}, {"Label29", {no, true}}, {"Label7", {"+", true}}, {"Label12", {"-", true}},
        {"Text9", {"-2", true}}, {"Label30", kHidden}, {"Label31", kHidden}}},
      {"1", "-", "3", "+", "2", "9",
       {{"Text1", kHidden}, {"Text5", kHidden}, {"Text9", {"-1", true}}, {"Text25", {"3", true}},
        {"Text26", {"3", true}}, {"Line5", kShown}, {"Text17", {"3", true}}, {"Text18", {"12", true}},
        {"Text27", {"4", true}}, {"Text21", kHidden}, {"Label28", kHidden}, {"Text28", {"6", true}},
        {"Label29", {no, true}}, {"Label7", {"-", true}}, {"Label12", {"+", true}}}},
      {"3", "-", "2", "+", "1", "5",
       {{"Text13", {"2", true}}, {"Text14", {"3", true}}, {"Text21", {"7", true}}, {"Text24", {"4", true}},
        {"Label28", kHidden}, {"Text22", {"3", true}}, {"Text23", {"-2", true}}, {"Label29", kHidden}}},
      {"2", "+", "4", "-", "3", "1",
       {{"Text25", {"-2", true}}, {"Text27", {"3", true}}, {"Label28", kHidden}, {"Text28", {"-1", true}},
        {"Label29", {no, true}}}},
      {"2", "-", "4", "+", "1", "2",
       {{"Text25", {"2", true}}, {"Text27", {"2", true}}, {"Label28", kHidden}, {"Text28", {"2", true}},
        {"Label29", {no, true}}}},
      {"1", "+", "5", "-", "3", "6",
       {{"Text9", {"-1", true}}, {"Text25", {"-5", true}}, {"Text21", {"1", true}}, {"Text24", {"-2", true}},
        {"Label28", kHidden}, {"Text22", {"11", true}}, {"Text23", {"-4", true}}, {"Label29", {no, true}}}},
      {"3", "+", "1", "-", "1", "4",
       {{"Text21", {"3", true}}, {"Text24", {"2", true}}, {"Label28", kHidden}, {"Text22", {"5", true}},
        {"Text23", {"-4", true}}, {"Label29", kHidden}}},
      // One pass from 23 leaves 29/58 as it is.
      {"58", "-", "29", "+", "1", "1", {{"Text13", {"29", true}}, {"Text14", {"58", true}}}},
      // Zero coefficients: 0x = 0 takes every x of its case, 0x = -1 none.
      {"1", "-", "2", "+", "1", "2",
       {{"Text27", {"2", true}}, {"Label28", kHidden}, {"Label30", kHidden}, {"Text19", {"0", true}},
        {"Text20", {"0", true}}, {"Label31", {QString::fromUtf8("كل قيم س فى هذه الحالة حلول"), true}},
        {"Label29", kHidden}, {"Text22", kHidden}, {"Text23", kHidden}, {"Text28", kHidden}, {"Line7", kHidden},
        {"Label26", kHidden}}},
      {"1", "+", "1", "-", "1", "1",
       {{"Text17", {"0", true}}, {"Label30", kShown}, {"Label28", kHidden}, {"Text21", kHidden}, {"Text27", kHidden},
        {"Text28", {"-1", true}}, {"Label29", {no, true}}}},
      {"2", "+", "3", "-", "2", "2",
       {{"Text17", {"0", true}}, {"Text18", {"-1", true}}, {"Label28", {no, true}}, {"Label30", kHidden},
        {"Text21", kHidden}, {"Text24", kHidden}, {"Line8", kHidden}, {"Text27", kHidden}, {"Label24", kHidden},
        {"Text22", {"5", true}}, {"Text23", {"-4", true}}, {"Label29", {no, true}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "|" << c.a << "x" << c.signB << c.b << "|" << c.signC << c.c << "x=" << c.d);
    // A new window for each row keeps labels from an earlier solution out of the checks.
    F f;
    Pose(f.w, c.a, c.signB, c.b, c.signC, c.c, c.d);
    f.w.Command1_Click();
    EXPECT_TRUE(f.HandedOver());
    ExpectSeen(f.w, c.shows);
    abs_test::ExpectNoBadNumber(f.w);
  }
}

// Which controls show, and what: the whole display.
std::vector<std::pair<QString, QString>> Display(const mkyas2& w) {
  // Pairs of name and text for the visible controls, in the order AllControls gives them, so two
  // displays can be compared with ==. Hidden controls are left out, and stale text in them does
  // not count as a difference.
  std::vector<std::pair<QString, QString>> out;
  for (auto* c : w.AllControls()) {
    if (c->Visible()) out.emplace_back(c->widget()->objectName(), abs_test::TextOf(c->widget()));
  }
  return out;
}

TEST(Mkyas2, ASecondSolveShowsTheSame) {
  F f;
  mkyas2& w = f.w;
  EXPECT_EQ(w.Caption(), QString::fromUtf8("معادلة2"));
  Pose(w, "2", "+", "4", "-", "3", "1");
  w.Command1_Click();
  // Taken before the second click, since that click overwrites the same controls.
  const auto once = Display(w);
  w.Command1_Click();
  EXPECT_EQ(Display(w), once);
  // A zero coefficient after a whole root: nothing of the root stays.
  abs_test::Type(w.Text3, "2");
  // With c = 2 the first case of |2x + 4| − 2x = 1 becomes 0x = −3, which no x satisfies. The
  // whole root 3 from the solve before must disappear and the rejection take its place.
  w.Command1_Click();
  EXPECT_FALSE(w.Text27->Visible());
  EXPECT_TRUE(w.Label28->Visible());
}

TEST(Mkyas2, CoefficientsThatAreNotPositiveAreRefused) {
  // A negative coefficient is refused along with 0 and unreadable text. The two cases are laid out
  // for a above 0, where ax + b ≥ 0 means x at or above the boundary; a negative a would turn that
  // around.
  for (const char* a : {"0", "", "x", "-2"}) {
    SCOPED_TRACE(a);
    F f;
    abs_test::Type(f.w.Text1, a);
    f.w.Command1_Click();
    abs_test::ExpectRefused(f, "معامل س يجب ان يكون عددا موجبا");
    EXPECT_FALSE(f.w.Shape6->Visible());
    EXPECT_FALSE(f.w.Text25->Visible());
    EXPECT_TRUE(f.w.Shape7->Visible());
  }
}

TEST(Mkyas2, ClicksEditsAndTheRandomProblem) {
  F f;
  mkyas2& w = f.w;
  w.Label2_Click();
  EXPECT_EQ(w.Label2->Caption(), "+");
  // Both sign labels step one counter. The click on Label2 took the "+", so the first click on
  // Label3 already gives "-".
  w.Label3_Click();
  EXPECT_EQ(w.Label3->Caption(), "-");
  w.Command1_Click();
  w.Label3_Click();
  EXPECT_FALSE(w.Shape6->Visible());  // a sign click returns to the question
  abs_test::Type(w.Text1, "1");
  EXPECT_FALSE(w.Text1->Visible());
  // The right click brings the hidden coefficient back, so that it can be edited again.
  QTest::mouseClick(&w, Qt::RightButton, {}, QPoint(5, w.height() - 5));
  EXPECT_TRUE(w.Text1->Visible());
  abs_test::Type(w.Text1, "2");
  EXPECT_TRUE(w.Text1->Visible());

  w.Label2->setCaption("-");
  // The four draws fill a, b, c and d in that order.
  platform::ScriptRnd({DrawOf(2, 1, 3), DrawOf(3, 1, 5), DrawOf(1, 1, 3), DrawOf(2, 1, 6)});
  w.Command1_Click();
  // The solve above has already handed a picture over. Without a new mark, the check below would
  // pass even if the new exercise sent nothing.
  f.Mark();
  w.Command2_Click();
  ExpectSeen(w, {{"Text1", {"2", true}}, {"Text2", {"3", true}}, {"Text3", {"1", true}}, {"Text4", {"2", true}},
                 {"Label2", {"-", true}}, {"Label3", {"-", true}}, {"Shape6", kHidden}});
  EXPECT_TRUE(f.HandedOver());
  platform::ScriptRnd({DrawOf(3, 1, 3), DrawOf(3, 1, 5), DrawOf(1, 1, 3), DrawOf(1, 1, 6)});
  w.Command2_Click();
  EXPECT_EQ(w.Label3->Caption(), "+");
  // A drawn coefficient of 1 hides its box just as a typed 1 does.
  platform::ScriptRnd({DrawOf(1, 1, 3), DrawOf(3, 1, 5), DrawOf(1, 1, 3), DrawOf(1, 1, 6)});
  w.Command2_Click();
  EXPECT_FALSE(w.Text1->Visible());
}

TEST(Mkyas2, BackUnloadsAndTheNextOpeningStartsAfresh) {
  topics::TopicRegistry registry;
  registry.Add("mkyas2", topics::AlgebraSubject(), QString::fromUtf8("معادلة2"), [] { return new mkyas2; });
  auto* w = registry.get<mkyas2>("mkyas2");
  w->Label2_Click();  // "+", the counter at 1
  abs_test::Type(w->Text4, "6");
  w->Command6_Click();
  // Carries out the closed window's deferred deletion at once, so the registry has to build a new
  // window instead of returning the old one.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  auto* again = registry.get<mkyas2>("mkyas2");
  // The typed 6 went with the old window, and the opening given is back.
  EXPECT_EQ(again->Text4->Text(), "2");
  again->Label3_Click();
  EXPECT_EQ(again->Label3->Caption(), "+");  // a fresh counter
  again->Label2_Click();
  // The second step of the fresh counter, taken on the other label. A counter surviving from the
  // old window would have given the two signs the other way round.
  EXPECT_EQ(again->Label2->Caption(), "-");
}

// Every display against the equation: a standing root solves it inside its case, a
// rejected root solves its case's equation outside the case, a case of every x solves it
// at two of its points, a rejected zero case at none.
TEST(Mkyas2, EveryDisplayedSolutionSolvesTheEquation) {
  // The same window is used for the whole grid, so labels and roots of one solution must not leak
  // into the next. Zero is left out for a because it is refused, but c and d may be 0.
  F f;
  mkyas2& w = f.w;
  for (int a = 1; a <= 4; ++a) {
    for (int b = 0; b <= 5; ++b) {
      for (int c = 0; c <= 3; ++c) {
        for (int d = 0; d <= 6; ++d) {
          for (const char* signB : {"+", "-"}) {
            for (const char* signC : {"+", "-"}) {
              SCOPED_TRACE(testing::Message() << "|" << a << "x" << signB << b << "|" << signC << c << "x=" << d);
              Pose(w, QString::number(a), signB, QString::number(b), signC, QString::number(c), QString::number(d));
              f.Mark();
              w.Command1_Click();
              ASSERT_TRUE(f.HandedOver());
              const R beta = abs_test::Signed(signB, b);
              const R gamma = abs_test::Signed(signC, c);
              auto inside = [&](R x) { return R(a) * x + beta; };
              // The equation itself, computed in exact fractions, so == needs no tolerance.
              auto solves = [&](R x) { return abs_test::Abs(inside(x)) + gamma * x == R(d); };
              const auto boundary = abs_test::Shown(w.boundary1);
              ASSERT_TRUE(boundary);
              // The inside of the absolute value changes sign at the boundary, so it must be
              // exactly 0 there.
              EXPECT_EQ(inside(*boundary), R(0));
              EXPECT_EQ(abs_test::Shown(w.boundary2), boundary);
              // Holds what differs between the two cases: the root, the label that rejects it, the
              // label that accepts every x, and which side of the boundary the case covers.
              struct Side {
                const topics::Fraction& root;
                forms::Label *rejected, *every;
                bool first;
              };
              for (const Side& s : {Side{w.root1, w.Label28, w.Label30, true},
                                    Side{w.root2, w.Label29, w.Label31, false}}) {
                // The boundary counts in the first case and not in the second, so no x belongs to
                // both.
                auto inCase = [&](R x) { return s.first ? *boundary <= x : x < *boundary; };
                // Two points of the case's half-line.
                const R p = s.first ? *boundary : *boundary - R(1, 2), q = s.first ? *boundary + R(1) : *boundary - R(1);
                // A root stands either as a fraction or as a whole number, so both forms have to
                // be looked at.
                const bool rootShown = s.root.numerator->Visible() || s.root.whole->Visible();
                if (s.every->Visible()) {
                  EXPECT_FALSE(rootShown);
                  EXPECT_FALSE(s.rejected->Visible());
                  // Within its case the equation is linear, so holding at two different points
                  // means holding on the whole half-line.
                  EXPECT_TRUE(solves(p) && solves(q));
                } else if (!rootShown) {
                  EXPECT_TRUE(s.rejected->Visible());
                  // With a zero coefficient the two sides differ by a constant. If that is not 0,
                  // the equation fails at both points alike.
                  EXPECT_FALSE(solves(p) || solves(q));
                } else {
                  const auto x = abs_test::Shown(s.root);
                  ASSERT_TRUE(x);
                  // The absolute value as this case writes it, without asking whether x lies in
                  // the case. A rejected root can then be checked too: for |2x + 3| + 5x = 2 the
                  // root 5/3 gives −19/3 + 25/3 = 2, although it does not solve the equation
                  // itself.
                  const R piece = s.first ? inside(*x) : R(0) - inside(*x);
                  EXPECT_EQ(piece + gamma * *x, R(d));
                  // Checked in both directions: a root outside its case must be rejected, and one
                  // inside must not be.
                  EXPECT_EQ(s.rejected->Visible(), !inCase(*x));
                  // Inside its case the written piece equals the absolute value, so a standing
                  // root must solve the full equation as well.
                  if (!s.rejected->Visible()) {
                    EXPECT_TRUE(solves(*x));
                  }
                }
              }
            }
          }
        }
      }
    }
  }
  abs_test::ExpectNoBadNumber(w);
}

}  // namespace
