// The tool keys through the real commands on a small board.

#include "keys_fixture.h"

namespace keys_test {
namespace {

using ToolKeys = BoardKeysTest;

TEST_F(ToolKeys, EraserSquareArrows) {
  b().Shape1->show();
  struct Case {
    int code;
    double w, h, wantW, wantH;
  };
  // Left takes 10 off both sides, so 15 x 12 becomes 5 x 2. If either side can't give 10, both
  // drop to 0: 25 x 5 ends as 0 x 0, not 15 x 0. Right adds 10 to each side.
  const Case cases[] = {
      {k::Left, 25, 5, 0, 0},   {k::Left, 15, 12, 5, 2},  {k::Left, 0, 0, 0, 0},
      {k::Left, 10, 10, 0, 0},  {k::Right, 0, 0, 10, 10}, {k::Right, 300, 7, 310, 17},
  };
  for (const Case& c : cases) {
    b().Shape1->Move(5, 5, c.w, c.h);
    s().CurrentPage = 0;
    Key(c.code);
    EXPECT_EQ(b().Shape1->Width(), c.wantW) << c.w << " x " << c.h;
    EXPECT_EQ(b().Shape1->Height(), c.wantH) << c.w << " x " << c.h;
    EXPECT_EQ(s().CurrentPage, 0);  // no page step while the eraser shows
  }
}

TEST_F(ToolKeys, TextSizeArrowsRefitTheWaitingLabel) {
  b().lbltxt->show();
  b().Text1->setText(QStringLiteral("نص ينتظر"));
  b().setFontSize(5);
  // Each press takes off 2 but stops at 2: from 5 to 3, then 2 instead of 1, then 2 again. The
  // label must follow the font each time, within one pixel of rounding.
  for (double want : {3.0, 2.0, 2.0}) {
    Key(k::Down);
    EXPECT_EQ(b().FontSize(), want);
    EXPECT_EQ(b().lbltxt->FontSize(), want);
    EXPECT_NEAR(b().lbltxt->Width(), b().TextWidth(b().Text1->Text()), 1);
    EXPECT_NEAR(b().lbltxt->Height(), b().TextHeight(b().Text1->Text()), 1);
  }
  b().setFontSize(40);
  Key(k::Up);
  EXPECT_EQ(b().FontSize(), 42);
  EXPECT_EQ(b().lbltxt->FontSize(), 42);
  EXPECT_NEAR(b().lbltxt->Width(), b().TextWidth(b().Text1->Text()), 1);
}

TEST_F(ToolKeys, AltStepsThroughTheEighteenColours) {
  PaintSwatches(0x00FF00);
  std::vector<platform::Colour> pens;
  // One press more than there are colours, to show that the 19th is the first colour again.
  for (int press = 1; press <= 19; ++press) {
    Key(k::Menu, 4);
    pens.push_back(s().PenColor);
    EXPECT_EQ(b().ForeColor(), s().PenColor);
    EXPECT_EQ(b().lbltxt->ForeColor(), s().PenColor);
  }
  EXPECT_EQ(pens[0], platform::RGB(255, 0, 0));
  EXPECT_EQ(pens[11], platform::RGB(1, 244, 172));
  EXPECT_EQ(pens[17], platform::RGB(162, 162, 162));
  EXPECT_EQ(pens[18], platform::RGB(255, 0, 0));
}

TEST_F(ToolKeys, AltFillIsNeverThePenColour) {
  PaintSwatches(0xFF0000);
  palette().lblColor[5]->setBackColor(kRed);
  // The first draw hits the red swatch 5, the second swatch 1.
  platform::ScriptRnd({4.5 / 24, 0.0});
  // Left with Alt held steps the colour, just as the Alt key alone does. A draw r picks swatch
  // int(r * 24) + 1, so 4.5 / 24 gives 5, which equals the new pen and is drawn again, and 0.0
  // gives 1.
  Key(k::Left, 4);
  EXPECT_EQ(s().PenColor, kRed);
  EXPECT_EQ(s().FloodFillColor, 0xFF0000u);

  // With every swatch red the step ends at once and the fill stays.
  PaintSwatches(kRed);
  b().AltColorIndex = 18;  // the next press is red again
  // A value that no swatch has shows whether the fill was written at all. Drawing until a
  // different colour came up would never end here.
  s().FloodFillColor = 0x123456;
  Key(k::Menu, 4);
  EXPECT_EQ(s().PenColor, kRed);
  EXPECT_EQ(s().FloodFillColor, 0x123456u);
}

TEST_F(ToolKeys, PensAndShapeTools) {
  b().setBackColor(kWhite);
  s().PenColor = platform::RGB(0, 0, 200);
  b().setForeColor(s().PenColor);

  Key(k::Add);
  // The wide pen draws in the background colour, while PenColor keeps the blue that Subtract later
  // puts back.
  EXPECT_EQ(b().ForeColor(), b().BackColor());
  EXPECT_EQ(s().PenWidth, 50);
  EXPECT_EQ(b().DrawWidth(), 50);
  EXPECT_EQ(s().PenColor, platform::RGB(0, 0, 200));

  clip.calls.clear();
  Key(k::F(1));
  EXPECT_EQ(b().ForeColor(), kWhite);  // the white-ink rule, still the background colour
  EXPECT_FALSE(b().Picture4->picture().isEmpty());
  // F1 stores an undo copy in Picture4 and goes through the clipboard to do so; the empty call log
  // after F3 below shows that F3 does neither.
  EXPECT_TRUE(clip.calls.contains("Clear"));
  EXPECT_TRUE(s().CircleTool);
  EXPECT_FALSE(s().PencilMode);
  EXPECT_EQ(b().MousePointer(), forms::kPointerCustom);

  Key(k::Subtract);
  EXPECT_EQ(b().ForeColor(), s().PenColor);
  EXPECT_EQ(s().PenWidth, 4);
  EXPECT_EQ(b().DrawWidth(), 4);

  clip.calls.clear();
  s().PencilMode = true;
  // The pointer is set back first, since F1 has already left it custom and the check would pass
  // without F3 doing anything.
  b().setMousePointer(forms::kPointerCross);
  Key(k::F(3), 1);
  EXPECT_TRUE(clip.calls.isEmpty());  // no snapshot
  EXPECT_TRUE(s().TriangleTool);
  EXPECT_FALSE(s().PencilMode);
  EXPECT_EQ(b().MousePointer(), forms::kPointerCustom);

  // The red dot makes the tiny box visible to the test: only if F2 draws over it does the pixel
  // turn white.
  b().PSet(0, 0, kRed);
  Key(k::F(2));
  EXPECT_EQ(b().Point(0, 0), kWhite);  // the 1-pixel box in the background colour
  EXPECT_EQ(b().CurrentX(), 1);
  EXPECT_EQ(b().CurrentY(), 1);
  EXPECT_TRUE(s().RectangleTool);

  b().setForeColor(kWhite);
  Key(k::F(4));
  EXPECT_TRUE(b().Line1->Visible());
  EXPECT_EQ(s().LineTool, kTrue16);
  EXPECT_EQ(b().ForeColor(), kWhite);

  b().setMousePointer(forms::kPointerCross);
  Key(k::F(5));
  EXPECT_EQ(s().RegionMode, kTrue16);
  EXPECT_EQ(b().MousePointer(), forms::kPointerCustom);
}

TEST_F(ToolKeys, BackspaceHidesTheBoardOnlyWithoutAWaitingText) {
  b().Show();
  b().lbltxt->show();
  // While the text label shows, Backspace leaves the board up; with the label hidden, the same key
  // hides the board.
  Key(k::Back);
  EXPECT_TRUE(b().isVisible());
  b().lbltxt->hide();
  Key(k::Back);
  EXPECT_FALSE(b().isVisible());
}

TEST_F(ToolKeys, TabTogglesThePanelAtTheDrawingHeight) {
  const bool before = b().Frame1->Visible();
  b().setCurrentY(77);
  Key(k::Tab);
  EXPECT_NE(b().Frame1->Visible(), before);
  EXPECT_EQ(b().Frame1->Top(), 77);
  EXPECT_EQ(b().Frame1->Left(), 39);
  // A second height shows that the panel moves to the drawing position on every press, including
  // the one that brings back its first state.
  b().setCurrentY(33);
  Key(k::Tab, 1);
  EXPECT_EQ(b().Frame1->Visible(), before);
  EXPECT_EQ(b().Frame1->Top(), 33);
  EXPECT_EQ(b().Frame1->Left(), 39);
}

TEST_F(ToolKeys, F11TogglesTheToolbarAndWithAModifierLeavesUsEnglish) {
  struct Case {
    int shift;
    int layoutIndex;  // 0 US English, 1 Arabic
    bool next;
    bool font;
  };
  // Without a modifier only the toolbar changes. With one, the font is set as well, but the layout
  // is switched only when it is US English: the last case starts in Arabic and must not call Next.
  const Case cases[] = {{0, 0, false, false}, {4, 0, true, true}, {1, 1, false, true}};
  for (const Case& c : cases) {
    layouts.index = c.layoutIndex;
    layouts.calls.clear();
    // The font is set back each round, or the second case's change would hide whether the third
    // made its own.
    b().setFontName(QStringLiteral("Tahoma"));
    b().setFontSize(12);
    const bool shown = b().Picture3->Visible();
    Key(k::F(11), c.shift);
    EXPECT_NE(b().Picture3->Visible(), shown) << c.shift;
    EXPECT_EQ(layouts.calls.contains("Next"), c.next) << c.shift;
    EXPECT_EQ(b().FontName() == QStringLiteral("Arabic Transparent"), c.font) << c.shift;
    EXPECT_EQ(b().FontSize(), c.font ? 40 : 12) << c.shift;
  }
}

}  // namespace
}  // namespace keys_test
