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

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "board/BoardState.h"
#include "board/ds.h"
#include "platform/services/clipboard.h"
#include "platform/services/msgbox.h"

namespace {

constexpr int kPageSlots = 20;

bool IsSlot(int n) { return n >= 1 && n <= kPageSlots; }

// Four or eight pixels, or sixteen or thirty-two indexes, at a time.
using Pixels4 = std::uint32_t __attribute__((vector_size(16)));
using Pixels8 = std::uint32_t __attribute__((vector_size(32)));
using Bytes16 = std::uint8_t __attribute__((vector_size(16)));
using Bytes32 = std::uint8_t __attribute__((vector_size(32)));

// Whether n pixels all have the colour c, alpha bytes aside, compared V's width at a time.
// Four running results, joined only at the end, let the processor work on them side by side.
template <class V, int n>
inline __attribute__((always_inline)) bool SameColour(const QRgb* p, QRgb c) {
  constexpr int lanes = int(sizeof(V) / sizeof(QRgb));
  static_assert(n % lanes == 0);
  const V colour = V{} | c;
  V differ[4] = {};
  for (int k = 0; k < n; k += lanes) {
    V v;
    std::memcpy(&v, p + k, sizeof v);
    differ[(k / lanes) % 4] |= v ^ colour;
  }
  V all = (differ[0] | differ[1]) | (differ[2] | differ[3]);
  all &= 0xFFFFFFu;
  std::uint64_t words[sizeof(V) / 8];
  std::memcpy(words, &all, sizeof words);
  std::uint64_t any = 0;
  for (const std::uint64_t w : words) any |= w;
  return any == 0;
}

// One byte a pixel when the page has at most 256 colours, else three. Only the board's
// own kind of image (opaque, four bytes) is packed; anything else is kept as it is.
//
// A board is mostly long runs of one colour: a stretch of pixels of the colour just seen is
// written in one step, and only a change of colour looks the table up.
template <class V>
inline __attribute__((always_inline)) QImage PackWith(const QImage& page) {
  if (page.format() != QImage::Format_RGB32 || page.isNull()) return page;
  const int w = page.width(), h = page.height();
  QImage packed(w, h, QImage::Format_Indexed8);
  if (packed.isNull()) return page;
  QList<QRgb> table;
  table.reserve(256);
  // Colour to table index by open addressing; 0 marks a free cell (a colour here always
  // has its alpha byte set). Sixteen times the cells the table can fill keeps probes short.
  constexpr unsigned kCells = 4096;
  std::array<QRgb, kCells> colours{};
  std::array<uchar, kCells> index{};
  // False once the page holds a 257th colour.
  auto indexOf = [&](QRgb c, uchar* out) {
    unsigned cell = (c * 0x9E3779B1u) >> 20;
    while (colours[cell] != c && colours[cell] != 0) cell = (cell + 1) % kCells;
    if (colours[cell] == 0) {
      if (table.size() == 256) return false;
      colours[cell] = c;
      index[cell] = static_cast<uchar>(table.size());
      table.push_back(c);
    }
    *out = index[cell];
    return true;
  };
  QRgb last = reinterpret_cast<const QRgb*>(page.constScanLine(0))[0] | 0xFF000000u;
  uchar lastIndex = 0;
  indexOf(last, &lastIndex);
  for (int y = 0; y < h; ++y) {
    const QRgb* src = reinterpret_cast<const QRgb*>(page.constScanLine(y));
    uchar* dst = packed.scanLine(y);
    int x = 0;
    while (x < w) {
      if (x + 32 <= w && SameColour<V, 32>(src + x, last)) {
        std::memset(dst + x, lastIndex, 32);
        x += 32;
        continue;
      }
      if (x + 8 <= w && SameColour<V, 8>(src + x, last)) {
        std::memset(dst + x, lastIndex, 8);
        x += 8;
        continue;
      }
      const QRgb c = src[x] | 0xFF000000u;
      if (c != last) {
        if (!indexOf(c, &lastIndex)) return page.convertToFormat(QImage::Format_RGB888);
        last = c;
      }
      dst[x++] = lastIndex;
    }
  }
  packed.setColorTable(table);
  return packed;
}

// Eight pixels a step where the processor has the instructions for it, four elsewhere.
#if defined(__GNUC__) && defined(__x86_64__)
__attribute__((target("default"))) QImage Pack(const QImage& page) { return PackWith<Pixels4>(page); }
__attribute__((target("avx2"))) QImage Pack(const QImage& page) { return PackWith<Pixels8>(page); }
#else
QImage Pack(const QImage& page) { return PackWith<Pixels4>(page); }
#endif

// B indexes compared and P pixels written a step.
template <class B, class P>
inline __attribute__((always_inline)) QImage UnpackWith(const QImage& packed) {
  constexpr int run = int(sizeof(B));
  constexpr int lanes = int(sizeof(P) / sizeof(QRgb));
  const int w = packed.width(), h = packed.height();
  QImage page(w, h, QImage::Format_RGB32);
  if (page.isNull()) return page;
  std::array<QRgb, 256> colour;
  colour.fill(0xFF000000u);
  const QList<QRgb> table = packed.colorTable();
  for (int i = 0; i < std::min<int>(int(table.size()), 256); ++i) colour[size_t(i)] = table[i] | 0xFF000000u;
  for (int y = 0; y < h; ++y) {
    const uchar* src = packed.constScanLine(y);
    QRgb* dst = reinterpret_cast<QRgb*>(page.scanLine(y));
    int x = 0;
    while (x < w) {
      // A stretch of pixels of one colour in one step, as they were packed.
      if (x + run <= w) {
        B indexes;
        std::memcpy(&indexes, src + x, sizeof indexes);
        const B same = indexes == src[x];
        std::uint64_t words[sizeof(B) / 8];
        std::memcpy(words, &same, sizeof words);
        std::uint64_t all = ~std::uint64_t(0);
        for (const std::uint64_t word : words) all &= word;
        if (all == ~std::uint64_t(0)) {
          const P pixels = P{} | colour[src[x]];
          for (int k = 0; k < run; k += lanes) std::memcpy(dst + x + k, &pixels, sizeof pixels);
          x += run;
          continue;
        }
      }
      dst[x] = colour[src[x]];
      ++x;
    }
  }
  return page;
}

#if defined(__GNUC__) && defined(__x86_64__)
__attribute__((target("default"))) QImage UnpackIndexed(const QImage& packed) { return UnpackWith<Bytes16, Pixels4>(packed); }
__attribute__((target("avx2"))) QImage UnpackIndexed(const QImage& packed) { return UnpackWith<Bytes32, Pixels8>(packed); }
#else
QImage UnpackIndexed(const QImage& packed) { return UnpackWith<Bytes16, Pixels4>(packed); }
#endif

QImage Unpack(const QImage& packed) {
  if (packed.format() == QImage::Format_RGB888) return packed.convertToFormat(QImage::Format_RGB32);
  if (packed.format() != QImage::Format_Indexed8) return packed;
  return UnpackIndexed(packed);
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
  s.PageCount = static_cast<int16_t>(s.PageCount + 1);
  if (setTitle) SetPlainTitle(QStringLiteral("  الصورة رقم  ") + QStringLiteral(" ") + QString::number(s.PageCount));
  HandToClipboard(page);
  // A count the keys set below zero stores nothing, like one past the last slot.
  if (s.PageCount < 1) return;
  SetPagePicture(s.PageCount, page);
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
  HandToClipboard(board);
  Picture4->setPicture(board);
}

void ds::TakeKeyUndoSnapshot() {
  // A held Ctrl repeats its press: a copy over the key's own copy keeps what lay beneath.
  const forms::Picture held = services::clipboard().GetPicture();
  if (keyUndoCopy_ == 0 || held.image().cacheKey() != keyUndoCopy_) beforeKeyUndoCopy_ = held;
  TakeUndoSnapshot();
  keyUndoCopy_ = Picture4->picture().image().cacheKey();
}

void ds::RestoreUndoSnapshot() { setPicture(Picture4->picture()); }

void ds::Command20_Click() {
  Option3->setValue(true);
  TakeUndoSnapshot();
  setPicture(forms::Picture());
  DrawLinearGrid();
}

void ds::Label15_Click() { RestoreUndoSnapshot(); }
