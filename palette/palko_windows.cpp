#include "board/BoardState.h"
#include "board/ds.h"
#include "palette/palko.h"
#include "palette/stretch.h"
#include "palette/ttt.h"
#include "platform/services/clipboard.h"

void palko::Label4_Click(int Index) {
  ResetTools();
  ds& b = board::Board();
  BoardState& s = board::State();
  switch (Index) {
    case 2:
      // The plotter, not modal; it keeps its state until the user closes it.
      palette::TttSlot()->Show();
      break;
    case 7: {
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
    case 3: DrawGrid(); break;
    case 4: ResetTools(); break;
    case 5:
      b.WhiteTest();
      s.CircleTool = true;
      s.PencilMode = false;
      break;
    case 6: b.setPicture(forms::Picture()); break;
    case 8:
      b.Option3->setValue(true);
      s.SelectMode = 1;
      break;
    case 10: b.RestoreUndoSnapshot(); break;
    case 11: PrintBoard(); break;
    case 12:
      s.RegionMode = kTrue16;
      s.SaveRegionMode = true;
      break;
    case 13: OpenStamp(); break;
    case 14: TwoFrames(); break;
    case 16:
      b.WhiteTest();
      s.LineTool = kTrue16;
      s.PencilMode = false;
      break;
    case 17:
      b.WhiteTest();
      s.RectangleTool = true;
      s.PencilMode = false;
      // Leaves the drawing position at (1, 1).
      b.Line(0, 0, 1, 1, b.BackColor(), forms::LineKind::BoxFill);
      break;
    case 19: s.FillTool = kTrue16; break;
    case 20: s.SprayTool = true; break;
    case 21: KeepPage(); break;
    case 23: AskExit(); break;
    case 24:
      b.Option3->setValue(true);
      s.RegionMode = kTrue16;
      break;
    case 26: s.PickPenColor = true; break;
    case 27: s.PickFillColor = true; break;
    case 28: InkBoard(); break;
    case 0: ShowAbout(); break;
    case 1: ShowFontList(); break;
    case 18: ShowPhrases(); break;
    case 22: NextKeptPage(); break;
    case 31: TakeSnapshot(); break;
    default: break;
  }
}
