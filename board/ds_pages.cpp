// The page slots, the one undo copy, and the toolbar's "S" and "مسح".
//
// Pages and the undo copy are held here, not on the clipboard: another program can never
// swap a page under us. The clipboard is then handed the same picture, as a keep or a
// snapshot leaves it.
//
// Twenty full-HD pages at four bytes a pixel would not fit the memory a classroom machine
// can give, so a kept page is packed without loss: a board drawn in at most 256 colours
// (most pages) into one byte a pixel and its colour table, anything else into three. The
// undo copy stays as the board's own picture: it is taken on every drawing press and must
// cost nothing.

#include <array>

#include "board/BoardState.h"
#include "board/ds.h"
#include "platform/services/clipboard.h"
#include "platform/services/msgbox.h"

namespace {

constexpr int kPageSlots = 20;

bool IsSlot(int n) { return n >= 1 && n <= kPageSlots; }

// One byte a pixel when the page has at most 256 colours, else three. Only the board's
// own kind of image (opaque, four bytes) is packed; anything else is kept as it is.
QImage Pack(const QImage& page) {
  if (page.format() != QImage::Format_RGB32) return page;
  const int w = page.width(), h = page.height();
  QImage packed(w, h, QImage::Format_Indexed8);
  QList<QRgb> table;
  table.reserve(256);
  // Colour to table index by open addressing; 0 marks a free cell (a colour here always
  // has its alpha byte set). Sixteen times the cells the table can fill keeps probes short.
  constexpr unsigned kCells = 4096;
  std::array<QRgb, kCells> colours{};
  std::array<uchar, kCells> index{};
  QRgb last = 0;
  uchar lastIndex = 0;
  for (int y = 0; y < h; ++y) {
    const QRgb* src = reinterpret_cast<const QRgb*>(page.constScanLine(y));
    uchar* dst = packed.scanLine(y);
    for (int x = 0; x < w; ++x) {
      const QRgb c = src[x] | 0xFF000000u;
      if (c != last) {  // a board is mostly long runs of one colour
        unsigned cell = (c * 0x9E3779B1u) >> 20;
        while (colours[cell] != c && colours[cell] != 0) cell = (cell + 1) % kCells;
        if (colours[cell] == 0) {
          if (table.size() == 256) return page.convertToFormat(QImage::Format_RGB888);
          colours[cell] = c;
          index[cell] = static_cast<uchar>(table.size());
          table.push_back(c);
        }
        last = c;
        lastIndex = index[cell];
      }
      dst[x] = lastIndex;
    }
  }
  packed.setColorTable(table);
  return packed;
}

QImage Unpack(const QImage& packed) {
  if (packed.format() == QImage::Format_Indexed8 || packed.format() == QImage::Format_RGB888) {
    return packed.convertToFormat(QImage::Format_RGB32);
  }
  return packed;
}

// The board's whole image goes to the clipboard in place of what it held.
void HandToClipboard(const forms::Picture& picture) {
  services::Clipboard& clip = services::clipboard();
  clip.Clear();
  clip.SetPicture(picture);
}

}  // namespace

void ds::KeepAndClear(bool setTitle) {
  BoardState& s = board::State();
  const forms::Picture page = Image();
  // A keep past the last slot stores nothing: count and title stay, and the teacher is
  // told rather than shown a page number that was never kept.
  if (s.PageCount >= kPageSlots) {
    HandToClipboard(page);
    services::msgbox().MsgBox(QStringLiteral("الصفحات العشرون ممتلئة، لم تحفظ هذه الصفحة"), services::vbExclamation);
    return;
  }
  // 1.
  s.PageCount = static_cast<int16_t>(s.PageCount + 1);
  // 2.
  if (setTitle) SetPlainTitle(QStringLiteral("  الصورة رقم  ") + QStringLiteral(" ") + QString::number(s.PageCount));
  // 3.
  HandToClipboard(page);
  // 4. A count the keys set below zero stores nothing, like one past the last slot.
  if (s.PageCount < 1) return;
  SetPagePicture(s.PageCount, page);
  // 5.
  setPicture(forms::Picture());
}

forms::Picture ds::PagePicture(int n) const {
  if (!IsSlot(n)) return {};
  return forms::Picture::FromImage(Unpack(pages_[static_cast<size_t>(n)]));
}

bool ds::HasPage(int n) const { return IsSlot(n) && !pages_[static_cast<size_t>(n)].isNull(); }

void ds::SetPagePicture(int n, const forms::Picture& page) {
  if (IsSlot(n)) pages_[static_cast<size_t>(n)] = Pack(page.image());
}

void ds::TakeUndoSnapshot() {
  const forms::Picture board = Image();
  // 1., 2.
  HandToClipboard(board);
  // 3.
  Picture4->setPicture(board);
}

void ds::RestoreUndoSnapshot() { setPicture(Picture4->picture()); }

void ds::Command20_Click() {
  // 1.
  Option3->setValue(true);
  // 2.
  TakeUndoSnapshot();
  // 3.
  setPicture(forms::Picture());
  // 4.
  DrawLinearGrid();
}

void ds::Label15_Click() { RestoreUndoSnapshot(); }
