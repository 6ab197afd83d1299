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

class BoardKeys {
 public:
  explicit BoardKeys(ds& board);

  void Form_KeyDown(int KeyCode, int Shift);

  // Places in the order that other commands fill. A slot keeps its failure mark; an empty
  // slot does nothing.
  static constexpr int kOrders = 38;
  void Fill(int order, std::function<void()> command);
  FailureRule RuleOf(int order) const { return slots_.at(order).rule; }

  // One step of a command: a failure ends the command by its rule, or is skipped while the
  // key press skips failing steps.
  template <class F>
  void Step(F&& f) {
    if (skipping_)
      platform::TryStep(std::forward<F>(f));
    else
      std::forward<F>(f)();
  }

  // The commands of the order, by their keys.
  void EraserSmaller();         // 1  Left, eraser shown
  void EraserLarger();          // 2  Right, eraser shown
  void TextSmaller();           // 3  Down, label shown
  void TextLarger();            // 4  Up, label shown
  void UndoSnapshot();          // 5  Ctrl
  void HideBoard();             // 6  Backspace, label hidden
  void TriangleTool();          // 7  F3
  void EllipseTool();           // 8  F1
  void RectangleTool();         // 9  F2
  void LineTool();              // 10 F4
  void FreeFormSelection();     // 11 F10
  void RectangularSelection();  // 12 F9
  void BroadPen();              // 13 keypad +
  void NormalPen();             // 14 keypad -
  void KeepPage();              // 16 Delete
  void EndTools();              // 17 Esc
  void NextPage();              // 18 Left, eraser hidden
  void PreviousPage();          // 19 Right, eraser hidden
  void EmptyPages();            // 24 Home
  void GridPage();              // 26 End
  void RingKeep();              // 33 keypad *
  void RegionTool();            // 34 F5
  void AltColourStep();         // 35 modifier state exactly 4
  void TogglePanel();           // 36 Tab
  void ToggleToolbar();         // 37 F11
  void LeaveUsLayout();         // 38 F11 with a modifier

  // "  الصورة رقم  " with both page numbers in their leading-blank form.
  QString PageTitle() const;

 private:
  struct Slot {
    std::function<void()> command;
    FailureRule rule = FailureRule::EndsKeyPress;
  };
  void Run(int order);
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
