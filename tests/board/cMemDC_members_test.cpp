/*
 * Exercises the drawing surface cMemDC through its fills, frames, clipping, brushes, bitmaps,
 * fonts, colours, blits, text and gradients. The drawing tests mostly paint a small surface in one
 * flat colour, call the member and then read or count pixels, so a stray or missing pixel shows.
 * Several tests also fix what a surface answers before Init. The gradient test runs once for each
 * way of making a gradient, chosen through the reported platform version.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "board/graphics/cMemDC.h"
#include "platform/basic.h"

#include "tests/board/cMemDC_test_util.h"

namespace {

using namespace memdc_test;

class SurfaceMembersTest : public HandleRegistryTest {
 protected:

  // Counts exact matches only: a 30 x 30 surface filled with one colour gives 900, and a single
  // missed pixel gives 899.
  static int CountOf(const cMemDC& s, gdi::COLORREF c) {
    int n = 0;
    for (int y = 0; y < s.Height(); ++y)
      for (int x = 0; x < s.Width(); ++x) n += s.GetPixel(x, y) == c;
    return n;
  }
};

TEST_F(SurfaceMembersTest, ClsFillsTheWholeSurfaceOnlyWithAColourOrBrush) {
  cMemDC s;
  s.Init(30, 30);
  s.FillRect(0, 0, 30, 30, kRed);
  s.Cls();  // colour -1 and brush 0: nothing
  EXPECT_EQ(CountOf(s, kRed), 900);
  s.Cls(kWhite);
  EXPECT_EQ(CountOf(s, kWhite), 900);
  const gdi::HBRUSH brush = gdi::CreateSolidBrush(kBlue);
  // kUseHandle stands in the colour's place, so the brush decides the fill. The brush remains the
  // test's own and is deleted below.
  s.Cls(cMemDC::kUseHandle, brush);
  EXPECT_EQ(CountOf(s, kBlue), 900);
  gdi::DeleteObject(brush);
}

TEST_F(SurfaceMembersTest, FrameRectTakesTheRectangleAsItStands) {
  cMemDC s;
  s.Init(30, 30);
  s.Cls(kWhite);
  s.FrameRect(0, 0, -1, -1, kRed);  // unlike FillRect: no frame at all
  EXPECT_EQ(CountOf(s, kRed), 0);
  s.FrameRect(2, 3, 7, 9, kRed);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) {
      // Right and bottom are exclusive: 2, 3, 7, 9 covers columns 2 to 6 and rows 3 to 8, with a
      // frame one pixel thick.
      const bool inBox = x >= 2 && x < 7 && y >= 3 && y < 9;
      const bool onFrame = inBox && (x == 2 || x == 6 || y == 3 || y == 8);
      ASSERT_EQ(s.GetPixel(x, y), onFrame ? kRed : kWhite) << x << "," << y;
    }
}

TEST_F(SurfaceMembersTest, EdgesAndFrameControlsTakeTheSurfacesEdgesByDefault) {
  cMemDC none;
  none.DrawEdge();  // no surface: the drawing call fails and nothing happens
  none.DrawFrameControl();

  cMemDC s;
  s.Init(20, 20);
  s.Cls(kGreen);
  s.DrawEdge();  // sunken outer edge round the whole surface
  EXPECT_NE(s.GetPixel(0, 0), kGreen);
  EXPECT_NE(s.GetPixel(19, 19), kGreen);
  EXPECT_EQ(s.GetPixel(10, 10), kGreen);
  s.Cls(kGreen);
  // The edge stays within the rectangle given: (5, 5) changes while (4, 4), just outside, keeps
  // its green.
  s.DrawEdge(5, 5, 10, 10);
  EXPECT_NE(s.GetPixel(5, 5), kGreen);
  EXPECT_EQ(s.GetPixel(10, 10), kGreen);
  EXPECT_EQ(s.GetPixel(4, 4), kGreen);
  s.Cls(kGreen);
  s.DrawFrameControl(2, 2, 1, 1);  // right and bottom before left and top: to the edges
  EXPECT_NE(s.GetPixel(10, 10), kGreen);  // a push button face
  EXPECT_EQ(s.GetPixel(1, 1), kGreen);
}

TEST_F(SurfaceMembersTest, NormalizeRectOrdersTheCorners) {
  struct Case {
    int in[4], out[4];
  };
  const Case cases[] = {
      {{10, 20, 5, 8}, {5, 8, 10, 20}},
      {{1, 2, 3, 4}, {1, 2, 3, 4}},
      {{7, 2, 3, 4}, {3, 2, 7, 4}},
  };
  for (const Case& c : cases) {
    // Working copies, because NormalizeRect swaps its arguments in place. Each pair is ordered on
    // its own, so the third case changes left and right but not top and bottom.
    int32_t l = c.in[0], t = c.in[1], r = c.in[2], b = c.in[3];
    cMemDC::NormalizeRect(l, t, r, b);
    EXPECT_EQ(l, c.out[0]);
    EXPECT_EQ(t, c.out[1]);
    EXPECT_EQ(r, c.out[2]);
    EXPECT_EQ(b, c.out[3]);
  }
}

TEST_F(SurfaceMembersTest, SetClipRectOrdersItsCornersAndMinusOneRemovesIt) {
  cMemDC s;
  s.Init(30, 30);
  s.Cls(kWhite);
  // The reversed corners mean the area from 10, 10 to 20, 20, so the red fill reaches only columns
  // and rows 10 to 19.
  s.SetClipRect(20, 20, 10, 10);
  s.Cls(kRed);
  s.SetClipRect(-1);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) {
      const bool inside = x >= 10 && x < 20 && y >= 10 && y < 20;
      ASSERT_EQ(s.GetPixel(x, y), inside ? kRed : kWhite) << x << "," << y;
    }
  // With the clip gone, the fill covers all 900 pixels and not just the 100 that were inside it.
  s.Cls(kBlue);
  EXPECT_EQ(CountOf(s, kBlue), 900);
}

TEST_F(SurfaceMembersTest, DotBrushIsMadeOnceAndSurvivesBeingReplaced) {
  cMemDC s;
  s.Init(30, 30);
  const gdi::HBRUSH dot = s.DotBrush();
  EXPECT_NE(dot, 0);
  EXPECT_EQ(s.DotBrush(), dot);
  // The baseline already includes the dot brush, which was made above.
  const size_t live = gdi::LiveHandleCount();

  s.Brush(dot);
  s.Brush(gdi::CreateSolidBrush(kBlue));  // the dot brush comes out and is not deleted
  // The extra handle is the blue brush. Had the dot brush been deleted when it came out, the count
  // would be back at the baseline.
  EXPECT_EQ(gdi::LiveHandleCount(), live + 1);
  s.Brush(dot);  // the blue one comes out and is
  EXPECT_EQ(gdi::LiveHandleCount(), live);

  // A checkerboard of single pixels: 0 bits in the text colour, 1 bits in the background.
  s.ForeColor(kBlack);
  s.BackColor(kWhite);
  s.Cls(cMemDC::kUseHandle, dot);
  // Half of the 900 pixels; the neighbours compared next show that the halves alternate both
  // across and down.
  EXPECT_EQ(CountOf(s, kBlack), 450);
  EXPECT_NE(s.GetPixel(0, 0), s.GetPixel(1, 0));
  EXPECT_NE(s.GetPixel(0, 0), s.GetPixel(0, 1));
  EXPECT_EQ(s.GetPixel(0, 0), s.GetPixel(1, 1));

  s.Destroy();
  s.Init(30, 30);
  EXPECT_NE(s.DotBrush(), 0);
}

TEST_F(SurfaceMembersTest, DetachBitmapHandsTheBitmapOver) {
  cMemDC s;
  s.Init(30, 30);
  s.Cls(kRed);
  // The caller now owns the bitmap and has to delete it, as the last line does.
  const gdi::HBITMAP own = s.DetachBitmap();
  ASSERT_NE(own, 0);
  EXPECT_FALSE(s.IsMemoryDC());
  EXPECT_EQ(gdi::ImageOfBitmap(own)->pixelColor(3, 3), QColor(255, 0, 0));

  // A new bitmap becomes the surface's, and Destroy frees it with the context.
  EXPECT_EQ(s.DetachBitmap(gdi::CreateCompatibleBitmap(s.hdc(), 8, 8)), 0);
  // The call above returned 0 because the surface held no bitmap to hand back.
  EXPECT_TRUE(s.IsMemoryDC());
  s.Destroy();
  EXPECT_FALSE(s.IsCreated());
  gdi::DeleteObject(own);
}

TEST_F(SurfaceMembersTest, FontSetterCutsTheNameAndTheReaderDescribesTheFont) {
  cMemDC s;
  s.Init(30, 30);
  auto font = std::make_shared<StdFont>();
  font->Name = QString(40, QChar('A'));
  font->Size = 12;
  font->Weight = 700;
  font->Italic = true;
  s.Font(font);
  const auto back = s.Font();
  ASSERT_TRUE(back);
  // Of 40 letters 31 come back, as in a Windows LOGFONT, whose face name has room for 32
  // characters including the closing zero.
  EXPECT_EQ(back->Name, QString(31, QChar('A')));
  EXPECT_EQ(back->Weight, 700);
  // The test never sets a bold flag: weight 700 reads as bold and 400, further down, does not.
  EXPECT_TRUE(back->Bold());
  EXPECT_TRUE(back->Italic);
  EXPECT_FALSE(back->Underline);
  EXPECT_EQ(s.FontHeight() > 0, true);

  font->Name = "DejaVu Sans";
  font->Weight = 400;
  font->Italic = false;
  s.Font(font);  // replaces and deletes the first font
  EXPECT_EQ(s.Font()->Name, "DejaVu Sans");
  EXPECT_FALSE(s.Font()->Bold());
  EXPECT_GT(s.TextWidth("WWWW"), s.TextWidth("W"));
  EXPECT_GT(s.TextHeight("W"), 0);

  // Without a surface the font is empty and the measures are 0; none of these calls fails.
  cMemDC none;
  EXPECT_FALSE(none.Font());
  EXPECT_EQ(none.FontHeight(), 0);
  EXPECT_EQ(none.TextWidth("W"), 0);
}

TEST_F(SurfaceMembersTest, RectangleAndEllipseKeepTheirBrushAndPen) {
  cMemDC s;
  s.Init(30, 30);
  s.Cls(kWhite);
  s.Rectangle(2, 2, 10, 10, kBlue, 0, kRed, 0);
  EXPECT_EQ(s.GetPixel(2, 2), kRed);
  EXPECT_EQ(s.GetPixel(9, 9), kRed);
  EXPECT_EQ(s.GetPixel(5, 5), kBlue);
  EXPECT_EQ(s.GetPixel(10, 10), kWhite);
  // The brush and pen stay selected after the call. The call without arguments below relies on
  // this to draw the same blue area with its red border.
  EXPECT_NE(s.Brush(), 0);
  EXPECT_NE(s.Pen(), 0);

  s.Cls(kWhite);
  s.Rectangle();  // the whole surface with what is selected
  EXPECT_EQ(s.GetPixel(0, 0), kRed);
  EXPECT_EQ(s.GetPixel(15, 15), kBlue);

  s.Cls(kWhite);
  s.DrawEllipse(0, 0, 21, 21, kBlack);
  EXPECT_EQ(s.GetPixel(10, 10), kWhite);  // not filled
  // A loose lower bound, so the test does not depend on exactly which pixels the outline takes.
  EXPECT_EQ(CountOf(s, kBlack) > 40, true);
}

TEST_F(SurfaceMembersTest, ColoursAndModesReadBackAndNeedASurface) {
  cMemDC s;
  EXPECT_EQ(s.ForeColor(), 0u);
  EXPECT_EQ(s.BackColor(), 0u);
  EXPECT_EQ(s.BackStyle(), 0);
  EXPECT_EQ(s.DrawMode(), 0);
  EXPECT_EQ(s.DotBrush(), 0);
  s.Init(10, 10);
  EXPECT_EQ(s.BackColor(), kWhite);
  EXPECT_EQ(s.ForeColor(), kBlack);
  EXPECT_EQ(s.BackStyle(), 2);
  // A value with the top bit set names a system colour. It reads back as the colour it resolves
  // to, not as the number that was passed.
  s.ForeColor(0x80000005);
  EXPECT_EQ(s.ForeColor(), platform::ResolveColour(0x80000005));
  s.BackColor(kRed);
  EXPECT_EQ(s.BackColor(), kRed);
  s.DrawMode(7);
  EXPECT_EQ(s.DrawMode(), 7);
}

TEST_F(SurfaceMembersTest, CreateBrushIsTheCallersUntilHandedOver) {
  cMemDC s;
  const gdi::HBRUSH b = s.CreateBrush(0x80000005);  // needs no surface
  ASSERT_NE(b, 0);
  s.Init(10, 10);
  // Filling with the handle does not give it away; the surface takes ownership only through Brush
  // below.
  s.Cls(cMemDC::kUseHandle, b);
  EXPECT_EQ(s.GetPixel(0, 0), platform::ResolveColour(0x80000005));
  s.Brush(b);  // now the surface's: Destroy deletes it
}

TEST_F(SurfaceMembersTest, StretchBltDoublesWithTheZeroRules) {
  cMemDC s;
  s.Init(4, 4);
  s.Cls(kWhite);
  s.SetPixel(1, 1, kRed);
  QImage target(8, 8, QImage::Format_RGB32);
  target.fill(Qt::black);
  const gdi::HDC dc = gdi::CreateImageDC(&target);
  // Every source pixel becomes a 2 x 2 block: red (1, 1) covers (2, 2) to (3, 3), and (4, 4)
  // already shows the white of source pixel (2, 2).
  s.StretchBlt(dc, 0, 0, 8, 8);  // source size 0: the whole surface
  EXPECT_EQ(gdi::GetPixel(dc, 2, 2), kRed);
  EXPECT_EQ(gdi::GetPixel(dc, 3, 3), kRed);
  EXPECT_EQ(gdi::GetPixel(dc, 4, 4), kWhite);
  s.Destroy();
  gdi::DeleteDC(dc);
}

TEST_F(SurfaceMembersTest, SetDIBitsPutsBottomUpBgrRows) {
  cMemDC s;
  s.Init(4, 4);
  s.Cls(kWhite);
  // 2 x 2: rows of 6 bytes padded to 8, the bottom row first.
  const std::vector<uint8_t> bits = {
      0, 0, 255, 0, 255, 0, 0, 0,  // bottom: red, green
      255, 0, 0, 0, 0, 0, 0, 0,    // top: blue, black
  };
  // Each pixel is stored blue, green, red, so 0, 0, 255 is red. The second row in memory lands on
  // surface row 1 and the first on row 2.
  s.SetDIBits(1, 1, 2, 2, bits);
  EXPECT_EQ(s.GetPixel(1, 1), kBlue);
  EXPECT_EQ(s.GetPixel(2, 1), kBlack);
  EXPECT_EQ(s.GetPixel(1, 2), kRed);
  EXPECT_EQ(s.GetPixel(2, 2), 0x00FF00u);
  EXPECT_EQ(s.GetPixel(0, 0), kWhite);
  EXPECT_THROW(s.SetDIBits(0, 0, 1, 1, {}), platform::StepFailure);
  // A row of 3 pixels takes 9 bytes, padded to 12, so three rows need 36 bytes and only 16 are
  // there.
  EXPECT_THROW(s.SetDIBits(0, 0, 3, 3, bits), platform::StepFailure);  // too few bytes
}

TEST_F(SurfaceMembersTest, DrawTextWritesTheMeasuredRectangleBack) {
  cMemDC s;
  s.Init(60, 30);
  s.Cls(kWhite);
  int32_t l = 0, t = 0, r = 0, b = 0;
  // The four corners are passed as variables because the call writes the measured size into them;
  // the drawing call below then uses that rectangle.
  s.DrawText("Ab", l, t, r, b, 0x400);  // measure only
  EXPECT_GT(r, 0);
  EXPECT_GT(b, 0);
  EXPECT_EQ(CountOf(s, kWhite), 1800);
  s.DrawText("Ab", l, t, r, b);
  // The surface has 60 * 30 = 1800 pixels, so any lower count of white means that text was
  // painted.
  EXPECT_LT(CountOf(s, kWhite), 1800);
  s.Cls(kWhite);
  s.ExtTextOut("Ab", 0, 0, 60, 30, 2, 2);
  EXPECT_LT(CountOf(s, kWhite), 1800);
}

TEST_F(SurfaceMembersTest, OsVersionIsReadOnceAndNeedsNoSurface) {
  cMemDC s;
  // Versions read as major * 100 + minor. The default has to lie above 410, the highest that fills
  // gradients in strips, or the gradient test would never reach the other way.
  EXPECT_GT(s.OsVersion(), 410);
  EXPECT_EQ(s.OsVersion(), s.OsVersion());
}

TEST_F(SurfaceMembersTest, SystemFontsNeedNoSurface) {
  const auto icon = cMemDC::SystemIconFont();
  const auto menu = cMemDC::SystemMenuFont();
  ASSERT_TRUE(icon);
  ASSERT_TRUE(menu);
  EXPECT_FALSE(icon->Name.isEmpty());
  EXPECT_GT(icon->Size, 0);
  EXPECT_GT(menu->Size, 0);
}

}  // namespace

namespace {

// The platform version decides how a gradient is made: 4.10 and below fill strips.
class GradientTest : public SurfaceMembersTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    // 0 leaves the reported version alone; 410 is split into 4 and 10.
    if (GetParam() != 0) gdi::SetReportedVersion(GetParam() / 100, GetParam() % 100);
  }
  void TearDown() override {
    // Undoes the version set for this test, so that later tests do not run under it.
    gdi::SetReportedVersion(0, 0);
    SurfaceMembersTest::TearDown();
  }
};

TEST_P(GradientTest, RunsFromTheFirstColourAndLeavesTheLastColumnAndRow) {
  for (const bool vertical : {false, true}) {
    SCOPED_TRACE(vertical ? "vertical" : "horizontal");
    cMemDC s;
    s.Init(110, 110);
    if (GetParam() != 0) {
      EXPECT_EQ(s.OsVersion(), GetParam());
    }
    s.Cls(kRed);
    if (vertical)
      s.FillGradient(0, 0, 10, 100, kBlack, kWhite, true);
    else
      s.FillGradient(0, 0, 100, 10, kBlack, kWhite);
    // Reads along the gradient's direction, through the middle of its 10 pixel breadth: p is the
    // row when vertical and the column otherwise.
    auto at = [&](int p) { return vertical ? s.GetPixel(5, p) : s.GetPixel(p, 5); };
    EXPECT_EQ(at(0), kBlack);
    const gdi::COLORREF nearlyWhite = at(99);
    // Equal red and green bytes, as expected of a grey between black and white.
    EXPECT_EQ(nearlyWhite & 0xFF, (nearlyWhite >> 8) & 0xFF);
    // At 99 of 100 steps the exact value is 252.45. The range leaves room for the two ways to
    // round differently, while the strips must give exactly 252, which is 0xFC.
    EXPECT_GE(nearlyWhite & 0xFF, 250u);
    EXPECT_LT(nearlyWhite & 0xFF, 255u);
    if (GetParam() == 410) {
      EXPECT_EQ(nearlyWhite, 0xFCFCFCu);  // 99/100 of 255, rounded
    }
    // The end is exclusive, so pixel 100 keeps the red; the next check shows the same across the
    // breadth.
    EXPECT_EQ(at(100), kRed);
    EXPECT_EQ(vertical ? s.GetPixel(10, 50) : s.GetPixel(50, 10), kRed);

    s.Cls(kRed);
    // The first rectangle has no width and the second no height. Neither may paint anything,
    // whichever way the gradient runs.
    s.FillGradient(20, 0, 20, 10, kBlack, kWhite, vertical);  // start and end coincide
    s.FillGradient(0, 20, 10, 20, kBlack, kWhite, vertical);
    for (int p = 0; p < 110; ++p) ASSERT_EQ(at(p), kRed);
  }
}

INSTANTIATE_TEST_SUITE_P(BothWays, GradientTest, ::testing::Values(0, 410),
                         [](const auto& param) { return param.param == 0 ? "Vertices" : "Strips"; });

}  // namespace
