// The parallelogram from a side and the angles of its diagonals, driven through its handlers.

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include "tests/topics/trig_fixture.h"
#include "topics/trigonometry/atkmwm.h"
#include "topics/trigonometry/refusals.h"

namespace {

using Fixture = SolverOnFakes<atkmwm>;

// The outputs are text, not numbers, because the boxes are compared character by character:
// "15.70" keeps its last zero while its double is written "31.4". The values are cut, not rounded:
// BM comes to about 19.6296 in the first row and is shown as 19.62.
struct Case {
  const char *ab, *bac, *abd;
  const char *amb, *am, *bm, *ac, *bd, *area;
};

// The design givens' area 435.63 is 2 × 19.62 × 15.70 × sin 45: the area rests on the cut
// half-diagonals.
const Case kCases[] = {
    {"14", "82.5", "52.5", "45", "15.70", "19.62", "31.4", "39.24", "435.63"},
    {"10", "60", "30", "90", "5", "8.660", "10", "17.32", "86.6"},
    {"7.5", "35", "70", "75", "7.296", "4.453", "14.592", "8.906", "62.76"},
};

// Each row is checked twice: the boxes against the table's exact text, then the same boxes against
// values worked out here with full precision. A new fixture per row keeps one solution from
// standing in for the next.
TEST(Atkmwm, SolvesTheTableAndAgreesWithTheTextbook) {
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.ab);
    Fixture f;
    f.Type({{"Text2", k.ab}, {"Text3", k.bac}, {"Text1", k.abd}});
    f.Mark();
    f.Solve();
    // A notice means the givens were refused, so the box checks below would say nothing about the
    // solution.
    ASSERT_TRUE(f.notices.calls.empty());
    EXPECT_EQ(f.TextOf("Text9"), k.amb);
    EXPECT_EQ(f.TextOf("Text16"), k.am);
    EXPECT_EQ(f.TextOf("Text20"), k.bm);
    EXPECT_EQ(f.TextOf("Text18"), k.ac);
    EXPECT_EQ(f.TextOf("Text19"), k.bd);
    EXPECT_EQ(f.TextOf("Text30"), k.area);
    // The solution repeats the half-diagonals and the givens in further boxes. Text26 takes BM and
    // Text27 takes AM, the reverse of the order in Text16 and Text20.
    EXPECT_EQ(f.TextOf("Text26"), k.bm);
    EXPECT_EQ(f.TextOf("Text27"), k.am);
    EXPECT_EQ(f.TextOf("Text5"), k.bac);
    EXPECT_EQ(f.TextOf("Text4"), k.abd);
    EXPECT_EQ(f.TextOf("Text6"), k.ab);
    for (const char* shown : {"Text30", "Text18", "Text24", "Text9"}) EXPECT_TRUE(f.Box(shown)->isVisible()) << shown;
    EXPECT_FALSE(f.w.Command2->isVisible());
    EXPECT_FALSE(f.w.Command3->isVisible());
    EXPECT_EQ(f.HandOvers(), 1);

    // Triangle A M B: the angle at M, then the sine rule; the diagonals bisect each other.
    const double ab = std::atof(k.ab), bac = std::atof(k.bac), abd = std::atof(k.abd);
    // The half-diagonals and the side form a triangle, so the third angle is what the two givens
    // leave of 180: 180 - 82.5 - 52.5 = 45.
    const double amb = 180 - bac - abd;
    // AM lies opposite the angle at B, so it takes the sine of abd, and BM takes that of bac. The
    // first row gives 14 × sin 52.5 / sin 45, about 15.708, where the box has 15.70.
    const double am = ab * std::sin(textbook::Rad(abd)) / std::sin(textbook::Rad(amb));
    const double bm = ab * std::sin(textbook::Rad(bac)) / std::sin(textbook::Rad(amb));
    ExpectShown(f.TextOf("Text16"), am, "AM");
    ExpectShown(f.TextOf("Text20"), bm, "BM");
    ExpectShown(f.TextOf("Text18"), 2 * am, "AC");
    ExpectShown(f.TextOf("Text19"), 2 * bm, "BD");
    // Half the product of the whole diagonals by the sine between them. Uncut lengths give about
    // 436.05 in the first row against the 435.63 shown, so this is a comparison of near values,
    // unlike the exact text checks above.
    ExpectShown(f.TextOf("Text30"), 0.5 * (2 * am) * (2 * bm) * std::sin(textbook::Rad(amb)), "area");
  }
}

// Each case starts from a fresh window's own givens and changes just what it names. The pair 100
// and 80 is the exact limit: together they make 180 and leave no angle between the diagonals. A
// side of 100000 is an ordinary double, yet it gets the same notice as 1e999.
TEST(Atkmwm, RefusesBeforeComputingAndKeepsTheGivens) {
  // The typed boxes are replaced and the blanked one is emptied; a null blanked means that no box
  // is emptied.
  struct Refused {
    std::vector<std::pair<const char*, QString>> typed;
    const char* blanked;
    QString notice;
  } cases[] = {
      {{{"Text3", "100"}, {"Text1", "80"}}, nullptr, topics::trig::AnglesTooLarge()},
      {{}, "Text2", topics::trig::SideNotPositive()},
      {{}, "Text1", topics::trig::AngleNotPositive()},
      {{{"Text3", "-20"}}, nullptr, topics::trig::AngleNotPositive()},
      {{{"Text2", "1e999"}}, nullptr, topics::OverflowNotice()},
      {{{"Text2", "100000"}}, nullptr, topics::OverflowNotice()},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.notice.toStdString());
    Fixture f;
    f.ExpectRefused(k.typed, k.blanked, k.notice);
    // A refusal must leave the question view: results, repeated givens and the drawn line stay
    // hidden while the side's own box remains on show.
    for (const char* hidden : {"Text9", "Text16", "Text30", "Text4"}) EXPECT_FALSE(f.Box(hidden)->isVisible()) << hidden;
    EXPECT_FALSE(f.w.Line3->isVisible());
    EXPECT_TRUE(f.w.Text2->isVisible());
  }
}

// One window goes through all the steps in order, so each block relies on the view that the one
// before it left behind.
TEST(Atkmwm, GuideLinesRatioColoursAndTheWayBack) {
  Fixture f;
  f.Solve();
  // Text24 brings up its own group of guide lines. Line16 and Line23 must wait for Label54 and
  // Label45, which is why they are checked as hidden first.
  f.w.Text24->MouseMove(0, 0, 10, 10);
  for (auto* l : {f.w.Line18, f.w.Line19, f.w.Line20, f.w.Line21, f.w.Line22, f.w.Line32}) EXPECT_TRUE(l->isVisible());
  EXPECT_FALSE(f.w.Line23->isVisible());
  EXPECT_FALSE(f.w.Line16->isVisible());
  f.w.Label54->MouseMove(0, 0, 10, 10);
  EXPECT_TRUE(f.w.Line16->isVisible());
  f.w.Label45->MouseMove(0, 0, 10, 10);
  EXPECT_TRUE(f.w.Line23->isVisible());
  // Moving over the bare window takes away the lines of all three hover targets at once.
  f.w.Form_MouseMove(0, 0, 75, 15000);
  for (auto* l : {f.w.Line16, f.w.Line18, f.w.Line22, f.w.Line23, f.w.Line32}) EXPECT_FALSE(l->isVisible());

  // The two sides of one ratio: a right press on Label29 colours them green and red, a left press
  // turns both white again. Text12 belongs to neither list and must stay white throughout.
  const std::vector<forms::TextLook*> green{f.w.Label27, f.w.Text17, f.w.Text10, f.w.Label32, f.w.Text21, f.w.Text22};
  const std::vector<forms::TextLook*> red{f.w.Label16, f.w.Text11, f.w.Label34, f.w.Text23};
  QTest::mousePress(f.w.Label29, Qt::RightButton);
  for (auto* c : green) EXPECT_EQ(c->ForeColor(), platform::RGB(0, 255, 0));
  for (auto* c : red) EXPECT_EQ(c->ForeColor(), platform::RGB(255, 0, 0));
  EXPECT_EQ(f.w.Text12->ForeColor(), platform::RGB(255, 255, 255));
  QTest::mouseRelease(f.w.Label29, Qt::RightButton);
  QTest::mousePress(f.w.Label29, Qt::LeftButton);
  for (auto* c : green) EXPECT_EQ(c->ForeColor(), platform::RGB(255, 255, 255));
  for (auto* c : red) EXPECT_EQ(c->ForeColor(), platform::RGB(255, 255, 255));
  QTest::mouseRelease(f.w.Label29, Qt::LeftButton);
  // Label19 governs another pair of boxes, one green and one red.
  QTest::mousePress(f.w.Label19, Qt::RightButton);
  EXPECT_EQ(f.w.Text14->ForeColor(), platform::RGB(0, 255, 0));
  EXPECT_EQ(f.w.Text13->ForeColor(), platform::RGB(255, 0, 0));
  QTest::mouseRelease(f.w.Label19, Qt::RightButton);

  // A left press on the window keeps the solution; a right press, Erase and a double-click
  // go back to the question with the givens as they stand.
  f.Type({{"Text2", "9"}});
  QTest::mousePress(&f.w, Qt::LeftButton, {}, QPoint(5, 1000));
  EXPECT_TRUE(f.Box("Text30")->isVisible());
  QTest::mouseRelease(&f.w, Qt::LeftButton, {}, QPoint(5, 1000));
  QTest::mousePress(&f.w, Qt::RightButton, {}, QPoint(5, 1000));
  EXPECT_FALSE(f.Box("Text30")->isVisible());
  EXPECT_TRUE(f.w.Label7->isVisible());
  QTest::mouseRelease(&f.w, Qt::RightButton, {}, QPoint(5, 1000));
  // Solved again because the right press has already hidden the results; without this the Erase
  // check would pass on an empty view.
  f.Solve();
  QTest::mouseClick(f.w.Command4, Qt::LeftButton);
  EXPECT_FALSE(f.Box("Text16")->isVisible());
  f.Solve();
  QTest::mouseDClick(&f.w, Qt::LeftButton, {}, QPoint(5, 1000));
  EXPECT_FALSE(f.Box("Text16")->isVisible());
  // The 9 was typed over the opening side, so finding it here shows that the ways back keep the
  // givens instead of restoring the defaults.
  EXPECT_EQ(f.TextOf("Text2"), "9");
  EXPECT_TRUE(f.w.Shape4->isVisible());
}

// Right-to-left text mirrors brackets when painted, so the caption alone does not tell which shape
// appears. The test therefore compares rendered images: the label further right must look like ")"
// and the one further left like "(".
TEST(Atkmwm, BracketsEncloseTheAngleName) {
  Fixture f;
  f.Solve();
  EXPECT_GT(f.w.Label48->Left(), f.w.Label49->Left());
  EXPECT_EQ(Render(f.w.Label48), RenderedLeftToRight(f.w.Label48, ")"));
  EXPECT_EQ(Render(f.w.Label49), RenderedLeftToRight(f.w.Label49, "("));
  // Guards the two comparisons above: if both brackets rendered alike, they would pass whatever
  // was painted.
  EXPECT_NE(RenderedLeftToRight(f.w.Label48, ")"), RenderedLeftToRight(f.w.Label48, "("));
}

}  // namespace
