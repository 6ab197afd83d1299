#pragma once

// The program's board at full HD, with a drawing that changes from call to call.

#include "board/ds.h"
#include "palette/palko.h"
#include "platform/services/paths.h"

namespace bench_board {

inline ds& FullHdBoard() {
  services::desktopPaths().SetProgramFolder(QStringLiteral(SABBURA_SOURCE_DIR));
  palette::Install();
  ds& b = board::Board();
  b.setWindowState(forms::kWindowNormal);
  b.SetClientSize(1920 * 15, 1080 * 15);
  return b;
}

inline void Scribble(ds& b, int n) {
  b.Line(10 + n % 500, 10, 1900 - n % 700, 1070, 0x000000FF);
  b.Line(100, 50 + n % 900, 1800, 1000 - n % 800, 0x00FF0000, forms::LineKind::BoxFill);
}

}  // namespace bench_board
