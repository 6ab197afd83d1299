// Tools on the board's picture as a whole: erase and keep, and ink (every pixel pure black
// or pure white).

#include <QImage>

#include "board/BoardState.h"
#include "board/ds.h"
#include "board/graphics/cMemDC.h"
#include "palette/palko.h"
#include "platform/basic.h"
#include "platform/gdi/gdi.h"

namespace {

constexpr platform::Colour kInk = 0x000000u;
constexpr platform::Colour kPaper = 0xFFFFFFu;

// The pass over the surface's own pixels: the same result as the per-pixel calls, pixel for
// pixel. Row y is read before it is written and row y + 1 is still untouched, so the work
// can go row by row in place.
void InkRows(QImage& image) {
  const int w = image.width(), h = image.height();
  auto dark = [](QRgb p) { return palko::CheckColor(platform::RGB(qRed(p), qGreen(p), qBlue(p))); };
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    const auto* below = y + 1 < h ? reinterpret_cast<const QRgb*>(image.constScanLine(y + 1)) : nullptr;
    for (int x = 0; x < w; ++x) {
      const bool black = dark(row[x]) || (below != nullptr && dark(below[x]));
      row[x] = black ? 0xFF000000u : 0xFFFFFFFFu;
    }
  }
}

// The same pass through GetPixel and SetPixel, one column at a time, top to bottom.
void InkColumns(cMemDC& surface) {
  for (int32_t x = 0; x <= surface.Width(); ++x) {
    const int32_t h = surface.Height();
    bool inDark = false;
    for (int32_t y = 0; y <= h; ++y) {
      const bool dark = palko::CheckColor(surface.GetPixel(x, y));
      if (inDark) {
        surface.SetPixel(x, y, dark ? kInk : kPaper);
        inDark = dark;
      } else if (dark) {
        surface.SetPixel(x, y - 1, kInk);
        surface.SetPixel(x, y, kInk);
        inDark = true;
      } else {
        surface.SetPixel(x, y, kPaper);
      }
    }
  }
}

}  // namespace

bool palko::CheckColor(platform::Colour Color) {
  const int r = platform::RedOf(Color), g = platform::GreenOf(Color), b = platform::BlueOf(Color);
  // Only blue is divided.
  const double v = platform::RoundHalfEven((r + g) + b / 3.0);
  return v <= 500;
}

void palko::ClearPicture(gdi::HDC hdc, int32_t Width, int32_t Height) {
  cMemDC surface;
  surface.Init(Width, Height, 0, 0);
  surface.LoadBlt(hdc, 0, 0, 0, 0, 0, 0, cMemDC::kSrcCopy);
  QImage* pixels = gdi::ImageOf(surface.hdc());
  if (pixels != nullptr && pixels->format() == QImage::Format_RGB32) {
    InkRows(*pixels);
  } else {
    InkColumns(surface);
  }
  surface.BitBlt(hdc, 0, 0, 0, 0, 0, 0, cMemDC::kSrcCopy);
  // The surface goes with this scope.
}

void palko::InkBoard() {
  ds& b = board::Board();
  ClearPicture(b.hDC(), platform::PixelRound(b.ScaleWidth()), platform::PixelRound(b.ScaleHeight()));
  b.Refresh();
}

// The board's own page keep, without the title.
void palko::KeepAndClear() { board::Board().KeepAndClear(false); }

void palko::KeepPage() {
  KeepAndClear();
  ds& b = board::Board();
  if (!b.Picture1->Visible()) return;
  b.setDrawWidth(1);
  const double x1 = b.Picture1->Left() + b.Picture1->Width() + 2;
  const double y1 = b.Picture1->Top() + b.Picture1->Height() + 2;
  b.Line(x1, y1, x1 + 6, y1 + 6, b.ForeColor(), forms::LineKind::Box);
  b.setDrawWidth(platform::PixelRound(board::State().PenWidth));
}
