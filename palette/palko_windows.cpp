#include "board/ds.h"
#include "palette/palko.h"
#include "palette/stretch.h"
#include "palette/ttt.h"
#include "platform/services/clipboard.h"

void palko::Label4_Click(int Index) {
  switch (Index) {
    case 2:
      // The plotter, not modal; it keeps its state until the user closes it.
      palette::TttSlot()->Show();
      break;
    case 7: {
      ds& b = board::Board();
      // 1, 2. The board keeps in memory the very picture the clipboard is given.
      const forms::Picture drawing = b.Image();
      platform::TryStep([&] {
        services::Clipboard& cb = services::clipboard();
        cb.Clear();
        cb.SetPicture(drawing);
      });
      b.setPicture(drawing);
      // 3. The first use loads the zoom window before its copy is filled.
      palette::StretchSlot()->bigsmoll->setPicture(b.picture());
      // 4.
      palette::StretchSlot()->Show();
      break;
    }
    default: break;
  }
}
