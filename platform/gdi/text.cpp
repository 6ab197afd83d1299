// Fonts and text: measured and drawn through Qt without antialiasing, then written onto the
// surface pixel by pixel, so text on a board has exact colours like everything else.

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/basic.h"
#include "platform/fonts.h"
#include "platform/gdi/gdi_internal.h"

namespace gdi {

using namespace detail;

namespace {

// Turns logical fonts into Qt fonts, measures text with them and paints it on a context's surface
// in solid colours. Realize converts a font once and caches the result in the font object, so
// measuring and drawing use the same face and size. Bytes pass through Decode to become a QString,
// and the drawing calls hand each line to DrawLine, which renders it into a temporary mask and
// copies the covered pixels. DrawTextExA adds prefix removal, line breaking and alignment before
// that step. Both drawing and measuring depend on the font currently selected in the context.
constexpr int kDefaultEm = 13;

// Takes the pixel size separately from lf, so EmOf can build a probe font at a size of its own.
// The name length is bounded in case the array has no terminator.
QFont MakeQFont(const LOGFONTA& lf, int em) {
  QFont f(QString::fromLatin1(lf.lfFaceName, int(strnlen(lf.lfFaceName, sizeof lf.lfFaceName))));
  f.setPixelSize(std::max(1, em));
  // Weight 0 means "no preference" and becomes normal; the clamp keeps other values within the
  // range Qt accepts.
  f.setWeight(QFont::Weight(std::clamp(lf.lfWeight == 0 ? int(FW_NORMAL) : int(lf.lfWeight), 1, 1000)));
  f.setItalic(lf.lfItalic != 0);
  f.setUnderline(lf.lfUnderline != 0);
  f.setStrikeOut(lf.lfStrikeOut != 0);
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

// The character height of a font: a negative height gives it, a positive one gives the cell.
int EmOf(const LOGFONTA& lf) {
  if (lf.lfHeight < 0) return -lf.lfHeight;
  if (lf.lfHeight == 0) return kDefaultEm;
  // Measures the face at 100 pixels and scales to the wanted cell. If the cell is 117 there, a
  // height of 16 gives 16 * 100 / 117 = 13.7, rounded to 14. A face without a usable cell falls
  // back to the height itself.
  const QFontMetrics probe(MakeQFont(lf, 100));
  const int cell = probe.ascent() + probe.descent();
  return cell > 0 ? std::max(1, int(std::lround(lf.lfHeight * 100.0 / cell))) : lf.lfHeight;
}

struct Realized {
  QFont font;
  int em = kDefaultEm;
  bool symbol = false;
};

// Fills the cache on first use, so later changes to f.lf would have no effect on drawing. The
// caller receives its own copy of the Qt font.
Realized Realize(Font& f) {
  if (!f.realized) {
    f.qfont = MakeQFont(f.lf, EmOf(f.lf));
    f.symbol = platform::IsSymbolFace(f.qfont.family());
    f.realized = true;
  }
  return {f.qfont, f.qfont.pixelSize(), f.symbol};
}

// Accepts a null context, so callers can pass the result of FindDc directly and test only the
// font.
Font* FontOf(Dc* dc) { return dc ? FindFont(dc->font) : nullptr; }

// Bytes of the Arabic code page as text; in a symbol face every byte is a symbol code.
QString Decode(const char* text, int length, bool symbol) {
  if (!text || length <= 0) return QString();
  if (symbol) {
    QString out;
    out.reserve(length);
    // The cast keeps bytes above 0x7F positive: 0xB7 becomes 0xF0B7. As a signed char it would be
    // subtracted and land on 0xEFB7.
    for (int i = 0; i < length; ++i) out += QChar(char16_t(0xF000 + std::uint8_t(text[i])));
    return out;
  }
  return platform::FromCodePage1256(QByteArray(text, length));
}

struct Metrics {
  int ascent = 0, height = 0, internalLeading = 0;
};

// The height is never less than the character height, so the internal leading cannot be negative.
// Ascent 12, descent 3 and em 13 give height 15 and leading 2.
Metrics MetricsOf(const Realized& r) {
  const QFontMetrics fm(r.font);
  Metrics m;
  m.ascent = fm.ascent();
  m.height = std::max(fm.ascent() + fm.descent(), r.em);
  m.internalLeading = m.height - r.em;
  return m;
}

// Cuts the rectangle to the surface first, so every write is inside it. An empty result has its
// right edge left of its left edge and the loops do not run.
void FillColour(Surface& s, QRect r, COLORREF c) {
  r &= s.bounds;
  const std::uint32_t v = s.DeviceValue(c);
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) s.Write(x, y, v);
  }
}

// Draws one line of text with its cell's top-left corner at (x, y).
void DrawLine(Dc& dc, Surface& s, const Realized& font, const QString& text, int x, int y,
              const QRect& clip, bool rtl) {
  if (text.isEmpty()) return;
  const QFontMetrics fm(font.font);
  const Metrics m = MetricsOf(font);
  const int advance = fm.horizontalAdvance(text);
  // Only the text cell gets the background, not the wider margin used for glyphs below.
  if (dc.bkMode == OPAQUE) FillColour(s, QRect(x, y, advance, m.height) & clip, dc.bkColor);
  // The glyphs may reach past the cell (italics, overhangs, marks): draw into a margin.
  const QRect ink = fm.boundingRect(text).translated(0, m.ascent) | QRect(0, 0, advance, m.height);
  // This rectangle is relative to the cell corner and may start at negative coordinates. Two spare
  // pixels per side catch ink just outside the reported bounds.
  const QRect area = ink.adjusted(-2, -2, 2, 2);
  QImage mask(area.size(), QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined contents; without this, leftover alpha could show up as text
  // pixels.
  mask.fill(Qt::transparent);
  {
    // The inner block ends the painter before the mask is read.
    QPainter p(&mask);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
    p.setFont(font.font);
    p.setPen(Qt::white);
    // drawText wants the baseline, hence the ascent. Subtracting the area's corner moves it to the
    // mask's origin: a left edge of -3 puts the text at x = 3.
    p.drawText(QPointF(-area.left(), -area.top() + m.ascent), text);
  }
  const std::uint32_t v = s.DeviceValue(dc.textColor);
  // Lies within the mask, the surface and the clip at once, so the row and column lookups below
  // need no further checks.
  const QRect target = area.translated(x, y) & s.bounds & clip;
  for (int py = target.top(); py <= target.bottom(); ++py) {
    // Converts a surface row to a mask row. With y = 100 and an area top of -2, surface row 98
    // reads mask row 0.
    const QRgb* row = reinterpret_cast<const QRgb*>(mask.constScanLine(py - y - area.top()));
    for (int px = target.left(); px <= target.right(); ++px) {
      // At least half coverage writes the full text colour, anything less leaves the surface
      // alone; nothing is blended.
      if (qAlpha(row[px - x - area.left()]) >= 128) s.Write(px, py, v);
    }
  }
}

// Stands for "no clipping". The limits of 2^29 keep its width, 2^30 + 1, within an int; full int
// limits would overflow.
QRect Unlimited() { return QRect(QPoint(-(1 << 29), -(1 << 29)), QPoint(1 << 29, 1 << 29)); }

// Right and bottom of a RECT lie outside it, so 0 to 10 becomes pixels 0 to 9. An empty or
// reversed RECT gives an empty QRect, which as a clip hides everything.
QRect PixelRect(const RECT& r) {
  if (r.right <= r.left || r.bottom <= r.top) return QRect();
  return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

// The text as drawn by the formatting call: prefixes taken out, tabs expanded.
QString Prepare(QString text, UINT format, int tabLength) {
  if (!(format & DT_NOPREFIX)) {
    // "&x" shows as "x", "&&" as "&".
    QString out;
    for (int i = 0; i < text.size(); ++i) {
      if (text[i] != QLatin1Char('&')) {
        out += text[i];
      } else if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) {
        out += QLatin1Char('&');
        // Skips the second ampersand, which would otherwise be read as the prefix of the next
        // character.
        ++i;
      }
    }
    text = out;
  }
  // Each tab becomes the same number of spaces wherever it stands in the line: the given length if
  // positive, otherwise 8.
  if (format & DT_EXPANDTABS) text.replace(QLatin1Char('\t'), QString(tabLength > 0 ? tabLength : 8, QLatin1Char(' ')));
  return text;
}

// Splits text into the lines to draw; the width matters only with DT_WORDBREAK. Even empty text
// yields one line, so its height is still counted.
QStringList Lines(const QString& text, UINT format, const QFontMetrics& fm, int width) {
  if (format & DT_SINGLELINE) {
    QString one = text;
    // The pair is replaced first, so one line break becomes one space and not two.
    one.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    return {one};
  }
  QString t = text;
  t.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  const QStringList paragraphs = t.split(QLatin1Char('\n'));
  if (!(format & DT_WORDBREAK)) return paragraphs;
  QStringList lines;
  for (const QString& para : paragraphs) {
    const QStringList words = para.split(QLatin1Char(' '));
    QString line;
    for (const QString& w : words) {
      const QString candidate = line.isEmpty() ? w : line + QLatin1Char(' ') + w;
      // The test for an empty line keeps a word wider than the limit on a line by itself. With
      // words 20 wide, spaces 5 and a limit of 50, two words take 45 and stay together; a third
      // would make 70 and starts a new line.
      if (!line.isEmpty() && fm.horizontalAdvance(candidate) > width) {
        lines << line;
        line = w;
      } else {
        line = candidate;
      }
    }
    // Emits the rest of the paragraph, even when empty, so blank lines keep their place.
    lines << line;
  }
  return lines;
}

}  // namespace

HFONT CreateFontIndirectA(const LOGFONTA* logFont) {
  if (!logFont) return 0;
  auto f = std::make_unique<Font>();
  f->lf = *logFont;
  // The caller's array may be full; the forced terminator makes the name usable as a C string.
  f->lf.lfFaceName[sizeof f->lf.lfFaceName - 1] = '\0';
  Realize(*f);
  return Register(std::move(f));
}

BOOL GetTextMetricsA(HDC hdc, TEXTMETRICA* metrics) {
  Font* f = FontOf(FindDc(hdc));
  if (!f || !metrics) return 0;
  const Realized r = Realize(*f);
  const QFontMetrics fm(r.font);
  const Metrics m = MetricsOf(r);
  TEXTMETRICA tm;
  tm.tmHeight = m.height;
  tm.tmAscent = m.ascent;
  // Derived from the height, so ascent and descent add up to it even where MetricsOf raised it.
  tm.tmDescent = m.height - m.ascent;
  tm.tmInternalLeading = m.internalLeading;
  tm.tmExternalLeading = std::max(0, fm.leading());
  tm.tmAveCharWidth = fm.averageCharWidth();
  tm.tmMaxCharWidth = fm.maxWidth();
  tm.tmWeight = f->lf.lfWeight == 0 ? FW_NORMAL : f->lf.lfWeight;
  tm.tmDigitizedAspectX = 96;
  tm.tmDigitizedAspectY = 96;
  tm.tmFirstChar = 32;
  tm.tmLastChar = 255;
  tm.tmDefaultChar = 31;
  tm.tmBreakChar = 32;
  tm.tmItalic = f->lf.lfItalic ? 255 : 0;
  tm.tmUnderlined = f->lf.lfUnderline ? 255 : 0;
  tm.tmStruckOut = f->lf.lfStrikeOut ? 255 : 0;
  tm.tmPitchAndFamily = f->lf.lfPitchAndFamily;
  tm.tmCharSet = f->lf.lfCharSet;
  *metrics = tm;
  return 1;
}

int GetTextFaceA(HDC hdc, int count, char* faceName) {
  Font* f = FontOf(FindDc(hdc));
  if (!f) return 0;
  const int length = int(strnlen(f->lf.lfFaceName, sizeof f->lf.lfFaceName));
  // A null buffer asks for the size needed, terminator included; the copying path returns the
  // length without it. For "Tahoma" that is 7, while a buffer of 4 receives "Tah" and returns 3.
  if (!faceName) return length + 1;
  if (count <= 0) return 0;
  const int n = std::min(length, count - 1);
  std::memcpy(faceName, f->lf.lfFaceName, std::size_t(n));
  faceName[n] = '\0';
  return n;
}

BOOL GetTextExtentPointA(HDC hdc, const char* text, int length, SIZE* size) {
  Font* f = FontOf(FindDc(hdc));
  if (!f || !size || length < 0) return 0;
  const Realized r = Realize(*f);
  const QFontMetrics fm(r.font);
  // Null or empty text measures 0 wide but still has the font's full height.
  size->cx = fm.horizontalAdvance(Decode(text, length, r.symbol));
  size->cy = MetricsOf(r).height;
  return 1;
}

BOOL ExtTextOutA(HDC hdc, int x, int y, UINT options, const RECT* rect, const char* text, UINT count,
                 const INT*) {
  Dc* dc = FindDc(hdc);
  Font* f = FontOf(dc);
  if (!f) return 0;
  Surface s = SurfaceOf(dc);
  if (!s) return 0;
  const QRect r = rect ? PixelRect(*rect) : QRect();
  // Filled before the text is drawn over it, and filled even when there is no text, so the call
  // can serve to paint a rectangle.
  if ((options & ETO_OPAQUE) && rect) FillColour(s, r, dc->bkColor);
  // Clipping needs both the flag and a rectangle; with an empty rectangle no text appears.
  const QRect clip = (options & ETO_CLIPPED) && rect ? r : Unlimited();
  const Realized font = Realize(*f);
  DrawLine(*dc, s, font, Decode(text, int(count), font.symbol), x, y, clip, (options & ETO_RTLREADING) != 0);
  return 1;
}

BOOL TextOutA(HDC hdc, int x, int y, const char* text, int length) {
  // A negative length is raised to 0, since the conversion to UINT would make it enormous.
  return ExtTextOutA(hdc, x, y, 0, nullptr, text, UINT(std::max(0, length)), nullptr);
}

int DrawTextExA(HDC hdc, char* text, int length, RECT* rect, UINT format, DRAWTEXTPARAMS* params) {
  Dc* dc = FindDc(hdc);
  Font* f = FontOf(dc);
  if (!f || !rect || !text) return 0;
  // A negative length marks zero-terminated text.
  if (length < 0) length = int(std::strlen(text));
  const Realized font = Realize(*f);
  const QFontMetrics fm(font.font);
  const Metrics m = MetricsOf(font);
  const int leftMargin = params ? params->iLeftMargin : 0;
  const int rightMargin = params ? params->iRightMargin : 0;
  const QString prepared = Prepare(Decode(text, length, font.symbol), format, params ? params->iTabLength : 0);
  const int left = rect->left + leftMargin;
  // The space between the margins, used for wrapping and alignment. It can be negative when the
  // margins exceed the rectangle.
  const int width = rect->right - rightMargin - left;
  const QStringList lines = Lines(prepared, format, fm, width);
  const int total = m.height * int(lines.size());
  if (params) params->uiLengthDrawn = UINT(length);
  // Measuring returns before a surface is requested, so it also works on a context without an
  // image. The new right edge includes both margins: left 10, margins of 2 and text 30 wide give
  // 44.
  if (format & DT_CALCRECT) {
    int widest = 0;
    for (const QString& l : lines) widest = std::max(widest, fm.horizontalAdvance(l));
    rect->right = left + widest + rightMargin;
    rect->bottom = rect->top + total;
    return total;
  }
  Surface s = SurfaceOf(dc);
  if (!s) return 0;
  int y = rect->top;
  // Vertical placement applies to single-line text only; other text starts at the top. If both
  // flags are set, the bottom one wins.
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER) y = rect->top + (rect->bottom - rect->top - m.height) / 2;
    if (format & DT_BOTTOM) y = rect->bottom - m.height;
  }
  // Clips to the full rectangle, margins included.
  const QRect clip = (format & DT_NOCLIP) ? Unlimited() : PixelRect(*rect);
  for (const QString& line : lines) {
    const int w = fm.horizontalAdvance(line);
    int x = left;
    // Each line is placed by its own width: 30 wide in a space of 100 starts 35 further in. Right
    // alignment, tested afterwards, overrides centring.
    if (format & DT_CENTER) x = left + (width - w) / 2;
    if (format & DT_RIGHT) x = left + width - w;
    DrawLine(*dc, s, font, line, x, y, clip, (format & DT_RTLREADING) != 0);
    y += m.height;
  }
  return total;
}

}  // namespace gdi
