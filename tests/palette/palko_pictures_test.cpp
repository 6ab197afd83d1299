// Erase and keep, and the ink tool with its darkness test.

#include <QImage>
#include <gtest/gtest.h>

#include "platform/basic.h"
#include "platform/services/msgbox.h"
#include "plotter_fixture.h"

namespace tool = palette::tool;

namespace {

using ds_test::Mouse;

constexpr QRgb kBlackPx = 0xFF000000u;
constexpr QRgb kWhitePx = 0xFFFFFFFFu;

class Pictures : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    services::SetMsgBox(&boxes);
  }
  void TearDown() override {
    WindowFixture::TearDown();
    services::SetMsgBox(nullptr);
  }
  static void ClickTool(palko& p, int index) {
    Mouse(p.Label4[index], QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton, Qt::LeftButton);
    Mouse(p.Label4[index], QEvent::MouseButtonRelease, {3, 3}, Qt::LeftButton, Qt::NoButton);
  }
  // A white board of this size.
  static ds& WhiteBoard(int w, int h) {
    ds& b = board::Board();
    b.SetClientSize(w * 15, h * 15);
    b.setBackColor(0xFFFFFFu);
    b.setPicture(forms::Picture());
    return b;
  }
  services::FakeMessageBoxes boxes;
};

TEST(CheckColor, DarkUpToFiveHundredWithOnlyBlueDividedByThree) {
  struct Case {
    int r, g, b;
    bool dark;
  };
  const Case cases[] = {
      {0, 0, 0, true},       {255, 255, 255, false}, {255, 0, 0, true},     {0, 0, 255, true},
      {255, 255, 0, false},  {255, 245, 0, true},    {255, 245, 1, true},   {255, 245, 2, false},
      {255, 246, 0, false},  {250, 250, 0, true},    {250, 249, 4, true},   {250, 249, 5, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(palko::CheckColor(platform::RGB(c.r, c.g, c.b)), c.dark) << c.r << "," << c.g << "," << c.b;
  }
  // The top byte is not looked at; "no pixel" (-1) reads as white.
  EXPECT_TRUE(palko::CheckColor(0x7F0000FFu));
  EXPECT_FALSE(palko::CheckColor(0xFFFFFFFFu));
}

TEST_F(Pictures, InkGrowsEveryDarkAreaOnePixelUpAndLeavesOnlyBlackAndWhite) {
  palko& p = Start();
  ds& b = WhiteBoard(200, 150);
  b.setDrawWidth(1);
  b.Line(0, 100, 200, 100, 0x000000u);                                 // a black line at y = 100
  b.Line(20, 20, 60, 40, 0xC0FFFFu, forms::LineKind::BoxFill);         // light yellow: gone
  b.Line(120, 20, 160, 40, 0xFF0000u, forms::LineKind::BoxFill);       // pure blue: black
  b.PSet(180, 0, 0x000000u);                                           // a dark pixel in row 0
  ClickTool(p, tool::Ink);

  const QImage& im = b.image();
  auto blackAt = [&](int x, int y) { return im.pixel(x, y) == kBlackPx; };
  for (int x : {0, 50, 100, 199}) {
    EXPECT_FALSE(blackAt(x, 98)) << x;
    EXPECT_TRUE(blackAt(x, 99)) << x;
    EXPECT_TRUE(blackAt(x, 100)) << x;
    EXPECT_FALSE(blackAt(x, 101)) << x;
  }
  EXPECT_FALSE(blackAt(40, 30));
  EXPECT_TRUE(blackAt(140, 30));
  EXPECT_TRUE(blackAt(140, 19));   // grown one row upward
  EXPECT_FALSE(blackAt(140, 18));
  EXPECT_TRUE(blackAt(180, 0));
  EXPECT_FALSE(blackAt(180, 1));
  for (int y = 0; y < im.height(); ++y)
    for (int x = 0; x < im.width(); ++x) ASSERT_TRUE(im.pixel(x, y) == kBlackPx || im.pixel(x, y) == kWhitePx);
}

TEST_F(Pictures, InkOverThePixelsIsTheSameAsThroughThePixelCalls) {
  Start();
  ds& b = WhiteBoard(97, 61);
  platform::Randomize(7);
  for (int i = 0; i < 400; ++i) {
    const auto v = [] { return int(platform::Rnd() * 256); };
    const double x = platform::Rnd() * 97, y = platform::Rnd() * 61;
    b.Line(x, y, x + platform::Rnd() * 8, y + platform::Rnd() * 8, platform::RGB(v(), v(), v()),
           forms::LineKind::BoxFill);
  }
  const forms::Picture before = b.Image();

  palette::Palko().ClearPicture(b.hDC(), 97, 61);
  const QImage fast = b.image().copy();

  b.setPicture(before);
  gdi::SetImageAccess(false);
  palette::Palko().ClearPicture(b.hDC(), 97, 61);
  gdi::SetImageAccess(true);
  EXPECT_EQ(CountDifferences(fast, b.image()), 0);
  EXPECT_GT(CountDifferences(fast, before.image()), 0);
}

TEST_F(Pictures, InkOverPartOfTheBoardLeavesTheRest) {
  Start();
  ds& b = WhiteBoard(50, 40);
  b.Line(0, 0, 49, 39, 0x0000FFu, forms::LineKind::BoxFill);  // red everywhere
  palette::Palko().ClearPicture(b.hDC(), 20, 10);
  EXPECT_EQ(b.image().pixel(19, 9), kBlackPx);
  EXPECT_NE(b.image().pixel(20, 9), kBlackPx);
  EXPECT_NE(b.image().pixel(19, 10), kBlackPx);
}

TEST_F(Pictures, EraseAndKeepStoresThePageClearsTheBoardAndDrawsTheMarkerBox) {
  palko& p = Start();
  ds& b = WhiteBoard(300, 200);
  BoardState& s = board::State();
  const QString title = b.Caption();
  b.Line(200, 150, 220, 170, 0x0000FFu, forms::LineKind::BoxFill);
  const QImage drawn = b.image().copy();

  // The preview hidden: no marker box, the width stays.
  b.setDrawWidth(3);
  ClickTool(p, tool::KeepPage);
  EXPECT_EQ(s.PageCount, 1);
  EXPECT_EQ(b.PagePicture(1).image(), drawn);
  EXPECT_EQ(clip.picture.image(), drawn);
  EXPECT_EQ(b.image().pixel(210, 160), kWhitePx);
  EXPECT_EQ(b.Caption(), title);
  EXPECT_EQ(b.DrawWidth(), 3);
  QImage white(b.image().size(), QImage::Format_RGB32);
  white.fill(Qt::white);
  EXPECT_EQ(CountDifferences(b.image(), white), 0);

  // The preview shown: the 6 x 6 box just beyond its lower right corner, in the pen.
  b.Picture1->Move(10, 10, 40, 30);
  b.Picture1->show();
  b.setForeColor(0x0000FFu);
  s.PenWidth = 4;
  ClickTool(p, tool::KeepPage);
  EXPECT_EQ(s.PageCount, 2);
  const int x1 = 10 + 40 + 2, y1 = 10 + 30 + 2;
  const QRgb red = 0xFFFF0000u;
  EXPECT_EQ(b.image().pixel(x1, y1), red);
  EXPECT_EQ(b.image().pixel(x1 + 3, y1), red);
  EXPECT_EQ(b.image().pixel(x1, y1 + 3), red);
  EXPECT_EQ(b.image().pixel(x1 + 3, y1 + 3), kWhitePx);
  EXPECT_EQ(b.image().pixel(x1 - 1, y1 - 1), kWhitePx);
  EXPECT_EQ(b.DrawWidth(), 4);
  EXPECT_EQ(b.MarkerBox.Left, 0);
}

TEST_F(Pictures, EraseAndKeepPastTheLastPageKeepsTheDrawingButStillDrawsTheMarkerBox) {
  palko& p = Start();
  ds& b = WhiteBoard(300, 200);
  BoardState& s = board::State();
  s.PageCount = 20;
  b.Line(200, 150, 220, 170, 0x000000u, forms::LineKind::BoxFill);
  b.Picture1->Move(10, 10, 40, 30);
  b.Picture1->show();
  b.setForeColor(0x0000FFu);
  ClickTool(p, tool::KeepPage);
  // The board's keep says the pages are full and counts no page it did not keep.
  EXPECT_EQ(s.PageCount, 20);
  EXPECT_EQ(boxes.calls.size(), 1);
  EXPECT_EQ(b.image().pixel(210, 160), kBlackPx);
  EXPECT_EQ(b.image().pixel(52, 42), 0xFFFF0000u);
  EXPECT_EQ(clip.picture.image().pixel(210, 160), kBlackPx);
}

}  // namespace
