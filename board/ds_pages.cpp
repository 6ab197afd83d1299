// The page slots, the one undo copy, and the toolbar's "S" and "مسح".
//
// Pages and the undo copy are held here, in the hidden picture boxes, as shared pictures:
// another program can never swap a page under us through the clipboard. The clipboard is
// then handed the same picture, as a keep or a snapshot leaves it.

#include "board/BoardState.h"
#include "board/ds.h"
#include "platform/services/clipboard.h"
#include "platform/services/msgbox.h"

namespace {

constexpr int kPageSlots = 20;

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
  if (setTitle) setCaption(QStringLiteral("  الصورة رقم  ") + QStringLiteral(" ") + QString::number(s.PageCount));
  // 3.
  HandToClipboard(page);
  // 4. A count the keys set below zero stores nothing, like one past the last slot.
  if (s.PageCount < 1) return;
  pic[s.PageCount]->setPicture(page);
  // 5.
  setPicture(forms::Picture());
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
