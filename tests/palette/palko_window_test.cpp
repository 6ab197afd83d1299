// The palette as the board loads it: placement, opacity, layout switch, dragging, buttons.

#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "palko_test_fixture.h"

namespace tool = palette::tool;

namespace {

using palko_test::PaletteTest;
using ds_test::MoveOver;

TEST_F(PaletteTest, LoadsInsideTheBoardsStartUpTopMostAndNearlyInvisible) {
  // Start loads the board and, with it, the palette. The calls recorded in placement are read by
  // index below, so an empty list has to end the test here.
  palko& p = Start();
  ASSERT_FALSE(placement.calls.isEmpty());
  // The palette's own load comes first (its opacity), then the board places it.
  EXPECT_EQ(placement.calls[0].what, "SetOpacity");
  EXPECT_EQ(placement.calls[0].alpha, 10);
  EXPECT_EQ(placement.calls[1].what, "ShowTopMost");
  EXPECT_EQ(placement.calls[1].window, &p);
  EXPECT_EQ(placement.calls[1].rect, QRectF(20, 500, 675, 95));
  EXPECT_EQ(Opacity(&p), 10);
  EXPECT_TRUE(p.ColorTarget);
  EXPECT_EQ(p.Dragging, 0);
  EXPECT_TRUE(p.TopMost());
  EXPECT_TRUE(p.ShowWithoutActivation());
  EXPECT_EQ(p.BorderStyle(), forms::kBorderNone);
  // Colours hold red in the low byte, so 0xFF0000 is pure blue. The board's fill colour and the
  // palette's swatch have to agree on it from the start.
  EXPECT_EQ(board::State().FloodFillColor, 0xFF0000u);
  EXPECT_EQ(p.lblFillColor->BackColor(), 0xFF0000u);
  EXPECT_EQ(p.Label2->BackColor(), 0xFFFFFFu);
  // Every control is there under its name.
  EXPECT_EQ(p.Label4.Count(), 29);
  // The indexes have gaps: 0 to 31 would be 32 labels, and without 9, 29 and 30 the count is the
  // 29 expected above.
  for (int missing : {9, 29, 30}) EXPECT_FALSE(p.Label4.Exists(missing));
  EXPECT_EQ(p.lblColor.Count(), 28);
  EXPECT_EQ(p.Label20.Count(), 36);
  EXPECT_EQ(p.Label13.Count(), 10);
  EXPECT_EQ(p.Lfont.Count(), 12);
  EXPECT_NE(p.findChild<QWidget*>("Label4(31)"), nullptr);
  EXPECT_NE(p.findChild<QWidget*>("lblColor(27)"), nullptr);
  EXPECT_FALSE(p.Combo1->isVisibleTo(&p));
  EXPECT_FALSE(p.Combo2->isVisibleTo(&p));
  EXPECT_EQ(p.Combo2->Text(), "نصوص رياضيات");
}

TEST_F(PaletteTest, SwitchesToThePreviousLayoutUnlessUsEnglish) {
  struct Case {
    int current;
    QStringList calls;
  };
  const Case cases[] = {{services::kLayoutUsEnglish, {"Current"}}, {services::kLayoutArabic, {"Current", "Previous"}}};
  for (const Case& c : cases) {
    // The layout is switched during loading, so each case needs a fresh load. The recorded calls
    // are cleared after the unload and the current layout is set before Start, which leaves just
    // this load's calls to compare.
    ds_test::UnloadEverything();
    layouts.calls.clear();
    layouts.index = layouts.list.indexOf(c.current);
    Start();
    EXPECT_EQ(layouts.calls, c.calls) << c.current;
  }
}

TEST_F(PaletteTest, OpacityRisesOverThePaletteAndFallsOverTheBoard) {
  palko& p = Start();
  ds& b = board::Board();
  struct Case {
    QWidget* over;
    int alpha;
  };
  // The order of the rows matters, because a control that does not touch the opacity shows
  // whatever the row before left. Label20[3] is therefore tried twice: after Picture2 it stays at
  // 120, after the board it stays at 10. The last three rows likewise find the 10 set by the
  // board.
  const Case cases[] = {{&p, 120},         {&b, 10},          {p.Command1, 120}, {&b, 10},  {p.Command15, 120},
                        {&b, 10},          {p.Command27, 120}, {&b, 10},          {p.Picture1, 120}, {&b, 10},
                        {p.Picture2, 120}, {p.Label20[3], 120}, {&b, 10},          {p.Label20[3], 10}, {p.Label13[0], 10},
                        {p.Command18, 10}, {p.Image3, 10}};
  for (const Case& c : cases) {
    MoveOver(c.over);
    EXPECT_EQ(Opacity(&p), c.alpha) << c.over->objectName().toStdString();
  }
  // The background shows the grabbing hand, the larger controls the pencil.
  EXPECT_EQ(p.MousePointer(), forms::kPointerCustom);
}

TEST_F(PaletteTest, DragsByTheBackgroundWithAnyButton) {
  palko& p = Start();
  p.move(20, 500);
  for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
    const QPoint start = p.pos();
    ds_test::Mouse(&p, QEvent::MouseButtonPress, {100, 50}, button, button);
    EXPECT_EQ(p.Dragging, -1);
    // The start point is kept in twips, 15 to a pixel: 100 x 15 = 1500 and 50 x 15 = 750.
    EXPECT_EQ(p.DragStartX, 1500);
    EXPECT_EQ(p.DragStartY, 750);
    // The pointer is now 130 - 100 = 30 pixels right of and 70 - 50 = 20 below the point where it
    // was pressed, and the window has to follow by the same amount.
    MoveOver(&p, {130, 70}, button);
    EXPECT_EQ(p.pos(), start + QPoint(30, 20));
    EXPECT_EQ(p.size(), QSize(958, 97));  // never resized by a drag
    ds_test::Mouse(&p, QEvent::MouseButtonRelease, {130, 70}, button, Qt::NoButton);
    EXPECT_EQ(p.Dragging, 0);
    MoveOver(&p, {160, 90});
    EXPECT_EQ(p.pos(), start + QPoint(30, 20));  // a move without the drag leaves it
  }
}

TEST_F(PaletteTest, RButtonTogglesTheBoardsToolbar) {
  palko& p = Start();
  ds& b = board::Board();
  p.Command18_Click();
  // isVisibleTo asks whether the toolbar would show if the board did, so the test works without
  // the board on screen.
  EXPECT_TRUE(b.Picture3->isVisibleTo(&b));
  p.Command18_Click();
  EXPECT_FALSE(b.Picture3->isVisibleTo(&b));
}

TEST_F(PaletteTest, ImageButtonsArmTheTriangleAndShowTheEraserAndClock) {
  palko& p = Start();
  ds& b = board::Board();
  BoardState& s = board::State();
  s.CircleTool = true;
  p.Image1_Click();
  EXPECT_TRUE(s.TriangleTool);
  EXPECT_FALSE(s.PencilMode);
  EXPECT_TRUE(s.CircleTool);  // no reset of the other tools
  p.Image2_Click();
  EXPECT_TRUE(b.Shape1->isVisibleTo(&b));
  p.Image3_Click();
  EXPECT_TRUE(b.clockk->isVisibleTo(&b));
}

TEST_F(PaletteTest, StampTemplateChangesOnlyWhileAFileStampIsShown) {
  palko& p = Start();
  ds& b = board::Board();
  BoardState& s = board::State();
  b.Image6->Move(0, 0, 100, 100);
  struct Case {
    bool shown;
    int16_t fileStamp;
    int grow;
    int after;
  };
  // The size carries over from row to row. The first two rows each fail one of the two conditions
  // and leave 100; the third grows it by 20 to 120 and the fourth takes it back to 100.
  const Case cases[] = {{false, -1, 1, 100}, {true, 0, 1, 100}, {true, -1, 1, 120}, {true, -1, -1, 100}};
  for (const Case& c : cases) {
    b.Image1->setVisible(c.shown);
    s.FileStampMode = c.fileStamp;
    c.grow > 0 ? p.Image4_Click() : p.Image5_Click();
    EXPECT_EQ(b.Image6->Width(), c.after);
    EXPECT_EQ(b.Image6->Height(), c.after);
  }
  // A size that would turn negative is refused and skipped.
  b.Image6->Move(0, 0, 10, 30);
  // Width and height are checked separately: 10 - 20 would be negative, so the width stays 10,
  // while the height still shrinks from 30 to 10.
  p.Image5_Click();
  EXPECT_EQ(b.Image6->Width(), 10);
  EXPECT_EQ(b.Image6->Height(), 10);
}

TEST_F(PaletteTest, HighlightFrameFollowsTheImageButtons) {
  palko& p = Start();
  for (forms::Image* im : {p.Image3, p.Image1, p.Image5}) {
    MoveOver(im);
    EXPECT_EQ(p.Shape1->Left(), im->Left());
    EXPECT_EQ(p.Shape1->Top(), im->Top());
    EXPECT_EQ(p.Shape1->Width(), im->Width());
    // The frame's height is the same for all three images, unlike its width, which is taken from
    // the image.
    EXPECT_EQ(p.Shape1->Height(), 285);
  }
  MoveOver(&p);  // the frame stays where it was last moved
  EXPECT_EQ(p.Shape1->Left(), p.Image5->Left());
}

TEST_F(PaletteTest, ClosingTheBoardUnloadsThePalette) {
  palko& p = Start();
  // QPointer turns null when the object is destroyed, which tells a palette that is merely
  // unloaded from one that is deleted.
  QPointer<palko> alive(&p);
  board::Board().close();
  EXPECT_TRUE(p.IsUnloaded());
  EXPECT_EQ(board::PalettePeek(), nullptr);
  // Unloading leaves the delete pending, so p can still be read above. This call runs the delete,
  // and p must not be used after it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(alive.isNull());
}

}  // namespace

namespace {

// The board's keys work after a click on the palette: a swatch, a width or a tool button
// gives the activation back to the board; the phrase list keeps it while it is typed into.
using PaletteFocus = palko_test::PaletteTest;

TEST_F(PaletteFocus, AClickOnThePaletteLeavesTheBoardActiveButTheListsKeepTheFocus) {
  palko& p = Start();
  ds& b = board::Board();
  b.Show();
  p.Show();
  // The palette is activated anew for every click, since the click before may have handed the
  // activation to the board. Events are processed after each step so that the change of active
  // window has taken effect before it is checked.
  auto clickOn = [&](QWidget* w) {
    p.activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &p);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QApplication::processEvents();
  };
  for (QWidget* w : std::initializer_list<QWidget*>{p.lblColor[3], p.Lfont[2], p.Label4[tool::SaveRegion]}) {
    SCOPED_TRACE(w->objectName().toStdString());
    clickOn(w);
    EXPECT_EQ(QApplication::activeWindow(), &b);
  }
  // Combo2 is hidden after loading, so it has to be shown before its edit field can be clicked.
  p.Label4_Click(tool::Phrases);  // shows the phrase list
  clickOn(p.Combo2->lineEdit());
  EXPECT_EQ(QApplication::activeWindow(), &p);
}

}  // namespace
