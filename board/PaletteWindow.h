#pragma once

// What the board knows of the palette. The palette lives in a layer above the board, so the
// board sees it through this base, which the palette window derives from, and a factory the
// program installs (palette::Install). The board loads it in its own start-up.

#include <functional>

#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/window.h"

class PaletteWindow : public forms::Form {
 public:
  using forms::Form::Form;

  // The controls the board reads; the palette makes them with its layout.
  forms::Label* lblFillColor = nullptr;  // its BackColor is the first flood-fill colour
  forms::Label* Label2 = nullptr;        // the fill-colour indicator: the eraser's colour
  forms::ControlArray<forms::Label> lblColor{"lblColor"};  // the swatches
  forms::ComboBox* Combo1 = nullptr;     // the text font

  // The pencil pointer over the palette.
  virtual void pin() = 0;
};

namespace board {

using PaletteFactory = std::function<PaletteWindow*()>;

// The program (or a test) says how the palette is made.
void SetPaletteFactory(PaletteFactory make);

// The palette, made and loaded now if need be (its own load runs at this point).
// Without a factory this is a failed step.
PaletteWindow& Palette();

// The palette if it exists and was not unloaded; makes nothing.
PaletteWindow* PalettePeek();

}  // namespace board
