/*
 * Carries out a click on the tool row. A click first puts the board back to plain pencil drawing,
 * then the button's index picks one case. Some cases run a command at once, others only set flags
 * in the shared BoardState that select a tool on the board.
 */
#include "board/BoardState.h"
#include "board/ds.h"
#include "palette/palko.h"
#include "palette/stretch.h"
#include "palette/ttt.h"
#include "platform/services/clipboard.h"

namespace tool = palette::tool;

void palko::Label4_Click(int Index) {
  // Must run before the switch: it clears FillTool, LineTool, RegionMode and others that the cases
  // below turn on.
  ResetTools();
  ds& b = board::Board();
  BoardState& s = board::State();
  switch (Index) {
    case tool::Plotter:
      // The plotter, not modal; it keeps its state until the user closes it.
      palette::TttSlot()->Show();
      break;
    case tool::Zoom: {
      // The board keeps in memory the very picture the clipboard is given.
      const forms::Picture drawing = b.Image();
      // A clipboard failure is skipped here, so the zoom window still opens.
      platform::TryStep([&] {
        services::Clipboard& cb = services::clipboard();
        cb.Clear();
        cb.SetPicture(drawing);
      });
      // Must come before the copy below, which reads the board's picture back.
      b.setPicture(drawing);
      // The first use loads the zoom window before its copy is filled.
      palette::StretchSlot()->bigsmoll->setPicture(b.picture());
      palette::StretchSlot()->Show();
      break;
    }
    case tool::Grid: DrawGrid(); break;
    // Pencil is simply the state the reset leaves, with PencilMode on.
    case tool::Pencil: ResetTools(); break;
    case tool::Circle:
      b.WhiteTest();
      s.CircleTool = true;
      // The reset turned PencilMode on, so a shape tool has to turn it off again.
      s.PencilMode = false;
      break;
    case tool::ClearBoard: b.setPicture(forms::Picture()); break;
    case tool::Move:
      b.Option3->setValue(true);
      s.SelectMode = 1;
      break;
    case tool::Undo: b.RestoreUndoSnapshot(); break;
    case tool::Print: PrintBoard(); break;
    case tool::SaveRegion:
      s.RegionMode = kTrue16;
      s.SaveRegionMode = true;
      break;
    case tool::OpenStamp: OpenStamp(); break;
    case tool::TwoFrames: TwoFrames(); break;
    case tool::BrokenLines:
      b.WhiteTest();
      s.LineTool = kTrue16;
      s.PencilMode = false;
      break;
    case tool::Rectangle:
      b.WhiteTest();
      s.RectangleTool = true;
      s.PencilMode = false;
      // Leaves the drawing position at (1, 1).
      b.Line(0, 0, 1, 1, b.BackColor(), forms::LineKind::BoxFill);
      break;
    case tool::Fill: s.FillTool = kTrue16; break;
    case tool::Spray: s.SprayTool = true; break;
    case tool::KeepPage: KeepPage(); break;
    case tool::Exit: AskExit(); break;
    case tool::RepeatRegion:
      b.Option3->setValue(true);
      s.RegionMode = kTrue16;
      break;
    case tool::PickPenColour: s.PickPenColor = true; break;
    case tool::PickFillColour: s.PickFillColor = true; break;
    case tool::Ink: InkBoard(); break;
    case tool::About: ShowAbout(); break;
    case tool::FontList: ShowFontList(); break;
    case tool::Phrases: ShowPhrases(); break;
    // With three kept pages, a click on page 3 wraps to page 1.
    case tool::NextKeptPage: NextKeptPage(); break;
    // Returns before the picture is taken: a wait begun at second 100 ends when the clock reads
    // 106.
    case tool::Snapshot: TakeSnapshot(); break;
    default: break;
  }
}
