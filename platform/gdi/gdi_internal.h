#pragma once

// Shared by the drawing layer's own sources only.

#include <QFont>
#include <QImage>
#include <QRect>
#include <QRgb>

#include <memory>
#include <vector>

#include "platform/gdi/gdi.h"

namespace gdi::detail {

enum class Kind { Dc, Bitmap, Pen, Brush, Font, Region, Icon, Palette };

struct Object {
  explicit Object(Kind k) : kind(k) {}
  virtual ~Object() = default;
  Kind kind;
  bool stock = false;
  int selected = 0;  // device contexts holding it
};

struct Bitmap : Object {
  Bitmap() : Object(Kind::Bitmap) {}
  QImage image;       // Format_RGB32, or Format_Indexed8 holding 0/1 when mono
  bool mono = false;
  bool dib = false;   // a 1-bit section: its own table gives the colours of its bits
  COLORREF table[2] = {0x000000, 0xFFFFFF};
};

struct Pen : Object {
  Pen() : Object(Kind::Pen) {}
  int style = PS_SOLID;
  int width = 1;
  COLORREF color = 0;
};

struct Brush : Object {
  Brush() : Object(Kind::Brush) {}
  UINT style = BS_SOLID;
  COLORREF color = 0;
  int hatch = 0;
  QImage pattern;  // own copy for a pattern brush, formats as Bitmap::image
  bool monoPattern = false;
};

struct Font : Object {
  Font() : Object(Kind::Font) {}
  LOGFONTA lf;
  QFont qfont;  // made on first use
  bool realized = false;
  bool symbol = false;
};

struct Region : Object {
  Region() : Object(Kind::Region) {}
  QRect rect;  // empty: a null region
};

struct Icon : Object {
  Icon() : Object(Kind::Icon) {}
  QImage mask;   // Indexed8 0/1, the icon's size
  QImage color;  // RGB32, the icon's size
};

struct Palette : Object {
  Palette() : Object(Kind::Palette) {}
};

enum class DcType { Memory, Image, Screen, Window };

struct Dc : Object {
  Dc() : Object(Kind::Dc) {}
  DcType type = DcType::Memory;
  HBITMAP bitmap = 0;          // memory contexts
  QImage* external = nullptr;  // image and window contexts
  HPEN pen = 0;
  HBRUSH brush = 0;
  HFONT font = 0;
  HPALETTE palette = 0;
  COLORREF bkColor = 0xFFFFFF;
  COLORREF textColor = 0x000000;
  int bkMode = OPAQUE;
  int rop2 = R2_COPYPEN;
  int mapMode = MM_TEXT;
  POINT current;
  bool clipped = false;
  QRect clip;
  int styleStep = 0;  // position in a styled pen's dash pattern
};

// ------------------------------------------------------------------ registry
HANDLE Register(std::unique_ptr<Object> object);
Object* Find(HANDLE h);
template <class T>
T* FindAs(HANDLE h, Kind k) {
  Object* o = Find(h);
  return o && o->kind == k ? static_cast<T*>(o) : nullptr;
}
inline Dc* FindDc(HANDLE h) { return FindAs<Dc>(h, Kind::Dc); }
inline Bitmap* FindBitmap(HANDLE h) { return FindAs<Bitmap>(h, Kind::Bitmap); }
inline Pen* FindPen(HANDLE h) { return FindAs<Pen>(h, Kind::Pen); }
inline Brush* FindBrush(HANDLE h) { return FindAs<Brush>(h, Kind::Brush); }
inline Font* FindFont(HANDLE h) { return FindAs<Font>(h, Kind::Font); }
void Unregister(HANDLE h);

// ------------------------------------------------------------------ colours
inline QRgb ToQRgb(COLORREF c) {
  return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
inline COLORREF ToColorRef(QRgb p) {
  return ((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16);
}
// 0 or 1: the entry of a two-colour table nearest to c.
int NearestIndex(const COLORREF table[2], COLORREF c);

// ------------------------------------------------------------------ surfaces
// What a device context draws on. Values on a surface ("device values") are 0x00RRGGBB on
// 32-bit surfaces and 0 or 0x00FFFFFF on 1-bit ones, so the bitwise mixes work alike.
struct Surface {
  QImage* image = nullptr;
  Bitmap* bitmap = nullptr;  // nullptr for an image context
  bool mono = false;
  QRect bounds;              // the image's rectangle, cut by the clip region
  explicit operator bool() const { return image != nullptr && !bounds.isEmpty(); }
  const COLORREF* table() const;
  // A colour as a device value.
  std::uint32_t DeviceValue(COLORREF c) const;
  // The colour of a device value.
  COLORREF ColorOf(std::uint32_t v) const;
  std::uint32_t Read(int x, int y) const;
  void Write(int x, int y, std::uint32_t v);
};
Surface SurfaceOf(Dc* dc);

// ------------------------------------------------------------------ mixes
inline std::uint32_t Rop3(unsigned code, std::uint32_t p, std::uint32_t s, std::uint32_t d) {
  std::uint32_t r = 0;
  for (unsigned i = 0; i < 8; ++i) {
    if ((code >> i) & 1u) r |= ((i & 4u) ? p : ~p) & ((i & 2u) ? s : ~s) & ((i & 1u) ? d : ~d);
  }
  return r & 0xFFFFFFu;
}
inline std::uint32_t Rop2(int mode, std::uint32_t p, std::uint32_t d) {
  switch (mode) {
    case R2_COPYPEN: return p;
    case R2_XORPEN: return (p ^ d) & 0xFFFFFFu;
    case R2_NOT: return ~d & 0xFFFFFFu;
    case R2_NOP: return d;
    default: break;
  }
  const unsigned code = unsigned(mode - 1) & 0xFu;
  std::uint32_t r = 0;
  for (unsigned i = 0; i < 4; ++i) {
    if ((code >> i) & 1u) r |= ((i & 2u) ? p : ~p) & ((i & 1u) ? d : ~d);
  }
  return r & 0xFFFFFFu;
}

// ------------------------------------------------------------------ brushes
// A brush as device values for one surface: solid, or a tile with cells it leaves alone
// (the gaps of a hatch in transparent mode).
class BrushPaint {
 public:
  BrushPaint(const Dc& dc, const Surface& s, const Brush* brush);
  bool empty() const { return empty_; }
  bool solid() const { return solid_; }
  std::uint32_t solidValue() const { return solidValue_; }
  // Values and keep flags for x0 .. x0 + n - 1 of row y.
  void Row(int y, int x0, int n, std::uint32_t* values, std::uint8_t* keep) const;

 private:
  bool empty_ = true;
  bool solid_ = false;
  std::uint32_t solidValue_ = 0;
  int tw_ = 0, th_ = 0;
  std::vector<std::uint32_t> tile_;
  std::vector<std::uint8_t> tileKeep_;
};

// Paints the span x0 .. x1 - 1 of row y (already inside the surface's bounds) with the brush,
// mixed by the given mix mode.
void PaintSpan(Surface& s, const BrushPaint& brush, int mix, int y, int x0, int x1);
// Fills a rectangle (cut to the bounds) with the brush.
void PaintRect(Surface& s, const BrushPaint& brush, int mix, QRect r);

}  // namespace gdi::detail
