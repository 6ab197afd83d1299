// Handles, device contexts, object selection and the simple state of a device context.

#include <QGuiApplication>
#include <QScreen>

#include <cstring>
#include <unordered_map>

#include "platform/gdi/gdi_internal.h"

namespace gdi {
namespace detail {
namespace {

// Hands out numeric handles for drawing objects and device contexts, and owns each object in one
// process-wide registry. Creation functions build an object and pass it to Register; later calls
// turn the handle back into a pointer with Find, which tries a small cache before the map. A
// device context stores the handles of its selected pen, brush, font, palette and bitmap, and
// every object counts its selections, so DeleteObject can refuse one still in use. Stock objects
// are built on first need and stay registered. State setters, clipping, version and system
// settings follow the same pattern of returning the old value or a failure code.
struct Registry {
  std::unordered_map<HANDLE, std::unique_ptr<Object>> objects;
  // Grows by one with each registration, so a handle of a deleted object is not given to the next
  // one. Zero is kept free to mean "no object".
  HANDLE next = 0x1000;
  // Counts only what Register added and Unregister has not removed. Contexts are included, stock
  // objects are not.
  std::size_t live = 0;
  // Pixel loops call GetPixel and SetPixel on a few contexts many times in a row.
  static constexpr std::size_t kCache = 64;
  // Direct-mapped: a handle can sit only in slot handle % 64. 0x1000 and 0x1040 both map to slot 0
  // and push each other out, while 64 consecutive handles fit side by side.
  HANDLE cachedHandle[kCache] = {};
  Object* cachedObject[kCache] = {};
  // Indexed by the stock object constants. An index that MakeStockObjects does not fill stays 0,
  // which GetStockObject then returns as failure.
  HANDLE stock[18] = {};
  HBITMAP stockBitmap = 0;
  std::function<QImage*(HWND)> windowImages;
};

// The registry is built on the first call, so it is ready even when another file's static
// initialiser asks for a handle.
Registry& R() {
  static Registry r;
  return r;
}

// Bypasses Register so that stock objects stay out of the live count. The stock flag makes
// Unregister and DeleteObject leave the object in place.
HANDLE RegisterStock(std::unique_ptr<Object> o) {
  o->stock = true;
  Registry& r = R();
  const HANDLE h = r.next++;
  r.objects.emplace(h, std::move(o));
  return h;
}

std::unique_ptr<Brush> MakeBrush(UINT style, COLORREF color) {
  auto b = std::make_unique<Brush>();
  b->style = style;
  b->color = color;
  return b;
}

std::unique_ptr<Pen> MakePen(int style, int width, COLORREF color) {
  auto p = std::make_unique<Pen>();
  p->style = style;
  p->width = width;
  p->color = color;
  return p;
}

// Cuts the name to 31 characters. strncpy writes no terminator when the source fills its limit, so
// the zeroed last byte supplies it.
void CopyFace(char (&dest)[32], const char* face) {
  std::memset(dest, 0, sizeof dest);
  std::strncpy(dest, face, sizeof dest - 1);
}

std::unique_ptr<Font> MakeStockFont(const char* face, LONG height, LONG weight) {
  auto f = std::make_unique<Font>();
  f->lf.lfHeight = height;
  f->lf.lfWeight = weight;
  CopyFace(f->lf.lfFaceName, face);
  return f;
}

// Runs its body once. The stock bitmap is registered last and its handle doubles as the "done"
// mark, so anything added here belongs before that final assignment.
void MakeStockObjects() {
  Registry& r = R();
  if (r.stockBitmap != 0) return;
  r.stock[WHITE_BRUSH] = RegisterStock(MakeBrush(BS_SOLID, 0xFFFFFF));
  r.stock[LTGRAY_BRUSH] = RegisterStock(MakeBrush(BS_SOLID, 0xC0C0C0));
  r.stock[GRAY_BRUSH] = RegisterStock(MakeBrush(BS_SOLID, 0x808080));
  r.stock[DKGRAY_BRUSH] = RegisterStock(MakeBrush(BS_SOLID, 0x404040));
  r.stock[BLACK_BRUSH] = RegisterStock(MakeBrush(BS_SOLID, 0x000000));
  r.stock[NULL_BRUSH] = RegisterStock(MakeBrush(BS_NULL, 0));
  r.stock[WHITE_PEN] = RegisterStock(MakePen(PS_SOLID, 1, 0xFFFFFF));
  r.stock[BLACK_PEN] = RegisterStock(MakePen(PS_SOLID, 1, 0x000000));
  r.stock[NULL_PEN] = RegisterStock(MakePen(PS_NULL, 1, 0));
  r.stock[OEM_FIXED_FONT] = RegisterStock(MakeStockFont("Courier New", 12, FW_NORMAL));
  r.stock[ANSI_FIXED_FONT] = RegisterStock(MakeStockFont("Courier New", 12, FW_NORMAL));
  // A positive height asks for the whole cell, ascent plus descent; a negative one, as for
  // DEFAULT_GUI_FONT, asks for the character height alone.
  r.stock[ANSI_VAR_FONT] = RegisterStock(MakeStockFont("MS Sans Serif", 13, FW_NORMAL));
  r.stock[SYSTEM_FONT] = RegisterStock(MakeStockFont("System", 16, FW_BOLD));
  r.stock[DEVICE_DEFAULT_FONT] = RegisterStock(MakeStockFont("System", 16, FW_BOLD));
  r.stock[DEFAULT_PALETTE] = RegisterStock(std::make_unique<Palette>());
  r.stock[SYSTEM_FIXED_FONT] = RegisterStock(MakeStockFont("Courier New", 16, FW_NORMAL));
  r.stock[DEFAULT_GUI_FONT] = RegisterStock(MakeStockFont("MS Sans Serif", -11, FW_NORMAL));
  auto bm = std::make_unique<Bitmap>();
  bm->mono = true;
  bm->image = QImage(1, 1, QImage::Format_Indexed8);
  // Index 0 is black and index 1 white, so the fill with 0 below gives a single black pixel.
  bm->image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
  bm->image.fill(0);
  r.stockBitmap = RegisterStock(std::move(bm));
}

// Adds one to the selection count. A zero handle finds nothing, so an empty slot of a context can
// be passed without a check.
void Select(HANDLE h) {
  if (Object* o = Find(h)) ++o->selected;
}
// Stops at zero, so an unmatched call cannot turn the count negative and hide a later selection
// from DeleteObject.
void Deselect(HANDLE h) {
  if (Object* o = Find(h); o && o->selected > 0) --o->selected;
}

// Makes a context with the default stock objects selected. The external image is kept as a bare
// pointer: its owner must keep it alive until the context is freed.
HDC NewDc(DcType type, QImage* external) {
  MakeStockObjects();
  Registry& r = R();
  auto dc = std::make_unique<Dc>();
  dc->type = type;
  dc->external = external;
  dc->pen = r.stock[BLACK_PEN];
  dc->brush = r.stock[WHITE_BRUSH];
  dc->font = r.stock[SYSTEM_FONT];
  dc->palette = r.stock[DEFAULT_PALETTE];
  // Gives a memory context a one-pixel surface until the caller selects a bitmap of its own.
  if (type == DcType::Memory) dc->bitmap = r.stockBitmap;
  // Converts the owner's image in place, through the pointer, so that image and context keep
  // sharing one QImage object with 32 bits per pixel.
  if (external && external->format() != QImage::Format_RGB32) {
    *external = external->convertToFormat(QImage::Format_RGB32);
  }
  const HDC h = Register(std::move(dc));
  // Ownership has moved into the registry, so the context is looked up again before its default
  // objects are counted as selected.
  Dc* d = FindDc(h);
  Select(d->pen);
  Select(d->brush);
  Select(d->font);
  Select(d->palette);
  Select(d->bitmap);
  return h;
}

// The counts must drop before Unregister, which destroys the context that dc points to. Skipping
// one would leave that object undeletable.
void FreeDc(HDC h, Dc* dc) {
  Deselect(dc->pen);
  Deselect(dc->brush);
  Deselect(dc->font);
  Deselect(dc->palette);
  Deselect(dc->bitmap);
  Unregister(h);
}

QSize ScreenSize() {
  // Without a primary screen, a fixed size keeps GetDeviceCaps from reporting zero dimensions.
  if (QScreen* s = QGuiApplication::primaryScreen()) return s->geometry().size();
  return QSize(1920, 1080);
}

}  // namespace

HANDLE Register(std::unique_ptr<Object> object) {
  Registry& r = R();
  const HANDLE h = r.next++;
  r.objects.emplace(h, std::move(object));
  ++r.live;
  return h;
}

// Returns a pointer the registry still owns, valid until the handle is unregistered. The map holds
// unique_ptr, so growth of the table moves the pointers but not the objects, and cached addresses
// stay good.
Object* Find(HANDLE h) {
  Registry& r = R();
  if (h == 0) return nullptr;
  const std::size_t slot = std::size_t(h) % Registry::kCache;
  // Zero was turned away above; without that check it would match an empty slot, whose handle is
  // also 0.
  if (r.cachedHandle[slot] == h) return r.cachedObject[slot];
  auto it = r.objects.find(h);
  if (it == r.objects.end()) return nullptr;
  r.cachedHandle[slot] = h;
  r.cachedObject[slot] = it->second.get();
  return r.cachedObject[slot];
}

void Unregister(HANDLE h) {
  Registry& r = R();
  auto it = r.objects.find(h);
  // Unknown and stock handles are ignored, which also keeps the live count from falling for
  // objects it never included.
  if (it == r.objects.end() || it->second->stock) return;
  r.objects.erase(it);
  --r.live;
  const std::size_t slot = std::size_t(h) % Registry::kCache;
  // The cache is checked before the map, so a slot left filled would keep returning the destroyed
  // object. The slot may hold another handle by now, and that one must stay.
  if (r.cachedHandle[slot] == h) {
    r.cachedHandle[slot] = 0;
    r.cachedObject[slot] = nullptr;
  }
}

// Picks the table colour with the smaller sum of squared channel differences; a tie gives 0. With
// black and white, 0x808080 is 3 * 128 * 128 = 49152 from black and 3 * 127 * 127 = 48387 from
// white, so the result is 1.
int NearestIndex(const COLORREF table[2], COLORREF c) {
  auto dist = [c](COLORREF t) {
    int d = 0;
    for (int shift = 0; shift < 24; shift += 8) {
      const int a = int((c >> shift) & 0xFFu) - int((t >> shift) & 0xFFu);
      d += a * a;
    }
    return d;
  };
  return dist(table[1]) < dist(table[0]) ? 1 : 0;
}

}  // namespace detail

using namespace detail;

std::size_t LiveHandleCount() { return R().live; }

// ------------------------------------------------------------------ device contexts
HDC GetDC(HWND hWnd) {
  // Window 0 stands for the screen, whose context has no image behind it; ImageOf therefore
  // returns null for it.
  if (hWnd == 0) return NewDc(DcType::Screen, nullptr);
  Registry& r = R();
  if (!r.windowImages) return 0;
  QImage* image = r.windowImages(hWnd);
  return image ? NewDc(DcType::Window, image) : 0;
}

// Accepts just the two types that GetDC creates. The rest belong to DeleteDC, so each context has
// exactly one call that frees it.
int ReleaseDC(HWND, HDC hdc) {
  Dc* dc = FindDc(hdc);
  if (!dc || (dc->type != DcType::Screen && dc->type != DcType::Window)) return 0;
  FreeDc(hdc, dc);
  return 1;
}

// Must be set before GetDC can serve a nonzero window. Each such GetDC call asks the lookup again;
// contexts already open keep the image they were given.
void SetWindowImageLookup(std::function<QImage*(HWND)> lookup) {
  R().windowImages = std::move(lookup);
}

HDC CreateCompatibleDC(HDC hdc) {
  // The source context is only checked for validity. Nothing is copied from it, and 0 is accepted.
  if (hdc != 0 && !FindDc(hdc)) return 0;
  return NewDc(DcType::Memory, nullptr);
}

HDC CreateImageDC(QImage* target) {
  if (!target) return 0;
  return NewDc(DcType::Image, target);
}

BOOL DeleteDC(HDC hdc) {
  Dc* dc = FindDc(hdc);
  if (!dc || dc->type == DcType::Screen || dc->type == DcType::Window) return 0;
  FreeDc(hdc, dc);
  return 1;
}

// Puts the object into the context slot for its kind and returns the handle it replaced, which the
// caller needs to restore the context later.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ obj) {
  Dc* dc = FindDc(hdc);
  Object* o = Find(obj);
  if (!dc || !o) return 0;
  HANDLE* slot = nullptr;
  switch (o->kind) {
    case Kind::Pen: slot = &dc->pen; break;
    case Kind::Brush: slot = &dc->brush; break;
    case Kind::Font: slot = &dc->font; break;
    case Kind::Bitmap:
      // Only memory contexts hold bitmaps, and a bitmap sits in one context at a time.
      if (dc->type != DcType::Memory) return 0;
      // Choosing the bitmap already held here is allowed despite its count. The stock bitmap is
      // exempt because every new memory context starts with it.
      if (obj != dc->bitmap && o->selected > 0 && !o->stock) return 0;
      slot = &dc->bitmap;
      break;
    // Here the result is the region status from SelectClipRgn, not a previous handle.
    case Kind::Region: return SelectClipRgn(hdc, obj);
    default: return 0;
  }
  const HANDLE previous = *slot;
  if (previous == obj) return previous;
  // Releases the old object first, so it can be deleted as soon as it is in no other context.
  Deselect(previous);
  *slot = obj;
  ++o->selected;
  return previous;
}

BOOL DeleteObject(HGDIOBJ obj) {
  Object* o = Find(obj);
  // Contexts must go through ReleaseDC or DeleteDC, which also undo their selections.
  if (!o || o->kind == Kind::Dc || o->kind == Kind::Icon) return 0;
  // Reports success but keeps the object, since other contexts share it.
  if (o->stock) return 1;
  // A selected object stays alive for its device context; the caller must select it out.
  if (o->selected > 0) return 0;
  Unregister(obj);
  return 1;
}

HGDIOBJ GetStockObject(int index) {
  MakeStockObjects();
  if (index < 0 || index >= int(std::size(R().stock))) return 0;
  return R().stock[index];
}

int GetDeviceCaps(HDC hdc, int index) {
  if (!FindDc(hdc)) return 0;
  const QSize screen = ScreenSize();
  switch (index) {
    case TECHNOLOGY: return DT_RASDISPLAY;
    // Millimetres at 96 pixels per inch: 25.4 / 96 written as 254 / 960 to stay in integers. A
    // width of 1920 gives 508, and a height of 1080 gives 285 after truncation.
    case HORZSIZE: return screen.width() * 254 / 960;
    case VERTSIZE: return screen.height() * 254 / 960;
    case HORZRES: return screen.width();
    case VERTRES: return screen.height();
    case BITSPIXEL: return 32;
    case PLANES: return 1;
    case NUMCOLORS: return -1;
    case RASTERCAPS:
      return RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT |
             RC_FLOODFILL | RC_STRETCHDIB;
    case LOGPIXELSX:
    case LOGPIXELSY: return 96;
    // No palette entries are reported, in line with the 32-bit colour above.
    case SIZEPALETTE:
    case NUMRESERVED: return 0;
    case COLORRES: return 24;
    default: return 0;
  }
}

// ------------------------------------------------------------------ state
namespace {
// Shared body of the setters: stores the value and returns the old one, or failed when the handle
// is no context. The field function must return a reference, and both values must have the field's
// exact type for T to be deduced.
template <class T, class F>
T Exchange(HDC hdc, T failed, F&& field, T value) {
  Dc* dc = FindDc(hdc);
  if (!dc) return failed;
  T& f = field(*dc);
  const T previous = f;
  f = value;
  return previous;
}
// Read-only partner of Exchange; failed is returned for an unknown context.
template <class T, class F>
T Read(HDC hdc, T failed, F&& field) {
  Dc* dc = FindDc(hdc);
  return dc ? field(*dc) : failed;
}
}  // namespace

COLORREF SetBkColor(HDC hdc, COLORREF color) {
  // Drops the top byte, so a stored colour cannot equal CLR_INVALID and be mistaken for failure.
  return Exchange(hdc, CLR_INVALID, [](Dc& d) -> COLORREF& { return d.bkColor; }, color & 0xFFFFFFu);
}
COLORREF GetBkColor(HDC hdc) {
  return Read(hdc, CLR_INVALID, [](Dc& d) { return d.bkColor; });
}
COLORREF SetTextColor(HDC hdc, COLORREF color) {
  return Exchange(hdc, CLR_INVALID, [](Dc& d) -> COLORREF& { return d.textColor; }, color & 0xFFFFFFu);
}
COLORREF GetTextColor(HDC hdc) {
  return Read(hdc, CLR_INVALID, [](Dc& d) { return d.textColor; });
}
int SetBkMode(HDC hdc, int mode) {
  // A mode outside the valid set leaves the context unchanged. The valid ones are nonzero, so 0 is
  // unambiguous as the failure result.
  if (mode != TRANSPARENT && mode != OPAQUE) return 0;
  return Exchange(hdc, 0, [](Dc& d) -> int& { return d.bkMode; }, mode);
}
int GetBkMode(HDC hdc) {
  return Read(hdc, 0, [](Dc& d) { return d.bkMode; });
}
int SetROP2(HDC hdc, int mode) {
  if (mode < R2_BLACK || mode > R2_WHITE) return 0;
  return Exchange(hdc, 0, [](Dc& d) -> int& { return d.rop2; }, mode);
}
int GetROP2(HDC hdc) {
  return Read(hdc, 0, [](Dc& d) { return d.rop2; });
}
int SetMapMode(HDC hdc, int mode) {
  if (mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
  return Exchange(hdc, 0, [](Dc& d) -> int& { return d.mapMode; }, mode);
}
int GetMapMode(HDC hdc) {
  return Read(hdc, 0, [](Dc& d) { return d.mapMode; });
}

// ------------------------------------------------------------------ clipping
HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  auto r = std::make_unique<Region>();
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  // QRect stores the last pixel inside, while right and bottom lie just outside. Edges 10 and 20
  // become 10 to 19, ten pixels; equal edges give an empty rectangle.
  r->rect = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
  return Register(std::move(r));
}

int SelectClipRgn(HDC hdc, HRGN region) {
  Dc* dc = FindDc(hdc);
  if (!dc) return REGION_ERROR;
  // Region 0 removes clipping. An empty region is different: clipping stays on with an empty
  // rectangle, and the result is NULLREGION.
  if (region == 0) {
    dc->clipped = false;
    return SIMPLEREGION;
  }
  Region* r = FindAs<Region>(region, Kind::Region);
  if (!r) return REGION_ERROR;
  dc->clipped = true;  // the context keeps its own copy: the region may be deleted
  dc->clip = r->rect;
  return r->rect.isEmpty() ? NULLREGION : SIMPLEREGION;
}

// ------------------------------------------------------------------ palettes
UINT GetSystemPaletteEntries(HDC, UINT, UINT, PALETTEENTRY*) { return 0; }

HPALETTE CreatePalette(const LOGPALETTE* palette) {
  if (!palette) return 0;
  // The entries are not read; the result is a handle that can be selected, counted and deleted
  // like other objects.
  return Register(std::make_unique<Palette>());
}

HPALETTE CreateHalftonePalette(HDC) { return Register(std::make_unique<Palette>()); }

// Same exchange and counting as SelectObject, which itself refuses palettes through its default
// case.
HPALETTE SelectPalette(HDC hdc, HPALETTE palette, BOOL) {
  Dc* dc = FindDc(hdc);
  Object* o = Find(palette);
  if (!dc || !o || o->kind != Kind::Palette) return 0;
  const HPALETTE previous = dc->palette;
  if (previous == palette) return previous;
  Deselect(previous);
  dc->palette = palette;
  ++o->selected;
  return previous;
}

UINT RealizePalette(HDC hdc) { return 0; }

// ------------------------------------------------------------------ metafiles
HDC CreateEnhMetaFileA(HDC, const char*, const RECT*, const char*) { return 0; }
// CreateEnhMetaFileA hands out no recording context, so this and the calls below answer 0 as well.
HENHMETAFILE CloseEnhMetaFile(HDC) { return 0; }
BOOL PlayMetaFile(HDC, HMETAFILE) { return 0; }
BOOL PlayEnhMetaFile(HDC, HENHMETAFILE, const RECT*) { return 0; }
BOOL DeleteEnhMetaFile(HENHMETAFILE) { return 0; }

// ------------------------------------------------------------------ system
namespace {
DWORD reportedMajor = 0;
DWORD reportedMinor = 0;
}  // namespace

// Passing 0 for both parts restores the built-in answer of GetVersionExA.
void SetReportedVersion(DWORD major, DWORD minor) {
  reportedMajor = major;
  reportedMinor = minor;
}

BOOL GetVersionExA(OSVERSIONINFOA* info) {
  // The caller must fill in the size field first; any other size is refused before anything is
  // written.
  if (!info || info->dwOSVersionInfoSize != sizeof(OSVERSIONINFOA)) return 0;
  // One nonzero part is enough, so 4 and 0 are reported as 4.0. With both zero the answer is 5.1;
  // the build number is the same either way.
  const bool reported = reportedMajor != 0 || reportedMinor != 0;
  info->dwMajorVersion = reported ? reportedMajor : 5;
  info->dwMinorVersion = reported ? reportedMinor : 1;
  info->dwBuildNumber = 2600;
  info->dwPlatformId = VER_PLATFORM_WIN32_NT;
  std::memset(info->szCSDVersion, 0, sizeof info->szCSDVersion);
  return 1;
}

namespace {
LOGFONTA SystemUiFont() {
  LOGFONTA lf;
  lf.lfHeight = -11;
  lf.lfWeight = FW_NORMAL;
  lf.lfCharSet = ARABIC_CHARSET;
  CopyFace(lf.lfFaceName, "Tahoma");
  return lf;
}
}  // namespace

BOOL SystemParametersInfoA(UINT action, UINT param, void* data, UINT) {
  if (!data) return 0;
  if (action == SPI_GETICONTITLELOGFONT) {
    if (param != sizeof(LOGFONTA)) return 0;
    const LOGFONTA lf = SystemUiFont();
    std::memcpy(data, &lf, sizeof lf);
    return 1;
  }
  if (action == SPI_GETNONCLIENTMETRICS) {
    auto* m = static_cast<NONCLIENTMETRICSA*>(data);
    // Both the argument and the size stored in the structure must match, since the whole structure
    // is overwritten below.
    if (param != sizeof(NONCLIENTMETRICSA) || m->cbSize != sizeof(NONCLIENTMETRICSA)) return 0;
    const LOGFONTA lf = SystemUiFont();
    NONCLIENTMETRICSA out;
    out.iBorderWidth = 1;
    out.iScrollWidth = 17;
    out.iScrollHeight = 17;
    out.iCaptionWidth = 18;
    out.iCaptionHeight = 18;
    out.lfCaptionFont = lf;
    // The caption font differs from the shared one only in weight.
    out.lfCaptionFont.lfWeight = FW_BOLD;
    out.iSmCaptionWidth = 12;
    out.iSmCaptionHeight = 15;
    out.lfSmCaptionFont = lf;
    out.iMenuWidth = 18;
    out.iMenuHeight = 18;
    out.lfMenuFont = lf;
    out.lfStatusFont = lf;
    out.lfMessageFont = lf;
    *m = out;
    return 1;
  }
  return 0;
}

int lstrlenA(const char* text) { return text ? int(std::strlen(text)) : 0; }

// ------------------------------------------------------------------ accessors
namespace {
// Affects ImageOf alone: when off, contexts give no image, but ImageOfBitmap still works.
bool imageAccess = true;
}  // namespace

void SetImageAccess(bool on) { imageAccess = on; }

QImage* ImageOf(HDC hdc) {
  if (!imageAccess) return nullptr;
  Dc* dc = FindDc(hdc);
  if (!dc) return nullptr;
  // A memory context draws on whichever bitmap is selected now, so the result must be fetched
  // again after SelectObject.
  if (dc->type == DcType::Memory) return ImageOfBitmap(dc->bitmap);
  return dc->external;
}

// The pointer leads into the registered bitmap and ends with it when the bitmap is deleted.
QImage* ImageOfBitmap(HBITMAP bitmap) {
  Bitmap* b = FindBitmap(bitmap);
  return b ? &b->image : nullptr;
}

}  // namespace gdi
