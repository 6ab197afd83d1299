// The rock under a lighthouse, driven through its handlers.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "platform/forms/twips.h"
#include "tests/topics/trig_fixture.h"
#include "topics/trigonometry/mfsk.h"
#include "topics/trigonometry/refusals.h"

namespace {

using Fixture = SolverOnFakes<mfsk>;

// Strings typed into the boxes, then the exact strings expected back. The two angles follow from
// the sighted ones: atD is β − α and atA is 90 − β, so 55 and 40 give 15 and 35. The lengths are
// compared as cut text, which is why 2659.36 stands as "2659." with its point.
struct Case {
  const char *h, *beta, *alpha;  // as typed; nullptr: α clicked blank
  const char *atD, *atA, *cd, *rock;
};

// In the fourth row the sine rule gives C D = 15 · sin 25° / sin 30° = 12.678, shown as 12.67. The
// rock 7.267 agrees with that cut length times sin 35°, while the uncut one would give 7.272.
// Moving the point at which a length is cut therefore breaks this row.
const Case kCases[] = {
    {"12", "55", "40", "15", "35", "26.59", "17.09"},
    {"10", "60", "30", "30", "30", "10", "5"},
    {"1200", "55", "40", "15", "35", "2659.", "1709."},
    {"15", "65", "35", "30", "25", "12.67", "7.267"},
    {"12", "55", nullptr, "55", "35", "8.402", "0"},
};

TEST(Mfsk, SolvesTheTableAndAgreesWithTheTextbook) {
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.h);
    Fixture f;
    f.Type({{"Text2", k.h}, {"Text3", k.beta}});
    if (k.alpha) {
      f.Type({{"Text1", k.alpha}});
    } else {
      f.ClickBox("Text1");
    }
    f.Mark();
    f.Solve();
    // A notice would mean refused givens, and then the boxes read below would hold no solution to
    // compare.
    ASSERT_TRUE(f.notices.calls.empty());
    EXPECT_EQ(f.TextOf("Text9"), k.atD);
    EXPECT_EQ(f.TextOf("Text27"), k.atA);
    EXPECT_EQ(f.TextOf("Text16"), k.cd);
    EXPECT_EQ(f.TextOf("Text20"), k.rock);
    EXPECT_EQ(f.TextOf("Text3"), k.beta);
    EXPECT_EQ(f.TextOf("Text24"), "90");
    EXPECT_EQ(f.TextOf("Text23"), "90");
    EXPECT_EQ(f.TextOf("Text21"), k.cd);
    for (const char* shown : {"Text20", "Text16", "Text27", "Text6"}) EXPECT_TRUE(f.Box(shown)->isVisible()) << shown;
    EXPECT_TRUE(f.w.Shape4->isVisible());
    EXPECT_FALSE(f.w.Command2->isVisible());
    EXPECT_FALSE(f.w.Command3->isVisible());
    EXPECT_EQ(f.HandOvers(), 1);

    // Right angle at B: the foot C sighted at α, the top A at β, A C = h.
    const double h = std::atof(k.h), beta = std::atof(k.beta), alpha = k.alpha ? std::atof(k.alpha) : 0;
    // With x the distance D B, rock = x · tan α and rock + h = x · tan β; removing x gives this
    // quotient. For 12, 55 and 40 it is 17.09.
    const double rock = h * std::tan(textbook::Rad(alpha)) / (std::tan(textbook::Rad(beta)) - std::tan(textbook::Rad(alpha)));
    // With α blank the rock is 0, and dividing by tan β instead of tan 0 avoids 0/0. The distance
    // is then 0 as well, so C D is compared with the textbook only for α above 0.
    const double distance = rock / std::tan(textbook::Rad(alpha == 0 ? beta : alpha));
    ExpectShown(f.TextOf("Text20"), rock, "rock C B");
    if (alpha > 0) ExpectShown(f.TextOf("Text16"), std::hypot(rock, distance), "C D");
  }
}

// A case changes just the boxes it names and leaves the others at their opening givens. Equal
// angles are refused as well: tan β − tan α would be 0 and the rock would have no finite height.
TEST(Mfsk, RefusesAndKeepsWhatWasTyped) {
  struct Refused {
    std::vector<std::pair<const char*, QString>> typed;
    const char* blanked;
    QString notice;
  } cases[] = {
      {{{"Text1", "60"}, {"Text3", "50"}}, nullptr, topics::trig::FootNotBelowTop()},
      {{{"Text1", "40"}, {"Text3", "40"}}, nullptr, topics::trig::FootNotBelowTop()},
      {{{"Text3", "90"}}, nullptr, topics::trig::ElevationOutOfRange()},
      {{{"Text1", "-5"}}, nullptr, topics::trig::ElevationOutOfRange()},
      {{}, "Text2", topics::trig::LighthouseNotPositive()},
      {{{"Text2", "1e6"}}, nullptr, topics::OverflowNotice()},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.notice.toStdString());
    Fixture f;
    f.ExpectRefused(k.typed, k.blanked, k.notice);
    EXPECT_EQ(f.board.handOvers, 0);
    for (const char* hidden : {"Text9", "Text16", "Text20", "Text4"}) EXPECT_FALSE(f.Box(hidden)->isVisible()) << hidden;
    EXPECT_FALSE(f.w.Shape4->isVisible());
    EXPECT_FALSE(f.w.Line1->isVisible());
    EXPECT_TRUE(f.w.Label4->isVisible());
  }
}

// A move event straight to a widget, as the pointer over it would send.
void MoveOver(QWidget* w, QPoint at) {
  QMouseEvent e(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  // The event is handled before this call returns and goes to w whatever widget lies at the point,
  // so visibility can be read right after.
  QApplication::sendEvent(w, &e);
}

TEST(Mfsk, GuideLinesShowOverTheirLabelsAndHideOverTheBareWindow) {
  Fixture f;
  f.Solve();
  // The candidates cover all four groups, so a line shown by the wrong label turns up in the
  // comparison.
  const std::vector<forms::Line*> all{f.w.Line16, f.w.Line17, f.w.Line18, f.w.Line19, f.w.Line20,
                                      f.w.Line21, f.w.Line22, f.w.Line23, f.w.Line24, f.w.Line25,
                                      f.w.Line26, f.w.Line27, f.w.Line28, f.w.Line29};
  auto shown = [&] {
    std::vector<forms::Line*> out;
    for (auto* l : all) {
      if (l->isVisible()) out.push_back(l);
    }
    return out;
  };
  using Lines = std::vector<forms::Line*>;
  // The first three groups share Line18 to Line22 and differ in one line each, so a mix-up between
  // their labels shows in that line alone.
  const struct {
    forms::Label* label;
    Lines lines;
  } groups[] = {
      {f.w.Label12, {f.w.Line17, f.w.Line18, f.w.Line19, f.w.Line20, f.w.Line21, f.w.Line22}},
      {f.w.Label45, {f.w.Line18, f.w.Line19, f.w.Line20, f.w.Line21, f.w.Line22, f.w.Line23}},
      {f.w.Label54, {f.w.Line16, f.w.Line18, f.w.Line19, f.w.Line20, f.w.Line21, f.w.Line22}},
      {f.w.Label25, {f.w.Line24, f.w.Line25, f.w.Line26, f.w.Line27, f.w.Line28, f.w.Line29}},
  };
  // A point on the line of sight D C, in the window's pixels: lines let the pointer through.
  const QPoint onLine(forms::TwipsToPixels((f.w.Line3->X1() + f.w.Line3->X2()) / 2),
                      forms::TwipsToPixels((f.w.Line3->Y1() + f.w.Line3->Y2()) / 2));
  // No child at this point means the window itself gets the pointer there, so the moves sent to
  // the window below match real ones.
  EXPECT_EQ(f.w.childAt(onLine), nullptr);
  for (const auto& g : groups) {
    SCOPED_TRACE(g.label->objectName().toStdString());
    // From the second round on, this also proves that the move ending the previous round hid its
    // group.
    ASSERT_TRUE(shown().empty());
    MoveOver(g.label, {5, 5});
    Lines want = g.lines;
    std::sort(want.begin(), want.end());
    Lines got = shown();
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, want);
    MoveOver(&f.w, onLine);
  }
  MoveOver(f.w.Label25, {5, 5});
  MoveOver(&f.w, {5, 1000});
  EXPECT_TRUE(shown().empty());
}

TEST(Mfsk, EraseDoubleClickAndTheBracketsOfTheAngleName) {
  Fixture f;
  f.Solve();
  EXPECT_GT(f.w.Label40->Left(), f.w.Label41->Left());
  // Brackets are mirrored in right-to-left text, so a reversed one has the right character but the
  // wrong picture; the rendering is compared instead.
  EXPECT_EQ(Render(f.w.Label40), RenderedLeftToRight(f.w.Label40, ")"));
  EXPECT_EQ(Render(f.w.Label41), RenderedLeftToRight(f.w.Label41, "("));
  // A right press is no way back here.
  QTest::mousePress(&f.w, Qt::RightButton, {}, QPoint(5, 1000));
  EXPECT_TRUE(f.Box("Text20")->isVisible());
  QTest::mouseRelease(&f.w, Qt::RightButton, {}, QPoint(5, 1000));
  QTest::mouseClick(f.w.Command4, Qt::LeftButton);
  EXPECT_FALSE(f.Box("Text20")->isVisible());
  EXPECT_TRUE(f.w.Shape3->isVisible());
  // Solved again to give the double click something to erase; the typed height must survive it.
  f.Solve();
  QTest::mouseDClick(&f.w, Qt::LeftButton, {}, QPoint(5, 1000));
  EXPECT_FALSE(f.Box("Text20")->isVisible());
  EXPECT_EQ(f.TextOf("Text2"), "12");
}

}  // namespace
