// The rectangular and free-form selections: the outline, the copy with its hole, the
// piece dragged by its handle with the background colour transparent, the drop, and the
// selection keys and Esc.

#include "ds_regions_fixture.h"

namespace {

using namespace ds_regions_test;

constexpr platform::Colour kGreen = 0x00FF00;

class Selections : public RegionTools {
 protected:
  // The handle, pressed at `from` and dragged with the left button to `to` (board pixels).
  void DragHandle(QPoint from, QPoint to) {
    forms::Label* h = b().lblMove;
    ds_test::Mouse(h, QEvent::MouseButtonPress, from - h->pos(), Qt::LeftButton, Qt::LeftButton);
    ds_test::Mouse(h, QEvent::MouseMove, to - h->pos(), Qt::NoButton, Qt::LeftButton);
    ds_test::Mouse(h, QEvent::MouseButtonRelease, to - h->pos(), Qt::LeftButton, Qt::NoButton);
  }
  void ExpectBox(const forms::Control* c, double left, double top, double width, double height) {
    EXPECT_EQ(c->Left(), left);
    EXPECT_EQ(c->Top(), top);
    EXPECT_EQ(c->Width(), width);
    EXPECT_EQ(c->Height(), height);
  }
};

TEST_F(Selections, RectangleOutlineFollowsThePointerFromThePressPoint) {
  b().StartRectangularSelection();
  EXPECT_EQ(s().SelectMode, 1);
  EXPECT_EQ(b().MousePointer(), forms::kPointerSizeNWSE);

  Press({100, 100});
  ExpectBox(b().shpTemp, 100, 100, 1, 1);
  EXPECT_TRUE(b().shpTemp->Visible());
  EXPECT_TRUE(b().lblMove->Visible());
  Move({60, 150});
  ExpectBox(b().shpTemp, 60, 100, 40, 50);
  ExpectBox(b().lblMove, 60, 100, 40, 50);
  Move({130, 120}, 0);  // without a button too
  ExpectBox(b().shpTemp, 100, 100, 30, 20);
  ExpectBox(b().lblMove, 100, 100, 30, 20);
  EXPECT_EQ(b().MousePointer(), forms::kPointerCross);
}

TEST_F(Selections, RectangleCutShowsOnTheFirstDragWithTheBackgroundTransparentAndDrops) {
  Box(110, 105, 120, 115, kRed);   // inside the selection, white around it
  Box(150, 150, 200, 200, kBlue);  // where the piece goes
  b().StartRectangularSelection();
  Press({100, 100});
  Move({130, 120});
  Release({130, 120});
  EXPECT_EQ(s().SelectMode, 0);
  const QImage before = b().image();
  EXPECT_EQ(b().image(), before);
  EXPECT_EQ(At(115, 110), kRed);  // unchanged until the first drag
  EXPECT_EQ(b().CutBuffer->Width(), 30);
  EXPECT_EQ(b().CutBuffer->Height(), 20);

  DragHandle({105, 105}, {155, 155});
  ExpectBox(b().lblMove, 150, 150, 30, 20);
  ExpectBox(b().shpTemp, 150, 150, 30, 20);
  EXPECT_EQ(At(115, 110), kWhite);  // the hole
  EXPECT_EQ(At(160, 155), kRed);    // the piece at the handle
  EXPECT_EQ(At(169, 164), kRed);
  EXPECT_EQ(At(152, 152), kBlue);   // its white lets the board show
  EXPECT_EQ(At(178, 168), kBlue);
  EXPECT_EQ(At(99, 99), kWhite);

  // A second drag starts from the board as the copy holds it, not from the last one.
  DragHandle({155, 155}, {55, 205});
  EXPECT_EQ(At(160, 155), kBlue);
  EXPECT_EQ(At(60, 205), kRed);

  // The next press drops it where it was last drawn.
  const QImage dropped = b().image();
  Press({10, 10});
  EXPECT_FALSE(b().shpTemp->Visible());
  EXPECT_FALSE(b().lblMove->Visible());
  EXPECT_EQ(b().CurrentX(), 10);
  Release({10, 10});
  EXPECT_EQ(b().image(), dropped);
}

TEST_F(Selections, AHandlePressWithTheRightButtonAndARightDragMoveNothing) {
  b().StartRectangularSelection();
  Drag({100, 100}, {130, 120});
  forms::Label* h = b().lblMove;
  ds_test::Mouse(h, QEvent::MouseButtonPress, {5, 5}, Qt::RightButton, Qt::RightButton);
  ds_test::Mouse(h, QEvent::MouseMove, {25, 25}, Qt::NoButton, Qt::RightButton);
  ExpectBox(h, 100, 100, 30, 20);
}

class FreeForm : public Selections {
 protected:
  // The blue square 80..179; a triangle drawn over it and closed by the release.
  void CutTriangle() {
    Box(80, 80, 180, 180, kBlue);
    b().StartFreeFormSelection();
    Press({100, 100});
    Move({160, 100});
    Move({130, 130});
    Move({100, 160});
    Release({100, 160});
  }
};

TEST_F(FreeForm, TheKeySetsUpAGreenOnePixelOutlineOverACopyOfTheBoard) {
  Box(10, 10, 20, 20, kRed);
  b().StartFreeFormSelection();
  EXPECT_EQ(b().LassoMode, kTrue16);
  EXPECT_EQ(b().LassoDrawing, kTrue16);
  EXPECT_EQ(b().DrawWidth(), 1);
  EXPECT_EQ(b().ForeColor(), kGreen);
  EXPECT_EQ(b().BoardCopy->Width(), 300);
  EXPECT_EQ(b().BoardCopy->GetPixel(15, 15), kRed);
  ASSERT_TRUE(b().LassoSelection);

  // Pressed again before drawing: a new copy, the same outline object.
  clsRandomSelect* first = b().LassoSelection.get();
  Box(30, 30, 40, 40, kRed);
  b().StartFreeFormSelection();
  EXPECT_EQ(b().LassoSelection.get(), first);
  EXPECT_EQ(b().BoardCopy->GetPixel(35, 35), kRed);
}

TEST_F(FreeForm, TheOutlineShowsWhileDrawnButNeverReachesTheBoard) {
  const QImage before = b().image();
  b().StartFreeFormSelection();
  Press({100, 100});
  Move({160, 100});
  Move({100, 160});
  ASSERT_NE(b().LassoTrail, nullptr);
  EXPECT_FALSE(b().LassoTrail->isHidden());
  // On the screen in green along the segments; not in the board's image.
  const QImage shown = b().grab().toImage();
  EXPECT_EQ(platform::FromQColor(shown.pixelColor(130, 100)), kGreen);
  EXPECT_EQ(platform::FromQColor(shown.pixelColor(130, 130)), kGreen);
  EXPECT_EQ(platform::FromQColor(shown.pixelColor(130, 120)), kWhite);
  EXPECT_EQ(b().image(), before);
  EXPECT_EQ(b().CurrentX(), 100);
  EXPECT_EQ(b().CurrentY(), 160);
  Release({100, 160});
  EXPECT_TRUE(b().LassoTrail->isHidden());
}

TEST_F(FreeForm, ALoopCutsExactlyTheEnclosedPixelsAndTheInkGoesBackToThePen) {
  Box(20, 200, 80, 260, kRed);  // where the piece goes
  const QImage before = [this] {
    Box(80, 80, 180, 180, kBlue);
    return b().image();
  }();
  CutTriangle();
  EXPECT_EQ(b().image(), before);  // nothing changes before the first drag
  ExpectBox(b().shpTemp, 100, 100, 60, 60);
  ExpectBox(b().lblMove, 100, 100, 60, 60);
  EXPECT_TRUE(b().shpTemp->Visible());
  EXPECT_EQ(b().LassoMode, kFalse16);
  EXPECT_EQ(b().LassoDrawing, kFalse16);
  EXPECT_FALSE(b().LassoSelection);
  EXPECT_EQ(b().ForeColor(), s().PenColor);
  EXPECT_EQ(b().DrawWidth(), 5);

  // Every pixel of the box is either taken (background in the copy, blue in the piece) or
  // left (blue in the copy, background in the piece); inside is taken, outside left.
  cMemDC& copy = *b().BoardCopy;
  cMemDC& piece = *b().CutBuffer;
  ASSERT_EQ(piece.Width(), 60);
  int taken = 0;
  for (int y = 100; y < 160; ++y)
    for (int x = 100; x < 160; ++x) {
      const bool cut = copy.GetPixel(x, y) == kWhite;
      ASSERT_EQ(piece.GetPixel(x - 100, y - 100), cut ? kBlue : kWhite) << x << " " << y;
      if (!cut) {
        ASSERT_EQ(copy.GetPixel(x, y), kBlue);
      }
      const int inside = (x - 100) + (y - 100);
      if (x > 102 && y > 102 && inside < 56) {
        ASSERT_TRUE(cut) << x << " " << y;
      }
      if (inside > 62) {
        ASSERT_FALSE(cut) << x << " " << y;
      }
      taken += cut;
    }
  EXPECT_GT(taken, 1700);
  EXPECT_EQ(copy.GetPixel(90, 90), kBlue);

  // Dragged over the red patch: the piece's background lets it show.
  DragHandle({101, 101}, {21, 201});
  EXPECT_EQ(At(105, 105), kWhite);  // the hole
  EXPECT_EQ(At(150, 150), kBlue);   // outside the loop, not cut
  EXPECT_EQ(At(25, 205), kBlue);    // the piece
  EXPECT_EQ(At(75, 255), kRed);     // outside the loop: transparent

  Press({250, 20});  // drops it
  EXPECT_FALSE(b().shpTemp->Visible());
  EXPECT_EQ(At(25, 205), kBlue);
}

TEST_F(FreeForm, AReleaseAwayFromTheLastMoveStillClosesTheLoop) {
  Box(80, 80, 180, 180, kBlue);
  b().StartFreeFormSelection();
  Press({100, 100});
  Move({160, 100});
  Move({160, 160});
  Release({100, 160});  // no move reached this point
  EXPECT_EQ(b().BoardCopy->GetPixel(130, 130), kWhite);
  EXPECT_EQ(b().BoardCopy->GetPixel(150, 110), kWhite);
  ExpectBox(b().shpTemp, 100, 100, 60, 60);
}

TEST_F(FreeForm, APressWhileAPieceFloatsOnlyDropsItAndTheReleaseEndsTheTool) {
  CutTriangle();
  b().StartFreeFormSelection();
  b().setForeColor(kGreen);
  Press({200, 200});
  EXPECT_FALSE(b().shpTemp->Visible());
  EXPECT_EQ(b().LassoDrawing, kFalse16);
  EXPECT_FALSE(b().LassoHasFirstPoint);
  Move({250, 250});
  Release({250, 250});
  EXPECT_EQ(b().LassoMode, kFalse16);
  EXPECT_FALSE(b().shpTemp->Visible());
  EXPECT_EQ(b().ForeColor(), s().PenColor);
}

TEST_F(FreeForm, ARightPressDoesNothingToTheSelectionAndItsReleaseCutsNothing) {
  Box(80, 80, 180, 180, kBlue);
  const QImage before = b().image();
  b().StartFreeFormSelection();
  Press({100, 100}, 2);
  EXPECT_FALSE(b().LassoHasFirstPoint);
  Release({100, 100}, 2);
  EXPECT_EQ(b().LassoMode, kFalse16);
  EXPECT_FALSE(b().shpTemp->Visible());
  EXPECT_EQ(b().BoardCopy->GetPixel(130, 130), kBlue);
  EXPECT_EQ(b().image(), before);
  EXPECT_EQ(b().ForeColor(), s().PenColor);
}

// ---------------------------------------------------------------- Esc

TEST_F(Selections, EscEndsTheToolsButLeavesTheFreeFormSelectionAndTheRectangle) {
  b().StartRectangularSelection();
  Drag({100, 100}, {130, 120});
  ASSERT_TRUE(b().shpTemp->Visible());
  b().StartFreeFormSelection();
  s().FileStampMode = kTrue16;
  s().StampMode = kTrue16;
  s().RegionMode = kTrue16;
  s().SelectMode = 1;
  s().EraserLocked = true;
  s().TriangleTool = s().CircleTool = s().RectangleTool = true;
  s().LineTool = kTrue16;
  s().PencilMode = false;
  s().TextBuffer = QStringLiteral("x");
  s().TextState = kTextWaiting;
  b().Option1->setValue(true);
  for (forms::Control* c : std::initializer_list<forms::Control*>{b().Shape1, b().lbltxt, b().Shp, b().Line1, b().Line2,
                                                                   b().Line3, b().Label1, b().Image1})
    c->setVisible(true);

  b().EndTools();

  EXPECT_EQ(s().FileStampMode, kFalse16);
  EXPECT_EQ(s().StampMode, kFalse16);
  EXPECT_EQ(s().RegionMode, kFalse16);
  EXPECT_EQ(s().SelectMode, 0);
  EXPECT_FALSE(s().EraserLocked);
  EXPECT_FALSE(s().TriangleTool);
  EXPECT_FALSE(s().CircleTool);
  EXPECT_EQ(s().LineTool, kFalse16);
  EXPECT_TRUE(s().PencilMode);
  EXPECT_TRUE(b().Option3->Value());
  EXPECT_FALSE(b().Option1->Value());
  EXPECT_EQ(b().Image6->Width(), 500);
  EXPECT_EQ(b().Image6->Height(), 500);
  EXPECT_EQ(b().MousePointer(), forms::kPointerCross);
  for (const forms::Control* c : std::initializer_list<const forms::Control*>{
           b().Shape1, b().lbltxt, b().Shp, b().Line1, b().Line2, b().Line3, b().Label1, b().Image1, b().lblMove,
           b().shpTemp})
    EXPECT_FALSE(c->Visible()) << c->Name().toStdString();
  // Left alone.
  EXPECT_TRUE(s().RectangleTool);
  EXPECT_EQ(b().LassoMode, kTrue16);
  EXPECT_EQ(b().LassoDrawing, kTrue16);
  EXPECT_EQ(s().TextBuffer, QStringLiteral("x"));
  EXPECT_EQ(s().TextState, kTextWaiting);
  EXPECT_EQ(b().ForeColor(), kGreen);
}

}  // namespace
