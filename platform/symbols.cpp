#include "platform/symbols.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "platform/fonts.h"

namespace platform {

namespace {

// The picture: a panel on the left (toolbar buttons above, the six digit keys below) and a
// grid of 5 rows x 15 columns for the symbol keys; the last row, the Arabic letters, is
// filled from the right, as it is read.
constexpr int kGridLeft = 100;
constexpr int kGridColumns = 15;
constexpr int kGridRows = 5;
constexpr int kRowHeight = 40;
constexpr int kLastRowFirstColumn = kGridColumns * kGridRows - kSymbolKeyCount;

constexpr int kDigitTop = 80;
constexpr int kDigitWidth = 50;
constexpr int kDigitHeight = 40;
constexpr int kCaptionHeight = 12;

constexpr int kGlyphPixels = 22;

int ColumnEdge(int c) {
  return kGridLeft + (c * (kToolbarPictureSize.width() - kGridLeft) + kGridColumns / 2) / kGridColumns;
}

QRect DigitCellRect(int code) {
  const int i = code - kFirstDigitCode;
  if (i < 0 || i >= kDigitKeyCount) return {};
  return QRect(i % 2 * kDigitWidth, kDigitTop + i / 2 * kDigitHeight, kDigitWidth, kDigitHeight);
}

}  // namespace

const SymbolInfo* FindSymbol(int code) {
  const std::span<const SymbolInfo> all = Symbols();
  auto it = std::lower_bound(all.begin(), all.end(), code, [](const SymbolInfo& s, int c) { return s.code < c; });
  return it != all.end() && it->code == code ? &*it : nullptr;
}

int SymbolKeyCode(int key) {
  switch (key) {
    case 9: return 73;
    case 10: return 74;
    case 13: return 75;
    default: return key;
  }
}

QRect SymbolKeyRect(int key) {
  if (key < 0 || key >= kSymbolKeyCount) return {};
  int row = key / kGridColumns;
  int col = key % kGridColumns;
  if (row == kGridRows - 1) col += kLastRowFirstColumn;
  return QRect(QPoint(ColumnEdge(col), row * kRowHeight), QPoint(ColumnEdge(col + 1) - 1, (row + 1) * kRowHeight - 1));
}

QRect SymbolCell(int code) {
  if (QRect d = DigitCellRect(code); !d.isNull()) return d.adjusted(0, kCaptionHeight + 1, 0, 0);
  for (int key = 0; key < kSymbolKeyCount; ++key) {
    if (SymbolKeyCode(key) == code) return SymbolKeyRect(key);
  }
  return {};
}

QRect DigitCaptionRect(int code) {
  QRect d = DigitCellRect(code);
  if (d.isNull()) return {};
  return QRect(d.left() + 2, d.top() + 1, 22, kCaptionHeight);
}

void DrawSymbolInCell(QPainter& p, const QRect& cell, int code) {
  QFont f(kSymbolFace);
  f.setPixelSize(kGlyphPixels);
  f.setStyleStrategy(QFont::NoFontMerging);
  QPainterPath path;
  path.addText(0, 0, f, ToSymbolCodes(QString(QChar(char16_t(code)))));
  const QRectF box = path.boundingRect();
  if (box.isEmpty()) return;
  // Centred across by the glyph's own extent, but standing on a common baseline, so that
  // raised signs (degree, primes) keep their height in the line.
  const QFontMetricsF m(f);
  const QRectF line(box.left(), -m.ascent(), box.width(), m.ascent() + m.descent());
  const QRectF both = line.united(box);
  const QRectF room = QRectF(cell).adjusted(2, 2, -2, -2);
  const qreal scale = std::min({1.0, room.width() / both.width(), room.height() / both.height()});
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(room.center());
  p.scale(scale, scale);
  p.translate(-box.center().x(), -both.center().y());
  p.fillPath(path, p.pen().color());
  p.restore();
}

}  // namespace platform
