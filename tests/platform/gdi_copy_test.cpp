/*
 * Copies pixels between small canvases and compares the results row by row, covering BitBlt,
 * StretchBlt, StretchDIBits and icon drawing. A typical test paints a source, sets the colours or
 * clip that matter, copies, and reads the destination back through Row or Rows. Conversions
 * between colour and monochrome depend on the text and background colours held by the contexts, so
 * those must be set before the copy. MaskedCopy and the icon test chain several such copies, where
 * each step relies on the colours and pixels left by the one before.
 */
#include <QImage>

#include "gdi_test_util.h"

using namespace gdi;
using gdi_test::Canvas;
using gdi_test::Selected;
using Rows = std::vector<std::string>;

namespace {

class GdiCopy : public gdi_test::GdiTest {};

// A COLORREF holds red in its lowest byte and blue in its third, the reverse of qRgb values, so
// 0x0000FF here is red.
constexpr COLORREF kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kWhite = 0xFFFFFF, kBlack = 0;

void Paint(const Canvas& cv, const std::vector<COLORREF>& row) {
  for (int x = 0; x < int(row.size()); ++x) SetPixel(cv.dc(), x, 0, row[std::size_t(x)]);
}

// Reads the full width of the canvas, so an expected vector must have exactly cv.w() entries,
// including the pixels a copy should leave alone.
std::vector<COLORREF> Row(const Canvas& cv, int y = 0) {
  std::vector<COLORREF> out;
  for (int x = 0; x < cv.w(); ++x) out.push_back(cv.At(x, y));
  return out;
}

TEST_F(GdiCopy, RasterOperationsFollowTheirTruthTables) {
  // With pattern 0xF0, source 0xCC and destination 0xAA in every channel, the result of a
  // raster operation is its own code byte.
  const DWORD rops[] = {SRCCOPY, SRCPAINT, SRCAND, SRCINVERT, SRCERASE, NOTSRCCOPY, NOTSRCERASE, MERGECOPY,
                        MERGEPAINT, PATCOPY, PATPAINT, PATINVERT, DSTINVERT, BLACKNESS, WHITENESS, DSTANDNOTSRC,
                        0x00B8074A, 0x00E20746};
  for (const DWORD rop : rops) {
    // Fresh canvases for each code, since the copy overwrites the destination. They are two pixels
    // wide so that the second pixel can show that a copy of width 1 stops there.
    Canvas src(2, 1, 0xCCCCCC), dst(2, 1, 0xAAAAAA);
    const HBRUSH brush = CreateSolidBrush(0xF0F0F0);
    Selected sb(dst.dc(), brush);
    EXPECT_NE(BitBlt(dst.dc(), 0, 0, 1, 1, src.dc(), 0, 0, rop), 0);
    // The code byte lies in bits 16 to 23. For SRCAND it is 0x88, which is 0xCC & 0xAA; repeated
    // in the three channels it makes 0x888888.
    const COLORREF code = (rop >> 16) & 0xFF;
    EXPECT_EQ(dst.At(0, 0), code | code << 8 | code << 16) << std::hex << rop;
    EXPECT_EQ(dst.At(1, 0), 0xAAAAAAu);
  }
}

TEST_F(GdiCopy, RasterOperationsOnBits) {
  struct Case {
    DWORD rop;
    Rows expected;
  };
  // Source bits 0011, destination bits 0101; '#' is a 0 bit, '.' a 1 bit.
  const Case cases[] = {{SRCCOPY, {"##.."}}, {SRCAND, {"###."}}, {SRCPAINT, {"#..."}},
                        {DSTANDNOTSRC, {"#.##"}}, {SRCINVERT, {"#..#"}}, {NOTSRCCOPY, {"..##"}}};
  for (const Case& c : cases) {
    Canvas src(4, 1, kBlack, true), dst(4, 1, kBlack, true);
    Paint(src, {kBlack, kBlack, kWhite, kWhite});
    Paint(dst, {kBlack, kWhite, kBlack, kWhite});
    BitBlt(dst.dc(), 0, 0, 4, 1, src.dc(), 0, 0, c.rop);
    EXPECT_EQ(dst.Rows(), c.expected) << std::hex << c.rop;
  }
}

TEST_F(GdiCopy, ColourToMonoSetsTheSourceBackgroundColour) {
  Canvas src(4, 1), mono(4, 1, kBlack, true);
  Paint(src, {kRed, kBlue, kRed, kWhite});
  // Going to monochrome, a source pixel equal to this colour becomes a 1 bit and any other a 0
  // bit. Red, blue, red, white therefore give 1010, and even the white pixel ends up black.
  SetBkColor(src.dc(), kRed);
  SetBkColor(mono.dc(), kBlue);  // the destination's colours play no part
  BitBlt(mono.dc(), 0, 0, 4, 1, src.dc(), 0, 0, SRCCOPY);
  EXPECT_EQ(Row(mono), (std::vector<COLORREF>{kWhite, kBlack, kWhite, kBlack}));
}

TEST_F(GdiCopy, MonoToColourTakesTheDestinationTextAndBackgroundColours) {
  Canvas mono(2, 1, kBlack, true), dst(2, 1);
  Paint(mono, {kBlack, kWhite});
  SetTextColor(mono.dc(), kBlue);  // the source's colours play no part
  SetBkColor(mono.dc(), kBlue);
  // Going to colour, 0 bits take the text colour and 1 bits the background colour of the
  // destination, so black and white arrive as red and green.
  SetTextColor(dst.dc(), kRed);
  SetBkColor(dst.dc(), kGreen);
  BitBlt(dst.dc(), 0, 0, 2, 1, mono.dc(), 0, 0, SRCCOPY);
  EXPECT_EQ(Row(dst), (std::vector<COLORREF>{kRed, kGreen}));
}

TEST_F(GdiCopy, NegativeExtentsMirror) {
  const std::vector<COLORREF> src4{kRed, kGreen, kBlue, kBlack};
  struct Case {
    int xd, wd, xs, ws;
    std::vector<COLORREF> expected;
  };
  // A negative extent runs backwards from its start: start 3 with width -4 covers 3, 2, 1, 0.
  // Mirroring both sides cancels out. When sizes differ, the source is sampled at pixel centres:
  // shrinking 4 to 2 reads (0 + 0.5) * 2 = 1 and (1 + 0.5) * 2 = 3, hence green and black, and the
  // two pixels beyond the target stay white.
  const Case cases[] = {
      {0, 4, 0, 4, src4},
      {3, -4, 0, 4, {kBlack, kBlue, kGreen, kRed}},
      {0, 4, 3, -4, {kBlack, kBlue, kGreen, kRed}},
      {3, -4, 3, -4, src4},
      {0, 4, 0, 2, {kRed, kRed, kGreen, kGreen}},
      {0, 2, 0, 4, {kGreen, kBlack, kWhite, kWhite}},
  };
  for (const Case& c : cases) {
    Canvas src(4, 1), dst(4, 1);
    Paint(src, src4);
    StretchBlt(dst.dc(), c.xd, 0, c.wd, 1, src.dc(), c.xs, 0, c.ws, 1, SRCCOPY);
    EXPECT_EQ(Row(dst), c.expected) << c.xd << " " << c.wd << " " << c.xs << " " << c.ws;
  }
  // Heights mirror the same way.
  Canvas src(1, 3), dst(1, 3);
  SetPixel(src.dc(), 0, 0, kRed);
  // Starting at row 2 with height -3 covers rows 2, 1, 0, so the red source row 0 lands at the
  // bottom.
  StretchBlt(dst.dc(), 0, 2, 1, -3, src.dc(), 0, 0, 1, 3, SRCCOPY);
  EXPECT_EQ(dst.At(0, 2), kRed);
  EXPECT_EQ(dst.At(0, 0), kWhite);
}

TEST_F(GdiCopy, CopiesWithinOneBitmapReadThePixelsAsTheyWere) {
  // Both directions are needed because each defeats a different copy order. Shifting right in
  // place from left to right would smear red over the whole row; shifting left has the same
  // trouble when done from right to left.
  for (const int shift : {1, -1}) {
    Canvas cv(5, 1);
    Paint(cv, {kRed, kGreen, kBlue, kBlack, kWhite});
    BitBlt(cv.dc(), shift > 0 ? 1 : 0, 0, 4, 1, cv.dc(), shift > 0 ? 0 : 1, 0, SRCCOPY);
    if (shift > 0) {
      EXPECT_EQ(Row(cv), (std::vector<COLORREF>{kRed, kRed, kGreen, kBlue, kBlack}));
    } else {
      EXPECT_EQ(Row(cv), (std::vector<COLORREF>{kGreen, kBlue, kBlack, kWhite, kWhite}));
    }
  }
  Canvas cv(5, 1);
  Paint(cv, {kRed, kGreen, kBlue, kBlack, kWhite});
  BitBlt(cv.dc(), 1, 0, 4, 1, cv.dc(), 0, 0, SRCINVERT);  // through the general path
  // Each pixel from the second on is its old left neighbour xor its own old value. Reading pixels
  // already changed would show at the third one, which would become kRed ^ kGreen ^ kBlue.
  EXPECT_EQ(Row(cv), (std::vector<COLORREF>{kRed, kRed ^ kGreen, kGreen ^ kBlue, kBlue ^ kBlack, kBlack ^ kWhite}));
}

// Rows moved up or down within one bitmap, whole or in part: every pixel of the destination
// is the source pixel as it was before the copy began.
TEST_F(GdiCopy, OverlappingCopiesBetweenRowsOfOneBitmapReadThePixelsAsTheyWere) {
  const struct {
    const char* name;
    int w, h, xd, yd, cw, ch, xs, ys;
  } cases[] = {
      {"whole rows, two down", 4, 6, 0, 2, 4, 4, 0, 0},
      {"whole rows, two up", 4, 6, 0, 0, 4, 4, 0, 2},
      {"whole rows, one down, odd width", 5, 7, 0, 1, 5, 6, 0, 0},
      {"part of the rows, one down and right", 6, 6, 2, 1, 3, 4, 1, 0},
      {"part of the rows, one up and left", 6, 6, 0, 0, 4, 5, 1, 1},
      {"whole width from the left edge but not the whole rows", 6, 6, 0, 1, 3, 4, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas cv(c.w, c.h);
    // Gives every pixel its own colour, the row in the blue byte and the column in green and red,
    // so a wrong value tells where it was read from. Column 1 of row 0 is 0x010202.
    auto original = [&](int x, int y) { return COLORREF(0x010000 * (y + 1) + 0x000101 * (x + 1)); };
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) SetPixel(cv.dc(), x, y, original(x, y));
    EXPECT_NE(BitBlt(cv.dc(), c.xd, c.yd, c.cw, c.ch, cv.dc(), c.xs, c.ys, SRCCOPY), 0);
    for (int y = 0; y < c.h; ++y) {
      for (int x = 0; x < c.w; ++x) {
        // Pixels outside the target rectangle must keep their old colour. Inside it, the offset
        // leads back to the source: in the "one down and right" case, pixel (2, 1) expects
        // original(1, 0).
        const bool copied = x >= c.xd && x < c.xd + c.cw && y >= c.yd && y < c.yd + c.ch;
        const COLORREF want = copied ? original(x - c.xd + c.xs, y - c.yd + c.ys) : original(x, y);
        EXPECT_EQ(cv.At(x, y), want) << x << ", " << y;
      }
    }
  }
}

// A picture taken from an image shares its pixels: a copy into the image leaves it as it was.
TEST_F(GdiCopy, CopiesIntoAnImageLeaveItsSharedPicturesAlone) {
  QImage target(4, 3, QImage::Format_RGB32);
  target.fill(qRgb(0, 0, 255));
  // Copying a QImage shares the pixel buffer until one side detaches, so the context has to detach
  // the target before it writes, or this picture would turn red too.
  const QImage taken = target;
  Canvas src(4, 3, kRed);
  const HDC dc = CreateImageDC(&target);
  EXPECT_NE(BitBlt(dc, 0, 0, 4, 3, src.dc(), 0, 0, SRCCOPY), 0);
  EXPECT_NE(BitBlt(dc, 1, 1, 2, 1, src.dc(), 0, 0, SRCCOPY), 0);
  DeleteDC(dc);
  EXPECT_EQ(target.pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(target.pixel(3, 2), qRgb(255, 0, 0));
  EXPECT_EQ(taken.pixel(0, 0), qRgb(0, 0, 255));
  EXPECT_EQ(taken.pixel(3, 2), qRgb(0, 0, 255));
}

TEST_F(GdiCopy, CopiesStayInsideBothBitmapsAndTheClip) {
  Canvas src(3, 3, kRed), dst(4, 4);
  // Both origins are -1, so destination (x, y) still reads source (x, y). Columns and rows 0 to 2
  // exist on both sides and are copied; column 3 and row 3 have no source pixel and stay white.
  // The call still reports success.
  EXPECT_NE(BitBlt(dst.dc(), -1, -1, 5, 5, src.dc(), -1, -1, SRCCOPY), 0);
  EXPECT_EQ(dst.Rows(), (Rows{"rrr.", "rrr.", "rrr.", "...."}));
  dst.Fill(kWhite);
  // The right and bottom edges are exclusive, leaving just pixels (1, 1) and (2, 1) open to
  // drawing.
  const HRGN clip = CreateRectRgn(1, 1, 3, 2);
  EXPECT_EQ(SelectClipRgn(dst.dc(), clip), SIMPLEREGION);
  DeleteObject(clip);
  BitBlt(dst.dc(), 0, 0, 4, 4, src.dc(), 0, 0, SRCCOPY);
  // Selecting 0 lifts the clip.
  SelectClipRgn(dst.dc(), 0);
  EXPECT_EQ(dst.Rows(), (Rows{"....", ".rr.", "....", "...."}));
}

TEST_F(GdiCopy, CopiesWithoutASourceOnlyForOperationsThatNeedNone) {
  Canvas dst(2, 1);
  const HBRUSH red = CreateSolidBrush(kRed);
  Selected sb(dst.dc(), red);
  // SRCCOPY needs a source, so the call fails and writes nothing. PATCOPY below needs just the
  // selected brush, and BLACKNESS neither.
  EXPECT_EQ(BitBlt(dst.dc(), 0, 0, 2, 1, 0, 0, 0, SRCCOPY), 0);
  EXPECT_EQ(Row(dst), (std::vector<COLORREF>{kWhite, kWhite}));
  EXPECT_NE(BitBlt(dst.dc(), 0, 0, 1, 1, 0, 0, 0, PATCOPY), 0);
  EXPECT_NE(BitBlt(dst.dc(), 1, 0, 1, 1, 0, 0, 0, BLACKNESS), 0);
  EXPECT_EQ(Row(dst), (std::vector<COLORREF>{kRed, kBlack}));
  // The screen context has no pixels to give.
  const HDC screen = GetDC(0);
  EXPECT_EQ(BitBlt(dst.dc(), 0, 0, 2, 1, screen, 0, 0, SRCCOPY), 0);
  ReleaseDC(0, screen);
  EXPECT_EQ(Row(dst), (std::vector<COLORREF>{kRed, kBlack}));
}

// The masked copy as the off-screen surface composes it: every step through the calls above.
void MaskedCopy(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, COLORREF mask) {
  const HDC screen = GetDC(0);
  const HPALETTE pal = CreateHalftonePalette(screen);
  const HDC dcD = CreateCompatibleDC(screen);
  const HBITMAP bmD = CreateCompatibleBitmap(screen, w, h);
  const HGDIOBJ oldD = SelectObject(dcD, bmD);
  const HPALETTE palD = SelectPalette(dcD, pal, 1);
  RealizePalette(dcD);
  // The work is done on a copy of the destination, which receives the result in one final copy.
  BitBlt(dcD, 0, 0, w, h, dst, x, y, SRCCOPY);
  const HDC dcS = CreateCompatibleDC(screen);
  const HBITMAP bmS = CreateCompatibleBitmap(screen, w, h);
  const HGDIOBJ oldS = SelectObject(dcS, bmS);
  // A monochrome source is expanded with the colours of the context it is copied to, so the
  // source's own colours are carried over first.
  SetBkColor(dcS, GetBkColor(src));
  SetTextColor(dcS, GetTextColor(src));
  BitBlt(dcS, 0, 0, w, h, src, sx, sy, SRCCOPY);
  const HDC dcM = CreateCompatibleDC(screen);
  const HBITMAP bmM = CreateBitmap(w, h, 1, 1, nullptr);
  const HGDIOBJ oldM = SelectObject(dcM, bmM);
  // With the mask colour as background, the copy into the monochrome bitmap sets a 1 bit where the
  // source has that colour and 0 elsewhere.
  SetBkColor(dcS, mask);
  SetTextColor(dcS, 0xFFFFFF);
  BitBlt(dcM, 0, 0, w, h, dcS, 0, 0, SRCCOPY);
  // From here the mask expands to black for 0 and white for 1. These colours must change after the
  // mask is made, since making it needed the mask colour as background.
  SetTextColor(dcS, 0);
  SetBkColor(dcS, 0xFFFFFF);
  // Blackens the source where the mask is 1, so that these pixels add nothing in the final OR.
  BitBlt(dcS, 0, 0, w, h, dcM, 0, 0, DSTANDNOTSRC);
  // dcD still has the default black text and white background, so the AND keeps the destination
  // where the mask is 1 and blackens the rest. For a green destination and source pixels magenta,
  // red with a magenta mask: the source is now black, red, the destination green, black, and the
  // OR yields green, red.
  BitBlt(dcD, 0, 0, w, h, dcM, 0, 0, SRCAND);
  BitBlt(dcD, 0, 0, w, h, dcS, 0, 0, SRCPAINT);
  BitBlt(dst, x, y, w, h, dcD, 0, 0, SRCCOPY);
  // Each old object goes back before its bitmap is deleted, because deleting a selected object
  // fails.
  SelectObject(dcM, oldM);
  DeleteObject(bmM);
  SelectObject(dcS, oldS);
  DeleteObject(bmS);
  SelectPalette(dcD, palD, 1);
  SelectObject(dcD, oldD);
  DeleteObject(bmD);
  DeleteDC(dcM);
  DeleteDC(dcS);
  DeleteDC(dcD);
  ReleaseDC(0, screen);
  // Succeeds because the palette was swapped out of dcD above; a selected palette refuses
  // deletion.
  EXPECT_NE(DeleteObject(pal), 0);
}

TEST_F(GdiCopy, MaskedCopyLeavesTheDestinationWhereTheSourceHasTheMaskColour) {
  constexpr COLORREF kMagenta = 0xFF00FF;
  Canvas src(4, 2), dst(4, 2, kGreen);
  Paint(src, {kMagenta, kRed, kMagenta, kBlack});
  SetPixel(src.dc(), 0, 1, kWhite);
  SetPixel(src.dc(), 1, 1, kMagenta);
  SetPixel(src.dc(), 2, 1, kBlue);
  SetPixel(src.dc(), 3, 1, kMagenta);
  MaskedCopy(dst.dc(), 0, 0, 4, 2, src.dc(), 0, 0, kMagenta);
  EXPECT_EQ(Row(dst, 0), (std::vector<COLORREF>{kGreen, kRed, kGreen, kBlack}));
  EXPECT_EQ(Row(dst, 1), (std::vector<COLORREF>{kWhite, kGreen, kBlue, kGreen}));
}

TEST_F(GdiCopy, DibSectionColoursComeFromItsTable) {
  Canvas src(3, 1), mono(3, 1, kBlack, true), out(3, 1);
  Paint(src, {kWhite, kBlack, kWhite});
  BITMAPINFO bi;
  bi.bmiHeader.biWidth = 3;
  // A negative height means the rows run from the top down.
  bi.bmiHeader.biHeight = -1;
  bi.bmiHeader.biBitCount = 1;
  // Entry 0 keeps its initial value, which the checks below read as black.
  bi.bmiColors[1] = RGBQUAD{255, 255, 255, 0};
  // Starts as a non-null value so that the null check after the call proves it was overwritten:
  // the section hands out no pointer to its bits.
  void* bits = reinterpret_cast<void*>(1);
  const HDC dibDc = CreateCompatibleDC(0);
  const HBITMAP dib = CreateDIBSection(dibDc, &bi, DIB_RGB_COLORS, &bits, 0, 0);
  ASSERT_NE(dib, 0);
  EXPECT_EQ(bits, nullptr);
  const HGDIOBJ old = SelectObject(dibDc, dib);
  // Colour to bits: the source background colour (white) gives 1.
  BitBlt(dibDc, 0, 0, 3, 1, src.dc(), 0, 0, SRCCOPY);
  EXPECT_EQ(GetPixel(dibDc, 1, 0), kBlack);
  EXPECT_EQ(GetPixel(dibDc, 0, 0), kWhite);
  // Swapping the table changes what the bits show, so the ink now shows white...
  const RGBQUAD swapped[2] = {{255, 255, 255, 0}, {0, 0, 0, 0}};
  // The return value is the number of entries set. The bits 1, 0, 1 themselves do not change.
  EXPECT_EQ(SetDIBColorTable(dibDc, 0, 2, swapped), 2u);
  EXPECT_EQ(GetPixel(dibDc, 1, 0), kWhite);
  EXPECT_EQ(GetPixel(dibDc, 0, 0), kBlack);
  // ...and becomes the 1 bits of a plain monochrome copy (white is the section's background).
  BitBlt(mono.dc(), 0, 0, 3, 1, dibDc, 0, 0, SRCCOPY);
  EXPECT_EQ(Row(mono), (std::vector<COLORREF>{kBlack, kWhite, kBlack}));
  // Onto colour the table's colours are copied, whatever the destination's colours.
  SetTextColor(out.dc(), kRed);
  SetBkColor(out.dc(), kGreen);
  BitBlt(out.dc(), 0, 0, 3, 1, dibDc, 0, 0, SRCCOPY);
  EXPECT_EQ(Row(out), (std::vector<COLORREF>{kBlack, kWhite, kBlack}));
  // The contrast to the copy above: a plain monochrome source has no table, so its bits 0, 1, 0 do
  // take the destination's red and green.
  BitBlt(out.dc(), 0, 0, 3, 1, mono.dc(), 0, 0, SRCCOPY);
  EXPECT_EQ(Row(out), (std::vector<COLORREF>{kRed, kGreen, kRed}));
  EXPECT_EQ(SetDIBColorTable(src.dc(), 0, 2, swapped), 0u) << "not a section";
  SelectObject(dibDc, old);
  DeleteObject(dib);
  DeleteDC(dibDc);
}

TEST_F(GdiCopy, StretchDIBitsReadsPaddedRowsInTheirOrder) {
  // 3 x 2 pixels, 24 bits, rows padded to 12 bytes; blue, green, red in each pixel.
  const std::uint8_t bottomUp[24] = {0, 0, 255, 0, 255, 0, 255, 0, 0, 9, 9, 9,
                                     255, 255, 255, 0, 0, 0, 0, 0, 255, 9, 9, 9};
  for (const bool topDown : {false, true}) {
    Canvas dst(3, 2, kGreen);
    BITMAPINFO bi;
    bi.bmiHeader.biWidth = 3;
    // With a positive height the first row in memory is the bottom one, so the same bytes show
    // upside down compared with a negative height. The padding bytes of value 9 would appear as
    // grey or shift the second row if they were not skipped.
    bi.bmiHeader.biHeight = topDown ? -2 : 2;
    bi.bmiHeader.biBitCount = 24;
    EXPECT_EQ(StretchDIBits(dst.dc(), 0, 0, 3, 2, 0, 0, 3, 2, bottomUp, &bi, DIB_RGB_COLORS, SRCCOPY), 2);
    const std::vector<COLORREF> first{kRed, kGreen, kBlue}, second{kWhite, kBlack, kRed};
    EXPECT_EQ(Row(dst, 0), topDown ? first : second);
    EXPECT_EQ(Row(dst, 1), topDown ? second : first);
  }
}

TEST_F(GdiCopy, IconsDrawTheirColourWhereTheMaskIsClear) {
  // The icon taken from a surface the way the off-screen surface does it: red is transparent.
  Canvas surface(2, 2);
  Paint(surface, {kRed, kBlue});
  SetPixel(surface.dc(), 0, 1, kGreen);
  SetPixel(surface.dc(), 1, 1, kRed);
  const HDC maskDc = CreateCompatibleDC(0);
  const HDC colorDc = CreateCompatibleDC(surface.dc());
  // A new memory context holds a monochrome pixel, so this bitmap is monochrome, while the one
  // made from the surface has colour.
  const HBITMAP mask = CreateCompatibleBitmap(maskDc, 2, 2);
  const HBITMAP color = CreateCompatibleBitmap(surface.dc(), 2, 2);
  const HGDIOBJ oldMask = SelectObject(maskDc, mask);
  const HGDIOBJ oldColor = SelectObject(colorDc, color);
  BitBlt(colorDc, 0, 0, 2, 2, surface.dc(), 0, 0, SRCCOPY);
  // Red as background makes the mask 1 where the surface is red, which marks the transparent
  // pixels.
  SetBkColor(colorDc, kRed);
  SetTextColor(colorDc, kWhite);
  BitBlt(maskDc, 0, 0, 2, 2, colorDc, 0, 0, SRCCOPY);
  // Now mask 1 expands to black and 0 to white, so the AND blackens the transparent pixels and
  // keeps the others.
  SetBkColor(colorDc, kBlack);
  BitBlt(colorDc, 0, 0, 2, 2, maskDc, 0, 0, SRCAND);
  SelectObject(maskDc, oldMask);
  SelectObject(colorDc, oldColor);
  ICONINFO info;
  info.hbmMask = mask;
  info.hbmColor = color;
  const HICON icon = CreateIconIndirect(&info);
  ASSERT_NE(icon, 0);
  // The icon is drawn after both bitmaps are gone, so it must not depend on their handles.
  DeleteObject(mask);
  DeleteObject(color);
  DeleteDC(maskDc);
  DeleteDC(colorDc);

  Canvas dst(3, 3, kWhite);
  // Zero width and height draw the icon at its own size of 2 by 2. Its blue pixel (1, 0) lands on
  // (2, 1) and its green (0, 1) on (1, 2).
  EXPECT_NE(DrawIconEx(dst.dc(), 1, 1, icon, 0, 0, 0, 0, DI_NORMAL), 0);
  EXPECT_EQ(dst.Rows(), (Rows{"...", "..b", ".g."}));
  dst.Fill(kWhite);
  DrawIconEx(dst.dc(), 0, 0, icon, 3, 3, 0, 0, DI_NORMAL);  // stretched
  EXPECT_EQ(dst.At(0, 0), kWhite);
  EXPECT_EQ(dst.At(2, 0), kBlue);
  const QImage image = ImageOfIcon(icon);
  EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
  // Image pixels are ordered alpha, red, green, blue: this is opaque blue.
  EXPECT_EQ(image.pixel(1, 0), 0xFF0000FFu);
  EXPECT_EQ(DeleteObject(icon), 0) << "icons go with DestroyIcon";
  EXPECT_NE(DestroyIcon(icon), 0);
}

}  // namespace
