// The fills, the two pipettes, the spray and the eraser square.

#include "ds_mouse_fixture.h"

namespace {

using ds_mouse_test::kBlack;
using ds_mouse_test::kWhite;
using ds_mouse_test::MouseTools;

constexpr platform::Colour kBlue = 0xFF0000;  // the first fill colour
constexpr platform::Colour kRed = 0x0000FF;
constexpr platform::Colour kGreen = 0x00FF00;

class Fills : public MouseTools {
 protected:
  // A black outline from (40, 40) to (120, 120): its inside is one white region.
  void Outline() { b().Line(40, 40, 120, 120, kBlack, forms::LineKind::Box); }
  // Every pixel strictly inside the outline has colour c (the outline is 5 wide).
  bool InsideIs(platform::Colour c) {
    for (int y = 43; y <= 117; ++y)
      for (int x = 43; x <= 117; ++x)
        if (At(x, y) != c) return false;
    return true;
  }
  bool OutsideIs(platform::Colour c) {
    for (QPoint p : {QPoint(10, 10), QPoint(150, 150), QPoint(80, 30), QPoint(130, 80)})
      if (At(p.x(), p.y()) != c) return false;
    return true;
  }
};

TEST_F(Fills, ShiftLeftFillsWithTheFillColourExactlyInside) {
  ASSERT_EQ(s().FloodFillColor, kBlue);
  Outline();
  Press({80, 80}, 1, 1);
  EXPECT_EQ(b().FillPress, kTrue16);
  EXPECT_TRUE(InsideIs(kBlue));
  EXPECT_TRUE(OutsideIs(kWhite));
  EXPECT_EQ(At(40, 80), kBlack);
  EXPECT_EQ(b().Picture4->picture().image().pixel(80, 80) & 0xFFFFFF, 0xFFFFFFu);  // the copy is from before
  Release({80, 80}, 1, 1);
  EXPECT_EQ(b().FillPress, kFalse16);
  EXPECT_EQ(b().FillBrush, 0);
}

TEST_F(Fills, ShiftWithAltIsNotShiftAlone) {
  Outline();
  Press({80, 80}, 1, 5);
  Release({80, 80}, 1, 5);
  EXPECT_EQ(b().FillPress, kFalse16);
  EXPECT_TRUE(InsideIs(kWhite));
}

TEST_F(Fills, ShiftRightFillsWithTheBackgroundTakingASecondCopy) {
  b().Line(40, 40, 120, 120, kRed, forms::LineKind::BoxFill);
  Press({80, 80}, 2, 1);
  EXPECT_EQ(clip.calls, QStringList({"Clear", "SetPicture", "Clear", "SetPicture"}));
  EXPECT_EQ(At(80, 80), kWhite);
  EXPECT_EQ(At(40, 40), kWhite);  // the whole red square was one region
  EXPECT_EQ(b().FillPress, kFalse16);
  EXPECT_FALSE(b().Picture3->Visible());  // Shift held: no toolbar
  Release({80, 80}, 2, 1);
}

TEST_F(Fills, BothFillsRunInOrderAndTheSecondCopyHoldsTheFirstFill) {
  Outline();
  b().Option2->setValue(true);
  Press({80, 80}, 1, 1);
  // Filled blue, copied, then filled with the background from the blue.
  const QImage copy = b().Picture4->picture().image();
  EXPECT_EQ(copy.pixel(80, 80) & 0xFFFFFF, 0x0000FFu);  // blue as Qt reads &HFF0000
  EXPECT_TRUE(InsideIs(kWhite));
  Release({80, 80}, 1, 1);
}

TEST_F(Fills, FillOptionFillsEveryPressAlsoARightOne) {
  Outline();
  b().Option1->setValue(true);
  Press({80, 80}, 2);
  EXPECT_TRUE(InsideIs(kBlue));
  EXPECT_TRUE(b().Picture3->Visible());  // no key: the toolbar came up too
  Release({80, 80}, 2);
  Press({10, 10});
  Release({10, 10});
  EXPECT_TRUE(OutsideIs(kBlue));
}

TEST_F(Fills, FillButtonServesOnePress) {
  Outline();
  s().FillTool = kTrue16;
  Press({80, 80});
  Move({90, 90});  // the fill tool keeps the pencil off
  Release({90, 90});
  EXPECT_TRUE(InsideIs(kBlue));
  EXPECT_EQ(s().FillTool, kFalse16);
  Press({150, 150});
  Move({180, 150});
  Release({180, 150});
  EXPECT_EQ(At(10, 10), kWhite);
  EXPECT_EQ(At(165, 150), kBlack);
}

TEST_F(Fills, PenPipettePicksOnceAndTheNextPressDrawsInThatColour) {
  b().Line(0, 0, 30, 30, kRed, forms::LineKind::BoxFill);
  s().PickPenColor = true;
  Press({10, 10});
  EXPECT_EQ(s().PenColor, kRed);
  EXPECT_EQ(b().ForeColor(), kRed);
  Release({10, 10});
  EXPECT_FALSE(s().PickPenColor);
  Press({100, 100});
  Move({150, 100});
  Release({150, 100});
  EXPECT_EQ(At(125, 100), kRed);
  EXPECT_EQ(s().PenColor, kRed);
}

TEST_F(Fills, FillPipetteLeavesThePenAndPicksAfterTheFill) {
  b().Line(0, 0, 30, 30, kGreen, forms::LineKind::BoxFill);
  s().PickFillColor = true;
  Press({10, 10});
  Release({10, 10});
  EXPECT_EQ(s().FloodFillColor, kGreen);
  EXPECT_EQ(s().PenColor, kBlack);
  EXPECT_EQ(b().ForeColor(), kBlack);
  EXPECT_FALSE(s().PickFillColor);
  // The ellipse still draws in the old pen.
  s().CircleTool = true;
  Drag({100, 100}, {160, 140});
  EXPECT_EQ(At(130, 100), kBlack);

  // With a fill option the pipette picks what the fill has just painted.
  b().Option1->setValue(true);
  s().FloodFillColor = kRed;
  s().PickPenColor = true;
  Press({60, 180});
  EXPECT_EQ(s().PenColor, kRed);
  Release({60, 180});
}

TEST_F(Fills, SprayDotsFallInTheSquareRightOfAndBelowThePointer) {
  s().SprayTool = true;
  s().PencilMode = false;  // the dots alone
  // The extremes of the generator: 0 and just below 1.
  platform::ScriptRnd({0, 0, 0.999, 0.999, 0.5, 0.95});
  Press({100, 100});
  Move({100, 100});
  EXPECT_EQ(b().DrawWidth(), 1);
  EXPECT_EQ(At(100, 100), kBlack);
  EXPECT_EQ(At(109, 109), kBlack);
  EXPECT_EQ(At(105, 109), kBlack);
  EXPECT_EQ(InkCount(), 3);
  platform::ClearScriptedRnd();

  // With the pencil on, its 1-pixel line runs from the last dot to the pointer: still
  // inside the square.
  s().PencilMode = true;
  for (int i = 0; i < 40; ++i) Move({100, 100});
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x)
      if (At(x, y) != kWhite) {
        EXPECT_TRUE(x >= 100 && x < 110 && y >= 100 && y < 110) << x << "," << y;
      }
  EXPECT_GT(InkCount(), 3);
  Move({150, 150}, 0);
  EXPECT_EQ(b().DrawWidth(), 5);
  Release({150, 150});
}

TEST_F(Fills, CtrlBringsUpTheEraserWhichErasesInTheIndicatorColour) {
  board::Palette().Label2->setBackColor(kGreen);
  b().Line(0, 0, 199, 199, kBlack, forms::LineKind::BoxFill);
  Move({50, 50}, 0, 2);
  ASSERT_TRUE(b().Shape1->Visible());
  EXPECT_EQ(b().Shape1->geometry(), QRect(50, 50, 47, 47));
  // Ctrl alone erases a box of the square's width, without a button.
  EXPECT_EQ(At(50, 50), kGreen);
  EXPECT_EQ(At(97, 97), kGreen);
  EXPECT_EQ(At(100, 100), kBlack);
  EXPECT_EQ(At(45, 45), kBlack);

  // Ctrl released: the square follows and erases only with the button.
  Move({140, 20}, 0);
  EXPECT_TRUE(b().Shape1->Visible());
  EXPECT_EQ(b().Shape1->pos(), QPoint(140, 20));
  EXPECT_EQ(At(150, 30), kBlack);
  Press({140, 120});
  Move({140, 120});
  Release({140, 120});
  EXPECT_EQ(At(150, 130), kGreen);
}

TEST_F(Fills, NoEraserSquareOverAStampPictureOrWhenLocked) {
  b().Image1->show();
  Move({50, 50}, 0, 2);
  EXPECT_FALSE(b().Shape1->Visible());
  b().Image1->hide();
  s().EraserLocked = true;
  Move({50, 50}, 0, 2);
  EXPECT_FALSE(b().Shape1->Visible());
  s().EraserLocked = false;
  Move({50, 50}, 0, 2);
  EXPECT_TRUE(b().Shape1->Visible());
}

}  // namespace
