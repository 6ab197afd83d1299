/*
 * Covers the surface class on its own: fills, lines, plain and transparent copies, pixel access,
 * pen ownership and the life cycle from Init to Destroy. A test usually makes a surface, paints a
 * known background, calls the member in question and reads the pixels back, through the surface or
 * through a second context drawn on a QImage. Handle counts taken with LiveHandleCount show who
 * owns a pen or bitmap, and the fixture demands that none is left at the end. Contexts the tests
 * make themselves are deleted after the surface that used them has been released.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <stdexcept>

#include "board/graphics/cMemDC.h"
#include "platform/basic.h"

#include "tests/board/cMemDC_test_util.h"

namespace {

using namespace memdc_test;

struct Box {
  int left, top, right, bottom;  // right and bottom excluded
  // Half-open, so {2, 2, 5, 5} holds 3 x 3 pixels and {0, 0, 0, 0} holds none, which lets a test
  // demand one colour everywhere.
  bool Holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

class SurfaceTest : public HandleRegistryTest {
 protected:

  // Every pixel of the surface: `inside` within the box, `outside` elsewhere.
  static void ExpectPaint(const cMemDC& s, Box box, gdi::COLORREF inside,
                          gdi::COLORREF outside) {
    // A failed ASSERT ends this function but not the test that called it, so the remaining cases
    // of a table still run. A surface of size 0 would pass without one comparison.
    for (int y = 0; y < s.Height(); ++y)
      for (int x = 0; x < s.Width(); ++x)
        ASSERT_EQ(s.GetPixel(x, y), box.Holds(x, y) ? inside : outside) << x << "," << y;
  }
};

TEST_F(SurfaceTest, FillRectTakesEdgesAsTheRulesSay) {
  struct Case {
    const char* name;
    int l, t, r, b;
    Box painted;
  };
  // Take the fourth case: right 2 is less than left 5, so the fill runs to column 29 while the
  // rows stay 3 to 7. The defaults of -1 fit the same rule, being less than 0.
  const Case cases[] = {
      {"right and bottom edges excluded", 2, 2, 5, 5, {2, 2, 5, 5}},
      {"the whole surface", 0, 0, 30, 30, {0, 0, 30, 30}},
      {"defaults mean the whole surface", 0, 0, -1, -1, {0, 0, 30, 30}},
      {"right left of left runs to the right edge", 5, 3, 2, 8, {5, 3, 30, 8}},
      {"bottom above top runs to the bottom edge", 4, 20, 9, 1, {4, 20, 9, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cMemDC s;
    s.Init(30, 30);
    s.FillRect(0, 0, 30, 30, kWhite);
    s.FillRect(c.l, c.t, c.r, c.b, kRed);
    ExpectPaint(s, c.painted, kRed, kWhite);
  }
}

TEST_F(SurfaceTest, FillRectWithoutColourUsesTheCallersBrushAndLeavesItToThem) {
  cMemDC s;
  s.Init(30, 30);
  s.FillRect(0, 0, 30, 30, kWhite);
  s.FillRect(0, 0, 10, 10);  // neither colour nor brush: nothing
  ExpectPaint(s, {0, 0, 0, 0}, kRed, kWhite);

  const gdi::HBRUSH brush = gdi::CreateSolidBrush(kBlue);
  s.FillRect(1, 1, 4, 4, cMemDC::kUseHandle, brush);
  ExpectPaint(s, {1, 1, 4, 4}, kBlue, kWhite);
  EXPECT_NE(gdi::DeleteObject(brush), 0);  // still the caller's, still alive
}

TEST_F(SurfaceTest, DrawLineLeavesTheEndPixelAndContinuesFromIt) {
  cMemDC s;
  s.Init(30, 30);
  s.FillRect(0, 0, 30, 30, kWhite);
  s.DrawLine(0, 0, 10, 0, kRed);
  for (int x = 0; x < 10; ++x) EXPECT_EQ(s.GetPixel(x, 0), kRed) << x;
  EXPECT_EQ(s.GetPixel(10, 0), kWhite);

  // A negative start continues from (10, 0): here straight down to (10, 5).
  s.DrawLine(-1, 0, 10, 5, kBlue);
  // The line starts on (10, 0), the pixel the first line left white; a start clamped to column 0
  // would not turn it blue.
  for (int y = 0; y < 5; ++y) EXPECT_EQ(s.GetPixel(10, y), kBlue) << y;
  EXPECT_EQ(s.GetPixel(10, 5), kWhite);
  EXPECT_EQ(s.GetPixel(0, 5), kWhite);
}

TEST_F(SurfaceTest, ColouredLinesKeepExactlyOneLivePen) {
  cMemDC s;
  s.Init(30, 30);
  const size_t base = gdi::LiveHandleCount();
  s.DrawLine(0, 0, 5, 0, kRed);
  const gdi::HPEN first = s.Pen();
  EXPECT_EQ(gdi::LiveHandleCount(), base + 1);
  s.DrawLine(0, 1, 5, 1, kBlue);
  EXPECT_EQ(gdi::LiveHandleCount(), base + 1);
  EXPECT_NE(s.Pen(), first);
  EXPECT_NE(s.Pen(), 0);
  s.Destroy();
  EXPECT_FALSE(s.IsCreated());
}

TEST_F(SurfaceTest, PenZeroRestoresTheStartingPenAndDeletesTheHandedOne) {
  cMemDC s;
  s.Init(30, 30);
  s.FillRect(0, 0, 30, 30, kWhite);
  const size_t base = gdi::LiveHandleCount();
  s.Pen(s.CreatePen(kRed));
  s.Pen(s.CreatePen(kBlue));
  EXPECT_EQ(gdi::LiveHandleCount(), base + 1);
  // Pen(0) deletes the blue pen and selects the one the context started with, but Pen() then
  // reports 0 rather than that pen's handle.
  s.Pen(0);
  EXPECT_EQ(gdi::LiveHandleCount(), base);
  EXPECT_EQ(s.Pen(), 0);
  s.DrawLine(0, 3, 6, 3);  // the device context's own pen: black
  EXPECT_EQ(s.GetPixel(2, 3), kBlack);
}

TEST_F(SurfaceTest, HandingTheSamePenTwiceKeepsItAlive) {
  cMemDC s;
  s.Init(30, 30);
  s.FillRect(0, 0, 30, 30, kWhite);
  const size_t base = gdi::LiveHandleCount();
  const gdi::HPEN pen = s.CreatePen(kRed);
  s.DrawLine(0, 0, 5, 0, cMemDC::kUseHandle, pen);
  // The pen handed in is already the selected one. Deleting the previous pen on each change would
  // kill the handle about to be used, and the count would drop to the base.
  s.DrawLine(0, 1, 5, 1, cMemDC::kUseHandle, pen);
  EXPECT_EQ(s.GetPixel(1, 1), kRed);
  EXPECT_EQ(gdi::LiveHandleCount(), base + 1);
}

TEST_F(SurfaceTest, DottedWhitePenOnTransparentBackgroundKeepsTheGaps) {
  cMemDC s;
  s.Init(30, 30);
  s.FillRect(0, 0, 30, 30, kBlack);
  s.Pen(s.CreatePen(kWhite, 2, 1));
  // In opaque mode the gaps between the dots would be filled with the background colour; mode 1
  // leaves the black surface showing through.
  s.BackStyle(1);
  EXPECT_EQ(gdi::GetBkMode(s.hdc()), 1);
  gdi::MoveToEx(s.hdc(), 0, 0, nullptr);
  gdi::LineTo(s.hdc(), 29, 0);
  int white = 0, black = 0;
  for (int x = 0; x < 29; ++x) (s.GetPixel(x, 0) == kWhite ? white : black)++;
  EXPECT_GT(white, 0);
  EXPECT_GT(black, 0);
  EXPECT_EQ(white + black, 29);
}

TEST_F(SurfaceTest, CopiesInAndOutWithTheZeroRules) {
  QImage target(30, 30, QImage::Format_RGB32);
  target.fill(Qt::white);
  const gdi::HDC other = gdi::CreateImageDC(&target);

  cMemDC s;
  s.Init(30, 30);
  s.FillRect(0, 0, 30, 30, kBlue);
  s.FillRect(3, 4, 6, 7, kRed);
  s.BitBlt(other);  // sizes 0: the whole surface
  EXPECT_EQ(gdi::GetPixel(other, 3, 4), kRed);
  EXPECT_EQ(gdi::GetPixel(other, 29, 29), kBlue);

  // The red box starts at (3, 4), so reading from there puts it at 20 to 22; (23, 23) comes from
  // (6, 7), which is already blue.
  s.BitBlt(other, 20, 20, 5, 5, 3, 4);
  EXPECT_EQ(gdi::GetPixel(other, 22, 22), kRed);
  EXPECT_EQ(gdi::GetPixel(other, 23, 23), kBlue);

  s.FillRect(0, 0, 30, 30, kWhite);
  s.LoadBlt(other, 20, 20, 1, 1, 3, 3);  // source first, then destination
  EXPECT_EQ(s.GetPixel(1, 1), kRed);
  EXPECT_EQ(s.GetPixel(3, 3), kRed);
  EXPECT_EQ(s.GetPixel(4, 4), kWhite);
  EXPECT_EQ(s.GetPixel(0, 0), kWhite);

  // Without a parent, a zero device context names none: nothing moves.
  s.FillRect(0, 0, 30, 30, kBlack);
  // A copy out would turn the other picture black at (0, 0), and a copy in would turn the surface
  // red at (5, 5).
  s.BitBlt();
  s.LoadBlt();
  EXPECT_EQ(s.GetPixel(5, 5), kBlack);
  EXPECT_EQ(gdi::GetPixel(other, 0, 0), kBlue);
  s.Destroy();
  gdi::DeleteDC(other);
}

TEST_F(SurfaceTest, AParentStandsInForAZeroDeviceContextAndLendsItsLook) {
  QImage parentImage(30, 30, QImage::Format_RGB32);
  parentImage.fill(Qt::white);
  const gdi::HDC parent = gdi::CreateImageDC(&parentImage);
  gdi::SetBkColor(parent, kBlue);
  gdi::SetTextColor(parent, kRed);
  gdi::SetBkMode(parent, 1);
  {
    cMemDC s;
    s.Init(10, 10, parent);
    EXPECT_EQ(gdi::GetBkColor(s.hdc()), kBlue);
    EXPECT_EQ(gdi::GetTextColor(s.hdc()), kRed);
    EXPECT_EQ(gdi::GetBkMode(s.hdc()), 1);
    s.FillRect(0, 0, 10, 10, kMagenta);
    s.BitBlt(0, 5, 5);
    EXPECT_EQ(gdi::GetPixel(parent, 5, 5), kMagenta);
    EXPECT_EQ(gdi::GetPixel(parent, 15, 15), kWhite);
    EXPECT_EQ(gdi::GetPixel(parent, 4, 4), kWhite);
    s.FillRect(0, 0, 10, 10, kBlack);
    s.LoadBlt(0, 5, 5);
    EXPECT_EQ(s.GetPixel(0, 0), kMagenta);
  }
  gdi::DeleteDC(parent);  // never the surface's to delete
}

TEST_F(SurfaceTest, TransBltLeavesMaskColouredPixelsOfTheDestination) {
  struct Case {
    const char* name;
    gdi::COLORREF surface;   // the whole surface
    gdi::COLORREF spot;      // a 2 x 2 spot at (3, 3)
    gdi::COLORREF mask;
    gdi::COLORREF atSpot, elsewhere;  // destination afterwards (it started white)
  };
  // In the last case the spot is painted in the resolved colour while the mask goes in unresolved,
  // so the spot stays hidden only if TransBlt resolves the mask before comparing.
  const Case cases[] = {
      {"mask colour around a spot", kMagenta, kRed, kMagenta, kRed, kWhite},
      {"mask colour not on the surface", kBlue, kRed, kMagenta, kRed, kBlue},
      {"everything in the mask colour", kMagenta, kMagenta, kMagenta, kWhite, kWhite},
      {"another mask colour", kBlue, kRed, kBlue, kRed, kWhite},
      {"a system colour as mask", kBlue, platform::ResolveColour(0x80000005),
       0x80000005, kWhite, kBlue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QImage target(30, 30, QImage::Format_RGB32);
    target.fill(Qt::white);
    const gdi::HDC dest = gdi::CreateImageDC(&target);
    cMemDC s;
    s.Init(10, 10);
    s.FillRect(0, 0, 10, 10, c.surface);
    s.FillRect(3, 3, 5, 5, c.spot);
    s.TransBlt(dest, 10, 10, 0, 0, 0, 0, c.mask);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 30; ++x) {
        const bool onSurface = x >= 10 && x < 20 && y >= 10 && y < 20;
        const bool onSpot = x >= 13 && x < 15 && y >= 13 && y < 15;
        // The spot lies within the surface's area and has to be asked first. With the surface
        // placed at (10, 10), the spot's 3 and 4 become 13 and 14.
        const gdi::COLORREF want = onSpot ? c.atSpot : onSurface ? c.elsewhere : kWhite;
        ASSERT_EQ(gdi::GetPixel(dest, x, y), want) << x << "," << y;
      }
    s.Destroy();
    gdi::DeleteDC(dest);
  }
}

TEST_F(SurfaceTest, TransBltDefaultsToMagentaAndAPartOfTheSurface) {
  QImage target(30, 30, QImage::Format_RGB32);
  target.fill(Qt::black);
  const gdi::HDC dest = gdi::CreateImageDC(&target);
  cMemDC s;
  s.Init(10, 10);
  s.FillRect(0, 0, 10, 10, kMagenta);
  s.SetPixel(6, 7, kRed);
  // Four by four pixels are read from (5, 5), so the red one at (6, 7) arrives at (1, 2). The
  // magenta around it is left out although no mask is given.
  s.TransBlt(dest, 0, 0, 4, 4, 5, 5);
  EXPECT_EQ(gdi::GetPixel(dest, 1, 2), kRed);
  EXPECT_EQ(gdi::GetPixel(dest, 0, 0), kBlack);
  EXPECT_EQ(gdi::GetPixel(dest, 5, 5), kBlack);
  s.Destroy();
  gdi::DeleteDC(dest);
}

TEST_F(SurfaceTest, PixelsOutsideOrWithoutASurfaceReadInvalid) {
  cMemDC never;
  EXPECT_EQ(never.GetPixel(0, 0), kInvalid);
  never.SetPixel(0, 0, kRed);  // nothing to write on

  cMemDC s;
  s.Init(30, 30);
  s.FillRect(0, 0, 30, 30, kBlack);
  s.SetPixel(29, 29);  // white by default
  EXPECT_EQ(s.GetPixel(29, 29), kWhite);
  s.SetPixel(4, 4, 0x80000005);
  EXPECT_EQ(s.GetPixel(4, 4), platform::ResolveColour(0x80000005));
  EXPECT_EQ(s.GetPixel(30, 0), kInvalid);
  EXPECT_EQ(s.GetPixel(0, 30), kInvalid);
  EXPECT_EQ(s.GetPixel(-1, 0), kInvalid);
  s.Destroy();
  EXPECT_EQ(s.GetPixel(29, 29), kInvalid);
  s.SetPixel(1, 1, kRed);
  EXPECT_EQ(s.GetPixel(1, 1), kInvalid);
}

TEST_F(SurfaceTest, InitTwiceFreesTheFirstSurfaceAndDestroyKeepsTheSize) {
  cMemDC s;
  s.Init(30, 30);
  s.DrawLine(0, 0, 3, 3, kRed);
  const size_t afterFirst = gdi::LiveHandleCount();
  s.Init(12, 7);
  EXPECT_EQ(s.Width(), 12);
  EXPECT_EQ(s.Height(), 7);
  EXPECT_EQ(s.Pen(), 0);
  // Both sizes need the same number of handles for the surface itself, which leaves the pen as the
  // one difference.
  EXPECT_EQ(gdi::LiveHandleCount(), afterFirst - 1);  // the pen went with the first surface
  EXPECT_EQ(s.GetPixel(11, 6) == kInvalid, false);
  EXPECT_EQ(s.GetPixel(12, 0), kInvalid);
  s.Destroy();
  EXPECT_EQ(s.hdc(), 0);
  EXPECT_FALSE(s.IsCreated());
  EXPECT_EQ(s.Width(), 12);
  EXPECT_EQ(s.Height(), 7);
  s.Init(5, 5);  // sized again after Destroy
  EXPECT_TRUE(s.IsCreated());
  EXPECT_TRUE(s.IsMemoryDC());
}

TEST_F(SurfaceTest, AnAdoptedDeviceContextStaysTheCallers) {
  QImage image(30, 30, QImage::Format_RGB32);
  image.fill(Qt::white);
  const gdi::HDC dc = gdi::CreateImageDC(&image);
  {
    cMemDC s;
    EXPECT_EQ(s.Init(30, 30, 0, dc), dc);
    EXPECT_FALSE(s.IsMemoryDC());
    s.DrawLine(0, 0, 5, 0, kRed);
    EXPECT_EQ(gdi::GetPixel(dc, 2, 0), kRed);
    s.Destroy();
    EXPECT_TRUE(s.IsCreated());  // the context is neither deleted nor forgotten
    EXPECT_EQ(s.hdc(), dc);
  }
  // The pen is gone and the context still draws with its own.
  EXPECT_NE(gdi::LineTo(dc, 10, 10), 0);
  gdi::DeleteDC(dc);
}

// A context the surface made is freed by Destroy even without a bitmap of its own selected;
// the registry check of the fixture catches one left behind.
TEST_F(SurfaceTest, DestroyFreesItsOwnContextWithoutItsOwnBitmap) {
  struct Case {
    const char* what;
    int w, h;
    bool detach;
  };
  // With width -10 the context is made but no bitmap is, so IsCreated is true and IsMemoryDC
  // false. Detaching leads to the same state by handing the bitmap out, after which deleting it is
  // the test's job.
  const Case cases[] = {{"a size no bitmap can take", -10, 5, false},
                        {"the bitmap handed to the caller", 10, 10, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    cMemDC s;
    s.Init(c.w, c.h);
    ASSERT_TRUE(s.IsCreated());
    const gdi::HBITMAP detached = c.detach ? s.DetachBitmap() : 0;
    EXPECT_FALSE(s.IsMemoryDC());
    s.Destroy();
    EXPECT_FALSE(s.IsCreated());
    if (detached) gdi::DeleteObject(detached);
  }

  // An adopted context given a bitmap of the surface's: the bitmap goes, the context stays.
  QImage image(8, 8, QImage::Format_RGB32);
  const gdi::HDC dc = gdi::CreateImageDC(&image);
  {
    cMemDC s;
    s.Init(8, 8, 0, dc);
    // Drawing now goes to the 4 x 4 bitmap. Destroy has to select the caller's own bitmap again
    // before it frees this one, or the red pixel below would not reach image.
    s.DetachBitmap(gdi::CreateCompatibleBitmap(dc, 4, 4));
    s.Destroy();
    EXPECT_EQ(s.hdc(), dc);
  }
  gdi::SetPixel(dc, 1, 1, kRed);
  EXPECT_EQ(image.pixel(1, 1), 0xFFFF0000u);  // it draws on the caller's picture again
  gdi::DeleteDC(dc);
}

TEST_F(SurfaceTest, ReleasingASurfaceLeavesAFailureOnItsWayUntouched) {
  try {
    cMemDC s;
    s.Init(30, 30);
    s.DrawLine(0, 0, 5, 5, kRed);
    // The surface is destroyed while this exception unwinds the stack. An exception escaping from
    // its destructor would end the program, and the catch would never see the text.
    throw platform::StepFailure("the step that failed");
  } catch (const platform::StepFailure& e) {
    EXPECT_STREQ(e.what(), "the step that failed");
  }
}

TEST_F(SurfaceTest, TranslateColorNeedsNoSurface) {
  const cMemDC s;
  struct Case {
    gdi::COLORREF in, out;
  };
  // The invalid value passes whole, a system colour is looked up, and otherwise the top byte is
  // dropped: 0x02123456 gives 0x123456 and 0x7F000000 gives 0.
  const Case cases[] = {
      {kInvalid, kInvalid},
      {0x123456, 0x123456},
      {0x02123456, 0x123456},
      {0x80000005, platform::ResolveColour(0x80000005) & 0xFFFFFF},
      {0x7F000000, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(s.TranslateColor(c.in), c.out) << std::hex << c.in;
}

TEST_F(SurfaceTest, MembersDoNothingWithoutASurface) {
  cMemDC s;
  s.FillRect(0, 0, 5, 5, kRed);
  s.DrawLine(0, 0, 5, 5, kRed);
  s.BitBlt();
  s.LoadBlt();
  s.TransBlt();
  s.BackStyle(1);
  const gdi::HPEN pen = s.CreatePen(kRed);
  EXPECT_NE(pen, 0);
  // Ownership passes to a surface only when there is one, so here the pen stays with the test,
  // which deletes it for the handle count.
  s.Pen(pen);  // not taken over without a surface
  EXPECT_EQ(s.Pen(), 0);
  gdi::DeleteObject(pen);
  s.Destroy();
  EXPECT_FALSE(s.IsCreated());
}

}  // namespace
