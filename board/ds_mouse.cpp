// The board's mouse tools: press, move and release on the board's own surface.

#include "board/PaletteWindow.h"
#include "board/ds.h"
#include "platform/services/windows.h"

void ds::Form_MouseDown(int Button, int Shift, float X, float Y) {}

void ds::Form_MouseMove(int Button, int Shift, float X, float Y) {
  // 1. The palette all but disappears while the pointer works on the board.
  if (PaletteWindow* p = board::PalettePeek()) services::windows().SetOpacity(p, 10);
}

void ds::Form_MouseUp(int Button, int Shift, float X, float Y) {}
