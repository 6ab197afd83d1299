// The pencil, the line, rectangle, ellipse and triangle tools, the read-out and guides, and
// what every press and release does whatever the tool.

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <map>

#include "ds_mouse_fixture.h"
#include "platform/cursors.h"
#include "platform/services/layouts.h"

namespace {

using ds_mouse_test::kBlack;
using ds_mouse_test::kWhite;
using ds_mouse_test::MouseTools;

// Red, green and blue are equal, so the value reads the same in the board's colour order, where
// red is the low byte, and in Qt's.
constexpr platform::Colour kGrey = 0x808080;

// Tests arm a tool by setting its flag in the shared BoardState, send mouse events through the
// fixture, then read the board's pixels, the preview controls and the flags the release leaves
// behind. A shape's preview consists of controls and leaves no ink until the release, whereas the
// pencil inks as the pointer moves with the button held.
class Shapes : public MouseTools {};

TEST_F(Shapes, PencilDrawsOneStrokeFromThePressPointFiveWide) {
  Move({150, 150}, 0);  // no button: nothing drawn
  EXPECT_EQ(InkCount(), 0);
  Press({20, 20});
  Move({60, 20});
  Move({60, 60});
  Release({60, 60});
  // These columns keep clear of both ends and of the second leg, which covers x 58 to 62, so only
  // the first leg is measured: rows 18 to 22 black, 17 and 23 white.
  for (int x : {25, 40, 55}) {
    for (int dy = -2; dy <= 2; ++dy) EXPECT_EQ(At(x, 20 + dy), kBlack) << x << " " << dy;
    EXPECT_EQ(At(x, 17), kWhite);
    EXPECT_EQ(At(x, 23), kWhite);
  }
  EXPECT_EQ(At(60, 40), kBlack);
  // (40, 40) is halfway along the straight way from the press to the release point, so ink here
  // would mean the two had been joined directly.
  EXPECT_EQ(At(40, 40), kWhite);  // one stroke, no shortcut
  EXPECT_EQ(b().CurrentX(), 60);
  EXPECT_EQ(b().CurrentY(), 60);
}

// A release does not use up the line tool: its flag stays set and segment can follow segment. Each
// press starts afresh at its own point; the end of the last segment serves only the band.
TEST_F(Shapes, LineToolGivesSeparateSegmentsAndTheBandFollowsFromTheLastEnd) {
  s().LineTool = kTrue16;
  Press({20, 20});
  Move({60, 20});
  EXPECT_EQ(InkCount(), 0);  // the pencil never draws with the line tool
  EXPECT_TRUE(b().Line1->Visible());
  Move({100, 20});
  Release({100, 20});

  // Between the segments the band runs from the end of the last one to the pointer.
  Move({150, 150}, 0);
  EXPECT_TRUE(b().Line1->Visible());
  EXPECT_EQ(b().Line1->X1(), 100);
  EXPECT_EQ(b().Line1->Y1(), 20);
  EXPECT_EQ(b().Line1->X2(), 150);
  EXPECT_EQ(b().Line1->Y2(), 150);

  Press({20, 100});
  Move({100, 100});
  Release({100, 100});
  EXPECT_EQ(At(60, 20), kBlack);
  EXPECT_EQ(At(60, 100), kBlack);
  // (60, 60) is halfway from (100, 20) to (20, 100), where a joining line would pass. (125, 85) is
  // halfway along the band to (150, 150), which must leave no ink.
  EXPECT_EQ(At(60, 60), kWhite);  // nothing joins the end of the first to the second
  EXPECT_EQ(At(125, 85), kWhite);
  EXPECT_NE(s().LineTool, 0);
  EXPECT_TRUE(b().Line1->Visible());
}

// The distance runs straight from the press point to the pointer. 100 pixels give 100 / 60 =
// 1.666..., cut and not rounded to "1.66"; 60 pixels give 1, shown without decimals. The last case
// has sides of 60 and 80 and so a distance of 100, which needs both axes to count.
TEST_F(Shapes, LengthReadoutIsTheDistanceOverSixtyCutToFourCharacters) {
  s().LineTool = kTrue16;
  Press({20, 20});
  const struct {
    QPointF to;
    const char* caption;
  } cases[] = {{{120, 20}, "1.66"}, {{80, 20}, "1"}, {{20, 80}, "1"}, {{80, 100}, "1.66"}};
  for (const auto& c : cases) {
    Move(c.to);
    EXPECT_TRUE(b().Label1->Visible());
    EXPECT_EQ(b().Label1->Caption(), QString::fromLatin1(c.caption));
    // The guides cross the whole board through the pointer.
    EXPECT_TRUE(b().Line2->Visible());
    EXPECT_TRUE(b().Line3->Visible());
    EXPECT_EQ(b().Line2->Y1(), c.to.y());
    EXPECT_EQ(b().Line2->Y2(), c.to.y());
    EXPECT_LT(b().Line2->X1(), 0);
    EXPECT_GT(b().Line2->X2(), 200);
    EXPECT_EQ(b().Line3->X1(), c.to.x());
    EXPECT_LT(b().Line3->Y1(), 0);
    EXPECT_GT(b().Line3->Y2(), 200);
  }
  Release({80, 100});
  EXPECT_FALSE(b().Label1->Visible());
  EXPECT_FALSE(b().Line2->Visible());
  EXPECT_FALSE(b().Line3->Visible());
}

// The rectangle's rubber box belongs to the rectangle tool alone: the other shape tools
// show only the guides, during a drag and between the line tool's segments.
TEST_F(Shapes, OtherShapeToolsShowTheGuidesWithoutTheRectangleBox) {
  const struct {
    const char* name;
    void (*arm)(BoardState&);
  } tools[] = {{"line", [](BoardState& st) { st.LineTool = kTrue16; }},
               {"ellipse", [](BoardState& st) { st.CircleTool = true; }},
               {"triangle", [](BoardState& st) { st.TriangleTool = true; }}};
  for (const auto& t : tools) {
    t.arm(s());
    Press({20, 20});
    Move({120, 80});
    EXPECT_TRUE(b().Line2->Visible()) << t.name;
    EXPECT_FALSE(b().Shape6->Visible()) << t.name;
    Release({120, 80});
    Move({150, 150}, 0);
    EXPECT_FALSE(b().Shape6->Visible()) << t.name;
    // The ellipse and the triangle end themselves at the release, but the line tool stays armed
    // and would take part in the next pass.
    s().LineTool = kFalse16;
  }
}

// The keys held at the release decide about the midpoint; the press goes out without keys, since
// Shift there would fill. 4 is Alt and 5 is Shift with Alt, so the second case shows that Alt has
// to be alone. Each line has its middle at (20 + 120) / 2 = 70.
TEST_F(Shapes, AltAloneAtTheReleaseSetsAGreyMidpoint) {
  const struct {
    int shift;
    platform::Colour middle;
  } cases[] = {{4, kGrey}, {5, kBlack}, {0, kBlack}};
  int y = 30;
  for (const auto& c : cases) {
    s().LineTool = kTrue16;
    Drag({20, double(y)}, {120, double(y)}, 1, c.shift);
    EXPECT_EQ(At(70, y), c.middle) << c.shift;
    // A dot 5 wide covers x 68 to 72, so its last pixel is grey too; a narrower dot would leave it
    // black.
    EXPECT_EQ(At(72, y), c.shift == 4 ? kGrey : kBlack);  // the dot is the pen's width
    EXPECT_EQ(At(40, y), kBlack);
    y += 50;
  }
}

// The box starts at the smaller coordinate of each pair and its size is the distance between them:
// (100, 100) to (60, 40) gives left 60, top 40, width 40, height 60. End minus start would be
// negative here.
TEST_F(Shapes, RectangleDraggedUpAndLeftShowsAndDrawsTheBoxBetweenThePoints) {
  s().RectangleTool = true;
  // With the pencil off beforehand, the last check shows that the release itself turns it back on.
  s().PencilMode = false;
  Press({100, 100});
  Move({60, 40});
  EXPECT_TRUE(b().Shape6->Visible());
  EXPECT_EQ(b().Shape6->geometry(), QRect(60, 40, 40, 60));
  EXPECT_FALSE(b().Line1->Visible());
  EXPECT_TRUE(b().Line2->Visible());
  EXPECT_EQ(InkCount(), 0);
  Release({60, 40});

  EXPECT_FALSE(b().Shape6->Visible());
  for (QPoint p : {QPoint(60, 70), QPoint(100, 70), QPoint(80, 40), QPoint(80, 100)}) EXPECT_EQ(At(p.x(), p.y()), kBlack);
  EXPECT_EQ(At(80, 70), kWhite);  // the default fill style leaves it empty
  EXPECT_EQ(At(80, 35), kWhite);
  EXPECT_FALSE(s().RectangleTool);
  EXPECT_TRUE(s().PencilMode);
}

// Unlike the rectangle, the ellipse keeps the press point as its top left corner and takes only
// distances from the drag: |60 - 100| = 40 wide and |40 - 100| = 60 high, though the pointer went
// up and left.
TEST_F(Shapes, EllipseGrowsRightAndDownFromThePressPoint) {
  s().CircleTool = true;
  Press({100, 100});
  EXPECT_TRUE(b().Shape7->Visible());
  Move({60, 40});
  EXPECT_EQ(b().Shape7->geometry(), QRect(100, 100, 40, 60));
  EXPECT_FALSE(b().Line1->Visible());
  Release({60, 40});

  EXPECT_FALSE(b().Shape7->Visible());
  // Inscribed in the box from (100, 100) to (140, 160).
  for (QPoint p : {QPoint(120, 100), QPoint(120, 160), QPoint(100, 130), QPoint(140, 130)})
    EXPECT_EQ(At(p.x(), p.y()), kBlack) << p.x() << "," << p.y();
  EXPECT_EQ(At(120, 130), kWhite);
  EXPECT_EQ(At(120, 95), kWhite);
  EXPECT_EQ(At(145, 130), kWhite);
  EXPECT_EQ(At(80, 70), kWhite);  // nothing in the box dragged over
  EXPECT_FALSE(s().CircleTool);
  EXPECT_TRUE(s().PencilMode);
}

// A click gives a box of 0 by 0, for which nothing is drawn, yet the release still ends the tool.
// The later box of 40 by 0 does draw, so a single zero side must not count as empty.
TEST_F(Shapes, EllipseClickWithoutDragDrawsNothingAndEndsTheTool) {
  s().CircleTool = true;
  Press({100, 100});
  Release({100, 100});
  EXPECT_EQ(InkCount(), 0);
  EXPECT_FALSE(s().CircleTool);
  EXPECT_FALSE(b().Shape7->Visible());

  // A flat box (no height) still draws its one line.
  s().CircleTool = true;
  Drag({50, 50}, {90, 50});
  EXPECT_EQ(At(70, 50), kBlack);
}

// The side from a to b is turned about a by 60 degrees, which makes the triangle equilateral. If
// both differences have the same sign, the turn is (x cos - y sin, x sin + y cos), otherwise the
// opposite one. For (10, 10) that is 5 - 8.66 = -3.66 and 8.66 + 5 = 13.66.
TEST_F(Shapes, TriangleThirdVertexTurnsSixtyDegreesByQuadrant) {
  const struct {
    // Press point, pointer position and expected third vertex.
    QPointF a, b, c;
  } cases[] = {
      {{0, 0}, {10, 10}, {-3.66, 13.66}},   {{0, 0}, {-10, 10}, {3.66, 13.66}},
      {{100, 100}, {90, 90}, {103.66, 86.34}}, {{100, 100}, {110, 90}, {96.34, 86.34}},
  };
  for (const auto& c : cases) {
    s().TriangleTool = true;
    Press(c.a);
    EXPECT_TRUE(b().Line1->Visible());
    Move(c.b);
    EXPECT_TRUE(b().Line4->Visible());
    EXPECT_TRUE(b().Line5->Visible());
    EXPECT_TRUE(b().Line6->Visible());
    EXPECT_EQ(b().Line4->X1(), c.a.x());
    EXPECT_EQ(b().Line4->Y2(), c.b.y());
    EXPECT_EQ(b().Line5->X1(), c.b.x());
    // The expected vertices are rounded to two decimals, hence the tolerance; where two sides
    // meet, the coordinates must match exactly.
    EXPECT_NEAR(b().Line5->X2(), c.c.x(), 0.01);
    EXPECT_NEAR(b().Line5->Y2(), c.c.y(), 0.01);
    EXPECT_EQ(b().Line6->X1(), b().Line5->X2());
    EXPECT_EQ(b().Line6->Y1(), b().Line5->Y2());
    EXPECT_EQ(b().Line6->X2(), c.a.x());
    EXPECT_EQ(b().Line6->Y2(), c.a.y());
    Release(c.b);
    EXPECT_FALSE(s().TriangleTool);
    EXPECT_FALSE(b().Line4->Visible());
  }
}

// A zero difference in x or y belongs to no quadrant, so only the pointer's end of the sides
// moves, and the third vertex stays where the last slanted move put it.
TEST_F(Shapes, TriangleLevelAboveOrOnThePressPointKeepsTheThirdVertex) {
  s().TriangleTool = true;
  Press({100, 100});
  Move({110, 110});
  const double cx = b().Line5->X2(), cy = b().Line5->Y2();
  for (QPointF level : {QPointF(130, 100), QPointF(100, 60), QPointF(100, 140), QPointF(70, 100)}) {
    Move(level);
    EXPECT_EQ(b().Line4->X2(), level.x());
    EXPECT_EQ(b().Line4->Y2(), level.y());
    EXPECT_EQ(b().Line5->X1(), level.x());
    EXPECT_EQ(b().Line5->X2(), cx);
    EXPECT_EQ(b().Line5->Y2(), cy);
    EXPECT_TRUE(std::isfinite(b().Line5->X2()));
  }
  // On the press point there is no side at all: the whole preview stays.
  Move({100, 100});
  // 70 comes from the last level move, to (70, 100); the pointer's return to x 100 changed
  // nothing.
  EXPECT_EQ(b().Line4->X2(), 70);
  EXPECT_EQ(b().Line5->X2(), cx);
  // A move without the button hides the sides.
  Move({120, 120}, 0);
  EXPECT_FALSE(b().Line4->Visible());
  EXPECT_FALSE(b().Line6->Visible());
}

TEST_F(Shapes, TriangleReleaseDrawsTheSidesAndWithAltTheirGreyMiddles) {
  s().TriangleTool = true;
  Press({60, 120});
  Move({140, 120});
  // The differences are now 80 and 1, neither of them zero, so the third vertex is computed. It
  // lies near (99, 190), still on the board.
  Move({140, 121});  // a last move just off the level keeps the sides computed
  // The ends are copied before the release, so the pixels are checked against the triangle that
  // was last previewed.
  const QLineF sides[] = {{b().Line4->X1(), b().Line4->Y1(), b().Line4->X2(), b().Line4->Y2()},
                          {b().Line5->X1(), b().Line5->Y1(), b().Line5->X2(), b().Line5->Y2()},
                          {b().Line6->X1(), b().Line6->Y1(), b().Line6->X2(), b().Line6->Y2()}};
  Release({140, 121}, 1, 4);
  for (const QLineF& side : sides) {
    // On a side of about 80 pixels the quarter point is 20 pixels from the middle, well clear of
    // the grey dot.
    const QPointF quarter = side.pointAt(0.25), middle = side.center();
    EXPECT_EQ(At(qRound(quarter.x()), qRound(quarter.y())), kBlack);
    EXPECT_EQ(At(qRound(middle.x()), qRound(middle.y())), kGrey);
  }
  EXPECT_FALSE(s().TriangleTool);
  EXPECT_TRUE(s().PencilMode);
  EXPECT_FALSE(b().Line1->Visible());
}

TEST_F(Shapes, RightClickShowsTheToolbarOnlyWithoutKeysAndOnlyWhenHidden) {
  b().Picture3->hide();
  Press({30, 40}, 2, 1);
  Release({30, 40}, 2, 1);
  EXPECT_FALSE(b().Picture3->Visible());
  Press({30, 40}, 2);
  Release({30, 40}, 2);
  EXPECT_TRUE(b().Picture3->Visible());
  EXPECT_EQ(b().Picture3->pos(), QPoint(30, 40));
  Press({80, 90}, 2);
  Release({80, 90}, 2);
  EXPECT_EQ(b().Picture3->pos(), QPoint(30, 40));
}

TEST_F(Shapes, EveryDrawingPressKeepsTheBoardAsItWasWithoutCopyingIt) {
  b().Line(10, 10, 50, 50, 0x0000FF, forms::LineKind::BoxFill);
  // copy() makes pixels of its own, while the cache key identifies the shared ones. Equal keys
  // after the press prove that no pixel was copied; equality with this image after the stroke
  // proves that the stroke did not write through to the kept picture.
  const QImage before = b().image().copy();
  const qint64 key = b().image().cacheKey();
  Press({100, 100});
  EXPECT_EQ(clip.calls, QStringList({"Clear", "SetPicture"}));
  // The copy shares the board's pixels until the next stroke.
  EXPECT_EQ(b().Picture4->picture().image().cacheKey(), key);
  EXPECT_EQ(clip.picture.image().cacheKey(), key);
  Move({150, 150});
  Release({150, 150});
  EXPECT_EQ(b().Picture4->picture().image(), before);
  EXPECT_NE(b().image(), before);

  // Stamping and region capture take no copy.
  clip.calls.clear();
  s().StampMode = kTrue16;
  Press({20, 150});
  Release({20, 150});
  EXPECT_TRUE(clip.calls.isEmpty());
  s().StampMode = kFalse16;
  s().RegionMode = kTrue16;
  Press({20, 150});
  EXPECT_TRUE(clip.calls.isEmpty());  // the release then puts the captured region there
  Release({20, 150});
}

// The release moves on only from US English, so the second click, made in Arabic, merely asks for
// the layout. Its right button shows that the rule is not tied to the left one.
TEST_F(Shapes, ReleaseLeavesUsEnglishForTheNextLayoutOnce) {
  ASSERT_EQ(layouts.Current(), services::kLayoutUsEnglish);
  // The test's own query goes to the same fake, so the record is emptied before each click.
  layouts.calls.clear();
  Press({20, 20});
  Release({20, 20});
  EXPECT_EQ(layouts.calls, QStringList({"Current", "Next"}));
  EXPECT_EQ(layouts.Current(), services::kLayoutArabic);
  layouts.calls.clear();
  Press({20, 20}, 2);
  Release({20, 20}, 2);
  EXPECT_EQ(layouts.calls, QStringList({"Current"}));
}

// The board takes the palette's font only when the text label carries the symbol font. The first
// click, with another font there, must leave the board's font name alone.
TEST_F(Shapes, ReleaseGivesTheBoardThePalettesFontAfterTheSymbolFont) {
  board::Palette().Combo1->setText(QStringLiteral("Tahoma"));
  const QString before = b().FontName();
  Press({20, 20});
  Release({20, 20});
  EXPECT_EQ(b().FontName(), before);

  b().lbltxt->setFontName(QStringLiteral("dorvan varlek math"));
  Press({20, 20});
  Release({20, 20});
  EXPECT_EQ(b().FontName(), QStringLiteral("Tahoma"));
  EXPECT_EQ(b().lbltxt->FontName(), QStringLiteral("dorvan varlek math"));
}

// Where two rules apply, the later one wins: the pipette is set while FillPress still holds, and
// the selection's cross while the label is still showing.
TEST_F(Shapes, PointerFollowsTheLastRuleThatApplies) {
  // MousePointer tells only that the pointer is a custom one, so the picture itself is compared
  // with the file's.
  auto looksLike = [this](const char* file) {
    const QCursor want = platform::LoadCursorFile(board::CursorsFile(QString::fromLatin1(file)));
    return b().MousePointer() == forms::kPointerCustom &&
           b().cursor().pixmap().toImage() == want.pixmap().toImage();
  };
  Move({50, 50}, 0);
  EXPECT_TRUE(looksLike("pencil.cur"));
  b().FillPress = kTrue16;
  Move({50, 50}, 0);
  EXPECT_TRUE(looksLike("fill.cur"));
  s().PickFillColor = true;
  Move({50, 50}, 0);
  EXPECT_TRUE(looksLike("pick.cur"));
  s().PickFillColor = false;
  b().FillPress = kFalse16;
  b().Shape1->show();
  Move({50, 50}, 0);
  EXPECT_TRUE(looksLike("eraser.cur"));
  b().Shape1->hide();
  b().lbltxt->show();
  Move({50, 50}, 0);
  EXPECT_TRUE(looksLike("handgrab.cur"));
  s().SelectMode = 1;
  Move({50, 50}, 0);
  EXPECT_EQ(b().MousePointer(), forms::kPointerCross);
  // A right release gives back the custom pointer last loaded.
  Release({50, 50}, 2);
  EXPECT_TRUE(looksLike("handgrab.cur"));
}

// A stroke must not wait on the disk: once read, the pointers come from memory, so with
// their files gone the moves still show each rule's pointer, and a pencil stroke draws.
TEST_F(Shapes, PointersOnceReadNeedNoFileOnLaterMoves) {
  QTemporaryDir program;
  ASSERT_TRUE(QDir(program.path()).mkdir("Cursors"));
  const QStringList files = {"pencil.cur", "fill.cur", "pick.cur", "eraser.cur", "handgrab.cur"};
  std::map<QString, QImage> want;
  for (const QString& f : files) {
    ASSERT_TRUE(QFile::copy(QDir(SourceDir()).filePath("Cursors/" + f), program.filePath("Cursors/" + f)));
    // The wanted pictures come from the source tree and so do not depend on the folder deleted
    // below.
    want[f] = platform::LoadCursorFile(QDir(SourceDir()).filePath("Cursors/" + f)).pixmap().toImage();
  }
  paths.programFolder = program.path();
  auto shows = [this, &want](const QString& file) {
    return b().MousePointer() == forms::kPointerCustom && b().cursor().pixmap().toImage() == want[file];
  };
  // Each rule is switched off before the next is tried, and the label at the end, so the second
  // run starts from the same state as the first.
  auto everyRule = [&] {
    Move({50, 50}, 0);
    EXPECT_TRUE(shows("pencil.cur"));
    b().FillPress = kTrue16;
    Move({50, 50}, 0);
    EXPECT_TRUE(shows("fill.cur"));
    b().FillPress = kFalse16;
    s().PickPenColor = true;
    Move({50, 50}, 0);
    EXPECT_TRUE(shows("pick.cur"));
    s().PickPenColor = false;
    b().Shape1->show();
    Move({50, 50}, 0);
    EXPECT_TRUE(shows("eraser.cur"));
    b().Shape1->hide();
    b().lbltxt->show();
    Move({50, 50}, 0);
    EXPECT_TRUE(shows("handgrab.cur"));
    b().lbltxt->hide();
  };
  everyRule();
  ASSERT_TRUE(QDir(program.filePath("Cursors")).removeRecursively());
  everyRule();
  Press({20, 100});
  Move({80, 100});
  EXPECT_TRUE(shows("pencil.cur"));
  Release({80, 100});
  EXPECT_EQ(At(50, 100), kBlack);
}

TEST_F(Shapes, EveryMoveWorksInPixelsAndMarksTheCorner) {
  b().setScaleMode(forms::kScaleTwips);
  // Both axes get the same range, 150 to 160. One pixel past it, at 161, MarkerHot drops again,
  // but the red background once given to Label1 stays.
  b().MarkerBox = {150, 160, 150, 160};
  Move({100, 100}, 0);
  EXPECT_EQ(b().ScaleMode(), forms::kScalePixels);
  EXPECT_EQ(b().MarkerHot, kFalse16);
  Move({160, 150}, 0);  // the bounds count as inside
  EXPECT_EQ(b().MarkerHot, kTrue16);
  EXPECT_EQ(b().Label1->BackColor(), platform::RGB(255, 0, 0));
  Move({161, 150}, 0);
  EXPECT_EQ(b().MarkerHot, kFalse16);
  EXPECT_EQ(b().Label1->BackColor(), platform::RGB(255, 0, 0));
}

}  // namespace

namespace {

TEST_F(Shapes, TriangleClickWithoutMoveDrawsTheSidesWhereTheyLie) {
  // Before any preview the sides lie at the board's corner: the click draws them there and
  // the segment from their end to the click point.
  s().TriangleTool = true;
  Press({100, 100});
  Release({100, 100});
  // (50, 50) lies on the segment from the corner to (100, 100), and (100, 50) lies off it.
  EXPECT_EQ(At(0, 0), kBlack);
  EXPECT_EQ(At(50, 50), kBlack);
  EXPECT_EQ(At(100, 50), kWhite);
  EXPECT_FALSE(s().TriangleTool);
}

// A release in region or selection mode must not use up an armed shape tool. With both modes off,
// the drag draws the rectangle and clears the flag; (30, 20) is the middle of its top edge.
TEST_F(Shapes, ShapeToolsWaitThroughRegionAndSelectionReleases) {
  s().RectangleTool = true;
  s().RegionMode = kTrue16;
  Press({20, 20});
  Release({40, 40});
  EXPECT_TRUE(s().RectangleTool);
  s().RegionMode = kFalse16;
  s().SelectMode = 1;
  Press({20, 20});
  Release({40, 40});
  EXPECT_TRUE(s().RectangleTool);
  s().SelectMode = 0;
  Drag({20, 20}, {40, 40});
  EXPECT_FALSE(s().RectangleTool);
  EXPECT_EQ(At(30, 20), kBlack);
}

TEST_F(Shapes, RightDragFromTheMarkerResizesThePreviewNeverBelowNothing) {
  b().Picture1->Move(50, 50, 40, 40);
  b().MarkerBox = {85, 90, 85, 90};
  // The hover comes before the press, because a move is what marks the pointer as inside
  // MarkerBox.
  Move({88, 88}, 0);
  Press({88, 88}, 2);
  EXPECT_EQ(b().PreviewResizing, kTrue16);
  Move({150, 130}, 2);
  // The right and bottom edges stay 10 pixels short of the pointer: 150 - 50 - 10 = 90 wide and
  // 130 - 50 - 10 = 70 high. The same sum for the next move is negative, and the size stops at
  // zero.
  EXPECT_EQ(b().Picture1->geometry(), QRect(50, 50, 90, 70));
  Move({40, 30}, 2);  // left of and above the corner
  EXPECT_EQ(b().Picture1->geometry(), QRect(50, 50, 0, 0));
  Release({40, 30}, 2);
  EXPECT_EQ(b().PreviewResizing, kFalse16);
  // The right button is still reported as held, so this shows that the release ended the resizing.
  Move({150, 130}, 2);
  EXPECT_EQ(b().Picture1->geometry(), QRect(50, 50, 0, 0));
}

}  // namespace
