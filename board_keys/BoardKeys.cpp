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

BoardKeys::BoardKeys(ds& board) : board_(board) {
  slots_[1].command = [this] { EraserSmaller(); };
  slots_[2].command = [this] { EraserLarger(); };
  slots_[3].command = [this] { TextSmaller(); };
  slots_[4].command = [this] { TextLarger(); };
  slots_[5].command = [this] { UndoSnapshot(); };
  slots_[6].command = [this] { HideBoard(); };
  slots_[7].command = [this] { TriangleTool(); };
  slots_[8].command = [this] { EllipseTool(); };
  slots_[9].command = [this] { RectangleTool(); };
  slots_[10].command = [this] { LineTool(); };
  slots_[11].command = [this] { FreeFormSelection(); };
  slots_[12].command = [this] { RectangularSelection(); };
  slots_[13].command = [this] { BroadPen(); };
  slots_[14].command = [this] { NormalPen(); };
  slots_[16].command = [this] { KeepPage(); };
  slots_[17].command = [this] { EndTools(); };
  slots_[18].command = [this] { NextPage(); };
  slots_[19].command = [this] { PreviousPage(); };
  slots_[24].command = [this] { EmptyPages(); };
  slots_[25].command = [this] { AskForText(board_); };
  slots_[26].command = [this] { GridPage(); };
  slots_[33].command = [this] { RingKeep(); };
  slots_[34].command = [this] { RegionTool(); };
  slots_[35].command = [this] { AltColourStep(); };
  slots_[36].command = [this] { TogglePanel(); };
  slots_[37].command = [this] { ToggleToolbar(); };
  slots_[38].command = [this] { LeaveUsLayout(); };
  // The two picture-list keys go on past their failing steps; the viewer's paint gives
  // up only on itself.
  slots_[27].rule = FailureRule::SkipsFailingSteps;
  slots_[28].rule = FailureRule::SkipsFailingSteps;
  slots_[29].rule = FailureRule::AbandonsOnlyItself;
  FillFileKeys(*this, board_);
}

void BoardKeys::Fill(int order, std::function<void()> command) {
  if (order < 1 || order > kOrders) throw std::out_of_range("no such place in the key order");
  slots_[order].command = std::move(command);
}

void BoardKeys::Run(int order) {
  const Slot& slot = slots_[order];
  if (!slot.command) return;
  if (slot.rule == FailureRule::SkipsFailingSteps) skipping_ = true;
  if (skipping_ || slot.rule == FailureRule::AbandonsOnlyItself) {
    platform::TryStep(slot.command);
    return;
  }
  slot.command();
}

void BoardKeys::Form_KeyDown(int KeyCode, int Shift) {
  // Each condition is read when its turn comes: an earlier command may have changed it.
  const auto eraserShown = [this] { return board_.Shape1->Visible(); };
  const auto labelShown = [this] { return board_.lbltxt->Visible(); };
  skipping_ = false;
  try {
    if (KeyCode == k::Left && eraserShown()) Run(1);
    if (KeyCode == k::Right && eraserShown()) Run(2);
    if (KeyCode == k::Down && labelShown()) Run(3);
    if (KeyCode == k::Up && labelShown()) Run(4);
    if (KeyCode == k::Control) Run(5);
    if (KeyCode == k::Back && !labelShown()) Run(6);
    if (KeyCode == k::F(3)) Run(7);
    if (KeyCode == k::F(1)) Run(8);
    if (KeyCode == k::F(2)) Run(9);
    if (KeyCode == k::F(4)) Run(10);
    if (KeyCode == k::F(10)) Run(11);
    if (KeyCode == k::F(9)) Run(12);
    if (KeyCode == k::Add) Run(13);
    if (KeyCode == k::Subtract) Run(14);
    if (KeyCode == k::F(12)) Run(15);
    if (KeyCode == k::Delete) Run(16);
    if (KeyCode == k::Escape) Run(17);
    if (KeyCode == k::Left && !eraserShown()) Run(18);
    if (KeyCode == k::Right && !eraserShown()) Run(19);
    if (KeyCode == k::F(6)) Run(20);
    if (KeyCode == k::Up && !labelShown()) Run(21);
    if (KeyCode == k::Down && !labelShown()) Run(22);
    if (KeyCode == k::F(7)) Run(23);
    if (KeyCode == k::Home) Run(24);
    if (KeyCode == k::F(8)) Run(25);
    if (KeyCode == k::End) Run(26);
    if (KeyCode == k::PageUp) Run(27);
    if (KeyCode == k::PageDown) Run(28);
    if (KeyCode == k::Insert) Run(29);
    if (KeyCode == k::Return && Shift == 1 && !labelShown()) Run(30);
    if (KeyCode == k::Return && Shift == 0 && !labelShown()) Run(31);
    if (KeyCode == k::Pause) Run(32);
    if (KeyCode == k::Multiply) Run(33);
    if (KeyCode == k::F(5)) Run(34);
    if (Shift == forms::kAltMask) Run(35);
    if (KeyCode == k::Tab) Run(36);
    if (KeyCode == k::F(11)) Run(37);
    if (KeyCode == k::F(11) && Shift != 0) Run(38);
  } catch (const std::exception&) {
    // The key press ends here, without a message; earlier steps stay done.
  }
  skipping_ = false;
}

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
