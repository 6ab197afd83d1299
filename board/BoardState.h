#pragma once

// The drawing state that the board, its mouse tools, its key commands and the palette share.
// One instance lives for the whole run; nothing saves or loads it.
//
// Kinds follow the established model: a `bool` flag reads False while unset; a 16-bit flag
// holds True as -1 and False as 0; whole numbers are 16-bit. The board's start-up gives the
// fields their first values (see ds::Form_Load); everything it does not name stays unset.

#include <QString>
#include <cstdint>

#include "platform/basic.h"

inline constexpr int16_t kTrue16 = -1;
inline constexpr int16_t kFalse16 = 0;

// TextState: where the text last handed to the board stands. Waiting rides on the pointer
// until a click prints it.
inline constexpr int16_t kTextNone = 0;
inline constexpr int16_t kTextPrinted = 1;
inline constexpr int16_t kTextWaiting = 7;

struct BoardState {
  // Page store.
  int16_t PageCount = 0;
  int16_t CurrentPage = 0;

  // Colours and width.
  platform::Colour PenColor = 0;
  platform::Colour FloodFillColor = 0;
  double PenWidth = 0;

  // Tools.
  bool PencilMode = false;
  bool CircleTool = false;
  bool RectangleTool = false;
  bool TriangleTool = false;
  int16_t LineTool = 0;
  bool SprayTool = false;
  int16_t FillTool = 0;
  bool PickPenColor = false;
  bool PickFillColor = false;
  bool EraserLocked = false;
  int16_t SelectMode = 0;
  int16_t RegionMode = 0;
  bool SaveRegionMode = false;
  int16_t StampMode = 0;
  int16_t FileStampMode = 0;

  // Text being composed.
  QString TextBuffer;
  int16_t TextState = kTextNone;
  QString LastText;

  // The floating toolbar.
  int16_t ToolbarCollapsed = 0;
};

namespace board {

// The one shared state.
BoardState& State();

// Everything back to unset, as before the board's start-up (tests start each case here).
void ResetState();

}  // namespace board
