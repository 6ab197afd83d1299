// Pixels, brushes, rectangle fills, flood fills and copies.

#include <algorithm>
#include <cstring>

#include "platform/gdi/gdi_internal.h"

namespace gdi {
namespace detail {

namespace {
// Paints and copies pixels of Qt images on behalf of device contexts, and makes the bitmaps,
// brushes and icons used for it. An entry point looks up its handles, then SurfaceOf turns the
// context into a Surface: the image, its clipped bounds and whether it is monochrome. Colours
// become device values, 24-bit numbers that Read, Write and the raster operations share, so one
// bitwise formula serves both pixel formats. Fills turn a brush into a BrushPaint and go through
// PaintSpan, while copies and stretches meet in Blit. Coordinates must be cut to the surface's
// bounds before pixels are touched, because Read, Write and PaintSpan do not check them.
const COLORREF kBlackWhite[2] = {0x000000, 0xFFFFFF};
// A monochrome 1 is widened to all 24 bits so that AND, OR, XOR and NOT give the same answer in
// each bit; the low bit then recovers the stored pixel.
constexpr std::uint32_t kOnes = 0xFFFFFFu;

// The % operator keeps the sign of its left operand, so a negative remainder is shifted up:
// Mod(-3, 8) is 5. Needs m > 0.
int Mod(int a, int m) {
  const int r = a % m;
  return r < 0 ? r + m : r;
}
}  // namespace

// A surface over an external image has no bitmap record and falls back to black and white.
const COLORREF* Surface::table() const { return bitmap ? bitmap->table : kBlackWhite; }

std::uint32_t Surface::DeviceValue(COLORREF c) const {
  // The table index is widened here, so a monochrome device value is either 0 or 0xFFFFFF.
  if (mono) return NearestIndex(table(), c & 0xFFFFFFu) ? kOnes : 0u;
  return ToQRgb(c) & kOnes;
}

COLORREF Surface::ColorOf(std::uint32_t v) const {
  // Both widened values reduce to their index through the low bit: 0 gives entry 0, 0xFFFFFF gives
  // entry 1.
  if (mono) return table()[v & 1u];
  return ToColorRef(v);
}

// The point must lie inside the image. Alpha is masked off so that the result compares equal to a
// value from DeviceValue.
std::uint32_t Surface::Read(int x, int y) const {
  if (mono) return image->constScanLine(y)[x] ? kOnes : 0u;
  return reinterpret_cast<const QRgb*>(image->constScanLine(y))[x] & kOnes;
}

void Surface::Write(int x, int y, std::uint32_t v) {
  if (mono) {
    // Monochrome images hold one byte per pixel, 0 or 1, so the widened value is cut back to its
    // low bit.
    image->scanLine(y)[x] = std::uint8_t(v & 1u);
  } else {
    // Format_RGB32 expects an alpha byte of 0xFF, which device values do not carry.
    reinterpret_cast<QRgb*>(image->scanLine(y))[x] = 0xFF000000u | v;
  }
}

// Gives a Surface without an image when there is no context, no selected bitmap or no external
// image; callers test for that before drawing. The result borrows the image, so it must not
// outlive it.
Surface SurfaceOf(Dc* dc) {
  Surface s;
  if (!dc) return s;
  if (dc->type == DcType::Memory) {
    s.bitmap = FindBitmap(dc->bitmap);
    if (!s.bitmap) return s;
    s.image = &s.bitmap->image;
    s.mono = s.bitmap->mono;
  } else {
    s.image = dc->external;
    if (!s.image) return s;
    // The owner may have replaced its image since the context was made.
    if (s.image->format() != QImage::Format_RGB32) {
      *s.image = s.image->convertToFormat(QImage::Format_RGB32);
    }
  }
  // Bounds start as the whole image and can only shrink by the clip, so a point inside them can be
  // indexed directly.
  s.bounds = s.image->rect();
  if (dc->clipped) s.bounds &= dc->clip;
  return s;
}

// ------------------------------------------------------------------ brushes
namespace {
// Tells whether a cell of the 8 by 8 hatch tile belongs to a line. The straight lines sit on the
// last row or column, so repeated tiles draw them 8 pixels apart.
bool HatchBit(int hatch, int x, int y) {
  switch (hatch) {
    case HS_HORIZONTAL: return y == 7;
    case HS_VERTICAL: return x == 7;
    case HS_FDIAGONAL: return x == y;
    case HS_BDIAGONAL: return x + y == 7;
    case HS_CROSS: return x == 7 || y == 7;
    case HS_DIAGCROSS: return x == y || x + y == 7;
    default: return false;
  }
}
}  // namespace

// Converts the brush once into values of this surface, so painting a row is just a copy. The
// result depends on the context's colours and background mode at this moment and on the surface's
// format, so it should not be kept across changes to them.
BrushPaint::BrushPaint(const Dc& dc, const Surface& s, const Brush* brush) {
  // Returning before empty_ is cleared leaves a brush that paints nothing.
  if (!brush || brush->style == BS_NULL) return;
  empty_ = false;
  if (brush->style == BS_SOLID) {
    solid_ = true;
    solidValue_ = s.DeviceValue(brush->color);
    return;
  }
  if (brush->style == BS_HATCHED) {
    tw_ = th_ = 8;
    const std::uint32_t fg = s.DeviceValue(brush->color);
    const std::uint32_t bg = s.DeviceValue(dc.bkColor);
    const bool opaque = dc.bkMode == OPAQUE;
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        const bool on = HatchBit(brush->hatch, x, y);
        // Cells are stored row by row; Row relies on cell (x, y) being at y * tw_ + x.
        tile_.push_back(on ? fg : bg);
        // In a transparent background mode the gaps between hatch lines get a keep flag of 0,
        // which leaves the destination pixel as it was.
        tileKeep_.push_back(on || opaque ? 1 : 0);
      }
    }
    return;
  }
  // Pattern: a 1-bit pattern paints its 0 bits in the text colour, its 1 bits in the
  // background colour.
  const QImage& p = brush->pattern;
  tw_ = p.width();
  th_ = p.height();
  // An empty tile has to be turned into an empty brush here, since Row would otherwise divide by
  // zero in Mod.
  if (tw_ <= 0 || th_ <= 0) {
    empty_ = true;
    return;
  }
  const std::uint32_t zero = s.DeviceValue(dc.textColor);
  const std::uint32_t one = s.DeviceValue(dc.bkColor);
  for (int y = 0; y < th_; ++y) {
    for (int x = 0; x < tw_; ++x) {
      if (brush->monoPattern) {
        tile_.push_back(p.constScanLine(y)[x] ? one : zero);
      } else {
        // Going through DeviceValue reduces a colour pattern to the two table entries when the
        // surface is monochrome.
        tile_.push_back(s.DeviceValue(ToColorRef(reinterpret_cast<const QRgb*>(p.constScanLine(y))[x])));
      }
      tileKeep_.push_back(1);
    }
  }
}

// Writes n brush values and keep flags for the pixels starting at (x0, y). The tile is anchored at
// the surface's origin, not at the shape, so neighbouring fills join without a seam: with an
// 8-wide tile, x0 = 10 starts at tile column 2.
void BrushPaint::Row(int y, int x0, int n, std::uint32_t* values, std::uint8_t* keep) const {
  if (solid_ || empty_) {
    std::fill(values, values + n, solidValue_);
    // An empty brush still fills both arrays, with flags that tell the caller to skip each pixel.
    std::fill(keep, keep + n, std::uint8_t(empty_ ? 0 : 1));
    return;
  }
  const int ty = Mod(y, th_);
  const std::uint32_t* t = &tile_[std::size_t(ty) * tw_];
  const std::uint8_t* k = &tileKeep_[std::size_t(ty) * tw_];
  int tx = Mod(x0, tw_);
  for (int i = 0; i < n; ++i) {
    values[i] = t[tx];
    keep[i] = k[tx];
    // The column wraps by comparison, which spares a division per pixel.
    if (++tx == tw_) tx = 0;
  }
}

// Paints columns x0 up to but not including x1 of one row. It does no clipping: PaintRect cuts its
// rectangle first, and flood fill spans are gathered inside the bounds.
void PaintSpan(Surface& s, const BrushPaint& brush, int mix, int y, int x0, int x1) {
  if (brush.empty() || x1 <= x0) return;
  const int n = x1 - x0;
  // A plain copy of one colour needs neither the old pixels nor keep flags, so the row is filled
  // directly.
  if (brush.solid() && mix == R2_COPYPEN) {
    if (s.mono) {
      std::memset(s.image->scanLine(y) + x0, int(brush.solidValue() & 1u), std::size_t(n));
    } else {
      QRgb* row = reinterpret_cast<QRgb*>(s.image->scanLine(y));
      std::fill(row + x0, row + x1, 0xFF000000u | brush.solidValue());
    }
    return;
  }
  // The buffers stay with the thread so that their memory is reused from span to span. Old
  // contents do not matter, because Row overwrites all n entries.
  thread_local std::vector<std::uint32_t> values;
  thread_local std::vector<std::uint8_t> keep;
  values.resize(std::size_t(n));
  keep.resize(std::size_t(n));
  brush.Row(y, x0, n, values.data(), keep.data());
  for (int i = 0; i < n; ++i) {
    if (!keep[i]) continue;
    const int x = x0 + i;
    s.Write(x, y, Rop2(mix, values[i], s.Read(x, y)));
  }
}

void PaintRect(Surface& s, const BrushPaint& brush, int mix, QRect r) {
  // Clipping here is what allows PaintSpan to index rows unchecked.
  r &= s.bounds;
  if (r.isEmpty()) return;
  // QRect's right() and bottom() are the last pixels inside, hence <= for rows and + 1 for the
  // excluded end column.
  for (int y = r.top(); y <= r.bottom(); ++y) PaintSpan(s, brush, mix, y, r.left(), r.right() + 1);
}

}  // namespace detail

using namespace detail;

namespace {

// The rectangle's pixels: right column and bottom row are not part of it.
QRect PixelRect(const RECT& r) {
  // A reversed rectangle counts as empty and is not turned round.
  if (r.right <= r.left || r.bottom <= r.top) return QRect();
  // For left 2, top 3, right 5, bottom 4 this covers columns 2 to 4 of row 3.
  return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

bool ValidSize(int w, int h) {
  // The product is taken in 64 bits because 65536 by 65536 would overflow an int. The limit is
  // 2^28 pixels, so 16384 by 16384 is just accepted.
  return w > 0 && h > 0 && std::int64_t(w) * h <= (std::int64_t(1) << 28);
}

// Returns null for a size out of range or when Qt cannot allocate the image.
std::unique_ptr<Bitmap> NewColorBitmap(int w, int h) {
  if (!ValidSize(w, h)) return nullptr;
  auto b = std::make_unique<Bitmap>();
  b->image = QImage(w, h, QImage::Format_RGB32);
  if (b->image.isNull()) return nullptr;
  // A new QImage has undefined contents, so it is set to opaque black.
  b->image.fill(0xFF000000u);
  return b;
}

std::unique_ptr<Bitmap> NewMonoBitmap(int w, int h) {
  if (!ValidSize(w, h)) return nullptr;
  auto b = std::make_unique<Bitmap>();
  b->mono = true;
  // One byte per pixel rather than packed bits, which lets a pixel be addressed as scanLine(y)[x];
  // packed input has to be expanded when it is loaded.
  b->image = QImage(w, h, QImage::Format_Indexed8);
  if (b->image.isNull()) return nullptr;
  b->image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
  b->image.fill(0);
  return b;
}

// Passes a failed creation on as handle 0, so callers can hand over a factory's result unchecked.
HBITMAP RegisterBitmap(std::unique_ptr<Bitmap> b) { return b ? Register(std::move(b)) : 0; }

// The two colours are held both in the bitmap's table and in the image's own colour table. This
// must follow each change to the first to keep them equal.
void SyncTable(Bitmap& b) {
  b.image.setColorTable({ToQRgb(b.table[0]), ToQRgb(b.table[1])});
}

// Reads the rows of device-independent bits into a bitmap, top row first.
std::unique_ptr<Bitmap> BitmapFromDib(const BITMAPINFO* info, const void* bits) {
  if (!info) return nullptr;
  const BITMAPINFOHEADER& h = info->bmiHeader;
  const int w = h.biWidth;
  // A negative height marks rows stored top-down; the sign is consulted again when rows are
  // placed.
  const int rows = h.biHeight < 0 ? -h.biHeight : h.biHeight;
  const int bpp = h.biBitCount;
  if (h.biCompression != BI_RGB || (bpp != 1 && bpp != 24 && bpp != 32)) return nullptr;
  // Width and row count are checked inside these two factories, so a zero or negative width ends
  // in null here.
  std::unique_ptr<Bitmap> b = bpp == 1 ? NewMonoBitmap(w, rows) : NewColorBitmap(w, rows);
  if (!b) return nullptr;
  if (bpp == 1) {
    b->dib = true;
    for (int i = 0; i < 2; ++i) {
      const RGBQUAD& q = info->bmiColors[i];
      // A COLORREF keeps red in its lowest byte, while RGBQUAD stores blue first, so the channels
      // are placed one by one.
      b->table[i] = COLORREF(q.rgbRed) | (COLORREF(q.rgbGreen) << 8) | (COLORREF(q.rgbBlue) << 16);
    }
    SyncTable(*b);
  }
  // Without bits the result is a blank bitmap of the right size and colours, which is what
  // CreateDIBSection asks for.
  if (!bits) return b;
  // Rows are padded to whole 4-byte units: 5 pixels at 24 bits are 120 bits, (120 + 31) / 32 = 4
  // units, so 16 bytes.
  const std::size_t stride = ((std::size_t(w) * bpp + 31) / 32) * 4;
  const auto* src = static_cast<const std::uint8_t*>(bits);
  for (int r = 0; r < rows; ++r) {
    const std::uint8_t* in = src + stride * std::size_t(r);
    // Bottom-up data begins with the lowest row: of 3 rows, input row 0 lands in image row 2.
    const int y = h.biHeight < 0 ? r : rows - 1 - r;
    if (bpp == 1) {
      std::uint8_t* out = b->image.scanLine(y);
      // The leftmost pixel is the highest bit of its byte: x = 10 reads byte 1 shifted right by 5.
      for (int x = 0; x < w; ++x) out[x] = (in[x >> 3] >> (7 - (x & 7))) & 1u;
    } else {
      QRgb* out = reinterpret_cast<QRgb*>(b->image.scanLine(y));
      const int step = bpp / 8;
      for (int x = 0; x < w; ++x) {
        const std::uint8_t* p = in + std::size_t(x) * step;
        // Bytes are stored blue, green, red; a fourth byte at 32 bits is ignored and the pixel
        // made opaque.
        out[x] = qRgb(p[2], p[1], p[0]);
      }
    }
  }
  return b;
}

// ------------------------------------------------------------------ copies
struct Source {
  // Holds pointers to the bitmap and image, not their pixels, so their owner must live until the
  // copy is done.
  Surface s;
  COLORREF bkColor = 0xFFFFFF;  // the source context's background colour
};

// Applies one operation to a row, leaving the result in D. The mask removes source alpha and the
// high bits that ~ sets, so the caller can add its own alpha.
template <class Op>
void MixRow(Op op, const std::uint32_t* S, const std::uint32_t* P, std::uint32_t* D, int n) {
  for (int i = 0; i < n; ++i) D[i] = op(P[i], S[i], D[i]) & 0xFFFFFFu;
}

// The code is a truth table: bit 4p + 2s + d holds the result for pattern, source and destination
// bits p, s, d. Thus 0xCC has bits 2, 3, 6 and 7 set, exactly where s is 1, and means a copy of
// the source. Common codes get a loop of their own so that the choice is made once per row.
void MixRow(unsigned code, const std::uint32_t* S, const std::uint32_t* P, std::uint32_t* D, int n) {
  using U = std::uint32_t;
  switch (code) {
    case 0xCC: MixRow([](U, U s, U) { return s; }, S, P, D, n); break;
    case 0x88: MixRow([](U, U s, U d) { return s & d; }, S, P, D, n); break;
    case 0xEE: MixRow([](U, U s, U d) { return s | d; }, S, P, D, n); break;
    case 0x66: MixRow([](U, U s, U d) { return s ^ d; }, S, P, D, n); break;
    case 0x22: MixRow([](U, U s, U d) { return d & ~s; }, S, P, D, n); break;
    case 0x44: MixRow([](U, U s, U d) { return s & ~d; }, S, P, D, n); break;
    case 0x33: MixRow([](U, U s, U) { return ~s; }, S, P, D, n); break;
    case 0xBB: MixRow([](U, U s, U d) { return ~s | d; }, S, P, D, n); break;
    case 0xF0: MixRow([](U p, U, U) { return p; }, S, P, D, n); break;
    case 0x5A: MixRow([](U p, U, U d) { return p ^ d; }, S, P, D, n); break;
    case 0x55: MixRow([](U, U, U d) { return ~d; }, S, P, D, n); break;
    case 0x00: MixRow([](U, U, U) { return 0u; }, S, P, D, n); break;
    case 0xFF: MixRow([](U, U, U) { return 0xFFFFFFu; }, S, P, D, n); break;
    // The remaining codes are worked out by Rop3 for each pixel.
    default: MixRow([code](U p, U s, U d) { return Rop3(code, p, s, d); }, S, P, D, n); break;
  }
}

// Destination positions [first, first + n) along one axis for an extent that may be negative:
// a negative extent runs from the origin towards smaller coordinates, mirrored.
struct Axis {
  int first = 0;
  int n = 0;
};
Axis DestAxis(int origin, int extent) {
  if (extent >= 0) return {origin, extent};
  // Origin 10 with extent -3 covers 8, 9 and 10: first = 10 - 3 + 1 = 8, n = 3.
  return {origin + extent + 1, -extent};
}
// Index of a destination position along the extent (0 at the origin).
int DestIndex(int origin, int extent, int pos) { return extent >= 0 ? pos - origin : origin - pos; }
// Finds the source pixel under the centre of a destination pixel, (index + 1/2) * se / de, doubled
// to stay in integers. Shrinking 4 to 2 picks offsets 1 and 3; growing 2 to 4 picks 0, 0, 1, 1.
// The destination extent must not be zero, which Blit rules out first, and 64-bit products keep
// large extents from overflowing.
int SourcePos(int origin, int extent, int destExtent, int index) {
  const std::int64_t se = extent < 0 ? -std::int64_t(extent) : extent;
  const std::int64_t de = destExtent < 0 ? -std::int64_t(destExtent) : destExtent;
  const int j = int((2 * std::int64_t(index) + 1) * se / (2 * de));
  return extent >= 0 ? origin + j : origin - j;
}

bool CopyPlain(Surface& ds, const QRect& dr, const Source& src, int xs, int ys) {
  // Same format, same size, nothing mixed: plain row copies.
  const QRect sr = src.s.image->rect();
  // Moves the source's rectangle into destination coordinates and keeps the overlap. With xs = -2
  // and dr starting at 0, the copy starts at column 2 and reads source column 0.
  QRect r = dr & sr.translated(dr.left() - xs, dr.top() - ys);
  // No overlap still counts as success, as there was nothing to copy.
  if (r.isEmpty()) return true;
  const int sx = xs + (r.left() - dr.left());
  const int sy = ys + (r.top() - dr.top());
  const std::size_t pixel = ds.mono ? 1 : 4;
  const std::size_t bytes = std::size_t(r.width()) * pixel;
  const QImage& from = *src.s.image;
  QImage& to = *ds.image;
  // Whole rows with nothing between them in both images are one block, copied in one call
  // that the C library runs its fastest way for a block that size. The destination is
  // written (and so made its own) before the source is read: they may be one image.
  if (sx == 0 && r.left() == 0 && r.width() == from.width() && r.width() == to.width() &&
      std::size_t(from.bytesPerLine()) == bytes && std::size_t(to.bytesPerLine()) == bytes) {
    std::uint8_t* out = to.scanLine(r.top());
    std::memmove(out, from.constScanLine(sy), bytes * std::size_t(r.height()));
    return true;
  }
  // Within one image, a copy downwards runs bottom-up so no row is read after it was written.
  const bool upwards = &from == &to && sy < r.top();
  for (int k = 0; k < r.height(); ++k) {
    // For 3 rows in reverse this gives 2, 1, 0.
    const int i = upwards ? r.height() - 1 - k : k;
    std::uint8_t* out = to.scanLine(r.top() + i) + std::size_t(r.left()) * pixel;
    const std::uint8_t* in = from.constScanLine(sy + i) + std::size_t(sx) * pixel;
    // When both rows are the same one, shifted sideways, the ranges can overlap, which memmove
    // allows and memcpy does not.
    std::memmove(out, in, bytes);
  }
  return true;
}

BOOL Blit(Dc& d, int xd, int yd, int wd, int hd, const Source* src, int xs, int ys, int ws, int hs,
          DWORD rop) {
  // The operation's truth table sits in bits 16 to 23: SRCCOPY, 0x00CC0020, gives 0xCC.
  const unsigned code = (rop >> 16) & 0xFFu;
  // The source matters if some result changes when s flips. Shifting by 2 lines up entries with s
  // = 1 against those with s = 0, which 0x33 selects: 0xCC leaves 0x33, while 0xF0 leaves 0.
  const bool needS = (((code >> 2) ^ code) & 0x33u) != 0;
  // The same test for the pattern, whose entries lie 4 bits apart: 0xF0 leaves 0x0F, while 0xCC
  // leaves 0.
  const bool needP = (((code >> 4) ^ code) & 0x0Fu) != 0;
  // A missing source fails just for operations that read it, so pattern fills work without one.
  if (needS && (!src || !src->s.image)) return 0;
  Surface ds = SurfaceOf(&d);
  if (!ds.image) return 0;
  // Must come before the mapping below, because SourcePos divides by the destination extent.
  if (wd == 0 || hd == 0 || (needS && (ws == 0 || hs == 0))) return 1;
  const Axis ax = DestAxis(xd, wd);
  const Axis ay = DestAxis(yd, hd);
  QRect dr = QRect(ax.first, ay.first, ax.n, ay.n) & ds.bounds;
  if (dr.isEmpty()) return 1;

  Source local;
  // Copied because the image pointer may be redirected below, and the caller's Source is const.
  if (needS) local = *src;
  // A monochrome bitmap made from DIB data has colours of its own, so its bits must be translated
  // even on a monochrome destination.
  const bool monoDib = needS && local.s.mono && local.s.bitmap && local.s.bitmap->dib;
  if (needS && code == 0xCC && wd > 0 && hd > 0 && ws == wd && hs == hd && ds.mono == local.s.mono && !monoDib) {
    // Clipping may have moved the left and top edges, so the source start moves by the same
    // distance.
    return CopyPlain(ds, dr, local, xs + (dr.left() - xd), ys + (dr.top() - yd)) ? 1 : 0;
  }
  QImage sourceCopy;
  if (needS && local.s.image == ds.image) {  // overlapping copies read the pixels as they were
    sourceCopy = local.s.image->copy();
    local.s.image = &sourceCopy;
  }

  // Source columns for the destination columns; they run monotonically, so the ones inside
  // the source form one stretch, and the destination is cut to it.
  std::vector<int> srcX;
  if (needS) {
    const int sw = local.s.image->width();
    int first = -1, last = -1;
    for (int i = 0; i < dr.width(); ++i) {
      const int x = SourcePos(xs, ws, wd, DestIndex(xd, wd, dr.left() + i));
      if (x >= 0 && x < sw) {
        if (first < 0) first = i;
        last = i;
      }
    }
    // No destination column maps into the source, so nothing is drawn and the call succeeds.
    if (first < 0) return 1;
    // The left edge moves first: setLeft keeps the right edge, and setWidth then counts from the
    // new left. The other order would cut the stretch short.
    dr.setLeft(dr.left() + first);
    dr.setWidth(last - first + 1);
    srcX.resize(std::size_t(dr.width()));
    // Looked up once here, because each row uses the same columns.
    for (int i = 0; i < dr.width(); ++i) srcX[std::size_t(i)] = SourcePos(xs, ws, wd, DestIndex(xd, wd, dr.left() + i));
  }
  const int n = dr.width();
  const int x0 = dr.left();

  // Source bits and colours as destination values.
  std::uint32_t monoMap[2] = {0, kOnes};
  std::uint32_t srcBk = 0;
  if (needS) {
    const Surface& ss = local.s;
    if (ss.mono) {
      for (int b = 0; b < 2; ++b) {
        if (monoDib) {
          const COLORREF c = ss.bitmap->table[b];
          // On a monochrome destination, a table colour equal to the source background becomes 1
          // and another becomes 0; on a colour one the table colours are used as they are.
          monoMap[b] = ds.mono ? (c == local.bkColor ? kOnes : 0u) : (ToQRgb(c) & kOnes);
        } else if (!ds.mono) {
          // An ordinary monochrome source is coloured by the destination context: 0 bits take its
          // text colour, 1 bits its background colour. Between two monochrome surfaces the initial
          // 0 and all-ones map stays.
          monoMap[b] = ToQRgb(b ? d.bkColor : d.textColor) & kOnes;
        }
      }
    }
    srcBk = ToQRgb(local.bkColor) & kOnes;
  }

  // Without a need for the pattern this is an empty paint, so its state is looked at just where
  // needP holds.
  const BrushPaint paint(d, ds, needP ? FindBrush(d.brush) : nullptr);
  if (needP && paint.empty()) return 1;
  // Only a pattern with cells it leaves alone needs a keep flag per pixel.
  const bool masked = needP && !paint.solid();

  // P starts out holding the solid colour, so a solid brush needs no work in the row loop.
  std::vector<std::uint32_t> S(std::size_t(n), 0), P(std::size_t(n), paint.solidValue()), D(std::size_t(n), 0);
  std::vector<std::uint8_t> keep(std::size_t(n), 1);
  const int sh = needS ? local.s.image->height() : 0;
  for (int y = dr.top(); y <= dr.bottom(); ++y) {
    if (needS) {
      const int sy = SourcePos(ys, hs, hd, DestIndex(yd, hd, y));
      // Rows that fall outside the source leave the destination as it was, matching the cut made
      // for columns.
      if (sy < 0 || sy >= sh) continue;
      const std::uint8_t* line = local.s.image->constScanLine(sy);
      if (local.s.mono) {
        for (int i = 0; i < n; ++i) S[std::size_t(i)] = monoMap[line[srcX[std::size_t(i)]] & 1u];
      } else {
        const QRgb* in = reinterpret_cast<const QRgb*>(line);
        if (ds.mono) {
          // Colour becomes monochrome by comparison with the source background: equal pixels turn
          // into 1, others into 0.
          for (int i = 0; i < n; ++i) S[std::size_t(i)] = (in[srcX[std::size_t(i)]] & kOnes) == srcBk ? kOnes : 0u;
        } else {
          for (int i = 0; i < n; ++i) S[std::size_t(i)] = in[srcX[std::size_t(i)]];
        }
      }
    }
    if (masked) paint.Row(y, x0, n, P.data(), keep.data());
    if (ds.mono) {
      std::uint8_t* out = ds.image->scanLine(y) + x0;
      // Stored bits are widened to match S and P, so the operation sees three values in the same
      // form.
      for (int i = 0; i < n; ++i) D[std::size_t(i)] = out[i] ? kOnes : 0u;
      MixRow(code, S.data(), P.data(), D.data(), n);
      for (int i = 0; i < n; ++i) {
        // Skipped pixels keep their stored value, since D is a separate buffer.
        if (!masked || keep[std::size_t(i)]) out[i] = std::uint8_t(D[std::size_t(i)] & 1u);
      }
    } else {
      QRgb* out = reinterpret_cast<QRgb*>(ds.image->scanLine(y)) + x0;
      // The alpha copied along is masked off in MixRow and put back on writing.
      std::copy(out, out + n, D.begin());
      MixRow(code, S.data(), P.data(), D.data(), n);
      for (int i = 0; i < n; ++i) {
        if (!masked || keep[std::size_t(i)]) out[i] = 0xFF000000u | D[std::size_t(i)];
      }
    }
  }
  return 1;
}

// Without a context the Source has no image, which Blit refuses when the operation reads the
// source.
Source SourceOf(Dc* dc) {
  Source s;
  if (!dc) return s;
  s.s = SurfaceOf(dc);
  s.bkColor = dc->bkColor;
  return s;
}

// ------------------------------------------------------------------ flood fill
struct Span {
  int y, x0, x1;  // x1 excluded
};

// Gathers the connected pixels as row spans without changing the image. Painting waits because a
// border fill or a patterned brush can leave painted pixels that still pass the test, so visited
// ones must be recorded apart. The start point must lie inside b.
template <class T, class Inside>
void CollectSpans(const QImage& image, const QRect& b, int sx, int sy, Inside inside,
                  std::vector<Span>& spans) {
  const int w = b.width();
  const int left = b.left();
  std::vector<std::uint8_t> seen(std::size_t(w) * std::size_t(b.height()), 0);
  auto seenRow = [&](int y) { return &seen[std::size_t(y - b.top()) * std::size_t(w)]; };
  auto row = [&](int y) { return reinterpret_cast<const T*>(image.constScanLine(y)); };
  std::vector<std::pair<int, int>> stack;
  stack.emplace_back(sx, sy);
  while (!stack.empty()) {
    const auto [x, y] = stack.back();
    stack.pop_back();
    std::uint8_t* sr = seenRow(y);
    const T* p = row(y);
    // A waiting start point may have been covered by a span reached another way, so it is tested
    // again when taken.
    if (sr[x - left] || !inside(p[x])) continue;
    int l = x, r = x;
    while (l > left && !sr[l - 1 - left] && inside(p[l - 1])) --l;
    while (r < b.right() && !sr[r + 1 - left] && inside(p[r + 1])) ++r;
    std::memset(sr + (l - left), 1, std::size_t(r - l + 1));
    // l and r are both included, while a Span excludes its end, hence r + 1.
    spans.push_back({y, l, r + 1});
    for (const int ny : {y - 1, y + 1}) {
      if (ny < b.top() || ny > b.bottom()) continue;
      const T* q = row(ny);
      const std::uint8_t* nr = seenRow(ny);
      int i = l;
      while (i <= r) {
        while (i <= r && (nr[i - left] || !inside(q[i]))) ++i;
        if (i > r) break;
        // One start point per unbroken run is enough, as the run is widened when taken. Below a
        // span from 2 to 8 with a wall at column 5, the points are 2 and 6.
        stack.emplace_back(i, ny);
        while (i <= r && !nr[i - left] && inside(q[i])) ++i;
      }
    }
  }
}

// A surface fill with a solid colour other than the surface's: painted pixels stop matching,
// so the spans are painted as they are found and no record of visited pixels is needed.
template <class T>
void FillInPlace(QImage& image, const QRect& b, int sx, int sy, T target, T paint, T mask) {
  auto row = [&](int y) { return reinterpret_cast<T*>(image.scanLine(y)); };
  // The mask leaves alpha out of the comparison. The masked paint colour must differ from the
  // target, or painted pixels would match again and the loop would not end.
  auto inside = [target, mask](T p) { return T(p & mask) == target; };
  std::vector<std::pair<int, int>> stack;
  stack.emplace_back(sx, sy);
  while (!stack.empty()) {
    const auto [x, y] = stack.back();
    stack.pop_back();
    T* p = row(y);
    // Another span may have painted this pixel while it waited.
    if (!inside(p[x])) continue;
    int l = x, r = x;
    while (l > b.left() && inside(p[l - 1])) --l;
    while (r < b.right() && inside(p[r + 1])) ++r;
    // Painting before the neighbouring rows are searched is what stops the fill from coming back
    // to this span.
    std::fill(p + l, p + r + 1, paint);
    for (const int ny : {y - 1, y + 1}) {
      if (ny < b.top() || ny > b.bottom()) continue;
      const T* q = row(ny);
      int i = l;
      while (i <= r) {
        while (i <= r && !inside(q[i])) ++i;
        if (i > r) break;
        stack.emplace_back(i, ny);
        while (i <= r && inside(q[i])) ++i;
      }
    }
  }
}

}  // namespace

// ------------------------------------------------------------------ bitmaps
namespace {
// A zero extent gives a one-pixel monochrome bitmap, as a new memory context holds.
bool OnePixel(int width, int height) { return width >= 0 && height >= 0 && (width == 0 || height == 0); }
}  // namespace

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height) {
  Dc* dc = FindDc(hdc);
  if (!dc) return 0;
  if (OnePixel(width, height)) return RegisterBitmap(NewMonoBitmap(1, 1));
  if (dc->type == DcType::Memory) {
    const Bitmap* held = FindBitmap(dc->bitmap);
    // The new bitmap follows the one selected in a memory context: monochrome if that is,
    // otherwise colour. A context on an external image gives colour.
    if (held && held->mono) return RegisterBitmap(NewMonoBitmap(width, height));
  }
  return RegisterBitmap(NewColorBitmap(width, height));
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
  const UINT depth = planes * bitsPerPixel;
  // Checked before the depth, so a zero extent succeeds whatever depth was asked for.
  if (OnePixel(width, height)) return RegisterBitmap(NewMonoBitmap(1, 1));
  if (depth == 1) {
    std::unique_ptr<Bitmap> b = NewMonoBitmap(width, height);
    if (b && bits) {
      // Rows here are padded to 2 bytes, not 4 as in a DIB: 17 pixels take (17 + 15) / 16 = 2
      // words, so 4 bytes.
      const std::size_t stride = ((std::size_t(width) + 15) / 16) * 2;
      const auto* in = static_cast<const std::uint8_t*>(bits);
      for (int y = 0; y < height; ++y) {
        std::uint8_t* out = b->image.scanLine(y);
        const std::uint8_t* r = in + stride * std::size_t(y);
        for (int x = 0; x < width; ++x) out[x] = (r[x >> 3] >> (7 - (x & 7))) & 1u;
      }
    }
    return RegisterBitmap(std::move(b));
  }
  if (depth == 32) {
    std::unique_ptr<Bitmap> b = NewColorBitmap(width, height);
    if (b && bits) {
      const auto* in = static_cast<const std::uint8_t*>(bits);
      for (int y = 0; y < height; ++y) {
        QRgb* out = reinterpret_cast<QRgb*>(b->image.scanLine(y));
        for (int x = 0; x < width; ++x) {
          // Rows of 32-bit pixels have no padding, so the offset follows from the pixel count
          // alone.
          const std::uint8_t* p = in + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
          out[x] = qRgb(p[2], p[1], p[0]);
        }
      }
    }
    return RegisterBitmap(std::move(b));
  }
  return 0;
}

HBITMAP CreateBitmapFromImage(const QImage& image) {
  if (image.isNull() || !ValidSize(image.width(), image.height())) return 0;
  auto b = std::make_unique<Bitmap>();
  // The conversion matters because colour bitmaps are read and written elsewhere as QRgb rows.
  b->image = image.convertToFormat(QImage::Format_RGB32);
  if (b->image.isNull()) return 0;
  return Register(std::move(b));
}

HBITMAP CreateDIBSection(HDC hdc, const BITMAPINFO* info, UINT, void** bits, HANDLE, DWORD) {
  // Our rows and bit layout differ from the caller's idea of them, so no pointer is given
  // out; pixels are reached through the context.
  if (bits) *bits = nullptr;
  // Handle 0 is accepted as no context, but a handle that cannot be found is an error.
  if (hdc != 0 && !FindDc(hdc)) return 0;
  return RegisterBitmap(BitmapFromDib(info, nullptr));
}

UINT SetDIBColorTable(HDC hdc, UINT start, UINT count, const RGBQUAD* colors) {
  Dc* dc = FindDc(hdc);
  if (!dc || !colors || dc->type != DcType::Memory) return 0;
  Bitmap* b = FindBitmap(dc->bitmap);
  if (!b || !b->dib) return 0;
  UINT set = 0;
  // Entries beyond the two that exist are ignored: start 1 with count 5 sets entry 1 and returns
  // 1. Subtracting start avoids an overflow in start + count.
  for (UINT i = start; i < 2 && i - start < count; ++i, ++set) {
    const RGBQUAD& q = colors[i - start];
    b->table[i] = COLORREF(q.rgbRed) | (COLORREF(q.rgbGreen) << 8) | (COLORREF(q.rgbBlue) << 16);
  }
  // The pixel bits stay as they are; existing pixels simply take on the new colours.
  SyncTable(*b);
  return set;
}

int StretchDIBits(HDC hdc, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc,
                  int srcWidth, int srcHeight, const void* bits, const BITMAPINFO* info, UINT,
                  DWORD rop) {
  Dc* dc = FindDc(hdc);
  if (!dc || !bits) return 0;
  std::unique_ptr<Bitmap> b = BitmapFromDib(info, bits);
  if (!b) return 0;
  Source src;
  // The temporary bitmap is owned by b in this function, so src may point to it until Blit
  // returns.
  src.s.bitmap = b.get();
  src.s.image = &b->image;
  src.s.mono = b->mono;
  src.s.bounds = b->image.rect();
  // There is no source context, so the destination's background colour decides which bits become 1
  // on a monochrome surface.
  src.bkColor = dc->bkColor;
  // Source rows of a bottom-up section are counted from its bottom row.
  if (info->bmiHeader.biHeight > 0 && srcHeight > 0) ySrc = b->image.height() - ySrc - srcHeight;
  // In a 10-row bottom-up section, ySrc 2 with 3 rows has become row 5 from the top: 10 - 2 - 3.
  if (!Blit(*dc, xDest, yDest, destWidth, destHeight, &src, xSrc, ySrc, srcWidth, srcHeight, rop)) return 0;
  // The result is the requested height, even if clipping drew fewer rows.
  return destHeight < 0 ? -destHeight : destHeight;
}

// ------------------------------------------------------------------ copies
BOOL BitBlt(HDC hdcDest, int x, int y, int width, int height, HDC hdcSrc, int xSrc, int ySrc,
            DWORD rop) {
  // Equal extents on both sides let Blit take its plain row copy when formats and operation
  // permit.
  return StretchBlt(hdcDest, x, y, width, height, hdcSrc, xSrc, ySrc, width, height, rop);
}

BOOL StretchBlt(HDC hdcDest, int xDest, int yDest, int destWidth, int destHeight, HDC hdcSrc, int xSrc,
                int ySrc, int srcWidth, int srcHeight, DWORD rop) {
  Dc* d = FindDc(hdcDest);
  if (!d) return 0;
  Dc* s = FindDc(hdcSrc);
  const Source src = SourceOf(s);
  // An unknown source handle is passed as null, so operations that need no source still run.
  return Blit(*d, xDest, yDest, destWidth, destHeight, s ? &src : nullptr, xSrc, ySrc, srcWidth,
              srcHeight, rop);
}

// ------------------------------------------------------------------ pixels
COLORREF GetPixel(HDC hdc, int x, int y) {
  Surface s = SurfaceOf(FindDc(hdc));
  // Points outside the clip are refused just like points outside the image.
  if (!s || !s.bounds.contains(x, y)) return CLR_INVALID;
  return s.ColorOf(s.Read(x, y));
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color) {
  Surface s = SurfaceOf(FindDc(hdc));
  if (!s || !s.bounds.contains(x, y)) return CLR_INVALID;
  const std::uint32_t v = s.DeviceValue(color);
  s.Write(x, y, v);
  // Returns the colour really stored, which on a monochrome surface is one of its two table
  // colours.
  return s.ColorOf(v);
}

// ------------------------------------------------------------------ fills
BOOL ExtFloodFill(HDC hdc, int x, int y, COLORREF color, UINT type) {
  Dc* dc = FindDc(hdc);
  Surface s = SurfaceOf(dc);
  // This also covers a missing context, whose surface has no image, so dc can be dereferenced
  // below.
  if (!s || !s.bounds.contains(x, y)) return 0;
  const bool surface = type == FLOODFILLSURFACE;
  const BrushPaint paint(*dc, s, FindBrush(dc->brush));
  const std::uint32_t target = s.DeviceValue(color);
  if (surface && paint.solid() && s.Read(x, y) == target) {
    // This guard is also what lets FillInPlace finish, since it needs a paint colour different
    // from the target.
    if (paint.solidValue() == target) return 1;  // nothing would change
    if (s.mono) {
      FillInPlace<std::uint8_t>(*s.image, s.bounds, x, y, std::uint8_t(target & 1u), std::uint8_t(paint.solidValue() & 1u), 1);
    } else {
      FillInPlace<QRgb>(*s.image, s.bounds, x, y, target, 0xFF000000u | paint.solidValue(), kOnes);
    }
    return 1;
  }
  std::vector<Span> spans;
  if (s.mono) {
    const std::uint8_t bit = std::uint8_t(target & 1u);
    // A surface fill spreads over pixels equal to the colour; a border fill spreads over all
    // others and stops at it.
    auto inside = [bit, surface](std::uint8_t p) { return surface ? p == bit : p != bit; };
    // A start pixel that does not qualify makes the call fail instead of painting nothing.
    if (!inside(s.image->constScanLine(y)[x])) return 0;
    CollectSpans<std::uint8_t>(*s.image, s.bounds, x, y, inside, spans);
  } else {
    const std::uint32_t t = target;
    auto inside = [t, surface](QRgb p) { return surface ? (p & kOnes) == t : (p & kOnes) != t; };
    if (!inside(reinterpret_cast<const QRgb*>(s.image->constScanLine(y))[x])) return 0;
    CollectSpans<QRgb>(*s.image, s.bounds, x, y, inside, spans);
  }
  // Painting begins once the search is complete, so it cannot disturb the inside test.
  for (const Span& sp : spans) PaintSpan(s, paint, R2_COPYPEN, sp.y, sp.x0, sp.x1);
  return 1;
}

BOOL FloodFill(HDC hdc, int x, int y, COLORREF border) {
  return ExtFloodFill(hdc, x, y, border, FLOODFILLBORDER);
}

// ------------------------------------------------------------------ brushes
HBRUSH CreateSolidBrush(COLORREF color) {
  LOGBRUSH lb;
  lb.lbStyle = BS_SOLID;
  lb.lbColor = color;
  return CreateBrushIndirect(&lb);
}

HBRUSH CreateHatchBrush(int hatch, COLORREF color) {
  LOGBRUSH lb;
  lb.lbStyle = BS_HATCHED;
  lb.lbColor = color;
  lb.lbHatch = hatch;
  return CreateBrushIndirect(&lb);
}

HBRUSH CreatePatternBrush(HBITMAP bitmap) {
  LOGBRUSH lb;
  lb.lbStyle = BS_PATTERN;
  // For a pattern, lbHatch carries the bitmap's handle; CreateBrushIndirect turns it back.
  lb.lbHatch = bitmap;
  return CreateBrushIndirect(&lb);
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* logBrush) {
  if (!logBrush) return 0;
  auto b = std::make_unique<Brush>();
  b->style = logBrush->lbStyle;
  // Just the three colour bytes are kept; flags in the high byte are dropped.
  b->color = logBrush->lbColor & 0xFFFFFFu;
  switch (logBrush->lbStyle) {
    case BS_SOLID:
    case BS_NULL: break;
    case BS_HATCHED:
      // HatchBit draws nothing for an unknown number, so one is refused here.
      if (logBrush->lbHatch < HS_HORIZONTAL || logBrush->lbHatch > HS_DIAGCROSS) return 0;
      b->hatch = int(logBrush->lbHatch);
      break;
    case BS_PATTERN: {
      const Bitmap* bm = FindBitmap(HBITMAP(logBrush->lbHatch));
      if (!bm) return 0;
      b->pattern = bm->image.copy();  // the brush keeps its own copy
      // Remembered because a monochrome pattern takes its colours from the context at painting
      // time, not from the bitmap's table.
      b->monoPattern = bm->mono;
      break;
    }
    default: return 0;
  }
  return Register(std::move(b));
}

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
  Dc* dc = FindDc(hdc);
  Brush* b = FindBrush(brush);
  if (!dc || !rect || !b) return 0;
  Surface s = SurfaceOf(dc);
  if (!s) return 0;
  // A rectangle that is empty or wholly clipped paints nothing, yet the call still returns 1.
  PaintRect(s, BrushPaint(*dc, s, b), R2_COPYPEN, PixelRect(*rect));
  return 1;
}

int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush) {
  Dc* dc = FindDc(hdc);
  Brush* b = FindBrush(brush);
  if (!dc || !rect || !b) return 0;
  Surface s = SurfaceOf(dc);
  const QRect r = PixelRect(*rect);
  if (!s || r.isEmpty()) return 1;
  const BrushPaint paint(*dc, s, b);
  // The four edges are one pixel thick and clipped separately, so a clip hides parts of the frame
  // and does not move it. Corners are painted twice, which gives the same pixel under R2_COPYPEN.
  PaintRect(s, paint, R2_COPYPEN, QRect(r.left(), r.top(), r.width(), 1));
  PaintRect(s, paint, R2_COPYPEN, QRect(r.left(), r.bottom(), r.width(), 1));
  PaintRect(s, paint, R2_COPYPEN, QRect(r.left(), r.top(), 1, r.height()));
  PaintRect(s, paint, R2_COPYPEN, QRect(r.right(), r.top(), 1, r.height()));
  return 1;
}

// ------------------------------------------------------------------ gradients
BOOL GradientFill(HDC hdc, const TRIVERTEX* vertices, ULONG vertexCount, const void* mesh,
                  ULONG meshCount, ULONG mode) {
  Dc* dc = FindDc(hdc);
  if (!dc || !vertices || !mesh) return 0;
  if (mode != GRADIENT_FILL_RECT_H && mode != GRADIENT_FILL_RECT_V) return 0;
  Surface s = SurfaceOf(dc);
  if (!s) return 0;
  const auto* rects = static_cast<const GRADIENT_RECT*>(mesh);
  const bool vertical = mode == GRADIENT_FILL_RECT_V;
  for (ULONG m = 0; m < meshCount; ++m) {
    // A bad index ends the call with 0, but rectangles handled before it stay painted.
    if (rects[m].UpperLeft >= vertexCount || rects[m].LowerRight >= vertexCount) return 0;
    // Copies are taken so that the swap below does not touch the caller's vertices.
    TRIVERTEX a = vertices[rects[m].UpperLeft];
    TRIVERTEX b = vertices[rects[m].LowerRight];
    // The colours stay with their vertices along the gradient's axis.
    if (vertical ? b.y < a.y : b.x < a.x) std::swap(a, b);
    const int x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
    const int y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    const QRect r = QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1)) & s.bounds;
    // Ruling out empty extents first keeps span above zero, and it is a divisor below.
    if (x1 <= x0 || y1 <= y0 || r.isEmpty()) continue;
    const std::int64_t span = vertical ? y1 - y0 : x1 - x0;
    auto channel = [span](COLOR16 c0, COLOR16 c1, std::int64_t k) {
      // Blends 16-bit channels and keeps the upper 8 bits. From 0 to 0xFF00 over 4 pixels, k = 2
      // gives 32640 >> 8 = 127 and k = 3 gives 191; k stops at span - 1, so the end colour itself
      // is not reached.
      return unsigned((std::int64_t(c0) * (span - k) + std::int64_t(c1) * k) / span) >> 8;
    };
    auto colorAt = [&](int p) {
      // Measured from the unclipped edge, so clipping does not shift the colours.
      const std::int64_t k = p - (vertical ? y0 : x0);
      return COLORREF(channel(a.Red, b.Red, k)) | (COLORREF(channel(a.Green, b.Green, k)) << 8) |
             (COLORREF(channel(a.Blue, b.Blue, k)) << 16);
    };
    for (int y = r.top(); y <= r.bottom(); ++y) {
      for (int x = r.left(); x <= r.right(); ++x) {
        s.Write(x, y, s.DeviceValue(colorAt(vertical ? y : x)));
      }
    }
  }
  return 1;
}

// ------------------------------------------------------------------ icons
HICON CreateIconIndirect(const ICONINFO* info) {
  if (!info) return 0;
  const Bitmap* mask = FindBitmap(info->hbmMask);
  if (!mask) return 0;
  const Bitmap* color = FindBitmap(info->hbmColor);
  auto bit = [](const Bitmap& b, int x, int y) -> std::uint8_t {
    if (b.mono) return b.image.constScanLine(y)[x] & 1u;
    // In a colour bitmap used as mask, pure white counts as 1 and anything else as 0.
    return (reinterpret_cast<const QRgb*>(b.image.constScanLine(y))[x] & kOnes) == kOnes ? 1 : 0;
  };
  auto icon = std::make_unique<Icon>();
  const int w = mask->image.width();
  // Without a colour bitmap the mask holds the AND bits above the XOR bits.
  const int h = color ? std::min(mask->image.height(), color->image.height()) : mask->image.height() / 2;
  // The icon takes the smaller of the two sizes, so neither bitmap is read past its edge.
  const int cw = color ? std::min(w, color->image.width()) : w;
  if (cw <= 0 || h <= 0) return 0;
  icon->mask = QImage(cw, h, QImage::Format_Indexed8);
  icon->mask.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
  icon->color = QImage(cw, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    std::uint8_t* m = icon->mask.scanLine(y);
    QRgb* c = reinterpret_cast<QRgb*>(icon->color.scanLine(y));
    for (int x = 0; x < cw; ++x) {
      m[x] = bit(*mask, x, y);
      if (!color) {
        // The XOR bit for row y lies h rows further down in the same mask bitmap.
        c[x] = bit(*mask, x, y + h) ? 0xFFFFFFFFu : 0xFF000000u;
      } else if (color->mono) {
        // A monochrome colour bitmap is resolved through its own table, so the icon no longer
        // depends on it.
        c[x] = ToQRgb(color->table[color->image.constScanLine(y)[x] & 1u]);
      } else {
        c[x] = reinterpret_cast<const QRgb*>(color->image.constScanLine(y))[x] | 0xFF000000u;
      }
    }
  }
  return Register(std::move(icon));
}

BOOL DestroyIcon(HICON icon) {
  // Checked by kind, so a handle to another kind of object is not removed.
  if (!FindAs<Icon>(icon, Kind::Icon)) return 0;
  Unregister(icon);
  return 1;
}

BOOL DrawIconEx(HDC hdc, int x, int y, HICON icon, int width, int height, UINT, HBRUSH, UINT flags) {
  Dc* dc = FindDc(hdc);
  const Icon* ic = FindAs<Icon>(icon, Kind::Icon);
  if (!dc || !ic || (flags & DI_NORMAL) == 0) return 0;
  Surface s = SurfaceOf(dc);
  if (!s) return 0;
  const int iw = ic->color.width(), ih = ic->color.height();
  // A zero extent asks for the icon's own size; a negative one is refused below.
  if (width == 0) width = iw;
  if (height == 0) height = ih;
  if (width <= 0 || height <= 0) return 0;
  const QRect r = QRect(x, y, width, height) & s.bounds;
  for (int py = r.top(); py <= r.bottom(); ++py) {
    // Scales by taking the nearest lower source row, measured from the unclipped top: drawing 32
    // rows into 16, offset 3 reads row 6.
    const int iy = int(std::int64_t(py - y) * ih / height);
    const std::uint8_t* m = ic->mask.constScanLine(iy);
    const QRgb* c = reinterpret_cast<const QRgb*>(ic->color.constScanLine(iy));
    for (int px = r.left(); px <= r.right(); ++px) {
      const int ix = int(std::int64_t(px - x) * iw / width);
      std::uint32_t d = s.Read(px, py);
      const std::uint32_t image = s.DeviceValue(ToColorRef(c[ix]));
      // A mask bit of 1 keeps the destination and 0 clears it to black, ready for the image to be
      // combined.
      if (flags & DI_MASK) d &= m[ix] ? kOnes : 0u;
      // After the mask step, XOR puts the image onto cleared pixels. Where the mask is 1, black
      // leaves the destination alone and white inverts it. Without the mask the image simply
      // overwrites.
      if (flags & DI_IMAGE) d = (flags & DI_MASK) ? d ^ image : image;
      s.Write(px, py, d);
    }
  }
  return 1;
}

QImage ImageOfIcon(HICON icon) {
  const Icon* ic = FindAs<Icon>(icon, Kind::Icon);
  if (!ic) return QImage();
  QImage out(ic->color.size(), QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    const std::uint8_t* m = ic->mask.constScanLine(y);
    const QRgb* c = reinterpret_cast<const QRgb*>(ic->color.constScanLine(y));
    QRgb* o = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      // Mask 1 with black means the destination shows through. Mask 1 with another colour would
      // invert what lies beneath, which an image alone cannot express, so that colour is shown
      // opaque.
      const bool transparent = m[x] && (c[x] & kOnes) == 0;
      o[x] = transparent ? 0u : (c[x] | 0xFF000000u);
    }
  }
  return out;
}

}  // namespace gdi
