/*
 * Wraps one memory device context together with the bitmap, font, pen, brush and palette selected
 * into it, and draws, writes and copies through it. Init makes or adopts the context; Destroy
 * first selects back what the context held and then deletes what the object owns, so the saved
 * "old" handles and the owned ones must stay in step. Pens and brushes change hands in HandOver,
 * zero sizes are resolved in ApplyZeroRules and open edges in EdgeRect. Transparent copies come
 * down to BlitWithMask, on which BlitDisabled builds the embossed look and DrawBitmap the masked
 * picture. The conversions at the end turn surfaces, bitmaps and icons into pictures and release
 * the handles they use up.
 */
#include "board/graphics/cMemDC.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <QImage>
#include <cmath>

#include "platform/basic.h"
#include "platform/forms/picture.h"

namespace {

constexpr uint32_t kSrcAnd = gdi::SRCAND;
constexpr uint32_t kSrcPaint = gdi::SRCPAINT;
constexpr uint32_t kAndNotSrc = gdi::DSTANDNOTSRC;

// What the platform cannot translate has no colour and comes out black.
gdi::COLORREF TranslateAgainst(gdi::COLORREF c, gdi::HPALETTE /*palette*/) {
  gdi::COLORREF out = 0;
  // Dropping the top byte leaves plain red, green and blue, so translated colours can be compared
  // with each other directly, as the choice of the key colour in BlitDisabled does.
  platform::TryStep([&] { out = platform::ResolveColour(c) & 0xFFFFFFu; });
  return out;
}

// Text crosses to the drawing layer in the Arabic code page; characters it lacks become "?".
QByteArray ToAnsi(const QString& text) {
  QByteArray out;
  out.reserve(text.size());
  for (QChar ch : text) {
    // One byte is written for each UTF-16 unit, so the byte count equals text.size().
    const int code = platform::ToCodePage1256(ch);
    out.append(code < 0 ? '?' : char(code));
  }
  return out;
}

// Reads up to the first zero byte, so the buffer passed in must be terminated.
QString FromAnsi(const char* text) { return platform::FromCodePage1256(QByteArray(text)); }

}  // namespace

cMemDC::cMemDC() { hdc_ = 0; }

// Destroy never throws, so an exception already on its way to a handler passes through
// untouched.
cMemDC::~cMemDC() { Destroy(); }

// With a parent the new context takes over its colours, background mode and font, and ParentDC
// stays the default other side of later copies. Without one the screen is borrowed for this call,
// ParentDC ends as 0, and copies must then name their other context. A second Init first destroys
// what the object held, pixels included.
gdi::HDC cMemDC::Init(int32_t PixelWidth, int32_t PixelHeight, gdi::HDC hParentDC,
                      gdi::HDC hMemoryDC) {
  if (IsCreated()) Destroy();
  // These are taken from the arguments for an adopted context too, so they must describe its
  // surface: zero sizes and open edges are later resolved against them.
  Width_ = PixelWidth;
  Height_ = PixelHeight;
  ParentDC = hParentDC != 0 ? hParentDC : gdi::GetDC(0);
  MadeDC = hMemoryDC == 0;
  if (hMemoryDC != 0) {
    hdc_ = hMemoryDC;
    OwnBitmap = 0;
  } else {
    hdc_ = gdi::CreateCompatibleDC(ParentDC);
    // The bitmap is made to match ParentDC, not hdc_: a fresh memory context holds a monochrome
    // bitmap, and one made to match that would be monochrome as well.
    OwnBitmap = gdi::CreateCompatibleBitmap(ParentDC, Width_, Height_);
    OldBitmap = gdi::SelectObject(hdc_, OwnBitmap);
  }
  // On a display with a 256-entry palette the current system colours are copied into a palette of
  // our own, so the surface maps colours as the display does. Other displays leave PaletteCopy as
  // it is.
  if ((gdi::GetDeviceCaps(ParentDC, gdi::RASTERCAPS) & gdi::RC_PALETTE) != 0 &&
      gdi::GetDeviceCaps(ParentDC, gdi::SIZEPALETTE) == 256) {
    gdi::LOGPALETTE pal;
    pal.palVersion = 0x300;
    pal.palNumEntries = 256;
    gdi::GetSystemPaletteEntries(ParentDC, 0, 256, pal.palPalEntry);
    PaletteCopy = gdi::CreatePalette(&pal);
    OldPalette = gdi::SelectPalette(hdc_, PaletteCopy, false);
    gdi::RealizePalette(hdc_);
  }
  if (hParentDC == 0) {
    gdi::ReleaseDC(0, ParentDC);
    ParentDC = 0;
    return hdc_;
  }
  gdi::SetBkColor(hdc_, gdi::GetBkColor(ParentDC));
  gdi::SetTextColor(hdc_, gdi::GetTextColor(ParentDC));
  gdi::SetBkMode(hdc_, gdi::GetBkMode(ParentDC));
  // The parent's font is described and made anew, not selected itself, so Destroy can delete
  // OwnFont without touching the parent's font.
  Font(DescribeSelectedFont(ParentDC));
  return hdc_;
}

// The order matters because GDI does not delete an object properly while a context still has it
// selected. Each handle becomes 0 as it is dealt with, so calling this again deletes nothing
// twice.
void cMemDC::Destroy() {
  if (!IsCreated()) return;
  // What the device context held comes back before anything of ours is deleted.
  auto selectBack = [this](gdi::HGDIOBJ& old) {
    if (old == 0) return;
    gdi::SelectObject(hdc_, old);
    old = 0;
  };
  auto deleteOwn = [](gdi::HGDIOBJ& own) {
    if (own == 0) return;
    gdi::DeleteObject(own);
    own = 0;
  };
  selectBack(OldPen);
  selectBack(OldBrush);
  if (OldPalette != 0) {
    gdi::SelectPalette(hdc_, OldPalette, false);
    gdi::RealizePalette(hdc_);
    OldPalette = 0;
  }
  selectBack(OldBitmap);
  selectBack(OldFont);
  deleteOwn(Pen_);
  if (Brush_ == DotBrush_) Brush_ = 0;  // deleted once, as the dot brush
  deleteOwn(Brush_);
  deleteOwn(DotBrush_);
  deleteOwn(DotBrushBitmap);
  deleteOwn(OwnFont);
  deleteOwn(PaletteCopy);
  deleteOwn(OwnBitmap);
  // An adopted device context stays the caller's, and the surface stays on it.
  if (!MadeDC) return;
  gdi::DeleteDC(hdc_);
  hdc_ = 0;
  MadeDC = false;
}

// kUseHandle is a marker, not a colour: it tells the drawing methods to take the handle argument
// instead. It passes through unchanged so that callees such as DrawBitmap still recognise it.
cMemDC::Colour cMemDC::TranslateColor(Colour clrColor) const {
  if (clrColor == kUseHandle) return clrColor;
  return TranslateAgainst(clrColor, PaletteCopy);
}

// The arguments are changed in place. On an 800 by 600 surface, BitBlt with width and height 0
// copies 800 by 600 pixels, whatever the source offset, since the size is the whole surface and
// not what remains of it. A context of 0 stays 0 when Init was given no parent.
void cMemDC::ApplyZeroRules(gdi::HDC& other, int32_t& nWidth, int32_t& nHeight) const {
  if (other == 0) other = ParentDC;
  if (nWidth == 0) nWidth = Width_;
  if (nHeight == 0) nHeight = Height_;
}

// An edge that lies before its opposite one means "to the end of the surface": on a surface 200
// wide, left 10 and right -1 give 10 to 200. Equal edges are kept and give an empty rectangle.
// Nothing is swapped here, unlike in NormalizeRect.
gdi::RECT cMemDC::EdgeRect(int32_t LeftX, int32_t TopY, int32_t RightX, int32_t BottomY) const {
  gdi::RECT r;
  r.left = LeftX;
  r.top = TopY;
  r.right = RightX < LeftX ? Width_ : RightX;
  r.bottom = BottomY < TopY ? Height_ : BottomY;
  return r;
}

// A solid brush of the colour is made for the call and deleted after it; a brush passed
// with colour -1 stays the caller's and is not selected.
void cMemDC::PaintRect(int (*paint)(gdi::HDC, const gdi::RECT*, gdi::HBRUSH), const gdi::RECT& r,
                       Colour clrFill, gdi::HBRUSH hbrFill) {
  gdi::HBRUSH temporary = 0;
  if (clrFill != kUseHandle) {
    temporary = gdi::CreateSolidBrush(TranslateColor(clrFill));
    hbrFill = temporary;
  }
  paint(hdc_, &r, hbrFill);
  if (temporary != 0) gdi::DeleteObject(temporary);
}

// The right and bottom edges are exclusive, as in GDI: left 10 and right 15 fill columns 10 to 14.
// A reversed edge runs to the end of the surface.
void cMemDC::FillRect(int32_t LeftX, int32_t TopY, int32_t RightX, int32_t BottomY,
                      Colour clrFill, gdi::HBRUSH hbrFill) {
  if (!IsCreated()) return;
  PaintRect(gdi::FillRect, EdgeRect(LeftX, TopY, RightX, BottomY), clrFill, hbrFill);
}

void cMemDC::DrawLine(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, Colour clrLine,
                      gdi::HPEN hpnLine) {
  if (!IsCreated()) return;
  // The pen made here is not deleted at the end of the call: Pen takes it over and frees it when
  // another replaces it or in Destroy. A pen passed by handle is taken over in the same way, and a
  // handle of 0 brings back the context's first pen.
  if (clrLine != kUseHandle) hpnLine = gdi::CreatePen(gdi::PS_SOLID, 1, TranslateColor(clrLine));
  Pen(hpnLine);
  // A negative X1 skips the move, so the line goes on from where the last one ended and a chain of
  // segments needs only its first start point. LineTo leaves out the end pixel itself.
  if (X1 >= 0) gdi::MoveToEx(hdc_, X1, Y1, nullptr);
  gdi::LineTo(hdc_, X2, Y2);
}

// Selects a pen or brush and takes ownership of it. Say the context starts with S. Handing over A
// selects it and saves S in old; handing over B deletes A, since A was held; handing over 0
// selects S again and deletes B. S is not deleted, because it was never in held. The spare object
// survives being replaced, which keeps the cached dot brush alive.
void cMemDC::HandOver(gdi::HGDIOBJ value, gdi::HGDIOBJ& held, gdi::HGDIOBJ& old,
                      gdi::HGDIOBJ spare) {
  gdi::HGDIOBJ previous = 0;
  if (value != 0) {
    previous = gdi::SelectObject(hdc_, value);
    // Only the first object displaced is the context's own; later ones are ours and must not
    // overwrite it, or Destroy would select back a deleted handle.
    if (old == 0) old = previous;
  } else if (old != 0) {
    previous = gdi::SelectObject(hdc_, old);
    old = 0;
  }
  // The same object handed over twice is still in use and must survive.
  if (previous != 0 && previous == held && previous != spare && previous != value)
    gdi::DeleteObject(previous);
  held = value;
}

void cMemDC::Pen(gdi::HPEN lValue) {
  if (!IsCreated()) return;
  HandOver(lValue, Pen_, OldPen, 0);
}

void cMemDC::BackStyle(int32_t NewValue) {
  if (!IsCreated()) return;
  gdi::SetBkMode(hdc_, NewValue);
}

// The pen belongs to the caller until it is handed to Pen or to a shape method that passes it on
// there.
gdi::HPEN cMemDC::CreatePen(Colour clrOutline, int32_t lStyle, int32_t lWidth) const {
  return gdi::CreatePen(lStyle, lWidth, TranslateColor(clrOutline));
}

void cMemDC::BitBlt(gdi::HDC hDCDest, int32_t XDest, int32_t YDest, int32_t nWidth,
                    int32_t nHeight, int32_t xSrc, int32_t ySrc, uint32_t dwRop) {
  if (!IsCreated()) return;
  ApplyZeroRules(hDCDest, nWidth, nHeight);
  gdi::BitBlt(hDCDest, XDest, YDest, nWidth, nHeight, hdc_, xSrc, ySrc, dwRop);
}

// The mirror of BitBlt, from the other context into this one. The source position comes before the
// destination here, while BitBlt and TransBlt take the destination first. A source of 0 means the
// parent.
void cMemDC::LoadBlt(gdi::HDC hDCSrc, int32_t xSrc, int32_t ySrc, int32_t XDest, int32_t YDest,
                     int32_t nWidth, int32_t nHeight, uint32_t dwRop) {
  if (!IsCreated()) return;
  ApplyZeroRules(hDCSrc, nWidth, nHeight);
  gdi::BitBlt(hdc_, XDest, YDest, nWidth, nHeight, hDCSrc, xSrc, ySrc, dwRop);
}

void cMemDC::TransBlt(gdi::HDC hDCDest, int32_t XDest, int32_t YDest, int32_t nWidth,
                      int32_t nHeight, int32_t xSrc, int32_t ySrc, Colour clrMask) {
  if (!IsCreated()) return;
  ApplyZeroRules(hDCDest, nWidth, nHeight);
  clrMask = TranslateColor(clrMask);
  BlitWithMask(hDCDest, XDest, YDest, nWidth, nHeight, hdc_, xSrc, ySrc, clrMask, 0);
}

namespace {

// The transparent copy straight on the images, when both contexts draw on distinct plain
// 32-bit images; false, with nothing drawn, otherwise. It gives what the composed copy
// gives: the area is read from the source's whole image and is black off it (so it is
// transparent there only when the mask colour is black), only the destination's clip is
// written, and every pixel written comes out opaque.
bool MaskedCopyOnImages(gdi::HDC hDCDest, int32_t X, int32_t Y, int32_t W, int32_t H,
                        gdi::HDC hDCSrc, int32_t xSrc, int32_t ySrc, gdi::COLORREF clrMask) {
  // The composed copy could make no temporary bitmaps for these areas; it has the last word.
  if (W <= 0 || H <= 0 || int64_t(W) * H > (int64_t(1) << 28)) return false;
  // Both contexts must draw on 32-bit images, and on different ones, because a copy within one
  // image could read pixels it has already overwritten. A refusal happens before the first write,
  // so the caller can fall back on the composed copy.
  gdi::RECT clip{};
  const int region = gdi::GetClipBox(hDCDest, &clip);
  QImage* dest = gdi::ImageOf(hDCDest);
  const QImage* src = gdi::ImageOf(hDCSrc);
  if (region == gdi::REGION_ERROR || dest == nullptr || src == nullptr || dest == src ||
      dest->format() != QImage::Format_RGB32 || src->format() != QImage::Format_RGB32)
    return false;
  // Nothing of the destination may be written, so the copy counts as done and the composed one is
  // not tried.
  if (region == gdi::NULLREGION) return true;

  // The sums are made in 64 bits, since X + W can pass the 32-bit range. The clip box is the bound
  // that keeps the loops within the destination.
  const int64_t left = std::max<int64_t>(X, clip.left);
  const int64_t right = std::min<int64_t>(int64_t(X) + W, clip.right);
  const int64_t top = std::max<int64_t>(Y, clip.top);
  const int64_t bottom = std::min<int64_t>(int64_t(Y) + H, clip.bottom);
  if (left >= right || top >= bottom) return true;
  // Destination columns whose source column lies on the source image.
  const int64_t shift = int64_t(xSrc) - X;
  // With X 100, W 50, xSrc -10 and a source 30 wide, shift is -110: columns 110 to 139 lie on the
  // source, while 100 to 109 and 140 to 149 are off it. Using inLeft as the lower bound of the
  // second clamp makes the range empty, not reversed, when the area misses the source.
  const int64_t inLeft = std::clamp<int64_t>(-shift, left, right);
  const int64_t inRight = std::clamp<int64_t>(src->width() - shift, inLeft, right);

  constexpr uint32_t kOpaque = 0xFF000000u;
  constexpr uint32_t kRgb = 0x00FFFFFFu;
  // A COLORREF keeps red in its lowest byte and a QRgb keeps blue there, so the two change places:
  // red, 0x0000FF, becomes 0xFF0000.
  const uint32_t key =
      ((clrMask & 0xFFu) << 16) | (clrMask & 0xFF00u) | ((clrMask >> 16) & 0xFFu);
  // Off the source the composed copy reads black.
  auto offSource = [&](QRgb* out, int64_t from, int64_t to) {
    // Black off the source equals a black key, so the destination pixel then stays; with any other
    // key black is written.
    for (int64_t x = from; x < to; ++x) out[x] = key == 0 ? (out[x] | kOpaque) : kOpaque;
  };
  for (int64_t y = top; y < bottom; ++y) {
    QRgb* out = reinterpret_cast<QRgb*>(dest->scanLine(int(y)));
    const int64_t sy = int64_t(ySrc) + (y - Y);
    if (sy < 0 || sy >= src->height()) {
      offSource(out, left, right);
      continue;
    }
    const QRgb* in = reinterpret_cast<const QRgb*>(src->constScanLine(int(sy)));
    offSource(out, left, inLeft);
    for (int64_t x = inLeft; x < inRight; ++x) {
      // The top byte of an RGB32 pixel carries no colour and would spoil the comparison with key.
      const uint32_t s = in[x + shift] & kRgb;
      out[x] = kOpaque | (s == key ? out[x] : s);
    }
    offSource(out, inRight, right);
  }
  return true;
}

}  // namespace

// The transparent copy is composed off-screen and the destination is written once, so a
// piece dragged over the board does not flicker. On plain images the same result is worked
// out pixel by pixel in one pass, still writing each destination pixel once.
void cMemDC::BlitWithMask(gdi::HDC hDCDest, int32_t X, int32_t Y, int32_t W, int32_t H,
                          gdi::HDC hDCSrc, int32_t xSrc, int32_t ySrc, Colour clrMask,
                          gdi::HPALETTE hPal) {
  if (MaskedCopyOnImages(hDCDest, X, Y, W, H, hDCSrc, xSrc, ySrc, TranslateAgainst(clrMask, hPal)))
    return;
  // From here the copy is composed with a monochrome mask: the masked pixels are blacked out in
  // the source, the others in the destination, and the two are joined with OR. A palette is always
  // selected, a halftone one when the caller gives none.
  const gdi::HDC screen = gdi::GetDC(0);
  gdi::HPALETTE halftone = 0;
  if (hPal == 0) {
    halftone = gdi::CreateHalftonePalette(screen);
    hPal = halftone;
  }
  clrMask = TranslateAgainst(clrMask, hPal);

  const gdi::HDC destDC = gdi::CreateCompatibleDC(screen);
  const gdi::HBITMAP destBmp = gdi::CreateCompatibleBitmap(screen, W, H);
  const gdi::HGDIOBJ destOldBmp = gdi::SelectObject(destDC, destBmp);
  const gdi::HPALETTE destOldPal = gdi::SelectPalette(destDC, hPal, true);
  gdi::RealizePalette(destDC);
  // Starting from the destination's present pixels is what lets them show through where the source
  // has the mask colour.
  gdi::BitBlt(destDC, 0, 0, W, H, hDCDest, X, Y, kSrcCopy);

  const gdi::HDC srcDC = gdi::CreateCompatibleDC(screen);
  const gdi::HBITMAP srcBmp = gdi::CreateCompatibleBitmap(screen, W, H);
  const gdi::HGDIOBJ srcOldBmp = gdi::SelectObject(srcDC, srcBmp);
  const gdi::HPALETTE srcOldPal = gdi::SelectPalette(srcDC, hPal, true);
  gdi::RealizePalette(srcDC);
  // When the source is monochrome, GDI expands its bits with the receiving context's colours: 1 to
  // the background colour, 0 to the text colour. Taking them over from hDCSrc lets the caller
  // choose both, and BlitDisabled depends on this.
  gdi::SetBkColor(srcDC, gdi::GetBkColor(hDCSrc));
  gdi::SetTextColor(srcDC, gdi::GetTextColor(hDCSrc));
  gdi::BitBlt(srcDC, 0, 0, W, H, hDCSrc, xSrc, ySrc, kSrcCopy);

  // 1 where the source shows the mask colour.
  const gdi::HDC maskDC = gdi::CreateCompatibleDC(screen);
  const gdi::HBITMAP maskBmp = gdi::CreateBitmap(W, H, 1, 1, nullptr);
  const gdi::HGDIOBJ maskOldBmp = gdi::SelectObject(maskDC, maskBmp);
  // Copying colour to monochrome turns pixels of the source context's background colour into 1 and
  // the rest into 0, so setting the mask colour as background makes the comparison.
  gdi::SetBkColor(srcDC, clrMask);
  gdi::SetTextColor(srcDC, 0xFFFFFF);
  gdi::BitBlt(maskDC, 0, 0, W, H, srcDC, 0, 0, kSrcCopy);

  // The mask now expands to white where it is 1 and black where it is 0. AND with its inverse
  // blacks out the masked source pixels and leaves the others unchanged.
  gdi::SetTextColor(srcDC, 0);
  gdi::SetBkColor(srcDC, 0xFFFFFF);
  gdi::BitBlt(srcDC, 0, 0, W, H, maskDC, 0, 0, kAndNotSrc);
  // destDC still has its default black text on white background, so the mask keeps the destination
  // where it is 1 and clears it elsewhere. For a red source pixel 0x0000FF over green 0x00FF00,
  // the ink case gives 0x0000FF OR 0, red; the masked case gives 0 OR 0x00FF00, green.
  gdi::BitBlt(destDC, 0, 0, W, H, maskDC, 0, 0, kSrcAnd);
  gdi::BitBlt(destDC, 0, 0, W, H, srcDC, 0, 0, kSrcPaint);
  gdi::BitBlt(hDCDest, X, Y, W, H, destDC, 0, 0, kSrcCopy);

  gdi::SelectObject(maskDC, maskOldBmp);
  gdi::DeleteObject(maskBmp);
  gdi::SelectObject(srcDC, srcOldBmp);
  gdi::DeleteObject(srcBmp);
  gdi::SelectObject(destDC, destOldBmp);
  gdi::DeleteObject(destBmp);
  gdi::SelectPalette(srcDC, srcOldPal, true);
  gdi::RealizePalette(srcDC);
  gdi::SelectPalette(destDC, destOldPal, true);
  gdi::RealizePalette(destDC);
  gdi::DeleteDC(maskDC);
  gdi::DeleteDC(srcDC);
  gdi::DeleteDC(destDC);
  gdi::ReleaseDC(0, screen);
  // Only a palette made here is deleted, and only after the contexts that used it are gone; one
  // passed in stays the caller's.
  if (halftone != 0) gdi::DeleteObject(halftone);
}

void cMemDC::SetPixel(int32_t LeftX, int32_t TopY, Colour clrColor) {
  gdi::SetPixel(hdc_, LeftX, TopY, TranslateColor(clrColor));
}

cMemDC::Colour cMemDC::GetPixel(int32_t LeftX, int32_t TopY) const {
  return gdi::GetPixel(hdc_, LeftX, TopY);
}

// ---- fonts ----------------------------------------------------------------------------

std::shared_ptr<StdFont> cMemDC::DescribeSelectedFont(gdi::HDC dc) {
  gdi::TEXTMETRICA tm{};
  gdi::GetTextMetricsA(dc, &tm);
  char face[80] = {};
  gdi::GetTextFaceA(dc, 80, face);
  auto font = std::make_shared<StdFont>();
  font->Name = FromAnsi(face);
  font->Charset = tm.tmCharSet;
  font->Italic = tm.tmItalic != 0;
  font->Strikethrough = tm.tmStruckOut != 0;
  font->Underline = tm.tmUnderlined != 0;
  font->Weight = tm.tmWeight;
  // The point size leaves out the internal leading: a height of 20 with a leading of 4 at 96 dots
  // to the inch gives 16 * 72 / 96 = 12 points. Without a resolution the size keeps StdFont's
  // initial value.
  if (tm.tmDigitizedAspectY != 0)
    font->Size = double(tm.tmHeight - tm.tmInternalLeading) * 72.0 / tm.tmDigitizedAspectY;
  return font;
}

// Each call builds a new description, so changing the result has no effect on the context until it
// is passed to the other Font.
std::shared_ptr<StdFont> cMemDC::Font() {
  if (!IsCreated()) return nullptr;
  return DescribeSelectedFont(hdc_);
}

void cMemDC::Font(const std::shared_ptr<StdFont>& oValue) {
  if (!IsCreated() || !oValue) return;
  gdi::LOGFONTA lf{};
  // At most 31 bytes are copied into the 32 of lfFaceName; the zeroed record supplies the
  // terminator.
  const QByteArray face = ToAnsi(oValue->Name).left(31);
  std::memcpy(lf.lfFaceName, face.constData(), size_t(face.size()));
  lf.lfCharSet = uint8_t(oValue->Charset);
  lf.lfItalic = oValue->Italic ? 1 : 0;
  lf.lfStrikeOut = oValue->Strikethrough ? 1 : 0;
  lf.lfUnderline = oValue->Underline ? 1 : 0;
  lf.lfWeight = oValue->Weight;
  const double points = platform::RoundTo(oValue->Size, 4);
  // A negative height asks GDI for a character height without the internal leading, which is the
  // measure DescribeSelectedFont reports. 12 points at 96 dots to the inch give -16, so a
  // described font is made again at its own size.
  lf.lfHeight = -int32_t(platform::RoundHalfEven(points * gdi::GetDeviceCaps(hdc_, gdi::LOGPIXELSY) / 72.0));
  // Selecting the first font back frees ours for deletion and makes the SelectObject below return
  // that first font again. Without it OldFont would end up holding a deleted handle.
  if (OwnFont != 0) {
    gdi::SelectObject(hdc_, OldFont);
    gdi::DeleteObject(OwnFont);
  }
  OwnFont = gdi::CreateFontIndirectA(&lf);
  OldFont = gdi::SelectObject(hdc_, OwnFont);
}

int32_t cMemDC::FontHeight() {
  if (!IsCreated()) return 0;
  gdi::TEXTMETRICA tm{};
  gdi::GetTextMetricsA(hdc_, &tm);
  return tm.tmHeight;
}

// The screen's point size of a font record: its height is negative for a character height.
static std::shared_ptr<StdFont> FontFromRecord(const gdi::LOGFONTA& lf) {
  auto font = std::make_shared<StdFont>();
  font->Name = FromAnsi(lf.lfFaceName);
  font->Charset = lf.lfCharSet;
  font->Italic = lf.lfItalic != 0;
  font->Strikethrough = lf.lfStrikeOut != 0;
  font->Underline = lf.lfUnderline != 0;
  font->Weight = lf.lfWeight;
  const gdi::HDC screen = gdi::GetDC(0);
  // A height of -16 at 96 dots to the inch gives 12 points.
  font->Size = -double(lf.lfHeight) * 72.0 / gdi::GetDeviceCaps(screen, gdi::LOGPIXELSY);
  gdi::ReleaseDC(0, screen);
  return font;
}

std::shared_ptr<StdFont> cMemDC::SystemIconFont() {
  gdi::LOGFONTA lf{};
  gdi::SystemParametersInfoA(gdi::SPI_GETICONTITLELOGFONT, 60, &lf, 0);
  return FontFromRecord(lf);
}

std::shared_ptr<StdFont> cMemDC::SystemMenuFont() {
  gdi::NONCLIENTMETRICSA ncm{};
  // The record's size is stated here and again in the call; the two must agree, so they change
  // together.
  ncm.cbSize = 340;
  gdi::SystemParametersInfoA(gdi::SPI_GETNONCLIENTMETRICS, 340, &ncm, 0);
  return FontFromRecord(ncm.lfMenuFont);
}

// ---- colours, modes and brushes -------------------------------------------------------

cMemDC::Colour cMemDC::ForeColor() { return IsCreated() ? gdi::GetTextColor(hdc_) : 0; }

void cMemDC::ForeColor(Colour NewValue) {
  if (IsCreated()) gdi::SetTextColor(hdc_, TranslateColor(NewValue));
}

cMemDC::Colour cMemDC::BackColor() { return IsCreated() ? gdi::GetBkColor(hdc_) : 0; }

void cMemDC::BackColor(Colour NewValue) {
  if (IsCreated()) gdi::SetBkColor(hdc_, TranslateColor(NewValue));
}

int32_t cMemDC::BackStyle() { return IsCreated() ? gdi::GetBkMode(hdc_) : 0; }

int32_t cMemDC::DrawMode() { return IsCreated() ? gdi::GetROP2(hdc_) : 0; }

void cMemDC::DrawMode(int32_t dwValue) {
  if (IsCreated()) gdi::SetROP2(hdc_, dwValue);
}

gdi::HBRUSH cMemDC::DotBrush() {
  if (!IsCreated()) return 0;
  // Made on first use and then kept by the object: callers may select it through Brush as often as
  // they like but must not delete it.
  if (DotBrush_ == 0) {
    // Rows of a 1-bit bitmap are two bytes wide: rows alternate 0xAA and 0x55.
    static const uint32_t kPattern[4] = {0x5555AAAAu, 0x5555AAAAu, 0x5555AAAAu, 0x5555AAAAu};
    DotBrushBitmap = gdi::CreateBitmap(8, 8, 1, 1, kPattern);
    if (DotBrushBitmap != 0) {
      // The brush does not need the bitmap once it is made, so the bitmap goes at once. If either
      // step fails, a dark grey stock brush takes its place.
      DotBrush_ = gdi::CreatePatternBrush(DotBrushBitmap);
      gdi::DeleteObject(DotBrushBitmap);
      DotBrushBitmap = 0;
    }
    if (DotBrush_ == 0) DotBrush_ = gdi::GetStockObject(gdi::DKGRAY_BRUSH);
  }
  return DotBrush_;
}

// Naming DotBrush_ as the spare keeps it from being deleted when another brush replaces it. Any
// other brush handed over belongs to the object from then on, and 0 brings back the context's
// first brush.
void cMemDC::Brush(gdi::HBRUSH lValue) {
  if (!IsCreated()) return;
  HandOver(lValue, Brush_, OldBrush, DotBrush_);
}

void cMemDC::Cls(Colour clrFill, gdi::HBRUSH hbrFill) {
  FillRect(0, 0, Width_, Height_, clrFill, hbrFill);
}

gdi::HBRUSH cMemDC::CreateBrush(Colour clrFill, uint32_t lStyle, uint32_t lHatch) const {
  gdi::LOGBRUSH lb{};
  lb.lbStyle = lStyle;
  lb.lbColor = TranslateColor(clrFill);
  lb.lbHatch = lHatch;
  return gdi::CreateBrushIndirect(&lb);
}

// Puts reversed edges in order, so a rectangle may be given from any of its corners. SetClipRect
// uses this, while the fills read a reversed edge as open.
void cMemDC::NormalizeRect(int32_t& LeftX, int32_t& TopY, int32_t& RightX, int32_t& BottomY) {
  if (BottomY < TopY) std::swap(TopY, BottomY);
  if (RightX < LeftX) std::swap(LeftX, RightX);
}

// ---- text ------------------------------------------------------------------------------

int32_t cMemDC::TextWidth(const QString& sText) {
  if (!IsCreated()) return 0;
  const QByteArray text = ToAnsi(sText);
  gdi::SIZE size{};
  gdi::GetTextExtentPointA(hdc_, text.constData(), int(text.size()), &size);
  return size.cx;
}

int32_t cMemDC::TextHeight(const QString& sText) {
  if (!IsCreated()) return 0;
  const QByteArray text = ToAnsi(sText);
  gdi::SIZE size{};
  gdi::GetTextExtentPointA(hdc_, text.constData(), int(text.size()), &size);
  return size.cy;
}

// The coordinates go both ways: whatever rectangle GDI leaves is written back, so with DT_CALCRECT
// the call draws nothing and returns the space the text needs. The length -1 means up to the
// terminating zero, so a zero character within the text would end it early.
void cMemDC::DrawText(const QString& Text, int32_t& LeftX, int32_t& TopY, int32_t& RightX,
                      int32_t& BottomY, uint32_t dtFlags) {
  if (!IsCreated()) return;
  QByteArray text = ToAnsi(Text);
  gdi::RECT r{LeftX, TopY, RightX, BottomY};
  gdi::DRAWTEXTPARAMS params{};
  params.cbSize = 20;
  gdi::DrawTextExA(hdc_, text.data(), -1, &r, dtFlags, &params);
  LeftX = r.left;
  TopY = r.top;
  RightX = r.right;
  BottomY = r.bottom;
}

// xOffset and yOffset are the text's position on the surface, not a distance from the rectangle.
// The rectangle serves for clipping or for filling the background, as etoFlags asks.
void cMemDC::ExtTextOut(const QString& Text, int32_t LeftX, int32_t TopY, int32_t RightX,
                        int32_t BottomY, int32_t xOffset, int32_t yOffset, uint32_t etoFlags) {
  if (!IsCreated()) return;
  const QByteArray text = ToAnsi(Text);
  const gdi::RECT r{LeftX, TopY, RightX, BottomY};
  gdi::ExtTextOutA(hdc_, xOffset, yOffset, etoFlags, &r, text.constData(), uint32_t(text.size()),
                   nullptr);
}

// ---- shapes ----------------------------------------------------------------------------

void cMemDC::FrameRect(int32_t LeftX, int32_t TopY, int32_t RightX, int32_t BottomY,
                       Colour clrFill, gdi::HBRUSH hbrFill) {
  if (!IsCreated()) return;
  // The edges are used as given, without the open-edge rule of EdgeRect. The colour or brush
  // paints the border only, and a brush made from the colour lasts for this call.
  PaintRect(gdi::FrameRect, gdi::RECT{LeftX, TopY, RightX, BottomY}, clrFill, hbrFill);
}

void cMemDC::DrawEdge(int32_t LeftX, int32_t TopY, int32_t RightX, int32_t BottomY,
                      uint32_t Edge, uint32_t Flags) {
  // GDI may shrink the rectangle when BF_ADJUST is among the flags; r is local, so the caller does
  // not get the shrunken one.
  gdi::RECT r = EdgeRect(LeftX, TopY, RightX, BottomY);
  gdi::DrawEdge(hdc_, &r, Edge, Flags);
}

void cMemDC::DrawFrameControl(int32_t LeftX, int32_t TopY, int32_t RightX, int32_t BottomY,
                              uint32_t Type_, uint32_t Style) {
  gdi::RECT r = EdgeRect(LeftX, TopY, RightX, BottomY);
  gdi::DrawFrameControl(hdc_, &r, Type_, Style);
}

// Without a colour and with a pen of 0 the present pen stays selected, whereas DrawLine goes back
// to the context's first pen in that case. A pen passed in belongs to the object afterwards.
void cMemDC::HandOutline(Colour clrOutline, gdi::HPEN hpnOutline) {
  if (clrOutline != kUseHandle)
    hpnOutline = gdi::CreatePen(gdi::PS_SOLID, 1, TranslateColor(clrOutline));
  if (hpnOutline != 0) Pen(hpnOutline);
}

void cMemDC::Rectangle(int32_t LeftX, int32_t TopY, int32_t RightX, int32_t BottomY,
                       Colour clrFill, gdi::HBRUSH hbrFill, Colour clrOutline,
                       gdi::HPEN hpnOutline) {
  if (!IsCreated()) return;
  if (clrFill != kUseHandle) hbrFill = gdi::CreateSolidBrush(TranslateColor(clrFill));
  // The brush stays selected after the call and is owned by the object, unlike the temporary one
  // of FillRect. A later rectangle without colour and handle is therefore filled with it again.
  if (hbrFill != 0) Brush(hbrFill);
  HandOutline(clrOutline, hpnOutline);
  const gdi::RECT r = EdgeRect(LeftX, TopY, RightX, BottomY);
  gdi::Rectangle(hdc_, r.left, r.top, r.right, r.bottom);
}

void cMemDC::DrawEllipse(int32_t LeftX, int32_t TopY, int32_t RightX, int32_t BottomY,
                         Colour clrOutline, gdi::HPEN hpnOutline) {
  if (!IsCreated()) return;
  // Arc draws the outline alone, so whatever lies inside the ellipse is left untouched and the
  // selected brush plays no part.
  HandOutline(clrOutline, hpnOutline);
  const gdi::RECT r = EdgeRect(LeftX, TopY, RightX, BottomY);
  // Start and end point coincide: the whole outline.
  gdi::Arc(hdc_, r.left, r.top, r.right, r.bottom, LeftX, TopY, LeftX, TopY);
}

// A negative LeftX lifts the clipping altogether, since selecting region 0 makes the whole surface
// writable again. Reversed edges are put in order first.
void cMemDC::SetClipRect(int32_t LeftX, int32_t TopY, int32_t RightX, int32_t BottomY) {
  if (!IsCreated()) return;
  gdi::HRGN region = 0;
  if (LeftX >= 0) {
    int32_t l = LeftX, t = TopY, r = RightX, b = BottomY;
    NormalizeRect(l, t, r, b);
    region = gdi::CreateRectRgn(l, t, r, b);
  }
  // GDI clips with a copy of the region, which is why ours can be deleted straight away.
  gdi::SelectClipRgn(hdc_, region);
  if (region != 0) gdi::DeleteObject(region);
}

// ---- copies ----------------------------------------------------------------------------

void cMemDC::StretchBlt(gdi::HDC hDCDest, int32_t XDest, int32_t YDest, int32_t nWidth,
                        int32_t nHeight, int32_t xSrc, int32_t ySrc, int32_t nSrcWidth,
                        int32_t nSrcHeight, uint32_t dwRop) {
  if (!IsCreated()) return;
  ApplyZeroRules(hDCDest, nWidth, nHeight);
  // The source size is settled apart from the destination's: on a surface 100 wide, nWidth 200
  // with nSrcWidth 0 draws the whole surface at double width.
  if (nSrcWidth == 0) nSrcWidth = Width_;
  if (nSrcHeight == 0) nSrcHeight = Height_;
  gdi::StretchBlt(hDCDest, XDest, YDest, nWidth, nHeight, hdc_, xSrc, ySrc, nSrcWidth,
                  nSrcHeight, dwRop);
}

void cMemDC::SetDIBits(int32_t XDest, int32_t YDest, int32_t nWidth, int32_t nHeight,
                       const std::vector<uint8_t>& aBits, uint32_t dwRop) {
  if (!IsCreated()) return;
  if (aBits.empty()) throw platform::StepFailure("no pixel bytes");
  // Rows of 24-bit pixels padded to four bytes; fewer bytes than the area needs would be
  // read past their end.
  const int64_t stride = (int64_t(std::abs(nWidth)) * 3 + 3) / 4 * 4;
  // Width 5 takes 15 bytes, padded to 16, so two rows need 32 bytes. The absolute values allow a
  // negative height, which in a bitmap header means that the top row comes first; a positive one
  // means the bottom row does. Without a context the method has already returned, so these
  // failures are not raised then.
  if (int64_t(aBits.size()) < stride * std::abs(int64_t(nHeight)))
    throw platform::StepFailure("too few pixel bytes for the area");
  gdi::BITMAPINFO bmi{};
  bmi.bmiHeader.biSize = 40;
  bmi.bmiHeader.biWidth = nWidth;
  bmi.bmiHeader.biHeight = nHeight;
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 24;
  bmi.bmiHeader.biCompression = gdi::BI_RGB;
  gdi::StretchDIBits(hdc_, XDest, YDest, nWidth, nHeight, 0, 0, nWidth, nHeight, aBits.data(),
                     &bmi, gdi::DIB_RGB_COLORS, dwRop);
}

// Gives our bitmap to the caller, who must delete it, and takes over the new one. With 0 the
// context is left on the bitmap it was created with. Width_ and Height_ do not change, so a
// replacement should have the same size.
gdi::HBITMAP cMemDC::DetachBitmap(gdi::HBITMAP hNewBitmap) {
  gdi::HBITMAP result = 0;
  // Selecting OldBitmap takes ours out and returns it; the next line then gets OldBitmap back from
  // the context, so Destroy can still restore it. When no bitmap is owned, as with an adopted
  // context, the result is 0.
  if (OwnBitmap != 0) result = gdi::SelectObject(hdc_, OldBitmap);
  if (hNewBitmap != 0) OldBitmap = gdi::SelectObject(hdc_, hNewBitmap);
  OwnBitmap = hNewBitmap;
  return result;
}

// Major and minor version are packed into one number, 4.10 becoming 410 and 6.1 becoming 601. 0
// means not yet known, so a failed query is repeated on the next call.
int32_t cMemDC::OsVersion() {
  if (OsVersionCache == 0) {
    gdi::OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = 148;
    if (gdi::GetVersionExA(&info))
      OsVersionCache = int32_t(info.dwMajorVersion * 100 + info.dwMinorVersion);
  }
  return OsVersionCache;
}

// ---- gradient --------------------------------------------------------------------------

uint16_t cMemDC::Red16(Colour c) { return uint16_t((c & 0xFF) << 8); }
// Gradient vertices take 16 bits to a channel, with the 8-bit value in the high byte: a green of
// 0x80 becomes 0x8000.
uint16_t cMemDC::Green16(Colour c) { return uint16_t(((c >> 8) & 0xFF) << 8); }
uint16_t cMemDC::Blue16(Colour c) { return uint16_t(((c >> 16) & 0xFF) << 8); }

// Ratio 0 gives the first colour and 1 the second, so it must stay between the two. Channels of 0
// and 255 at 0.5 give 127.5, rounded to 128. The top byte comes from the first colour.
cMemDC::Colour cMemDC::BlendColors(Colour first, Colour second, double ratio) {
  auto mix = [&](int shift) {
    const double a = double((first >> shift) & 0xFF);
    const double b = double((second >> shift) & 0xFF);
    return Colour(platform::RoundHalfEven((1 - ratio) * a + ratio * b)) & 0xFF;
  };
  return mix(0) | (mix(8) << 8) | (mix(16) << 16) | (first & 0xFF000000u);
}

void cMemDC::FillGradient(int32_t LeftX, int32_t TopY, int32_t RightX, int32_t BottomY,
                          Colour clrFirst, Colour clrSecond, bool bVertical) {
  clrFirst = TranslateColor(clrFirst);
  clrSecond = TranslateColor(clrSecond);
  if (OsVersion() > 410) {
    gdi::TRIVERTEX v[2]{};
    v[0].x = LeftX;
    v[0].y = TopY;
    v[0].Red = Red16(clrFirst);
    v[0].Green = Green16(clrFirst);
    v[0].Blue = Blue16(clrFirst);
    v[1].x = RightX;
    v[1].y = BottomY;
    v[1].Red = Red16(clrSecond);
    v[1].Green = Green16(clrSecond);
    v[1].Blue = Blue16(clrSecond);
    // The pair holds indexes into v: the first vertex is the upper left corner, the second the
    // lower right.
    gdi::GRADIENT_RECT rect{0, 1};
    gdi::GradientFill(hdc_, v, 2, &rect, 1,
                      bVertical ? gdi::GRADIENT_FILL_RECT_V : gdi::GRADIENT_FILL_RECT_H);
    return;
  }
  const int32_t s = bVertical ? TopY : LeftX;
  const int32_t e = bVertical ? BottomY : RightX;
  // Without the system's gradient the area is painted in strips one pixel wide. Over four pixels
  // the ratios are 0, 0.25, 0.5 and 0.75, so the last strip stays just short of the second colour.
  // An empty or reversed range skips the loop, and with it the division by zero.
  for (int32_t p = s; p < e; ++p) {
    const Colour c = BlendColors(clrFirst, clrSecond, double(p - s) / double(e - s));
    if (bVertical)
      FillRect(LeftX, p, RightX, p + 1, c);
    else
      FillRect(p, TopY, p + 1, BottomY, c);
  }
}

// ---- embossed copies -------------------------------------------------------------------

void cMemDC::DisabledBlt(gdi::HDC hDCDest, int32_t XDest, int32_t YDest, int32_t nWidth,
                         int32_t nHeight, int32_t xSrc, int32_t ySrc, Colour clrMask,
                         Colour clrHighlight, Colour clrShadow) {
  if (!IsCreated()) return;
  ApplyZeroRules(hDCDest, nWidth, nHeight);
  BlitDisabled(hDCDest, XDest, YDest, nWidth, nHeight, hdc_, xSrc, ySrc, clrMask, clrHighlight,
               clrShadow, 0);
}

// Ink pixels (all but the mask colour) show as the highlight colour one pixel down and to
// the right, covered by the shadow colour in their own place; the rest stays as it was.
void cMemDC::BlitDisabled(gdi::HDC hDCDest, int32_t X, int32_t Y, int32_t W, int32_t H,
                          gdi::HDC hDCSrc, int32_t xSrc, int32_t ySrc, Colour clrMask,
                          Colour clrHighlight, Colour clrShadow, gdi::HPALETTE hPal) {
  const gdi::HDC screen = gdi::GetDC(0);
  gdi::HPALETTE halftone = 0;
  if (hPal == 0) {
    halftone = gdi::CreateHalftonePalette(screen);
    hPal = halftone;
  }
  const Colour shadow = TranslateAgainst(clrShadow, hPal);
  const Colour highlight = TranslateAgainst(clrHighlight, hPal);

  // 1 bits: background; 0 bits: ink.
  gdi::BITMAPINFO bmi{};
  bmi.bmiHeader.biSize = 40;
  bmi.bmiHeader.biWidth = W;
  // A negative height stores the top row first.
  bmi.bmiHeader.biHeight = -H;
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 1;
  bmi.bmiColors[0] = {0, 0, 0, 0};
  bmi.bmiColors[1] = {255, 255, 255, 0};
  const gdi::HDC dibDC = gdi::CreateCompatibleDC(screen);
  void* bits = nullptr;
  const gdi::HBITMAP dib = gdi::CreateDIBSection(dibDC, &bmi, gdi::DIB_RGB_COLORS, &bits, 0, 0);
  const gdi::HGDIOBJ dibOld = gdi::SelectObject(dibDC, dib);

  // The 1-bit image needs a white background. A white mask colour already provides it and the
  // source is copied straight; otherwise the source is first laid transparently over white, which
  // puts white wherever the mask colour was.
  if (TranslateAgainst(0xFFFFFF, hPal) == TranslateAgainst(clrMask, hPal)) {
    gdi::BitBlt(dibDC, 0, 0, W, H, hDCSrc, xSrc, ySrc, kSrcCopy);
  } else {
    const gdi::HDC tempDC = gdi::CreateCompatibleDC(screen);
    const gdi::HBITMAP tempBmp = gdi::CreateCompatibleBitmap(screen, W, H);
    const gdi::HGDIOBJ tempOld = gdi::SelectObject(tempDC, tempBmp);
    const gdi::HPALETTE tempOldPal = gdi::SelectPalette(tempDC, hPal, true);
    gdi::RealizePalette(tempDC);
    const gdi::HBRUSH white = gdi::CreateSolidBrush(0xFFFFFF);
    const gdi::RECT all{0, 0, W, H};
    gdi::FillRect(tempDC, &all, white);
    gdi::DeleteObject(white);
    BlitWithMask(tempDC, 0, 0, W, H, hDCSrc, xSrc, ySrc, clrMask, hPal);
    gdi::BitBlt(dibDC, 0, 0, W, H, tempDC, 0, 0, kSrcCopy);
    gdi::SelectPalette(tempDC, tempOldPal, true);
    gdi::RealizePalette(tempDC);
    gdi::SelectObject(tempDC, tempOld);
    gdi::DeleteObject(tempBmp);
    gdi::DeleteDC(tempDC);
  }

  const gdi::HDC outDC = gdi::CreateCompatibleDC(screen);
  const gdi::HBITMAP outBmp = gdi::CreateCompatibleBitmap(screen, W, H);
  const gdi::HGDIOBJ outOld = gdi::SelectObject(outDC, outBmp);
  const gdi::HPALETTE outOldPal = gdi::SelectPalette(outDC, hPal, true);
  gdi::RealizePalette(outDC);
  // Both layers are drawn on this copy of the destination, so the display sees only the finished
  // result.
  gdi::BitBlt(outDC, 0, 0, W, H, hDCDest, X, Y, kSrcCopy);

  // The key marks what is to stay transparent, so it must differ from both drawing colours or that
  // layer would vanish. Two colours can rule out at most two distinct candidates, hence three.
  // With a white highlight and a black shadow, black is taken and red, 0x0000FF, becomes the key.
  Colour key = 0;
  for (Colour candidate : {Colour(0), Colour(0xFF), Colour(0xFF0000)}) {
    key = TranslateAgainst(candidate, hPal);
    if (key != highlight && key != shadow) break;
  }

  // Ink shows white from here on.
  const gdi::RGBQUAD swapped[2] = {{255, 255, 255, 0}, {0, 0, 0, 0}};
  // Changing the colour table inverts the picture without touching a bit. In the copies to the
  // monochrome bitmap below, white becomes 1, so ink is 1 there.
  gdi::SetDIBColorTable(dibDC, 0, 2, swapped);

  const gdi::HDC monoDC = gdi::CreateCompatibleDC(screen);
  const gdi::HBITMAP monoBmp = gdi::CreateBitmap(W, H, 1, 1, nullptr);
  const gdi::HGDIOBJ monoOld = gdi::SelectObject(monoDC, monoBmp);
  gdi::SetMapMode(monoDC, gdi::GetMapMode(hDCSrc));
  // BlitWithMask reads these two colours when it expands the monochrome bits: ink takes the
  // highlight colour, the rest the key, which it then leaves out.
  gdi::SetBkColor(monoDC, highlight);
  gdi::SetTextColor(monoDC, key);
  const gdi::HPALETTE monoOldPal = gdi::SelectPalette(monoDC, hPal, true);
  gdi::RealizePalette(monoDC);
  gdi::BitBlt(monoDC, 0, 0, W, H, dibDC, 0, 0, kSrcCopy);
  // The highlight goes first, one pixel down and right, and what passes the last row or column is
  // cut off. Drawn after the shadow it would cover part of it.
  BlitWithMask(outDC, 1, 1, W, H, monoDC, 0, 0, key, hPal);
  gdi::SetBkColor(monoDC, shadow);
  gdi::BitBlt(monoDC, 0, 0, W, H, dibDC, 0, 0, kSrcCopy);
  BlitWithMask(outDC, 0, 0, W, H, monoDC, 0, 0, key, hPal);

  gdi::BitBlt(hDCDest, X, Y, W, H, outDC, 0, 0, kSrcCopy);

  gdi::SelectPalette(monoDC, monoOldPal, true);
  gdi::RealizePalette(monoDC);
  gdi::SelectObject(monoDC, monoOld);
  gdi::DeleteObject(monoBmp);
  gdi::DeleteDC(monoDC);
  gdi::SelectPalette(outDC, outOldPal, true);
  gdi::RealizePalette(outDC);
  gdi::SelectObject(outDC, outOld);
  gdi::DeleteObject(outBmp);
  gdi::DeleteDC(outDC);
  gdi::SelectObject(dibDC, dibOld);
  gdi::DeleteObject(dib);
  gdi::DeleteDC(dibDC);
  gdi::ReleaseDC(0, screen);
  if (halftone != 0) gdi::DeleteObject(halftone);
}

// ---- pictures and icons ----------------------------------------------------------------

namespace {

// Pictures measure themselves in hundredths of a millimetre: a pixel at 96 to the inch is
// 2540 / 96 of them, kept as a whole number.
double HimetricOf(int pixels) { return std::round(pixels * 2540.0 / 96.0); }

// An icon of the picture's pixels: transparent where their alpha is 0.
gdi::HICON IconOf(const QImage& image) {
  const int w = image.width();
  const int h = image.height();
  QImage colour = image.convertToFormat(QImage::Format_ARGB32);
  // Rows of a 1-bit bitmap are padded to whole 16-bit words: 16 pixels take 2 bytes, 17 take 4.
  const int rowBytes = (w + 15) / 16 * 2;
  std::vector<uint8_t> maskBits(size_t(rowBytes) * size_t(h), 0);
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(colour.scanLine(y));
    for (int x = 0; x < w; ++x) {
      if (qAlpha(line[x]) != 0) continue;
      // A set bit means transparent, and the leftmost pixel is the highest bit: x = 10 sets 0x20
      // in byte 1 of its row.
      maskBits[size_t(y) * size_t(rowBytes) + size_t(x / 8)] |= uint8_t(0x80 >> (x % 8));
      // An icon is drawn by AND with the mask and then XOR with the colours, so a transparent
      // pixel must be black or it would alter the background.
      line[x] = qRgba(0, 0, 0, 0);
    }
  }
  gdi::ICONINFO info;
  info.fIcon = 1;
  info.hbmMask = gdi::CreateBitmap(w, h, 1, 1, maskBits.data());
  info.hbmColor = gdi::CreateBitmapFromImage(colour.convertToFormat(QImage::Format_RGB32));
  const gdi::HICON icon = gdi::CreateIconIndirect(&info);
  // CreateIconIndirect copies both bitmaps, so they stay ours to delete.
  gdi::DeleteObject(info.hbmMask);
  gdi::DeleteObject(info.hbmColor);
  return icon;
}

}  // namespace

// From hundredths of a millimetre, 2540 to the inch, through twips, 1440 to the inch, to pixels of
// 15 twips. A picture 32 pixels wide measures 847, which comes back as 32.01 and is rounded to 32
// by SizeForPicture.
double cMemDC::HimetricToPixels(double value) {
  constexpr double kTwipsPerPixelX = 15;
  return value * 1440.0 / 2540.0 / kTwipsPerPixelX;
}

void cMemDC::DrawBitmap(gdi::HBITMAP hBmp, int32_t XDest, int32_t YDest, int32_t nWidth,
                        int32_t nHeight, int32_t xSrc, int32_t ySrc, uint32_t dwRop,
                        Colour clrMask) {
  const gdi::HDC temporary = gdi::CreateCompatibleDC(hdc_);
  const gdi::HGDIOBJ first = gdi::SelectObject(temporary, hBmp);
  // A mask colour selects the transparent copy, where dwRop plays no part; without one dwRop
  // decides how the pixels combine. Neither copy scales the bitmap.
  if (clrMask == kUseHandle)
    gdi::BitBlt(hdc_, XDest, YDest, nWidth, nHeight, temporary, xSrc, ySrc, dwRop);
  else
    BlitWithMask(hdc_, XDest, YDest, nWidth, nHeight, temporary, xSrc, ySrc, clrMask, 0);
  // The caller's bitmap must leave the temporary context before that is deleted, so the caller can
  // select or delete it afterwards.
  gdi::SelectObject(temporary, first);
  gdi::DeleteDC(temporary);
}

void cMemDC::SizeForPicture(const forms::Picture& oPic, int32_t& nWidth, int32_t& nHeight) {
  const auto w = int32_t(platform::RoundHalfEven(HimetricToPixels(HimetricOf(oPic.width()))));
  const auto h = int32_t(platform::RoundHalfEven(HimetricToPixels(HimetricOf(oPic.height()))));
  // Painting on an object that has no context yet creates one of the picture's full size, whatever
  // size was asked for. A zero size below means the picture's own, not the surface's as in
  // ApplyZeroRules.
  if (!IsCreated()) Init(w, h);
  if (nWidth == 0) nWidth = w;
  if (nHeight == 0) nHeight = h;
}

void cMemDC::PaintPicture(const forms::Picture& oPic, int32_t XDest, int32_t YDest,
                          int32_t nWidth, int32_t nHeight, int32_t xSrc, int32_t ySrc,
                          uint32_t dwRop, Colour clrMask) {
  SizeForPicture(oPic, nWidth, nHeight);
  clrMask = TranslateColor(clrMask);
  switch (oPic.kind()) {
    case forms::Picture::Kind::Icon: {
      // An icon is stretched to the size and brings its own transparency, so the source position,
      // dwRop and the mask colour are not used for it.
      const gdi::HICON icon = IconOf(oPic.image());
      gdi::DrawIconEx(hdc_, XDest, YDest, icon, nWidth, nHeight, 0, 0, gdi::DI_NORMAL);
      gdi::DestroyIcon(icon);
      break;
    }
    case forms::Picture::Kind::Bitmap: {
      const gdi::HBITMAP bitmap = gdi::CreateBitmapFromImage(oPic.image());
      DrawBitmap(bitmap, XDest, YDest, nWidth, nHeight, xSrc, ySrc, dwRop, clrMask);
      gdi::DeleteObject(bitmap);
      break;
    }
    case forms::Picture::Kind::None:
      break;
  }
}

void cMemDC::PaintDisabledPicture(const forms::Picture& oPic, int32_t XDest, int32_t YDest,
                                  int32_t nWidth, int32_t nHeight, int32_t xSrc, int32_t ySrc,
                                  Colour clrMask, Colour clrHighlight, Colour clrShadow) {
  SizeForPicture(oPic, nWidth, nHeight);
  cMemDC temporary;
  // The surface is made here so that PaintPicture below finds it ready and does not make one of
  // the picture's size.
  temporary.Init(nWidth, nHeight);
  // Whatever the picture does not cover, such as an icon's transparent pixels, keeps the mask
  // colour and counts as background in BlitDisabled.
  temporary.Cls(clrMask);
  temporary.PaintPicture(oPic, 0, 0, nWidth, nHeight, xSrc, ySrc, kSrcCopy, kUseHandle);
  // The source offset was already applied while painting the temporary surface, so the copy starts
  // at its corner.
  BlitDisabled(hdc_, XDest, YDest, nWidth, nHeight, temporary.hdc(), 0, 0, clrMask,
               clrHighlight, clrShadow, 0);
}

void cMemDC::PaintBitmap(gdi::HBITMAP hBmp, int32_t XDest, int32_t YDest, int32_t nWidth,
                         int32_t nHeight, int32_t xSrc, int32_t ySrc, uint32_t dwRop,
                         Colour clrMask) {
  if (!IsCreated()) return;
  DrawBitmap(hBmp, XDest, YDest, nWidth, nHeight, xSrc, ySrc, dwRop, clrMask);
}

// Returns a snapshot: the pixels are copied to a bitmap of their own, so later drawing on the
// surface does not change the picture.
forms::Picture cMemDC::Image() const {
  if (!IsCreated()) return forms::Picture();
  const gdi::HDC copyDC = gdi::CreateCompatibleDC(hdc_);
  const gdi::HBITMAP copy = gdi::CreateCompatibleBitmap(hdc_, Width_, Height_);
  const gdi::HGDIOBJ first = gdi::SelectObject(copyDC, copy);
  gdi::HPALETTE firstPalette = 0;
  if (PaletteCopy != 0) {
    firstPalette = gdi::SelectPalette(copyDC, PaletteCopy, false);
    gdi::RealizePalette(copyDC);
  }
  gdi::BitBlt(copyDC, 0, 0, Width_, Height_, hdc_, 0, 0, kSrcCopy);
  // The copy is taken out of its context before BitmapToPicture reads and deletes it.
  gdi::SelectObject(copyDC, first);
  if (PaletteCopy != 0) {
    gdi::SelectPalette(copyDC, firstPalette, false);
    gdi::RealizePalette(copyDC);
  }
  gdi::DeleteDC(copyDC);
  return BitmapToPicture(copy, PaletteCopy);
}

// The picture takes the bitmap's pixels and the bitmap is freed at once: the picture is
// then its only holder, as if it owned the handle.
forms::Picture cMemDC::BitmapToPicture(gdi::HBITMAP hBmp, gdi::HPALETTE /*hPal*/) {
  const QImage* pixels = gdi::ImageOfBitmap(hBmp);
  // A handle that is no bitmap gives the empty picture and is not deleted.
  if (pixels == nullptr) return forms::Picture();
  const QImage image = pixels->convertToFormat(QImage::Format_RGB32);
  gdi::DeleteObject(hBmp);
  return forms::Picture::FromImage(image);
}

forms::Picture cMemDC::IconToPicture(gdi::HICON hIcon) {
  if (hIcon == 0) return forms::Picture();
  const QImage image = gdi::ImageOfIcon(hIcon);
  // The icon is used up even when it yields no image, so the caller must not destroy it again.
  gdi::DestroyIcon(hIcon);
  if (image.isNull()) return forms::Picture();
  return forms::Picture::FromIcon(image);
}

// Makes an icon of the surface in which the pixels of clrMask are transparent. The colour is set
// as given, without TranslateColor, so it must already be a plain red, green and blue value.
forms::Picture cMemDC::ExtractIcon(Colour clrMask) const {
  if (!IsCreated()) return forms::Picture();
  const gdi::HDC maskDC = gdi::CreateCompatibleDC(0);
  const gdi::HDC colourDC = gdi::CreateCompatibleDC(hdc_);
  const gdi::HBITMAP mask = gdi::CreateCompatibleBitmap(maskDC, Width_, Height_);  // 1 bit
  const gdi::HBITMAP colour = gdi::CreateCompatibleBitmap(hdc_, Width_, Height_);
  const gdi::HGDIOBJ maskFirst = gdi::SelectObject(maskDC, mask);
  const gdi::HGDIOBJ colourFirst = gdi::SelectObject(colourDC, colour);
  gdi::BitBlt(colourDC, 0, 0, Width_, Height_, hdc_, 0, 0, kSrcCopy);
  // As in BlitWithMask, background-coloured pixels become 1 in the monochrome copy, and 1 means
  // transparent in an icon's mask.
  gdi::SetBkColor(colourDC, clrMask);
  gdi::SetTextColor(colourDC, 0xFFFFFF);
  gdi::BitBlt(maskDC, 0, 0, Width_, Height_, colourDC, 0, 0, kSrcCopy);
  // The mask now expands to black where it is 1 and white elsewhere, so AND blackens the
  // transparent pixels and keeps the rest; the XOR step of drawing an icon needs them black.
  gdi::SetBkColor(colourDC, 0);
  gdi::BitBlt(colourDC, 0, 0, Width_, Height_, maskDC, 0, 0, kSrcAnd);
  gdi::SelectObject(maskDC, maskFirst);
  gdi::SelectObject(colourDC, colourFirst);
  gdi::ICONINFO info;
  info.fIcon = 1;
  info.hbmMask = mask;
  info.hbmColor = colour;
  const gdi::HICON icon = gdi::CreateIconIndirect(&info);
  gdi::DeleteObject(mask);
  gdi::DeleteObject(colour);
  gdi::DeleteDC(maskDC);
  gdi::DeleteDC(colourDC);
  return IconToPicture(icon);
}
