// The floating toolbar and the drawing panel, driven through their controls.

#include <gtest/gtest.h>

#include "ds_test_fixture.h"
#include "platform/services/clipboard.h"
#include "platform/services/dialog.h"

namespace {

using ds_test::BoardWithFakePalette;
using ds_test::Mouse;

// Drives the floating toolbar and the drawing panel through clicks and mouse events. What a
// control does is read from the board's properties, from board::State() and from a fake clipboard
// and dialog that this fixture adds to the fakes of its base. Board and state live for a whole
// test, so cases run in a loop set again what the case before may have changed. The last tests
// look at the drawn panel and at which control lies under a point, since a button can work when
// called and still be out of reach.
class Toolbar : public BoardWithFakePalette {
 protected:
  void SetUp() override {
    BoardWithFakePalette::SetUp();
    services::SetClipboard(&clip);
    services::SetDialogUi(&dialogs);
  }
  void TearDown() override {
    // The base unloads the board first, so whatever runs during the unload still finds the fake
    // clipboard and dialog; they are taken away afterwards.
    BoardWithFakePalette::TearDown();
    services::SetClipboard(nullptr);
    services::SetDialogUi(nullptr);
  }
  ds& Board() {
    ds& b = board::Board();
    // Sizes are in twips, 15 to the pixel, which gives 300 x 200 pixels.
    b.SetClientSize(300 * 15, 200 * 15);
    return b;
  }
  static QRect Place(forms::PictureBox* p) { return p->geometry(); }
  // Sends real mouse events with a chosen button, for handlers that tell left from right; Click()
  // takes no button.
  static void Press(QWidget* w, Qt::MouseButton button, QPointF at = {3, 3}) {
    Mouse(w, QEvent::MouseButtonPress, at, button, button);
    Mouse(w, QEvent::MouseButtonRelease, at, button);
  }

  // Records each SetPicture call and keeps the picture, by which the tests see the undo copy.
  services::FakeClipboard clip;
  // Answers are queued in colors before the click; nullopt stands for a cancelled dialog.
  services::FakeDialogUi dialogs;
};

TEST_F(Toolbar, StartsHiddenAndCollapsedAndExpandsWhereItStands) {
  ds& b = Board();
  EXPECT_FALSE(b.Picture3->Visible());
  EXPECT_EQ(board::State().ToolbarCollapsed, kTrue16);
  EXPECT_EQ(Place(b.Picture3), QRect(154, 60, 55, 35));

  b.Picture3->show();  // what the palette's "R" does
  b.Image4->Click();
  EXPECT_EQ(Place(b.Picture3), QRect(154, 60, 509, 231));

  // Folding keeps the left of 300 but puts the top back to 60; opening keeps whatever top the
  // toolbar has, as the next steps show with 400.
  b.Picture3->Move(300, 400);
  b.Image4->Click();
  EXPECT_EQ(Place(b.Picture3), QRect(300, 60, 55, 35));
  b.Picture3->setTop(400);
  b.Image4->Click();
  EXPECT_EQ(Place(b.Picture3), QRect(300, 400, 509, 231));

  b.Command16->Click();
  EXPECT_FALSE(b.Picture3->Visible());
  // Hiding changes neither size nor fold state, so the toolbar comes back open at the same place.
  EXPECT_EQ(Place(b.Picture3), QRect(300, 400, 509, 231));
  EXPECT_EQ(board::State().ToolbarCollapsed, kFalse16);
}

TEST_F(Toolbar, DragMovesItPointForPointAndTheBoardMeasuresInPixelsAgain) {
  ds& b = Board();
  b.Picture3->show();
  const QPoint start = b.Picture3->pos();
  QWidget* t = b.Picture3;
  Mouse(t, QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(b.ScaleMode(), forms::kScaleTwips);
  // The pointer goes from 20, 20 to 30, 25, so the toolbar must follow by exactly 10 and 5 pixels.
  Mouse(t, QEvent::MouseMove, {30, 25}, Qt::NoButton, Qt::LeftButton);  // 150 x 75 twips
  Mouse(t, QEvent::MouseButtonRelease, {30, 25}, Qt::LeftButton);
  EXPECT_EQ(b.Picture3->pos(), start + QPoint(10, 5));
  // The twips are for the drag only. If they stayed, later drawing would take pixel positions for
  // twips, fifteen times too small.
  EXPECT_EQ(b.ScaleMode(), forms::kScalePixels);
  EXPECT_EQ(b.ToolbarDragging, kFalse16);
  EXPECT_EQ(b.MousePointer(), forms::kPointerCustom);

  Press(t, Qt::RightButton, {40, 12});
  EXPECT_EQ(b.Picture3->pos(), start + QPoint(10, 5));
  // A move with no button held does not drag.
  ds_test::MoveOver(t, {60, 30});
  EXPECT_EQ(b.Picture3->pos(), start + QPoint(10, 5));
}

TEST_F(Toolbar, ShapeButtonsArmTheirToolsAndTheWhiteTest) {
  ds& b = Board();
  BoardState& s = board::State();
  struct Case {
    forms::CommandButton* button;
    bool whiteTest;
    int snapshots;
  };
  // Command4 alone leaves ForeColor as it is. Command2 and Command3 also put one copy of the
  // picture on the clipboard; the other two put none.
  const Case cases[] = {{b.Command2, true, 1}, {b.Command3, true, 1}, {b.Command4, false, 0}, {b.Command5, true, 0}};
  for (const Case& c : cases) {
    // Pen and background get the same colour. With black, Command2 must turn ForeColor to 0xFFFFFF
    // while Command4 keeps 0x000000; with white, the two results look alike, so the black round is
    // the one that separates them.
    for (platform::Colour back : {0x000000u, 0xFFFFFFu}) {
      b.setBackColor(back);
      b.setForeColor(back);
      s.PenColor = back;
      s.PencilMode = true;
      b.setMousePointer(0);
      clip.calls.clear();
      c.button->Click();
      EXPECT_EQ(b.ForeColor(), c.whiteTest ? 0xFFFFFFu : back) << c.button->Name().toStdString();
      // Only the drawing colour may change; the colour that was chosen stays in the state.
      EXPECT_EQ(s.PenColor, back);
      EXPECT_FALSE(s.PencilMode);
      EXPECT_EQ(b.MousePointer(), forms::kPointerCustom);
      EXPECT_EQ(clip.calls.count("SetPicture"), c.snapshots) << c.button->Name().toStdString();
    }
  }
  // No button clears another's flag.
  EXPECT_TRUE(s.CircleTool);
  EXPECT_TRUE(s.RectangleTool);
  EXPECT_TRUE(s.TriangleTool);
  EXPECT_EQ(s.LineTool, kTrue16);
  EXPECT_TRUE(b.Line1->Visible());
}

TEST_F(Toolbar, RectangleButtonPaintsTheCornerAndLeavesThePositionThere) {
  ds& b = Board();
  b.setBackColor(0x00FF0000);
  // Two red dots on a blue ground mark the corner that the button paints over.
  b.PSet(0, 0, 0x000000FF);
  b.PSet(1, 1, 0x000000FF);
  // This copy of the untouched dots is the reference for the copy that the button takes itself.
  b.TakeUndoSnapshot();
  const QImage before = b.Picture4->picture().image();
  b.Command3->Click();
  EXPECT_EQ(b.Point(0, 0), 0x00FF0000u);
  // A box leaves the drawing position at its second corner, here 1, 1.
  EXPECT_EQ(b.CurrentX(), 1);
  EXPECT_EQ(b.CurrentY(), 1);
  EXPECT_EQ(b.Picture4->picture().image(), before) << "the copy is taken before the box";
  // The copy goes to two places, Picture4 and the clipboard, and both must still hold the dots.
  EXPECT_EQ(clip.picture.image(), before);
}

TEST_F(Toolbar, ResizeHandleOnlyBesideAShownPreview) {
  ds& b = Board();
  board::State().PenWidth = 4;
  b.setForeColor(0x000000FF);
  b.Picture1->Move(0, 0, 100, 50);
  b.Command6->Click();
  // With the preview hidden the box is not set and nothing is drawn at the place where the handle
  // would begin.
  EXPECT_EQ(b.MarkerBox.Left, 0);
  EXPECT_EQ(b.Point(102, 52), b.BackColor());

  b.Picture1->show();
  b.Command6->Click();
  // The handle starts two pixels beyond the preview's corner and is six wide: 100 + 2 = 102 to 108
  // across, 50 + 2 = 52 to 58 down.
  EXPECT_EQ(b.MarkerBox.Left, 102);
  EXPECT_EQ(b.MarkerBox.Right, 108);
  EXPECT_EQ(b.MarkerBox.Top, 52);
  EXPECT_EQ(b.MarkerBox.Bottom, 58);
  EXPECT_EQ(b.Point(102, 52), 0x000000FFu);
  EXPECT_EQ(b.Point(105, 55), b.BackColor()) << "an outline";
  // Start-up leaves a width of 5, so the 4 can only come from PenWidth, which the button has to
  // leave in force after drawing.
  EXPECT_EQ(b.DrawWidth(), 4);
}

TEST_F(Toolbar, StampSizeLabelsStepTheTemplateAndRefuseBelowZero) {
  ds& b = Board();
  b.Image6->Move(0, 0, 15, 40);
  b.Label21->Click();
  // A step is 20, and 15 - 20 would be below zero, so the click is refused and the width is not
  // cut to 0.
  EXPECT_EQ(b.Image6->Width(), 15);
  b.Label18->Click();
  EXPECT_EQ(b.Image6->Width(), 35);
  b.Label21->Click();
  b.Label21->Click();
  // The first click goes from 35 to 15 and the second is refused.
  EXPECT_EQ(b.Image6->Width(), 15);
  b.Image6->setWidth(20);
  b.Label21->Click();
  // 20 - 20 is exactly 0, which is allowed; only results below zero are refused.
  EXPECT_EQ(b.Image6->Width(), 0);
  b.Label19->Click();
  EXPECT_EQ(b.Image6->Height(), 60);
  b.Label22->Click();
  b.Label22->Click();
  b.Label22->Click();
  // Three steps from 60 lead through 40 and 20 to 0.
  EXPECT_EQ(b.Image6->Height(), 0);

  // A move over them gives the pencil icon and keeps the pointer kind.
  b.setMousePointer(0);
  ds_test::MoveOver(b.Label18);
  EXPECT_EQ(b.MousePointer(), 0);
}

TEST_F(Toolbar, FillLabelTakesTheButton) {
  ds& b = Board();
  // The button decides the style here, so the press is sent as a mouse event.
  Press(b.Label17, Qt::RightButton);
  EXPECT_EQ(b.FillStyle(), 6);
  Press(b.Label17, Qt::LeftButton);
  EXPECT_EQ(b.FillStyle(), 1);
}

TEST_F(Toolbar, SwatchesSetThePenColour) {
  ds& b = Board();
  BoardState& s = board::State();
  // The index says nothing about the colour: 18 and 19 share one, and so do 0 and 33. Red is the
  // low byte, so 0x0000FF at index 5 is red.
  const std::pair<int, platform::Colour> cases[] = {{18, 0x008080}, {19, 0x008080}, {0, 0xFFFFFF}, {33, 0xFFFFFF},
                                                    {5, 0x0000FF}, {38, 0xC00000}, {24, 0xFFC0C0}};
  for (const auto& [index, colour] : cases) {
    // Odd indexes get the right button and even ones the left, which shows that either button
    // picks the colour.
    Press(b.lblalwan[index], index % 2 ? Qt::RightButton : Qt::LeftButton);
    EXPECT_EQ(s.PenColor, colour) << index;
    EXPECT_EQ(b.ForeColor(), colour) << index;
    EXPECT_EQ(b.lbltxt->ForeColor(), colour) << index;
  }
}

TEST_F(Toolbar, CustomColourAppliesTheChoiceAndACancelChangesNothing) {
  ds& b = Board();
  BoardState& s = board::State();
  // State and board start with two different colours, so it can be seen which of them a choice
  // changes.
  s.PenColor = 0x111111;
  b.setForeColor(0x222222);
  dialogs.colors.push_back(std::nullopt);
  b.Image3->Click();
  // Without a dialog having been asked, the unchanged colours below would prove nothing.
  ASSERT_EQ(dialogs.calls.size(), 1);
  EXPECT_EQ(b.Shape5->FillColor(), 0xFFFFFFu);
  EXPECT_EQ(b.ForeColor(), 0x222222u);
  EXPECT_EQ(b.cd.Flags, 4);

  dialogs.colors.push_back(0x00336699u);
  b.Image3->Click();
  EXPECT_EQ(b.Shape5->FillColor(), 0x00336699u);
  EXPECT_EQ(b.ForeColor(), 0x00336699u);
  // The choice reaches the swatch and the board's drawing colour, but not the pen colour in the
  // state.
  EXPECT_EQ(s.PenColor, 0x111111u);
  EXPECT_EQ(b.cd.Flags, 4);
}

TEST_F(Toolbar, WidthsFillStylesAndTheFillBox) {
  ds& b = Board();
  BoardState& s = board::State();
  const int widths[] = {1, 2, 4, 6, 8, 12};
  for (int k = 0; k < 6; ++k) {
    b.label3[k]->Click();
    EXPECT_EQ(s.PenWidth, widths[k]);
    EXPECT_EQ(b.DrawWidth(), widths[k]);
  }
  for (int k = 0; k < 6; ++k) {
    b.Label7[k]->Click();
    // The labels 0 to 5 stand for the styles 2 to 7.
    EXPECT_EQ(b.FillStyle(), k + 2);
  }
  // Setting the value is enough to run the handler; the two results are the styles that Label17
  // gives for its right and left button.
  b.Check1->setValue(1);
  EXPECT_EQ(b.FillStyle(), 6);
  b.Check1->setValue(0);
  EXPECT_EQ(b.FillStyle(), 1);
}

TEST_F(Toolbar, PanelLabelsHideThePanel) {
  ds& b = Board();
  for (forms::Label* l : {b.Label6, b.Label8}) {
    // Shown again each time, as the label before has hidden it.
    b.Frame1->show();
    l->Click();
    EXPECT_FALSE(b.Frame1->Visible());
  }
}

}  // namespace

namespace {

// Columns of the panel's picture between the ink of two neighbouring labels of one row.
int BlankColumnsBetween(const QImage& panel, const QRect& left, const QRect& right) {
  // Only rows that both labels cover are searched, so the result is a gap within one line of
  // writing.
  const int top = std::max(left.top(), right.top()), bottom = std::min(left.bottom(), right.bottom());
  // The bottom left pixel serves as the background colour, so that corner must stay free of
  // writing and border.
  const QRgb black = panel.pixel(0, panel.height() - 1);
  auto inkIn = [&](int x) {
    for (int y = top; y <= bottom; ++y) {
      if (panel.pixel(x, y) != black) return true;
    }
    return false;
  };
  // Starts at the label's edge, so a label without ink counts as ending there.
  int lastInk = left.left();
  for (int x = left.left(); x <= left.right(); ++x) {
    if (inkIn(x)) lastInk = x;
  }
  int firstInk = right.right();
  // Runs from right to left, so the last hit is the leftmost column with ink.
  for (int x = right.right(); x >= right.left(); --x) {
    if (inkIn(x)) firstInk = x;
  }
  // Ink ending in column 40 and starting again in 46 leaves 41 to 45 blank: 46 - 40 - 1 = 5.
  return firstInk - lastInk - 1;
}

// The widths "6" and "12" stand side by side: a teacher must read two numbers, not "612".
TEST_F(Toolbar, TheWidthsSixAndTwelveReadApart) {
  ds& b = Board();
  b.Frame1->show();
  const QImage panel = b.Frame1->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // The limit is a space in the label's own font, so it follows the font instead of a fixed number
  // of pixels.
  const int space = QFontMetrics(b.label3[5]->font()).horizontalAdvance(QLatin1Char(' '));
  EXPECT_GE(BlankColumnsBetween(panel, b.label3[3]->geometry(), b.label3[5]->geometry()), space);
}

}  // namespace

namespace {

// The lowest row holds the "A" button, the one way back from the symbol font: open or
// folded and opened again, no control of the toolbar reaches below its border, and a press
// at a control's middle reaches that control.
TEST_F(Toolbar, EveryControlOfTheToolbarShowsWholeAndTakesItsClicks) {
  ds& b = Board();
  // 1000 x 700 pixels hold the open toolbar of 509 x 231 whole at its starting place.
  b.SetClientSize(1000 * 15, 700 * 15);
  b.Picture3->show();
  // The second round opens the toolbar after a fold, when its size has been changed and set back.
  for (int fold = 0; fold < 2; ++fold) {
    b.Image4->Click();  // open
    SCOPED_TRACE(fold ? "opened again" : "opened");
    const int border = b.Picture3->BorderPixels();
    const QRect inside = QRect(QPoint(0, 0), b.Picture3->size()).adjusted(border, border, -border, -border);
    for (QWidget* c : b.Picture3->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      // The symbol keys are left out, as are controls that would stay hidden in a shown toolbar.
      if (c->objectName().startsWith("lrmoz") || !c->isVisibleTo(b.Picture3)) continue;
      EXPECT_LE(c->geometry().bottom(), inside.bottom()) << c->objectName().toStdString();
    }
    // childAt gives the topmost child at a point, so a control lying over this one would be
    // returned in its place.
    EXPECT_EQ(b.Picture3->childAt(b.Command23->geometry().center()), b.Command23);
    EXPECT_EQ(b.Picture3->childAt(b.Option1->geometry().center()), b.Option1);
    b.Image4->Click();  // fold
  }
}

}  // namespace
