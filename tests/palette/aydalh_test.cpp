/*
 * Checks the plotter window held by its slot: the state it starts in, and a default plot read back
 * through single pixels, the recorded clipboard calls and the board's picture. The pixel positions
 * hold only after Form_Resize, which replaces the pixel scale with units from -10 to 10.
 */
#include "palette/aydalh.h"

#include "plotter_fixture.h"

namespace {

constexpr QRgb kWhite = 0xFFFFFFFFu;

class AydalhTest : public WindowFixture {
 protected:
  void TearDown() override {
    Close(palette::AydalhSlot());
    WindowFixture::TearDown();
  }
};

TEST_F(AydalhTest, StartsWithOneRuleInPixelsUntilItsFirstResize) {
  aydalh& w = *palette::AydalhSlot();
  EXPECT_TRUE(w.Option1->Value());
  EXPECT_FALSE(w.Text4->Visible() || w.Text5->Visible() || w.Text6->Visible());
  EXPECT_EQ(w.Text2->Text(), "-6");
  EXPECT_EQ(w.Text3->Text(), "6");
  EXPECT_EQ(w.ScaleMode(), forms::kScalePixels);
  EXPECT_NE(w.WindowState(), forms::kWindowMaximized);
  w.Form_Resize();
  EXPECT_EQ(w.ScaleLeft(), -10);
  EXPECT_EQ(w.ScaleTop(), 10);
  EXPECT_EQ(w.ScaleWidth(), 20);
  EXPECT_EQ(w.ScaleHeight(), -20);
}

TEST_F(AydalhTest, DefaultPlotIsWhiteInStepsOfAThousandthAndGoesToTheClipboardOnly) {
  aydalh& w = *palette::AydalhSlot();
  w.SetClientSize(3000, 3000);
  w.Form_Resize();
  const forms::Picture boardBefore = board::Board().picture();
  clip.calls.clear();
  w.Command1_Click();

  EXPECT_NEAR(w.ScriptControl1.X(), 6, 0.0011);
  EXPECT_EQ(w.DrawWidth(), 2);
  // (x-1)^2 - 3 at x = 1.5 and x = 2.5, off the grid lines.
  EXPECT_EQ(w.image().pixel(115, 128), kWhite);
  // 3000 twips make 200 pixels, 10 to a unit: x = 2.5 falls in column (2.5 + 10) * 10 = 125, and y
  // = -0.75 at (10 + 0.75) * 10 = 107.5, row 108.
  EXPECT_EQ(w.image().pixel(125, 108), kWhite);
  EXPECT_NE(w.image().pixel(125, 128), kWhite);
  EXPECT_EQ(clip.calls, QStringList({"Clear", "SetPicture"}));
  EXPECT_EQ(clip.picture.image(), w.image());
  EXPECT_EQ(board::Board().picture().image(), boardBefore.image());
}

}  // namespace
