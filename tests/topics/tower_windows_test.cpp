// The twins of the tower at two elevation angles: one table, a column for each.

#include <gtest/gtest.h>

#include "tests/topics/trig_fixture.h"
#include "topics/trigonometry/ertfaa.h"
#include "topics/trigonometry/refusals.h"
#include "topics/trigonometry/saarfy.h"

namespace {

// The expected values are the exact texts of the boxes, so they carry the rounding of the display.
struct Case {
  const char *alpha, *d, *beta;  // alpha nullptr: clicked blank
  const char *atA, *ac, *atTop;
  const char* height;             // ertfaa's Text20
  const char *bc, *distance;      // saarfy's Text20 and Text27
};

// The lengths fit a chain of shown values: 27.32 * sin 60° = 23.659 appears as 23.65 and 132.1 *
// sin 35° = 75.769 as 75.76, cut to five characters rather than rounded. The distance is B C plus
// d and keeps six: 71.18 + 50 = 121.18. Working from unrounded values would change these texts.
const Case kCases[] = {
    {"45", "10", "60", "15", "27.32", "30", "23.65", "13.66", "23.66"},
    {"20", "100", "35", "15", "132.1", "55", "75.76", "108.2", "208.2"},
    {"40", "50", "55", "15", "124.1", "35", "101.6", "71.18", "121.18"},
    {nullptr, "10", "60", "60", "0", "30", "0", "0", "10"},
};

// Checks what the twins share. Text20, Text25 and Text27 differ between them and are left to the
// caller.
template <class Window>
void Solve(SolverOnFakes<Window>& f, const Case& k) {
  f.Type({{"Text2", k.d}, {"Text3", k.beta}});
  if (k.alpha) {
    f.Type({{"Text1", k.alpha}});
  } else {
    // The blank row leaves this box without a number, and the expected values are those of an
    // angle of 0.
    f.ClickBox("Text1");
  }
  f.Mark();
  f.Solve();
  // A failed ASSERT returns from this function only; the caller's own checks still run.
  ASSERT_TRUE(f.notices.calls.empty());
  // The angle at A in the triangle A C D is β - α, for example 60 - 45 = 15.
  EXPECT_EQ(f.TextOf("Text9"), k.atA);
  EXPECT_EQ(f.TextOf("Text16"), k.ac);
  // The angle at the top of the right triangle is 90 - β, so 30 for β = 60.
  EXPECT_EQ(f.TextOf("Text17"), k.atTop);
  EXPECT_EQ(f.TextOf("Text18"), k.beta);
  EXPECT_EQ(f.TextOf("Text21"), k.ac);
  EXPECT_EQ(f.TextOf("Text19"), "90");
  EXPECT_EQ(f.TextOf("Text24"), "90");
  EXPECT_EQ(f.HandOvers(), 1);
  EXPECT_FALSE(f.w.Command2->isVisible());
  EXPECT_FALSE(f.w.Command3->isVisible());
}

// The right triangle A B C with A B the height h and B C = h / tan β; D lies d further.
struct Tower {
  double height, bc, ac;
};
// Works out the lengths independently of the windows, in full precision.
Tower Textbook(const Case& k) {
  const double alpha = k.alpha ? std::atof(k.alpha) : 0, beta = std::atof(k.beta), d = std::atof(k.d);
  const double ta = std::tan(textbook::Rad(alpha)), tb = std::tan(textbook::Rad(beta));
  // From d = h / tan α - h / tan β. Written this way it never divides by tan α, so a blank α gives
  // h = 0. For 45, 10 and 60 it is 10 * 1.732 / 0.732 = 23.66.
  const double h = d * ta * tb / (tb - ta);
  return {h, h / tb, h / std::sin(textbook::Rad(beta))};
}

TEST(TowerTwins, SolveTheTableAndAgreeWithTheTextbook) {
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.alpha ? k.alpha : "blank");
    const Tower t = Textbook(k);
    {
      SolverOnFakes<ertfaa> f;
      Solve(f, k);
      EXPECT_EQ(f.TextOf("Text20"), k.height);
      EXPECT_EQ(f.TextOf("Text25"), k.beta);
      // This window has no box for the distance, so code shared by the twins must test the pointer
      // before using it.
      EXPECT_EQ(f.w.Text27, nullptr);
      ExpectShown(f.TextOf("Text16"), t.ac, "A C");
      ExpectShown(f.TextOf("Text20"), t.height, "height");
    }
    {
      SolverOnFakes<saarfy> f;
      Solve(f, k);
      EXPECT_EQ(f.TextOf("Text20"), k.bc);
      // The same box shows the angle at the top here, but β in ertfaa, because each window solves
      // for a different side.
      EXPECT_EQ(f.TextOf("Text25"), k.atTop);
      EXPECT_EQ(f.TextOf("Text27"), k.distance);
      EXPECT_TRUE(f.w.Text27->isVisible());
      ExpectShown(f.TextOf("Text20"), t.bc, "B C");
      // The observer at D stands d beyond C, so the distance from the foot of the tower is B C +
      // d: 13.66 + 10 = 23.66.
      ExpectShown(f.TextOf("Text27"), t.bc + std::atof(k.d), "distance");
    }
  }
}

template <class Window>
void Refusals() {
  // typed lists the boxes a case writes and blanked the one it empties, nullptr for none. The
  // first case has the second angle below the first, 45 against 50, which would make tan β - tan α
  // negative.
  const struct {
    std::vector<std::pair<const char*, QString>> typed;
    const char* blanked;
    QString notice;
  } cases[] = {
      {{{"Text1", "50"}, {"Text3", "45"}}, nullptr, topics::trig::SecondNotAboveFirst()},
      {{}, "Text2", topics::trig::DistanceNotPositive()},
      {{{"Text3", "95"}}, nullptr, topics::trig::ElevationOutOfRange()},
      {{{"Text1", "-1"}}, nullptr, topics::trig::ElevationOutOfRange()},
      {{{"Text2", "1e5"}}, nullptr, topics::OverflowNotice()},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.notice.toStdString());
    SolverOnFakes<Window> f;
    f.ExpectRefused(k.typed, k.blanked, k.notice);
    // A refusal must leave no trace of a solution: result boxes and frame stay hidden while the
    // question's label remains.
    for (const char* hidden : {"Text9", "Text16", "Text20", "Text4"}) EXPECT_FALSE(f.Box(hidden)->isVisible()) << hidden;
    EXPECT_FALSE(f.w.solutionFrame->isVisible());
    EXPECT_TRUE(f.w.Label4->isVisible());
  }
}

TEST(TowerTwins, RefuseBeforeComputing) {
  Refusals<ertfaa>();
  Refusals<saarfy>();
}

TEST(TowerTwins, DifferOnlyWhereTheirTableSays) {
  SolverOnFakes<ertfaa> e;
  SolverOnFakes<saarfy> s;
  // 26 points at load, then scaled with the whole layout where the screen is smaller (the
  // given boxes are 1300 twips wide as designed).
  for (auto* w : std::initializer_list<topics::trig::TowerWindow*>{&e.w, &s.w}) {
    // Recovers the factor by which the layout was fitted to the screen. A box 650 wide means 0.5,
    // so its 26 point font should measure 13.
    const double scale = w->Text1->Width() / 1300;
    for (auto* c : w->AllControls()) {
      if (auto* box = dynamic_cast<forms::TextBox*>(c)) {
        EXPECT_NEAR(box->FontSize(), 26 * scale, 0.5) << c->Name().toStdString();
      }
    }
  }
  EXPECT_EQ(e.w.Label4->Caption(), QString::fromUtf8("اوجد ارتفاع المنزل"));
  EXPECT_EQ(s.w.Label4->Caption(), QString::fromUtf8("اوجد بعد الراصد عن قاعدة المنزل"));
  EXPECT_EQ(e.w.questionFrame->objectName(), "Shape3");
  EXPECT_EQ(e.w.solutionFrame->objectName(), "Shape4");
  EXPECT_EQ(s.w.questionFrame->objectName(), "Shape1");
  EXPECT_EQ(s.w.solutionFrame->objectName(), "Shape2");
  EXPECT_EQ(e.w.ac.side.frame->objectName(), "Shape1");
  EXPECT_EQ(e.w.wanted.side.frame->objectName(), "Shape2");
  // Only ertfaa frames its sides, so this pointer is null in saarfy.
  EXPECT_EQ(s.w.ac.side.frame, nullptr);
  EXPECT_EQ(e.TextOf("Label31"), QString::fromUtf8("أ ب"));
  EXPECT_EQ(s.TextOf("Label31"), QString::fromUtf8("ب ج"));
  EXPECT_EQ(e.TextOf("Label30"), QString::fromUtf8("أ ب"));
  EXPECT_EQ(s.TextOf("Label30"), QString::fromUtf8("ب ج"));
  EXPECT_EQ(e.Label("Label45")->ForeColor(), platform::RGB(255, 0, 0));
  EXPECT_EQ(s.Label("Label29")->ForeColor(), platform::RGB(0, 192, 192));
  EXPECT_EQ(e.Label("Label39")->ForeColor(), platform::RGB(0, 255, 255));
  EXPECT_EQ(s.Label("Label42")->ForeColor(), platform::RGB(255, 0, 0));
  EXPECT_EQ(e.w.Line1->BorderColor(), platform::RGB(255, 255, 0));
  EXPECT_EQ(s.w.Line1->BorderColor(), platform::RGB(255, 255, 255));
  EXPECT_GT(e.w.Line1->BorderWidth(), s.w.Line1->BorderWidth());
  // The comparison further down walks the controls of ertfaa, so a label that only saarfy has
  // would go unnoticed there and is checked here.
  EXPECT_EQ(e.Label("Label46"), nullptr);
  ASSERT_NE(s.Label("Label46"), nullptr);

  // The rest is the same: every control of ertfaa but the frames stands in saarfy, at the
  // same place once each window's fit to the screen is taken out.
  const double scaleE = e.w.Text1->Width() / 1300, scaleS = s.w.Text1->Width() / 1300;
  int same = 0;
  for (auto* c : e.w.AllControls()) {
    const QString name = c->Name();
    // Leaves out the controls that differ by design or are compared above; everything else must
    // have a twin.
    if (name.startsWith("Shape") || name.startsWith("Command") || name == "Label4" || name == "Label30" ||
        name == "Label31") {
      continue;
    }
    // Stays null when no control of saarfy has the name, which the assertion after the search
    // reports before twin is used.
    forms::Control* twin = nullptr;
    for (auto* other : s.w.AllControls()) {
      if (other->Name() == name) twin = other;
    }
    ASSERT_NE(twin, nullptr) << name.toStdString();
    // A line's box depends on its width; its end points do not.
    auto* line = dynamic_cast<forms::Line*>(c);
    auto* twinLine = dynamic_cast<forms::Line*>(twin);
    const double x = line ? line->X1() : c->Left(), y = line ? line->Y1() : c->Top();
    const double tx = twinLine ? twinLine->X1() : twin->Left(), ty = twinLine ? twinLine->Y1() : twin->Top();
    // Dividing by each window's own factor brings both positions back to design units, where they
    // may differ by 40 twips.
    EXPECT_NEAR(tx / scaleS, x / scaleE, 40) << name.toStdString();
    EXPECT_NEAR(ty / scaleS, y / scaleE, 40) << name.toStdString();
    ++same;
  }
  // Guards against a loop that skipped nearly everything and so proved nothing.
  EXPECT_GT(same, 60);

  // Back to the question by Erase and by a double-click; a right press changes nothing.
  s.Solve();
  QTest::mousePress(&s.w, Qt::RightButton, {}, QPoint(5, 1000));
  // Checked between press and release, since the press alone must not bring back the question.
  EXPECT_TRUE(s.w.Text27->isVisible());
  QTest::mouseRelease(&s.w, Qt::RightButton, {}, QPoint(5, 1000));
  QTest::mouseClick(s.w.Command4, Qt::LeftButton);
  EXPECT_FALSE(s.w.Text27->isVisible());
  // Erase has just hidden the solution, so it has to be solved again before the double-click has
  // anything to clear.
  s.Solve();
  QTest::mouseDClick(&s.w, Qt::LeftButton, {}, QPoint(5, 1000));
  EXPECT_FALSE(s.Box("Text20")->isVisible());
  EXPECT_TRUE(s.w.Text3->isVisible());
}

}  // namespace
