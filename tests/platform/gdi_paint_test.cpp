/*
 * Checks the drawing calls of the gdi layer pixel by pixel: fills, lines, arcs, flood fills,
 * brushes and gradients. A typical test makes a small Canvas, selects a pen or brush into its
 * context, draws, and compares the pixels, read back as rows of characters, with a picture written
 * in the test. Colours are 0xBBGGRR, so 0x0000FF is red and shows as 'r'. Objects are released in
 * the reverse order of their making, so a Selected declared after its Canvas puts the old object
 * back while the context still exists.
 */
#include <QImage>

#include "gdi_test_util.h"

using namespace gdi;
using gdi_test::Canvas;
using gdi_test::Selected;
using Rows = std::vector<std::string>;

namespace {

// The base class counts live handles before and after each test, so a brush, pen, region or bitmap
// that a test makes and does not delete fails that test.
class GdiPaint : public gdi_test::GdiTest {};

// The right and bottom edges are exclusive: {2, 2, 5, 5} paints columns 2 to 4 and rows 2 to 4.
// Parts outside the surface are cut off, as in the last case, where only columns 0 and 1 remain.
TEST_F(GdiPaint, FillRectLeavesRightColumnAndBottomRow) {
  struct Case {
    RECT r;
    Rows expected;
  };
  const Case cases[] = {
      {{2, 2, 5, 5}, {"......", "......", "..###.", "..###.", "..###.", "......"}},
      {{0, 0, 6, 1}, {"######", "......", "......", "......", "......", "......"}},
      {{4, 4, 2, 2}, {"......", "......", "......", "......", "......", "......"}},  // inverted: nothing
      {{-3, -3, 2, 9}, {"##....", "##....", "##....", "##....", "##....", "##...."}},
  };
  const HBRUSH black = CreateSolidBrush(0);
  for (const Case& c : cases) {
    Canvas cv(6, 6);
    // Success is expected for the inverted rectangle too; painting nothing is not a failure.
    EXPECT_NE(FillRect(cv.dc(), &c.r, black), 0);
    EXPECT_EQ(cv.Rows(), c.expected) << c.r.left << "," << c.r.top << "," << c.r.right << "," << c.r.bottom;
  }
  DeleteObject(black);
}

TEST_F(GdiPaint, FrameRectTakesTheRectangleAsGiven) {
  Canvas cv(6, 6);
  const HBRUSH black = CreateSolidBrush(0);
  const RECT r{1, 1, 5, 4};
  // The frame is one pixel wide and lies inside the rectangle: {1, 1, 5, 4} spans columns 1 to 4
  // and rows 1 to 3, which leaves only columns 2 and 3 of row 2 open.
  FrameRect(cv.dc(), &r, black);
  EXPECT_EQ(cv.Rows(), (Rows{"......", ".####.", ".#..#.", ".####.", "......", "......"}));
  const RECT none{0, 0, -1, -1};
  // Wipes the first frame, so that a pixel found below can only come from the rectangle with
  // negative right and bottom.
  cv.Fill(0xFFFFFF);
  FrameRect(cv.dc(), &none, black);
  EXPECT_EQ(cv.Rows(), (Rows{"......", "......", "......", "......", "......", "......"}));
  DeleteObject(black);
}

// The excluded pixel depends on the direction: drawing from (5,3) to (0,3) paints columns 5 down
// to 1 and leaves column 0. A line that ends where it starts therefore paints nothing.
TEST_F(GdiPaint, LineToLeavesTheEndPixelAndMovesTheCurrentPoint) {
  struct Case {
    POINT from, to;
    Rows expected;
  };
  const Case cases[] = {
      {{0, 0}, {5, 0}, {"#####.", "......", "......", "......"}},
      {{5, 3}, {0, 3}, {"......", "......", "......", ".#####"}},
      {{1, 0}, {1, 3}, {".#....", ".#....", ".#....", "......"}},
      {{0, 0}, {3, 3}, {"#.....", ".#....", "..#...", "......"}},
      {{2, 2}, {2, 2}, {"......", "......", "......", "......"}},
  };
  for (const Case& c : cases) {
    Canvas cv(6, 4);
    const HPEN pen = CreatePen(PS_SOLID, 1, 0);
    Selected sel(cv.dc(), pen);
    MoveToEx(cv.dc(), c.from.x, c.from.y, nullptr);
    LineTo(cv.dc(), c.to.x, c.to.y);
    EXPECT_EQ(cv.Rows(), c.expected) << c.to.x << "," << c.to.y;
    POINT p;
    // MoveToEx hands back the position it replaces, which is how the tests read the current point
    // left by LineTo.
    MoveToEx(cv.dc(), 0, 0, &p);
    EXPECT_EQ(p.x, c.to.x);
    EXPECT_EQ(p.y, c.to.y);
  }
}

TEST_F(GdiPaint, ChainedLinesCloseWithoutGapsOrDoubles) {
  // Each segment leaves its end pixel to the next one, so an xor outline is drawn exactly once.
  Canvas cv(6, 6);
  // White xor white is black, and a second pass would turn the pixel white again. A corner drawn
  // twice would thus show as '.', just like a corner that was missed.
  SetROP2(cv.dc(), R2_XORPEN);
  const HPEN pen = CreatePen(PS_SOLID, 1, 0xFFFFFF);
  Selected sel(cv.dc(), pen);
  MoveToEx(cv.dc(), 1, 1, nullptr);
  const POINT pts[] = {{4, 1}, {4, 4}, {1, 4}, {1, 1}};
  // PolylineTo starts from the current point (1,1), so four points give four sides, the last one
  // returning to the start. Each side paints 3 pixels, 12 in total.
  PolylineTo(cv.dc(), pts, 4);
  EXPECT_EQ(cv.Rows(), (Rows{"......", ".####.", ".#..#.", ".#..#.", ".####.", "......"}));
}

TEST_F(GdiPaint, DottedPenGapsFollowTheBackgroundMode) {
  for (const int mode : {OPAQUE, TRANSPARENT}) {
    Canvas cv(8, 1, 0x00FF00);
    const HPEN pen = CreatePen(PS_DOT, 1, 0xFFFFFF);
    Selected sel(cv.dc(), pen);
    // The dots are white and the background colour is black. Opaque mode paints the gaps black,
    // while transparent mode leaves the green surface showing; in both, the pattern starts with a
    // dot at column 0 and alternates pixel by pixel.
    SetBkMode(cv.dc(), mode);
    SetBkColor(cv.dc(), 0);
    MoveToEx(cv.dc(), 0, 0, nullptr);
    LineTo(cv.dc(), 8, 0);
    EXPECT_EQ(cv.Rows()[0], mode == OPAQUE ? ".#.#.#.#" : ".g.g.g.g");
  }
}

// Each result combines pen and surface bit by bit. R2_XORPEN: 0x0000FF ^ 0x00FFFF = 0x00FF00.
// R2_MASKPEN: 0x00FFFF & 0xFF00FF = 0x0000FF. R2_NOT ignores the pen and inverts the surface
// within 24 bits: 0x0000FF becomes 0xFFFF00.
TEST_F(GdiPaint, MixModesOfPens) {
  struct Case {
    int mode;
    COLORREF pen, dest, expected;
  };
  const Case cases[] = {
      {R2_COPYPEN, 0x123456, 0xABCDEF, 0x123456},
      {R2_XORPEN, 0x0000FF, 0x00FFFF, 0x00FF00},
      {R2_NOT, 0x123456, 0x0000FF, 0xFFFF00},
      {R2_MASKPEN, 0x00FFFF, 0xFF00FF, 0x0000FF},
      {R2_MERGEPEN, 0x0000FF, 0xFF0000, 0xFF00FF},
      {R2_NOP, 0x123456, 0xABCDEF, 0xABCDEF},
      {R2_BLACK, 0x123456, 0xABCDEF, 0x000000},
      {R2_WHITE, 0x123456, 0xABCDEF, 0xFFFFFF},
      {R2_NOTCOPYPEN, 0x0000FF, 0, 0xFFFF00},
  };
  for (const Case& c : cases) {
    Canvas cv(3, 1, c.dest);
    const HPEN pen = CreatePen(PS_SOLID, 1, c.pen);
    Selected sel(cv.dc(), pen);
    // SetROP2 returns the mode it replaces. The context is new in each round, so that is the
    // default, R2_COPYPEN.
    EXPECT_EQ(SetROP2(cv.dc(), c.mode), R2_COPYPEN);
    MoveToEx(cv.dc(), 0, 0, nullptr);
    LineTo(cv.dc(), 2, 0);
    EXPECT_EQ(cv.At(1, 0), c.expected) << "mode " << c.mode;
    // Column 2 is the end pixel of the line, so it must keep the surface colour whatever the mode.
    EXPECT_EQ(cv.At(2, 0), c.dest);
  }
}

TEST_F(GdiPaint, WidePenCoversAroundTheLine) {
  Canvas cv(9, 7);
  const HPEN pen = CreatePen(PS_SOLID, 3, 0);
  Selected sel(cv.dc(), pen);
  MoveToEx(cv.dc(), 2, 3, nullptr);
  LineTo(cv.dc(), 6, 3);
  // A pen 3 wide reaches one pixel beyond the line on every side: from x 2 to 6 on row 3 it covers
  // columns 1 to 7 and rows 2 to 4. Unlike the one-pixel pen, it covers the end point as well.
  EXPECT_EQ(cv.Rows(), (Rows{".........", ".........", ".#######.", ".#######.", ".#######.", ".........", "........."}));
}

TEST_F(GdiPaint, NullPenDrawsNothingButMoves) {
  Canvas cv(4, 1);
  // The pen needs no variable of its own, since Selected deletes it at the end of the scope.
  Selected sel(cv.dc(), CreatePen(PS_NULL, 1, 0));
  MoveToEx(cv.dc(), 0, 0, nullptr);
  LineTo(cv.dc(), 3, 0);
  EXPECT_EQ(cv.Rows()[0], "....");
  POINT p;
  MoveToEx(cv.dc(), 0, 0, &p);
  EXPECT_EQ(p.x, 3);
}

TEST_F(GdiPaint, RectangleOutlinesWithThePenAndFillsWithTheBrush) {
  Canvas cv(7, 6);
  const HPEN pen = CreatePen(PS_SOLID, 1, 0);
  const HBRUSH brush = CreateSolidBrush(0x0000FF);
  Selected sp(cv.dc(), pen);
  Selected sb(cv.dc(), brush);
  Rectangle(cv.dc(), 1, 1, 6, 5);
  // The box (1, 1, 6, 5) is half-open like that of FillRect: the outline runs on columns 1 and 5
  // and rows 1 and 4, and the brush gets what lies between.
  EXPECT_EQ(cv.Rows(), (Rows{".......", ".#####.", ".#rrr#.", ".#rrr#.", ".#####.", "......."}));
}

TEST_F(GdiPaint, RectangleWithNullPenFillsItsPixels) {
  Canvas cv(5, 4);
  const HBRUSH brush = CreateSolidBrush(0x0000FF);
  Selected sb(cv.dc(), brush);
  // A stock object is not the test's to delete, so it is selected directly and not through
  // Selected, whose destructor would delete it.
  SelectObject(cv.dc(), GetStockObject(NULL_PEN));
  Rectangle(cv.dc(), 1, 1, 4, 3);
  // With no outline to draw, the brush takes the whole half-open box, columns 1 to 3 and rows 1 to
  // 2.
  EXPECT_EQ(cv.Rows(), (Rows{".....", ".rrr.", ".rrr.", "....."}));
}

TEST_F(GdiPaint, ArcWithCoincidingEndsIsAClosedEllipseInsideItsBox) {
  Canvas cv(12, 10);
  const HPEN pen = CreatePen(PS_SOLID, 1, 0);
  Selected sp(cv.dc(), pen);
  // Start and end are the same point, which means a full turn and not an empty arc. The box covers
  // columns 1 to 10 and rows 1 to 8, so the outermost rows and columns of the canvas stay white.
  Arc(cv.dc(), 1, 1, 11, 9, 1, 1, 1, 1);
  const Rows rows = cv.Rows();
  EXPECT_EQ(rows[0], "............");
  EXPECT_EQ(rows[9], "............");
  for (const std::string& r : rows) {
    EXPECT_EQ(r[0], '.');
    EXPECT_EQ(r[11], '.');
    EXPECT_EQ(std::string(r.rbegin(), r.rend()), r) << "left-right symmetric";
  }
  EXPECT_EQ(rows[1], rows[8]);
  EXPECT_EQ(rows[4][1], '#');
  EXPECT_EQ(rows[1][5], '#');
  // Closed: a fill from the centre stays inside.
  const HBRUSH red = CreateSolidBrush(0x0000FF);
  Selected sb(cv.dc(), red);
  // One gap in the outline would let the fill run out to the corner (0,0), which is checked next.
  EXPECT_NE(ExtFloodFill(cv.dc(), 6, 5, 0xFFFFFF, FLOODFILLSURFACE), 0);
  EXPECT_EQ(cv.At(0, 0), 0xFFFFFFu);
  EXPECT_EQ(cv.At(6, 5), 0x0000FFu);
}

TEST_F(GdiPaint, ArcRunsCounterClockwiseFromStartToEnd) {
  Canvas cv(11, 11);
  const HPEN pen = CreatePen(PS_SOLID, 1, 0);
  Selected sp(cv.dc(), pen);
  // From the right-hand ray up to the top ray: the upper right quarter only.
  Arc(cv.dc(), 0, 0, 11, 11, 11, 5, 5, 0);
  const Rows rows = cv.Rows();
  // The box is centred on (5.5, 5.5). The painted quarter touches the top edge right of the centre
  // and the right edge above it; the left part of the top row, the bottom row and the left side
  // must stay empty.
  EXPECT_EQ(rows[0][6], '#');
  EXPECT_EQ(rows[4][10], '#');
  EXPECT_EQ(rows[0].substr(0, 5), ".....");
  EXPECT_EQ(rows[10], "...........");
  EXPECT_EQ(rows[7][0], '.');
}

TEST_F(GdiPaint, PixelsReadBackExactlyAndOutsideIsInvalid) {
  Canvas cv(4, 3);
  EXPECT_EQ(SetPixel(cv.dc(), 1, 2, 0x123456), 0x123456u);
  EXPECT_EQ(GetPixel(cv.dc(), 1, 2), 0x123456u);
  // One point just past each side of the 4 by 3 surface: right, bottom, left and top.
  for (const POINT p : {POINT{4, 0}, POINT{0, 3}, POINT{-1, 0}, POINT{0, -1}}) {
    EXPECT_EQ(GetPixel(cv.dc(), p.x, p.y), CLR_INVALID);
    EXPECT_EQ(SetPixel(cv.dc(), p.x, p.y, 0), CLR_INVALID);
  }
  EXPECT_EQ(GetPixel(0, 0, 0), CLR_INVALID);
  const HDC screen = GetDC(0);
  EXPECT_EQ(GetPixel(screen, 0, 0), CLR_INVALID);
  ReleaseDC(0, screen);
}

// The fill spreads only to the four direct neighbours. Pixels (3,3) and (4,4) touch just at a
// corner, yet the fill cannot slip between them, so the lower left half stays white.
TEST_F(GdiPaint, ADiagonalLineStopsBothFloodFills) {
  const Rows expected{"#rrrrrrr", ".#rrrrrr", "..#rrrrr", "...#rrrr", "....#rrr", ".....#rr", "......#r", ".......#"};
  for (const bool surface : {true, false}) {
    Canvas cv(8, 8);
    const HPEN pen = CreatePen(PS_SOLID, 1, 0);
    const HBRUSH red = CreateSolidBrush(0x0000FF);
    Selected sp(cv.dc(), pen);
    Selected sb(cv.dc(), red);
    MoveToEx(cv.dc(), 0, 0, nullptr);
    // The line aims one step past the surface, because its end pixel is left out; aiming at (7,7)
    // would leave that corner open.
    LineTo(cv.dc(), 8, 8);
    // The surface fill runs as long as it meets white, the border fill until it meets black. In
    // this picture both rules give the same area.
    const BOOL ok = surface ? ExtFloodFill(cv.dc(), 7, 0, 0xFFFFFF, FLOODFILLSURFACE)
                            : FloodFill(cv.dc(), 7, 0, 0x000000);
    EXPECT_NE(ok, 0);
    EXPECT_EQ(cv.Rows(), expected) << (surface ? "surface" : "border");
  }
}

TEST_F(GdiPaint, FloodFillsThatCannotStartPaintNothing) {
  Canvas cv(4, 4);
  SetPixel(cv.dc(), 1, 1, 0);
  const HBRUSH red = CreateSolidBrush(0x0000FF);
  Selected sb(cv.dc(), red);
  EXPECT_EQ(ExtFloodFill(cv.dc(), 1, 1, 0xFFFFFF, FLOODFILLSURFACE), 0);  // start pixel differs
  EXPECT_EQ(FloodFill(cv.dc(), 1, 1, 0x000000), 0);                        // start is the border
  EXPECT_EQ(ExtFloodFill(cv.dc(), 4, 0, 0xFFFFFF, FLOODFILLSURFACE), 0);  // outside
  EXPECT_EQ(cv.Rows(), (Rows{"....", ".#..", "....", "...."}));
}

TEST_F(GdiPaint, FloodFillComparesExactColoursAndHonoursTheClip) {
  Canvas cv(6, 1);
  SetPixel(cv.dc(), 3, 0, 0xFFFFFE);  // one step from white: a wall for the surface fill
  const HBRUSH red = CreateSolidBrush(0x0000FF);
  Selected sb(cv.dc(), red);
  ExtFloodFill(cv.dc(), 0, 0, 0xFFFFFF, FLOODFILLSURFACE);
  // The legend adds 'w' for the near-white wall, which the default legend would show as '?'.
  EXPECT_EQ(cv.Rows({{0xFFFFFF, '.'}, {0x0000FF, 'r'}, {0xFFFFFE, 'w'}})[0], "rrrw..");
  const HRGN clip = CreateRectRgn(5, 0, 6, 1);
  SelectClipRgn(cv.dc(), clip);
  DeleteObject(clip);  // the context keeps its own copy
  // The clip admits column 5 only, so column 4 stays white although it touches the start. Starting
  // at column 4, outside the clip, fails.
  ExtFloodFill(cv.dc(), 5, 0, 0xFFFFFF, FLOODFILLSURFACE);
  EXPECT_EQ(ExtFloodFill(cv.dc(), 4, 0, 0xFFFFFF, FLOODFILLSURFACE), 0);
  SelectClipRgn(cv.dc(), 0);
  EXPECT_EQ(cv.Rows({{0xFFFFFF, '.'}, {0x0000FF, 'r'}, {0xFFFFFE, 'w'}})[0], "rrrw.r");
}

TEST_F(GdiPaint, FillWithTheSurfaceColourItselfEnds) {
  Canvas cv(5, 5, 0x0000FF);
  const HBRUSH red = CreateSolidBrush(0x0000FF);
  Selected sb(cv.dc(), red);
  // Painting red on red changes no pixel, so a fill that looked only at colours to tell where it
  // had been would never end.
  EXPECT_NE(ExtFloodFill(cv.dc(), 2, 2, 0x0000FF, FLOODFILLSURFACE), 0);
  EXPECT_NE(FloodFill(cv.dc(), 2, 2, 0x000000), 0);
  EXPECT_EQ(cv.At(4, 4), 0x0000FFu);
  // A pattern holding the surface's own colour fills each pixel once and stops.
  Canvas white(9, 9);
  const HBRUSH hatch = CreateHatchBrush(HS_CROSS, 0);
  Selected sh(white.dc(), hatch);
  EXPECT_NE(ExtFloodFill(white.dc(), 4, 4, 0xFFFFFF, FLOODFILLSURFACE), 0);
  EXPECT_EQ(white.Rows()[7], "#########");
  // The hatch repeats every 8 pixels with its lines on row 7 and column 7. Column 8 is column 0 of
  // the next tile and hence white again.
  EXPECT_EQ(white.Rows()[0], ".......#.");
}

TEST_F(GdiPaint, NewContextsFillWithTheirWhiteBrush) {
  // A fresh context paints with its stock white brush.
  Canvas cv(4, 4, 0);
  const HDC dc = CreateCompatibleDC(0);
  const HBITMAP bm = CreateCompatibleBitmap(cv.dc(), 3, 3);
  const HGDIOBJ old = SelectObject(dc, bm);
  EXPECT_NE(FloodFill(dc, 0, 0, 0x0000FF), 0);
  EXPECT_EQ(GetPixel(dc, 2, 2), 0xFFFFFFu);
  // The bitmap must be selected out before it is deleted, and the context goes last.
  SelectObject(dc, old);
  DeleteObject(bm);
  DeleteDC(dc);
}

TEST_F(GdiPaint, HatchAndPatternBrushes) {
  {
    Canvas cv(8, 8, 0x00FF00);
    const HBRUSH hatch = CreateHatchBrush(HS_CROSS, 0);
    // In transparent mode only the hatch lines are painted and the green surface shows through the
    // gaps.
    SetBkMode(cv.dc(), TRANSPARENT);
    const RECT r{0, 0, 8, 8};
    FillRect(cv.dc(), &r, hatch);
    DeleteObject(hatch);
    const Rows rows = cv.Rows({{0x00FF00, 'g'}, {0, '#'}, {0xFFFFFF, '.'}});
    EXPECT_EQ(rows[0], "ggggggg#");
    EXPECT_EQ(rows[7], "########");
  }
  {
    // Four words of 0x5555AAAA give a one-pixel checkerboard: 0 bits in the text colour,
    // 1 bits in the background colour.
    const std::uint32_t words[4] = {0x5555AAAA, 0x5555AAAA, 0x5555AAAA, 0x5555AAAA};
    // Rows of a bitmap are padded to 16 bits, so each word holds two rows. On a little-endian
    // machine the bytes are AA AA 55 55: row 0 is 10101010 and row 1 is 01010101, the second byte
    // of each pair being padding. A 1 takes the green background, so row 0 reads "grgr".
    const HBITMAP bits = CreateBitmap(8, 8, 1, 1, words);
    const HBRUSH dots = CreatePatternBrush(bits);
    DeleteObject(bits);  // the brush keeps its own copy
    Canvas cv(4, 2);
    SetTextColor(cv.dc(), 0x0000FF);
    SetBkColor(cv.dc(), 0x00FF00);
    const RECT r{0, 0, 4, 2};
    FillRect(cv.dc(), &r, dots);
    DeleteObject(dots);
    EXPECT_EQ(cv.Rows(), (Rows{"grgr", "rgrg"}));
  }
}

TEST_F(GdiPaint, GradientRunsAcrossLeavingTheFarEdge) {
  for (const ULONG mode : {GRADIENT_FILL_RECT_H, GRADIENT_FILL_RECT_V}) {
    const bool v = mode == GRADIENT_FILL_RECT_V;
    // The canvas is one pixel longer than the gradient along its run, so position 100 exists and
    // must keep its red.
    Canvas cv(v ? 10 : 101, v ? 101 : 10, 0x0000FF);
    TRIVERTEX pts[2];
    pts[0].x = 0;
    pts[0].y = 0;
    pts[1].x = v ? 10 : 100;
    pts[1].y = v ? 100 : 10;
    // Vertex channels have 16 bits, and the high byte is the one that reaches the pixel. Halfway,
    // 0xFF00 * 50 / 100 = 0x7F80 gives 0x7F; at 99 the value is 0xFC73, which gives 0xFC.
    pts[1].Red = pts[1].Green = pts[1].Blue = 0xFF00;
    const GRADIENT_RECT gr{0, 1};
    EXPECT_NE(GradientFill(cv.dc(), pts, 2, &gr, 1, mode), 0);
    auto at = [&](int p) { return v ? cv.At(0, p) : cv.At(p, 0); };
    EXPECT_EQ(at(0), 0x000000u);
    EXPECT_EQ(at(50), 0x7F7F7Fu);
    EXPECT_EQ(at(99), 0xFCFCFCu);
    EXPECT_EQ(at(100), 0x0000FFu);
  }
}

TEST_F(GdiPaint, ImageContextDrawsOnTheOwnersImage) {
  QImage image(5, 3, QImage::Format_RGB32);
  image.fill(Qt::white);
  const HDC dc = CreateImageDC(&image);
  const HBRUSH black = CreateSolidBrush(0);
  const RECT r{1, 1, 3, 2};
  FillRect(dc, &r, black);
  DeleteObject(black);
  EXPECT_EQ(ImageOf(dc), &image);
  const HBITMAP bm = CreateCompatibleBitmap(dc, 2, 2);
  EXPECT_EQ(SelectObject(dc, bm), 0) << "no bitmap goes into it";
  DeleteObject(bm);
  EXPECT_NE(DeleteDC(dc), 0);
  // The image is read after its context is gone: the drawing went straight into it, and DeleteDC
  // leaves it to its owner. The filled box {1, 1, 3, 2} holds just (1,1) and (2,1).
  EXPECT_EQ(image.pixel(1, 1), 0xFF000000u);
  EXPECT_EQ(image.pixel(3, 1), 0xFFFFFFFFu);
  EXPECT_EQ(image.pixel(1, 2), 0xFFFFFFFFu);
}

}  // namespace
