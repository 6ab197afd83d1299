// The floating toolbar's own handlers (drag, hide, shape tools, stamp size, fill style) and
// the drawing panel's (swatches, custom colour, widths, fill styles, hide).

#include "board/BoardState.h"
#include "board/ds.h"
#include "platform/basic.h"
#include "platform/cursors.h"

namespace {

constexpr platform::Colour kWhite = 0x00FFFFFFu;

}  // namespace

// ---------------------------------------------------------------------------- toolbar

// The board measures in twips while the toolbar is held, the unit of the toolbar's own
// coordinates, so it follows the pointer point for point.
void ds::Picture3_MouseDown(int, int, float X, float Y) {
  setScaleMode(forms::kScaleTwips);
  ToolbarGripX = X;
  ToolbarGripY = Y;
  ToolbarDragging = kTrue16;
}

void ds::Picture3_MouseMove(int, int, float X, float Y) {
  board::CustomPointer(*this, QStringLiteral("handgrab.cur"));
  if (ToolbarDragging == kTrue16) {
    Picture3->Move(Picture3->Left() + (X - ToolbarGripX), Picture3->Top() + (Y - ToolbarGripY));
  }
}

void ds::Picture3_MouseUp(int, int, float, float) {
  setScaleMode(forms::kScalePixels);
  ToolbarDragging = kFalse16;
}

void ds::Command16_Click() { Picture3->hide(); }

// A pen the colour of the background would draw nothing visible.
void ds::WhiteTest() {
  if (ForeColor() == BackColor()) setForeColor(kWhite);
}

void ds::Command2_Click() {
  BoardState& s = board::State();
  TakeUndoSnapshot();
  WhiteTest();
  s.CircleTool = true;
  s.PencilMode = false;
  setMousePointer(forms::kPointerCustom);
}

void ds::Command3_Click() {
  BoardState& s = board::State();
  TakeUndoSnapshot();
  WhiteTest();
  s.RectangleTool = true;
  s.PencilMode = false;
  // Leaves the drawing position at (1, 1), where the rectangle's preview starts.
  Line(0, 0, 1, 1, BackColor(), forms::LineKind::BoxFill);
  setMousePointer(forms::kPointerCustom);
}

void ds::Command4_Click() {
  BoardState& s = board::State();
  s.TriangleTool = true;
  s.PencilMode = false;
  setMousePointer(forms::kPointerCustom);
}

void ds::Command5_Click() {
  BoardState& s = board::State();
  Line1->show();
  WhiteTest();
  s.LineTool = kTrue16;
  s.PencilMode = false;
  setMousePointer(forms::kPointerCustom);
}

void ds::Command6_Click() {
  if (!Picture1->Visible()) return;
  setDrawWidth(1);
  MarkerBox.Left = platform::PixelRound(Picture1->Width() + Picture1->Left() + 2);
  MarkerBox.Right = MarkerBox.Left + 6;
  MarkerBox.Top = platform::PixelRound(Picture1->Height() + Picture1->Top() + 2);
  MarkerBox.Bottom = MarkerBox.Top + 6;
  Line(MarkerBox.Left, MarkerBox.Top, MarkerBox.Right, MarkerBox.Bottom, ForeColor(), forms::LineKind::Box);
  setDrawWidth(platform::PixelRound(board::State().PenWidth));
}

// A refused size (below zero) ends the click there: nothing changes, nothing repaints.
void ds::ResizeStampTemplate(double dWidth, double dHeight) {
  const bool ok = platform::TryStep([&] {
    if (dWidth != 0) Image6->setWidth(Image6->Width() + dWidth);
    if (dHeight != 0) Image6->setHeight(Image6->Height() + dHeight);
  });
  if (ok) Image1->update();
}

void ds::Label18_Click() { ResizeStampTemplate(20, 0); }
void ds::Label21_Click() { ResizeStampTemplate(-20, 0); }
void ds::Label22_Click() { ResizeStampTemplate(0, -20); }
void ds::Label19_Click() { ResizeStampTemplate(0, 20); }

// Only the icon: the board keeps its pointer kind.
void ds::PencilIcon() {
  bool ok = false;
  const QCursor pencil = platform::LoadCursorFile(board::CursorsFile(QStringLiteral("pencil.cur")), &ok);
  if (ok) setMouseIcon(pencil);
}

void ds::Label18_MouseMove(int, int, float, float) { PencilIcon(); }
void ds::Label19_MouseMove(int, int, float, float) { PencilIcon(); }
void ds::Label21_MouseMove(int, int, float, float) { PencilIcon(); }
void ds::Label22_MouseMove(int, int, float, float) { PencilIcon(); }

void ds::Label17_MouseDown(int Button, int, float, float) { setFillStyle(Button == 1 ? 1 : 6); }

// ---------------------------------------------------------------------------- panel

void ds::lblalwan_MouseDown(int Index, int, int, float, float) {
  BoardState& s = board::State();
  s.PenColor = lblalwan[Index]->BackColor();
  setForeColor(s.PenColor);
  lbltxt->setForeColor(s.PenColor);
}

void ds::Image3_Click() {
  cd.Flags = services::cdlCCRGBInit | services::cdlCCFullOpen;
  // A cancelled dialog changes no colour.
  if (cd.ShowColor()) {
    Shape5->setFillColor(cd.Color);
    setForeColor(cd.Color);
  }
  // Its next use, the save or the open dialog, starts from here.
  cd.Flags = 4;
}

void ds::label3_Click(int Index) {
  BoardState& s = board::State();
  s.PenWidth = platform::Val(label3[Index]->Caption());
  setDrawWidth(platform::PixelRound(s.PenWidth));
}

void ds::Label7_Click(int Index) { setFillStyle(Index + 2); }

void ds::Check1_Click() { setFillStyle(Check1->Value() == 1 ? 6 : 1); }

void ds::Label6_Click() { Frame1->hide(); }
void ds::Label8_Click() { Frame1->hide(); }
