/*
 * Turns a key press on the board into commands through a table of slots, one for each place in the
 * key order. The constructor binds the drawing, page and panel commands and lets FillFileKeys add
 * the file commands. Form_KeyDown then tests the key against the places in order and hands each
 * match to Run, which applies the slot's failure rule. The flag skipping_ carries one command's
 * leniency on to the rest of the same key press. Install creates the object and chains it into the
 * board's key hook.
 */
#include "board_keys/BoardKeys.h"

#include <exception>
#include <memory>
#include <stdexcept>

#include "board/ds.h"
#include "board_keys/keys_files.h"
#include "board_keys/typing.h"
#include "platform/forms/input.h"

namespace board_keys {

namespace k = forms::key;
using S = KeySlot;

// The lambdas capture this, so the object must stay at one address once built; Install keeps it on
// the heap for that reason.
BoardKeys::BoardKeys(ds& board) : board_(board) {
  At(S::EraserSmaller).command = [this] { EraserSmaller(); };
  At(S::EraserLarger).command = [this] { EraserLarger(); };
  At(S::TextSmaller).command = [this] { TextSmaller(); };
  At(S::TextLarger).command = [this] { TextLarger(); };
  At(S::UndoSnapshot).command = [this] { UndoSnapshot(); };
  At(S::HideBoard).command = [this] { HideBoard(); };
  At(S::TriangleTool).command = [this] { TriangleTool(); };
  At(S::EllipseTool).command = [this] { EllipseTool(); };
  At(S::RectangleTool).command = [this] { RectangleTool(); };
  At(S::LineTool).command = [this] { LineTool(); };
  At(S::FreeFormSelection).command = [this] { FreeFormSelection(); };
  At(S::RectangularSelection).command = [this] { RectangularSelection(); };
  At(S::BroadPen).command = [this] { BroadPen(); };
  At(S::NormalPen).command = [this] { NormalPen(); };
  At(S::KeepPage).command = [this] { KeepPage(); };
  At(S::EndTools).command = [this] { EndTools(); };
  At(S::NextPage).command = [this] { NextPage(); };
  At(S::PreviousPage).command = [this] { PreviousPage(); };
  At(S::EmptyPages).command = [this] { EmptyPages(); };
  At(S::AskForText).command = [this] { AskForText(board_); };
  At(S::GridPage).command = [this] { GridPage(); };
  At(S::RingKeep).command = [this] { RingKeep(); };
  At(S::RegionTool).command = [this] { RegionTool(); };
  At(S::AltColourStep).command = [this] { AltColourStep(); };
  At(S::TogglePanel).command = [this] { TogglePanel(); };
  At(S::ToggleToolbar).command = [this] { ToggleToolbar(); };
  At(S::LeaveUsLayout).command = [this] { LeaveUsLayout(); };
  // The two picture-list keys go on past their failing steps; the viewer's paint gives
  // up only on itself.
  At(S::NextListed).rule = FailureRule::SkipsFailingSteps;
  At(S::PreviousListed).rule = FailureRule::SkipsFailingSteps;
  At(S::PaintViewer).rule = FailureRule::AbandonsOnlyItself;
  // Fill replaces only the command, so the rules marked just above still hold for the three slots
  // whose commands arrive here.
  FillFileKeys(*this, board_);
}

// The range check comes before At, which indexes without one. Place 0 exists in the array but
// belongs to no key, so it is refused along with anything above kOrders.
void BoardKeys::Fill(KeySlot order, std::function<void()> command) {
  const int place = static_cast<int>(order);
  if (place < 1 || place > kOrders) throw std::out_of_range("no such place in the key order");
  At(order).command = std::move(command);
}

void BoardKeys::Run(KeySlot order) {
  const Slot& slot = At(order);
  if (!slot.command) return;
  // The flag outlives this command: with Alt+PgUp, NextListed sets it and a failure in the later
  // AltColourStep is then skipped too.
  if (slot.rule == FailureRule::SkipsFailingSteps) skipping_ = true;
  if (skipping_ || slot.rule == FailureRule::AbandonsOnlyItself) {
    platform::TryStep(slot.command);
    return;
  }
  // An exception from here reaches the catch in Form_KeyDown, which is what keeps the remaining
  // tests from running.
  slot.command();
}

void BoardKeys::Form_KeyDown(int KeyCode, int Shift) {
  // Each condition is read when its turn comes: an earlier command may have changed it.
  const auto eraserShown = [this] { return board_.Shape1->Visible(); };
  const auto labelShown = [this] { return board_.lbltxt->Visible(); };
  skipping_ = false;
  try {
    if (KeyCode == k::Left && eraserShown()) Run(S::EraserSmaller);
    if (KeyCode == k::Right && eraserShown()) Run(S::EraserLarger);
    if (KeyCode == k::Down && labelShown()) Run(S::TextSmaller);
    if (KeyCode == k::Up && labelShown()) Run(S::TextLarger);
    if (KeyCode == k::Control) Run(S::UndoSnapshot);
    if (KeyCode == k::Back && !labelShown()) Run(S::HideBoard);
    if (KeyCode == k::F(3)) Run(S::TriangleTool);
    if (KeyCode == k::F(1)) Run(S::EllipseTool);
    if (KeyCode == k::F(2)) Run(S::RectangleTool);
    if (KeyCode == k::F(4)) Run(S::LineTool);
    if (KeyCode == k::F(10)) Run(S::FreeFormSelection);
    if (KeyCode == k::F(9)) Run(S::RectangularSelection);
    if (KeyCode == k::Add) Run(S::BroadPen);
    if (KeyCode == k::Subtract) Run(S::NormalPen);
    if (KeyCode == k::F(12)) Run(S::ToggleViewer);
    if (KeyCode == k::Delete) Run(S::KeepPage);
    if (KeyCode == k::Escape) Run(S::EndTools);
    if (KeyCode == k::Left && !eraserShown()) Run(S::NextPage);
    if (KeyCode == k::Right && !eraserShown()) Run(S::PreviousPage);
    if (KeyCode == k::F(6)) Run(S::SavePage);
    if (KeyCode == k::Up && !labelShown()) Run(S::PreviousSaved);
    if (KeyCode == k::Down && !labelShown()) Run(S::NextSaved);
    if (KeyCode == k::F(7)) Run(S::RewritePage);
    if (KeyCode == k::Home) Run(S::EmptyPages);
    if (KeyCode == k::F(8)) Run(S::AskForText);
    if (KeyCode == k::End) Run(S::GridPage);
    if (KeyCode == k::PageUp) Run(S::NextListed);
    if (KeyCode == k::PageDown) Run(S::PreviousListed);
    if (KeyCode == k::Insert) Run(S::PaintViewer);
    // Shift is compared exactly, so Enter with Ctrl or Alt held matches neither this test nor the
    // next.
    if (KeyCode == k::Return && Shift == 1 && !labelShown()) Run(S::PaintPartnersShifted);
    if (KeyCode == k::Return && Shift == 0 && !labelShown()) Run(S::PaintPartners);
    if (KeyCode == k::Pause) Run(S::Pause);
    if (KeyCode == k::Multiply) Run(S::RingKeep);
    if (KeyCode == k::F(5)) Run(S::RegionTool);
    if (Shift == forms::kAltMask) Run(S::AltColourStep);
    if (KeyCode == k::Tab) Run(S::TogglePanel);
    if (KeyCode == k::F(11)) Run(S::ToggleToolbar);
    // Comes in addition to the test above: Alt+F11 runs AltColourStep, ToggleToolbar and
    // LeaveUsLayout in turn, unless one fails and ends the press.
    if (KeyCode == k::F(11) && Shift != 0) Run(S::LeaveUsLayout);
  } catch (const std::exception&) {
    // The key press ends here, without a message; earlier steps stay done.
  }
  // Cleared after a caught failure as well, so a Step called outside a key press throws as usual.
  skipping_ = false;
}

// The hook's lambda holds the only lasting shared pointer, so the returned reference is valid only
// while that hook, or a copy of it, exists. The earlier hook still runs after a failed command,
// because Form_KeyDown catches the exception.
BoardKeys& Install(ds& board) {
  auto keys = std::make_shared<BoardKeys>(board);
  auto before = board.KeyDownHook;
  board.KeyDownHook = [keys, before](int& KeyCode, int& Shift) {
    keys->Form_KeyDown(KeyCode, Shift);
    if (before) before(KeyCode, Shift);
  };
  return *keys;
}

}  // namespace board_keys
