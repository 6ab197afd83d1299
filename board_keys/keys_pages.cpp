// The page keys: the undo copy, keeping and stepping through pages, emptying the store,
// the grid page and the ring of slots 2 to 11.
//
// Pages and the undo copy are kept in memory by the board; the clipboard is only handed
// the board's image afterwards, never read back.

#include "board/BoardState.h"
#include "board/ds.h"
#include "board_keys/BoardKeys.h"
#include "platform/services/clipboard.h"

namespace board_keys {

namespace {

constexpr int kSlots = 20;

}  // namespace

QString BoardKeys::PageTitle() const {
  const BoardState& s = board::State();
  return QStringLiteral("  الصورة رقم  ") + platform::LeadingBlank(s.CurrentPage) + QStringLiteral(" من  ") +
         platform::LeadingBlank(s.PageCount);
}

void BoardKeys::UndoSnapshot() { board_.TakeKeyUndoSnapshot(); }

void BoardKeys::KeepPage() {
  board_.KeepAndClear();
  // The grip beside the preview's corner, as the toolbar's button draws it.
  board_.Command6_Click();
}

void BoardKeys::StepPage(int delta) {
  BoardState& s = board::State();
  // A page beyond the count (the ring turned the count back) stays where it is.
  if (s.CurrentPage <= s.PageCount) {
    int page = s.CurrentPage + delta;
    if (page > s.PageCount) page = 1;
    if (page < 1) page = s.PageCount;
    s.CurrentPage = static_cast<int16_t>(page);
  }
  for (int n = 1; n <= kSlots; ++n)
    if (s.CurrentPage == n && board_.HasPage(n)) board_.setPicture(board_.PagePicture(n));
  board_.SetPlainTitle(PageTitle());
}

void BoardKeys::NextPage() { StepPage(+1); }
void BoardKeys::PreviousPage() { StepPage(-1); }

void BoardKeys::EmptyPages() {
  BoardState& s = board::State();
  board_.File2Index = 0;
  board_.JpegFolderSet = 0;
  for (int n = 1; n <= kSlots; ++n) board_.SetPagePicture(n, forms::Picture());
  s.PageCount = 0;
  s.CurrentPage = 0;
  board_.SetPlainTitle(QStringLiteral(" "));
}

void BoardKeys::GridPage() {
  board_.TakeUndoSnapshot();
  board_.setPicture(forms::Picture());
  board_.DrawLinearGrid();
}

void BoardKeys::RingKeep() {
  BoardState& s = board::State();
  const forms::Picture page = board_.Image();
  services::Clipboard& clip = services::clipboard();
  clip.Clear();
  clip.SetPicture(page);
  for (int n = 2; n <= 11; ++n)
    if (s.PageCount == n || s.PageCount == n + 10) board_.SetPagePicture(n, page);
  s.PageCount = static_cast<int16_t>(s.PageCount + 1);
  if (s.PageCount == 22) s.PageCount = 2;
}

}  // namespace board_keys
