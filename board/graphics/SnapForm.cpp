/*
 * Turns what the display shows of a window into a picture. SnapForm works out the client area's
 * size in pixels and passes it to SnapWindow, which captures the window as an image, copies the
 * wanted rectangle into a new bitmap and hands that bitmap, with a palette on 256-colour displays,
 * to WrapBitmapAsPicture. The handles change owner on the way: the contexts are deleted in
 * SnapWindow, the bitmap and the palette in WrapBitmapAsPicture.
 */
#include "board/graphics/SnapForm.h"

#include <QImage>
#include <QWidget>

#include "platform/basic.h"
#include "platform/forms/window.h"
#include "platform/gdi/gdi.h"
#include "platform/services/capture.h"

forms::Picture SnapWindow(QWidget* window, bool client, int32_t left, int32_t top, int32_t width,
                          int32_t height) {
  // The window's pixels as the display shows them: the client area, or the whole
  // window from its frame's corner.
  QImage shown;
  if (window) {
    if (client) {
      shown = services::capture().Capture(window, QRect());
    } else {
      // The capture counts from the client area's corner, so the frame's corner comes out
      // negative: a frame at (100, 100) round a client area at (108, 130) gives (-8, -30).
      const QRect frame = window->frameGeometry();
      const QPoint corner = window->mapFromGlobal(frame.topLeft());
      shown = services::capture().Capture(window, QRect(corner, frame.size()));
    }
  }
  // The context draws on shown itself, so shown must outlive it; a null window or an empty capture
  // gives 0.
  const gdi::HDC windowDC = shown.isNull() ? 0 : gdi::CreateImageDC(&shown);

  const gdi::HDC memDC = gdi::CreateCompatibleDC(windowDC);
  gdi::HBITMAP bitmap = gdi::CreateCompatibleBitmap(windowDC, width, height);
  const gdi::HGDIOBJ keptBitmap = gdi::SelectObject(memDC, bitmap);

  const int rasterCaps = gdi::GetDeviceCaps(windowDC, gdi::RASTERCAPS);
  const int paletteSize = gdi::GetDeviceCaps(windowDC, gdi::SIZEPALETTE);
  const bool paletteDisplay = (rasterCaps & gdi::RC_PALETTE) != 0 && paletteSize == 256;

  gdi::HPALETTE palette = 0;
  gdi::HGDIOBJ keptPalette = 0;
  if (paletteDisplay) {
    gdi::LOGPALETTE logical;
    logical.palVersion = 0x300;
    logical.palNumEntries = 256;
    gdi::GetSystemPaletteEntries(windowDC, 0, 256, logical.palPalEntry);
    palette = gdi::CreatePalette(&logical);
    keptPalette = gdi::SelectPalette(memDC, palette, 0);
    gdi::RealizePalette(memDC);
  }

  gdi::BitBlt(memDC, 0, 0, width, height, windowDC, left, top, gdi::SRCCOPY);

  // Selecting the first bitmap back returns ours, now free to be read and deleted.
  bitmap = gdi::SelectObject(memDC, keptBitmap);

  if (paletteDisplay) palette = gdi::SelectPalette(memDC, keptPalette, 0);

  gdi::DeleteDC(memDC);
  if (windowDC) gdi::DeleteDC(windowDC);

  return WrapBitmapAsPicture(bitmap, paletteDisplay ? palette : 0);
}

forms::Picture WrapBitmapAsPicture(intptr_t bitmap, intptr_t palette) {
  forms::Picture picture;
  // The pixels belong to the bitmap, so the picture is built before the handle is deleted.
  if (const QImage* pixels = gdi::ImageOfBitmap(bitmap)) picture = forms::Picture::FromImage(*pixels);
  if (bitmap) gdi::DeleteObject(bitmap);
  if (palette) gdi::DeleteObject(palette);
  return picture;
}

forms::Picture SnapForm(forms::Form& window) {
  // The client area's size in whole pixels, halves to even.
  const double width = window.ScaleX(window.ScaleWidth(), window.ScaleMode(), forms::kScalePixels);
  const double height = window.ScaleY(window.ScaleHeight(), window.ScaleMode(), forms::kScalePixels);
  return SnapWindow(&window, true, 0, 0, platform::PixelRound(width), platform::PixelRound(height));
}
