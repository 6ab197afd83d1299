#pragma once

// The board's keyboard commands. One key press runs every test of Form_KeyDown top to
// bottom; the tests are independent, so one press can run several commands (Alt held
// alone adds the colour step to any key).
//
// A failing step ends the key press silently: what earlier steps did stays, later tests do
// not run. Two kinds of command differ, and carry the mark in their slot: one that skips
// its failing steps (and every later failing step of the same key press), and one whose
// failure abandons only itself.

#include <array>
#include <functional>

#include "platform/basic.h"

class ds;

namespace board_keys {

enum class FailureRule {
  EndsKeyPress,       // the usual rule
  SkipsFailingSteps,  // from this command to the end of the key press
  AbandonsOnlyItself,
};

// The places of the key order, in the order Form_KeyDown tests their keys.
enum class KeySlot : int {
  EraserSmaller = 1,     // Left, eraser shown
  EraserLarger,          // Right, eraser shown
  TextSmaller,           // Down, label shown
  TextLarger,            // Up, label shown
  UndoSnapshot,          // Ctrl
  HideBoard,             // Backspace, label hidden
  TriangleTool,          // F3
  EllipseTool,           // F1
  RectangleTool,         // F2
  LineTool,              // F4
  FreeFormSelection,     // F10
  RectangularSelection,  // F9
  BroadPen,              // keypad +
  NormalPen,             // keypad -
  ToggleViewer,          // F12
  KeepPage,              // Delete
  EndTools,              // Esc
  NextPage,              // Left, eraser hidden
  PreviousPage,          // Right, eraser hidden
  SavePage,              // F6
  PreviousSaved,         // Up, label hidden
  NextSaved,             // Down, label hidden
  RewritePage,           // F7
  EmptyPages,            // Home
  AskForText,            // F8
  GridPage,              // End
  NextListed,            // PgUp
  PreviousListed,        // PgDn
  PaintViewer,           // Insert
  PaintPartnersShifted,  // Shift+Enter, label hidden
  PaintPartners,         // Enter, label hidden
  Pause,                 // Pause; nothing fills it
  RingKeep,              // keypad *
  RegionTool,            // F5
  AltColourStep,         // modifier state exactly Alt
  TogglePanel,           // Tab
  ToggleToolbar,         // F11
  LeaveUsLayout,         // F11 with a modifier
};

class BoardKeys {
 public:
  explicit BoardKeys(ds& board);

  void Form_KeyDown(int KeyCode, int Shift);

  // Places in the order that other commands fill. A slot keeps its failure mark; an empty
  // slot does nothing.
  static constexpr int kOrders = static_cast<int>(KeySlot::LeaveUsLayout);
  void Fill(KeySlot order, std::function<void()> command);
  FailureRule RuleOf(KeySlot order) const { return slots_.at(static_cast<size_t>(order)).rule; }

  // One step of a command: a failure ends the command by its rule, or is skipped while the
  // key press skips failing steps.
  template <class F>
  void Step(F&& f) {
    if (skipping_)
      platform::TryStep(std::forward<F>(f));
    else
      std::forward<F>(f)();
  }

  // The commands of the order; their keys stand beside their KeySlot.
  void EraserSmaller();
  void EraserLarger();
  void TextSmaller();
  void TextLarger();
  void UndoSnapshot();
  void HideBoard();
  void TriangleTool();
  void EllipseTool();
  void RectangleTool();
  void LineTool();
  void FreeFormSelection();
  void RectangularSelection();
  void BroadPen();
  void NormalPen();
  void KeepPage();
  void EndTools();
  void NextPage();
  void PreviousPage();
  void EmptyPages();
  void GridPage();
  void RingKeep();
  void RegionTool();
  void AltColourStep();
  void TogglePanel();
  void ToggleToolbar();
  void LeaveUsLayout();

  // "  الصورة رقم  " with both page numbers in their leading-blank form.
  QString PageTitle() const;

 private:
  struct Slot {
    std::function<void()> command;
    FailureRule rule = FailureRule::EndsKeyPress;
  };
  void Run(KeySlot order);
  Slot& At(KeySlot order) { return slots_[static_cast<size_t>(order)]; }
  void StepPage(int delta);

  ds& board_;
  std::array<Slot, kOrders + 1> slots_{};
  bool skipping_ = false;
};

// The pen colours that Alt steps through, row 1 first.
extern const std::array<platform::Colour, 18> kAltColours;

// Puts the board's keys on its key hook, ahead of whatever hook it had.
BoardKeys& Install(ds& board);

}  // namespace board_keys
