/*
 * Exercises the handle rules: creating, selecting, deleting and looking up pens, brushes, bitmaps,
 * palettes, regions and contexts. The central rule is that a pen, brush, bitmap or palette cannot
 * be deleted while selected, so tests save what SelectObject returned and put it back before
 * deleting. Regions differ, since their handle may go at once after selection. Failed creations
 * answer 0, and further tests cover contexts drawing on images owned elsewhere and the fixed
 * answers about display, version and system fonts.
 */
#include <QImage>

#include <cstring>

#include "gdi_test_util.h"

using namespace gdi;
using gdi_test::Canvas;

namespace {

class GdiObjects : public gdi_test::GdiTest {};

TEST_F(GdiObjects, NewMemoryContextStartsWithTheDefaults) {
  const HDC dc = CreateCompatibleDC(0);
  ASSERT_NE(dc, 0);
  EXPECT_EQ(GetBkColor(dc), 0xFFFFFFu);
  EXPECT_EQ(GetTextColor(dc), 0x000000u);
  EXPECT_EQ(GetBkMode(dc), OPAQUE);
  EXPECT_EQ(GetROP2(dc), R2_COPYPEN);
  EXPECT_EQ(GetMapMode(dc), MM_TEXT);
  // Its bitmap is one monochrome pixel, so a bitmap made compatible with it is monochrome.
  const QImage* image = ImageOf(dc);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->size(), QSize(1, 1));
  // The bitmap has just the pixel (0, 0), so reading beyond it gives CLR_INVALID.
  EXPECT_EQ(GetPixel(dc, 1, 0), CLR_INVALID);
  const HBITMAP mono = CreateCompatibleBitmap(dc, 5, 5);
  EXPECT_EQ(ImageOfBitmap(mono)->format(), QImage::Format_Indexed8);
  const HDC screen = GetDC(0);
  const HBITMAP color = CreateCompatibleBitmap(screen, 5, 5);
  EXPECT_EQ(ImageOfBitmap(color)->format(), QImage::Format_RGB32);
  // A context holding a colour bitmap makes colour bitmaps.
  const HGDIOBJ old = SelectObject(dc, color);
  const HBITMAP color2 = CreateCompatibleBitmap(dc, 2, 2);
  EXPECT_EQ(ImageOfBitmap(color2)->format(), QImage::Format_RGB32);
  // Puts the original bitmap back, as color could not be deleted while selected.
  SelectObject(dc, old);
  for (const HBITMAP b : {mono, color, color2}) EXPECT_NE(DeleteObject(b), 0);
  ReleaseDC(0, screen);
  EXPECT_NE(DeleteDC(dc), 0);
}

TEST_F(GdiObjects, SetterReturnsThePreviousValue) {
  const HDC dc = CreateCompatibleDC(0);
  EXPECT_EQ(SetBkColor(dc, 0x123456), 0xFFFFFFu);
  EXPECT_EQ(SetBkColor(dc, 0), 0x123456u);
  EXPECT_EQ(SetTextColor(dc, 0xFF), 0u);
  EXPECT_EQ(GetTextColor(dc), 0xFFu);
  EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
  // A refused value answers 0 and leaves the mode as it was, which the next line checks.
  EXPECT_EQ(SetBkMode(dc, 7), 0) << "not a mode";
  EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
  EXPECT_EQ(SetROP2(dc, R2_XORPEN), R2_COPYPEN);
  EXPECT_EQ(SetMapMode(dc, MM_TWIPS), MM_TEXT);
  EXPECT_EQ(GetMapMode(dc), MM_TWIPS);
  DeleteDC(dc);
  // A deleted context answers like none.
  EXPECT_EQ(GetBkColor(dc), CLR_INVALID);
  EXPECT_EQ(SetBkMode(dc, OPAQUE), 0);
  EXPECT_EQ(GetROP2(dc), 0);
}

TEST_F(GdiObjects, SelectObjectReturnsWhatItReplaced) {
  const HDC dc = CreateCompatibleDC(0);
  const HPEN pen = CreatePen(PS_SOLID, 1, 0xFF);
  const HBRUSH brush = CreateSolidBrush(0xFF);
  const HGDIOBJ oldPen = SelectObject(dc, pen);
  EXPECT_EQ(oldPen, GetStockObject(BLACK_PEN));
  const HGDIOBJ oldBrush = SelectObject(dc, brush);
  EXPECT_EQ(oldBrush, GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(SelectObject(dc, oldPen), pen);
  EXPECT_EQ(SelectObject(dc, oldBrush), brush);
  // Neither 0 nor an unknown handle selects anything.
  EXPECT_EQ(SelectObject(dc, 0), 0);
  EXPECT_EQ(SelectObject(dc, 12345), 0);
  DeleteObject(pen);
  DeleteObject(brush);
  DeleteDC(dc);
}

TEST_F(GdiObjects, SelectedObjectsCannotBeDeletedFromUnderTheirContext) {
  const HDC dc = CreateCompatibleDC(0);
  const HPEN pen = CreatePen(PS_SOLID, 1, 0xFF);
  const HBRUSH brush = CreateSolidBrush(0);
  const HBITMAP bitmap = CreateBitmap(4, 4, 1, 32, nullptr);
  // Counted before the refused deletions, so that a handle dropped in spite of the refusal would
  // show.
  const std::size_t live = LiveHandleCount();
  const HGDIOBJ oldPen = SelectObject(dc, pen);
  const HGDIOBJ oldBrush = SelectObject(dc, brush);
  const HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  for (const HGDIOBJ o : {pen, brush, bitmap}) EXPECT_EQ(DeleteObject(o), 0);
  EXPECT_EQ(LiveHandleCount(), live);
  // Still usable: the bitmap is drawn on with the pen.
  MoveToEx(dc, 0, 0, nullptr);
  // LineTo leaves out its end point, so a line to 4 covers pixels 0 to 3 and pixel 3 is the last
  // one drawn.
  LineTo(dc, 4, 0);
  EXPECT_EQ(GetPixel(dc, 3, 0), 0xFFu);
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldBitmap);
  for (const HGDIOBJ o : {pen, brush, bitmap}) EXPECT_NE(DeleteObject(o), 0);
  EXPECT_EQ(DeleteObject(pen), 0) << "already gone";
  DeleteDC(dc);
}

TEST_F(GdiObjects, DeletingAContextReleasesWhatItHeldButFreesNothingElse) {
  const HDC dc = CreateCompatibleDC(0);
  const HBITMAP bitmap = CreateBitmap(2, 2, 1, 1, nullptr);
  const HPEN pen = CreatePen(PS_DOT, 1, 0);
  // The replaced objects are not kept, because the context is deleted with these still selected.
  // That must end its hold on them, or the deletions at the end would be refused.
  SelectObject(dc, bitmap);
  SelectObject(dc, pen);
  EXPECT_NE(DeleteDC(dc), 0);
  EXPECT_NE(ImageOfBitmap(bitmap), nullptr);
  EXPECT_NE(DeleteObject(bitmap), 0);
  EXPECT_NE(DeleteObject(pen), 0);
}

TEST_F(GdiObjects, ABitmapSitsInOneContextAtATime) {
  const HDC a = CreateCompatibleDC(0), b = CreateCompatibleDC(0);
  const HBITMAP bitmap = CreateBitmap(2, 2, 1, 32, nullptr);
  const HGDIOBJ old = SelectObject(a, bitmap);
  EXPECT_NE(old, 0);
  // Refused while the first context holds the bitmap. Once that one has its old bitmap back, the
  // same call succeeds.
  EXPECT_EQ(SelectObject(b, bitmap), 0);
  SelectObject(a, old);
  const HGDIOBJ oldB = SelectObject(b, bitmap);
  EXPECT_NE(oldB, 0);
  SelectObject(b, oldB);
  DeleteObject(bitmap);
  DeleteDC(a);
  DeleteDC(b);
}

TEST_F(GdiObjects, StockObjectsAreNeitherCountedNorFreed) {
  const std::size_t live = LiveHandleCount();
  for (const int i : {WHITE_BRUSH, NULL_BRUSH, BLACK_PEN, SYSTEM_FONT, DEFAULT_PALETTE, DKGRAY_BRUSH}) {
    const HGDIOBJ o = GetStockObject(i);
    EXPECT_NE(o, 0) << i;
    // Deleting a stock object reports success but does nothing: the same index still gives the
    // same handle.
    EXPECT_NE(DeleteObject(o), 0);
    EXPECT_EQ(GetStockObject(i), o);
  }
  EXPECT_EQ(GetStockObject(99), 0);
  EXPECT_EQ(LiveHandleCount(), live);
}

TEST_F(GdiObjects, ZeroExtentsGiveOneMonochromePixel) {
  const HDC screen = GetDC(0);
  // A zero in either extent overrides the requested depth, so even the 32-bit request gives a
  // monochrome pixel. A negative extent, below, fails instead.
  for (const HBITMAP b : {CreateCompatibleBitmap(screen, 0, 0), CreateCompatibleBitmap(screen, 5, 0),
                          CreateBitmap(0, 4, 1, 32, nullptr)}) {
    ASSERT_NE(b, 0);
    EXPECT_EQ(ImageOfBitmap(b)->size(), QSize(1, 1));
    EXPECT_EQ(ImageOfBitmap(b)->format(), QImage::Format_Indexed8);
    EXPECT_NE(DeleteObject(b), 0);
  }
  EXPECT_EQ(CreateCompatibleBitmap(screen, -1, 5), 0);
  ReleaseDC(0, screen);
}

TEST_F(GdiObjects, CreationRefusesWhatItCannotMake) {
  EXPECT_EQ(CreateBitmap(-2, 4, 1, 1, nullptr), 0);
  EXPECT_EQ(CreateBitmap(4, 4, 1, 8, nullptr), 0);
  // At four bytes a pixel this would take 40,000,000,000 bytes, far more than a 32-bit size can
  // express.
  EXPECT_EQ(CreateBitmap(100000, 100000, 1, 32, nullptr), 0);
  EXPECT_EQ(CreatePen(9, 1, 0), 0);
  EXPECT_EQ(CreateHatchBrush(17, 0), 0);
  EXPECT_EQ(CreatePatternBrush(0), 0);
  LOGBRUSH lb;
  lb.lbStyle = 42;
  EXPECT_EQ(CreateBrushIndirect(&lb), 0);
  EXPECT_EQ(CreateCompatibleDC(777), 0);
  EXPECT_EQ(CreateImageDC(nullptr), 0);
  EXPECT_EQ(CreateBitmapFromImage(QImage()), 0);
}

TEST_F(GdiObjects, BrushIndirectMakesEachStyle) {
  Canvas cv(2, 1, 0x00FF00);
  LOGBRUSH lb;
  lb.lbStyle = BS_SOLID;
  lb.lbColor = 0x0000FF;
  const HBRUSH solid = CreateBrushIndirect(&lb);
  lb.lbStyle = BS_NULL;
  const HBRUSH hollow = CreateBrushIndirect(&lb);
  const RECT r{0, 0, 1, 1};
  FillRect(cv.dc(), &r, solid);
  const RECT r2{1, 0, 2, 1};
  // A null brush paints nothing, so the second pixel keeps its green.
  FillRect(cv.dc(), &r2, hollow);
  EXPECT_EQ(cv.At(0, 0), 0x0000FFu);
  EXPECT_EQ(cv.At(1, 0), 0x00FF00u);
  DeleteObject(solid);
  DeleteObject(hollow);
}

TEST_F(GdiObjects, BitmapsFromImagesAndBitsKeepTheirPixels) {
  QImage image(2, 1, QImage::Format_ARGB32);
  image.setPixel(0, 0, qRgb(1, 2, 3));
  image.setPixel(1, 0, qRgb(250, 251, 252));
  const HBITMAP b = CreateBitmapFromImage(image);
  const HDC dc = CreateCompatibleDC(0);
  const HGDIOBJ old = SelectObject(dc, b);
  // The image pixel has red 1, green 2, blue 3. With red in the lowest byte, that reads as
  // 0x030201.
  EXPECT_EQ(GetPixel(dc, 0, 0), 0x030201u);
  EXPECT_EQ(GetPixel(dc, 1, 0), 0xFCFBFAu);
  EXPECT_EQ(ImageOfBitmap(b)->format(), QImage::Format_RGB32);
  SelectObject(dc, old);
  DeleteObject(b);
  // 32-bit bits are blue, green, red, unused.
  const std::uint8_t bits[8] = {3, 2, 1, 0, 6, 5, 4, 0};
  const HBITMAP c = CreateBitmap(2, 1, 1, 32, bits);
  SelectObject(dc, c);
  // The second pixel's bytes are blue 6, green 5, red 4, hence 0x060504.
  EXPECT_EQ(GetPixel(dc, 1, 0), 0x060504u);
  SelectObject(dc, old);
  DeleteObject(c);
  DeleteDC(dc);
}

TEST_F(GdiObjects, ImageContextsFollowTheirOwnersImage) {
  QImage image(2, 2, QImage::Format_ARGB32);
  image.fill(Qt::white);
  const HDC dc = CreateImageDC(&image);
  // Creating the context converts the owner's image in place.
  EXPECT_EQ(image.format(), QImage::Format_RGB32);
  // The owner replaces its image; the context draws on the new one.
  image = QImage(3, 3, QImage::Format_RGB32);
  image.fill(Qt::black);
  SetPixel(dc, 2, 2, 0x0000FF);
  EXPECT_EQ(image.pixel(2, 2), 0xFFFF0000u);
  DeleteDC(dc);
  EXPECT_EQ(image.size(), QSize(3, 3));
}

TEST_F(GdiObjects, WindowContextsComeFromTheLookup) {
  QImage window(4, 4, QImage::Format_RGB32);
  window.fill(Qt::white);
  EXPECT_EQ(GetDC(5), 0) << "no lookup installed";
  // The lookup captures window by reference, so it has to be removed before the test returns; the
  // last line does that.
  SetWindowImageLookup([&](HWND h) { return h == 5 ? &window : nullptr; });
  EXPECT_EQ(GetDC(6), 0);
  const HDC dc = GetDC(5);
  ASSERT_NE(dc, 0);
  SetPixel(dc, 1, 1, 0);
  EXPECT_EQ(window.pixel(1, 1), 0xFF000000u);
  // A context from GetDC must go back through ReleaseDC, and the refused deletion leaves it valid
  // for that.
  EXPECT_EQ(DeleteDC(dc), 0) << "released, not deleted";
  EXPECT_EQ(ReleaseDC(5, dc), 1);
  SetWindowImageLookup(nullptr);
}

TEST_F(GdiObjects, TheDisplayIsThirtyTwoBitsAndNotPaletteBased) {
  const HDC screen = GetDC(0);
  EXPECT_EQ(GetDeviceCaps(screen, BITSPIXEL), 32);
  EXPECT_EQ(GetDeviceCaps(screen, PLANES), 1);
  EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), 96);
  EXPECT_EQ(GetDeviceCaps(screen, RASTERCAPS) & RC_PALETTE, 0);
  EXPECT_EQ(GetDeviceCaps(screen, SIZEPALETTE), 0);
  EXPECT_GT(GetDeviceCaps(screen, HORZRES), 0);
  // The palette calls are harmless.
  PALETTEENTRY entries[256];
  EXPECT_EQ(GetSystemPaletteEntries(screen, 0, 256, entries), 0u);
  LOGPALETTE lp;
  lp.palNumEntries = 256;
  const HPALETTE pal = CreatePalette(&lp);
  ASSERT_NE(pal, 0);
  const HPALETTE old = SelectPalette(screen, pal, 0);
  EXPECT_EQ(old, GetStockObject(DEFAULT_PALETTE));
  EXPECT_EQ(RealizePalette(screen), 0u);
  // The screen context holds the palette until the old one is selected again.
  EXPECT_EQ(DeleteObject(pal), 0) << "selected";
  EXPECT_EQ(SelectPalette(screen, old, 0), pal);
  EXPECT_NE(DeleteObject(pal), 0);
  EXPECT_EQ(ReleaseDC(0, screen), 1);
  // After its release the screen context answers 0, like a deleted one.
  EXPECT_EQ(GetDeviceCaps(screen, BITSPIXEL), 0);
}

TEST_F(GdiObjects, VersionIsFixedAboveFourTen) {
  OSVERSIONINFOA info;
  ASSERT_NE(GetVersionExA(&info), 0);
  // Joins the two numbers so that 4.10 becomes 410 and one comparison is enough.
  EXPECT_GT(info.dwMajorVersion * 100 + info.dwMinorVersion, 410u);
  // A record whose size field does not fit is refused.
  info.dwOSVersionInfoSize = 20;
  EXPECT_EQ(GetVersionExA(&info), 0);
}

TEST_F(GdiObjects, SystemFontsAnswerTheRecordsAsked) {
  LOGFONTA icon;
  EXPECT_NE(SystemParametersInfoA(SPI_GETICONTITLELOGFONT, sizeof icon, &icon, 0), 0);
  // A negative height gives the character height rather than that of the cell.
  EXPECT_LT(icon.lfHeight, 0);
  EXPECT_GT(std::strlen(icon.lfFaceName), 0u);
  NONCLIENTMETRICSA m;
  EXPECT_NE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof m, &m, 0), 0);
  LOGFONTA menu;
  // Reads the menu font by its byte position, to check that the record has the layout callers
  // expect. With 4-byte integers and 60-byte fonts, 24 bytes of leading integers, the caption
  // font, two integers, the small caption font and two more give 24 + 60 + 8 + 60 + 8 = 160.
  std::memcpy(&menu, reinterpret_cast<const char*>(&m) + 160, sizeof menu);
  EXPECT_STREQ(menu.lfFaceName, m.lfMenuFont.lfFaceName);
  EXPECT_LT(menu.lfHeight, 0);
  // The record's own size is checked even though the size argument is right; the last call has the
  // argument wrong instead.
  m.cbSize = 12;
  EXPECT_EQ(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof m, &m, 0), 0);
  EXPECT_EQ(SystemParametersInfoA(SPI_GETICONTITLELOGFONT, 12, &icon, 0), 0);
}

TEST_F(GdiObjects, RegionsClipAndCanBeDeletedAfterSelection) {
  Canvas cv(4, 1);
  const HRGN rgn = CreateRectRgn(3, 1, 1, 0);  // corners in any order
  // For a region, SelectObject returns the kind of the resulting clip and not the replaced handle,
  // so there is nothing to put back.
  EXPECT_EQ(SelectObject(cv.dc(), rgn), SIMPLEREGION);
  EXPECT_NE(DeleteObject(rgn), 0);
  EXPECT_EQ(GetPixel(cv.dc(), 0, 0), CLR_INVALID);
  // The corners sort to x from 1 up to but not including 3, so pixel 3 is outside and pixel 2
  // inside. On success SetPixel returns the colour set, here 0.
  EXPECT_EQ(SetPixel(cv.dc(), 3, 0, 0), CLR_INVALID);
  EXPECT_EQ(SetPixel(cv.dc(), 2, 0, 0), 0u);
  const HRGN empty = CreateRectRgn(0, 0, 0, 0);
  // An empty region blocks all drawing, whereas selecting 0 below removes the clip.
  EXPECT_EQ(SelectClipRgn(cv.dc(), empty), NULLREGION);
  EXPECT_EQ(SetPixel(cv.dc(), 2, 0, 0), CLR_INVALID);
  DeleteObject(empty);
  EXPECT_EQ(SelectClipRgn(cv.dc(), 0), SIMPLEREGION);
  EXPECT_EQ(GetPixel(cv.dc(), 0, 0), 0xFFFFFFu);
}

}  // namespace
