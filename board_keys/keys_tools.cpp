// The tool keys: eraser and text size, the shape tools, the pens, the selections, Esc, the
// Alt colour step, the panel and the toolbar.

#include "board/BoardState.h"
#include "board/PaletteWindow.h"
#include "board/ds.h"
#include "board_keys/BoardKeys.h"
#include "platform/forms/cursors.h"
#include "platform/services/layouts.h"

namespace board_keys {

const std::array<platform::Colour, 18> kAltColours = {
    platform::RGB(255, 0, 0),     platform::RGB(0, 255, 0),     platform::RGB(255, 255, 0),
    platform::RGB(255, 0, 255),   platform::RGB(233, 91, 48),   platform::RGB(0, 255, 255),
    platform::RGB(85, 160, 255),  platform::RGB(255, 255, 255), platform::RGB(251, 200, 184),
    platform::RGB(211, 229, 250), platform::RGB(255, 234, 149), platform::RGB(1, 244, 172),
    platform::RGB(255, 0, 128),   platform::RGB(102, 255, 0),   platform::RGB(255, 48, 208),
    platform::RGB(204, 255, 52),  platform::RGB(22, 223, 235),  platform::RGB(162, 162, 162),
};

namespace {

// Both sides raised to 10 first, so the square shrinks to 0 x 0 and never below.
void ShrinkSquare(forms::Shape& square) {
  if (square.Width() < 10) square.Move(square.Left(), square.Top(), 10, 10);
  if (square.Height() < 10) square.Move(square.Left(), square.Top(), 10, 10);
  square.Move(square.Left(), square.Top(), square.Width() - 10, square.Height() - 10);
}

// The waiting text's label takes the board's text size and the text's measure in it.
void FitWaitingLabel(ds& b) {
  const QString text = b.Text1->Text();
  b.lbltxt->setWidth(b.TextWidth(text));
  b.lbltxt->setHeight(b.TextHeight(text));
  b.lbltxt->setFontSize(b.FontSize());
}

void SetPen(ds& b, platform::Colour colour, double width) {
  BoardState& s = board::State();
  b.setForeColor(colour);
  s.PenWidth = width;
  b.setDrawWidth(platform::PixelRound(s.PenWidth));
}

}  // namespace

void BoardKeys::EraserSmaller() { ShrinkSquare(*board_.Shape1); }

void BoardKeys::EraserLarger() {
  forms::Shape& square = *board_.Shape1;
  square.Move(square.Left(), square.Top(), square.Width() + 10, square.Height() + 10);
}

void BoardKeys::TextSmaller() {
  if (board_.FontSize() < 4) board_.setFontSize(4);
  board_.setFontSize(board_.FontSize() - 2);
  FitWaitingLabel(board_);
}

void BoardKeys::TextLarger() {
  board_.setFontSize(board_.FontSize() + 2);
  FitWaitingLabel(board_);
}

// Only the palette's snapshot tool shows the board again.
void BoardKeys::HideBoard() { board_.Hide(); }

// The board's own shape buttons do exactly what the keys do.
void BoardKeys::TriangleTool() { board_.Command4_Click(); }
void BoardKeys::EllipseTool() { board_.Command2_Click(); }
void BoardKeys::RectangleTool() { board_.Command3_Click(); }
void BoardKeys::LineTool() { board_.Command5_Click(); }

void BoardKeys::FreeFormSelection() { board_.StartFreeFormSelection(); }
void BoardKeys::RectangularSelection() { board_.StartRectangularSelection(); }

void BoardKeys::BroadPen() { SetPen(board_, board_.BackColor(), 50); }
void BoardKeys::NormalPen() { SetPen(board_, board::State().PenColor, 4); }

void BoardKeys::EndTools() {
  // Without a readable pencil pointer the key press stops after the pointer step.
  board_.EndTools(/*pointerRequired=*/true);
}

void BoardKeys::RegionTool() {
  board::State().RegionMode = kTrue16;
  board_.setMousePointer(forms::kPointerCustom);
}

void BoardKeys::AltColourStep() {
  BoardState& s = board::State();
  board_.AltColorIndex = static_cast<int16_t>(board_.AltColorIndex + 1);
  if (board_.AltColorIndex >= 19) board_.AltColorIndex = 1;
  s.PenColor = kAltColours[board_.AltColorIndex - 1];
  board_.setForeColor(s.PenColor);
  board_.lbltxt->setForeColor(s.PenColor);
  // A fill colour other than the pen's; when every swatch holds the pen's colour,
  // the fill stays as it was rather than drawing for ever.
  Step([&] {
    PaletteWindow& palette = board::Palette();
    const auto swatch = [&](int n) { return palette.lblColor[n]->BackColor(); };
    platform::Randomize();
    bool anyOther = false;
    for (int n = 1; n <= 24; ++n) anyOther = anyOther || swatch(n) != board_.ForeColor();
    if (!anyOther) return;
    int n = 0;
    do {
      n = static_cast<int>(platform::Int(24 * platform::Rnd())) + 1;
    } while (swatch(n) == board_.ForeColor());
    s.FloodFillColor = swatch(n);
  });
}

void BoardKeys::TogglePanel() {
  forms::Frame& panel = *board_.Frame1;
  panel.setVisible(!panel.Visible());
  panel.Move(39, board_.CurrentY());
}

void BoardKeys::ToggleToolbar() { board_.Picture3->setVisible(!board_.Picture3->Visible()); }

void BoardKeys::LeaveUsLayout() {
  services::KeyboardLayouts& layouts = services::layouts();
  if (layouts.Current() == services::kLayoutUsEnglish) layouts.Next();
  board_.setFontName(QStringLiteral("Arabic Transparent"));
  board_.setFontSize(40);
}

}  // namespace board_keys
