#include "board/graphics/clsRandomSelect.h"

#include <QImage>
#include <algorithm>

#include "platform/basic.h"

namespace {
constexpr gdi::COLORREF kBlack = 0x000000;
constexpr gdi::COLORREF kRed = 0x0000FF;
constexpr gdi::COLORREF kWhite = 0xFFFFFF;
}  // namespace

clsRandomSelect::~clsRandomSelect() { Destroy(); }

cMemDC& clsRandomSelect::Mask() {
  if (!MaskSurface) throw platform::StepFailure("the free-form selection has no mask yet");
  return *MaskSurface;
}

void clsRandomSelect::Init(int32_t Width, int32_t Height) {
  MaskSurface = std::make_unique<cMemDC>();
  MaskSurface->Init(Width, Height, 0, 0);
  MaskSurface->FillRect(0, 0, Width, Height, kBlack);
}

void clsRandomSelect::Destroy() { MaskSurface.reset(); }

void clsRandomSelect::AddLine(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
  cMemDC& mask = Mask();
  // Points off the picture are pulled onto its edge: the box stays on the mask, and an
  // outline that leaves the picture closes along the edge instead.
  const int32_t maxX = std::max(mask.Width() - 1, 0);
  const int32_t maxY = std::max(mask.Height() - 1, 0);
  X1 = std::clamp(X1, 0, maxX);
  Y1 = std::clamp(Y1, 0, maxY);
  X2 = std::clamp(X2, 0, maxX);
  Y2 = std::clamp(Y2, 0, maxY);
  if (!HasPoint || X1 < Lx) Lx = X1;
  if (!HasPoint || Y1 < lY) lY = Y1;
  if (X2 > gX) gX = X2;
  if (Y2 > gY) gY = Y2;
  HasPoint = true;
  mask.DrawLine(X1, Y1, X2, Y2, kRed);
}

void clsRandomSelect::ApplyToDC(gdi::HDC hdc, gdi::COLORREF BackColor) {
  cMemDC& mask = Mask();
  // The outside is all that the picture's border reaches without crossing the outline.
  // The top-left corner comes first; any other border pixel still undecided afterwards
  // was cut off from it by an outline touching the edge (or running through the corner)
  // and is outside too.
  const int32_t mw = mask.Width();
  const int32_t mh = mask.Height();
  auto fillFrom = [&](int32_t x, int32_t y) {
    if (mask.GetPixel(x, y) == kBlack) gdi::FloodFill(mask.hdc(), x, y, kRed);
  };
  gdi::FloodFill(mask.hdc(), 0, 0, kRed);
  for (int32_t x = 0; x < mw; ++x) {
    fillFrom(x, 0);
    fillFrom(x, mh - 1);
  }
  for (int32_t y = 0; y < mh; ++y) {
    fillFrom(0, y);
    fillFrom(mw - 1, y);
  }

  const int32_t W = gX - Lx;
  const int32_t H = gY - lY;
  cMemDC Crop;
  Crop.Init(W, H);
  mask.BitBlt(Crop.hdc(), 0, 0, W, H, Lx, lY, cMemDC::kSrcCopy);
  mask.Destroy();
  mask.Init(W, H);
  Crop.BitBlt(mask.hdc());
  Crop.FillRect(0, 0, W, H, BackColor);
  MoveEnclosed(mask, Crop, hdc, BackColor);
  mask.FillRect(0, 0, W, H, kWhite);
  mask.LoadBlt(Crop.hdc());
  Crop.Destroy();
}

// Every pixel of the box that the fill left black moves from the caller's picture into the
// cut-out, and the background colour takes its place there. Where the device contexts draw
// on plain 32-bit images the pixels are moved on the images themselves, row by row; the
// single-pixel calls remain for everything else and for pixels off the caller's picture.
void clsRandomSelect::MoveEnclosed(cMemDC& mask, cMemDC& crop, gdi::HDC hdc,
                                   gdi::COLORREF BackColor) const {
  const int32_t W = gX - Lx;
  const int32_t H = gY - lY;
  auto movePixel = [&](int32_t x, int32_t y) {
    const gdi::COLORREF c = gdi::GetPixel(hdc, Lx + x, lY + y);
    crop.SetPixel(x, y, c);
    gdi::SetPixel(hdc, Lx + x, lY + y, BackColor);
  };

  QImage* maskImage = gdi::ImageOf(mask.hdc());
  QImage* cropImage = gdi::ImageOf(crop.hdc());
  QImage* picture = gdi::ImageOf(hdc);
  gdi::RECT clip{};
  auto plain = [&](const QImage* image) {
    return image != nullptr && image->format() == QImage::Format_RGB32;
  };
  const bool direct = plain(maskImage) && plain(cropImage) && plain(picture) &&
                      maskImage->size() == QSize(W, H) && cropImage->size() == QSize(W, H) &&
                      picture != maskImage && picture != cropImage && (BackColor >> 24) == 0 &&
                      gdi::GetClipBox(hdc, &clip) != gdi::REGION_ERROR;
  if (!direct) {
    // The bounds are included; the last column and row lie off the mask and read -1.
    for (int32_t x = 0; x <= W; ++x)
      for (int32_t y = 0; y <= H; ++y)
        if (mask.GetPixel(x, y) == kBlack) movePixel(x, y);
    return;
  }
  const QRect reach =
      QRect(QPoint(clip.left, clip.top), QPoint(clip.right - 1, clip.bottom - 1)) & picture->rect();
  const QRgb back = qRgb(int(BackColor & 0xFF), int((BackColor >> 8) & 0xFF),
                         int((BackColor >> 16) & 0xFF));
  for (int32_t y = 0; y < H; ++y) {
    const auto* maskLine = reinterpret_cast<const QRgb*>(maskImage->constScanLine(y));
    auto* cropLine = reinterpret_cast<QRgb*>(cropImage->scanLine(y));
    const int32_t py = lY + y;
    QRgb* pictureLine =
        py >= reach.top() && py <= reach.bottom() ? reinterpret_cast<QRgb*>(picture->scanLine(py))
                                                  : nullptr;
    for (int32_t x = 0; x < W; ++x) {
      if ((maskLine[x] & 0xFFFFFFu) != kBlack) continue;
      const int32_t px = Lx + x;
      if (pictureLine == nullptr || px < reach.left() || px > reach.right()) {
        movePixel(x, y);
        continue;
      }
      cropLine[x] = pictureLine[px] | 0xFF000000u;
      pictureLine[px] = back;
    }
  }
}

void clsRandomSelect::BitBlt(gdi::HDC hdc, int32_t X, int32_t Y) {
  Mask().BitBlt(hdc, X, Y, 0, 0, 0, 0, cMemDC::kSrcCopy);
}
