// The tool row: the reset every button starts with, the tools it selects on the board, the
// commands it runs at once (grid, print, open a stamp, exit, two frames), and the hover.

#include <QApplication>
#include <cmath>

#include "board/BoardState.h"
#include "board/ds.h"
#include "palette/palko.h"
#include "platform/basic.h"
#include "platform/forms/picture.h"
#include "platform/services/msgbox.h"
#include "platform/services/printer.h"

namespace tool = palette::tool;

namespace {

constexpr platform::Colour kDarkGrey = 0x404040u;
constexpr int kDashDotDot = 4;

}  // namespace

void palko::BindToolEvents() {
  Label4.On(&forms::Label::MouseMove,
            [this](int Index, int Button, int Shift, float X, float Y) { Label4_MouseMove(Index, Button, Shift, X, Y); });
  Label1->Click = [this] { Label1_Click(); };
  Label2->Click = [this] { Label2_Click(); };
  lblColor.On(&forms::Label::MouseDown, [this](int Index, int Button, int Shift, float X, float Y) {
    lblColor_MouseDown(Index, Button, Shift, X, Y);
  });
  lblColor.On(&forms::Label::MouseMove, [this](int Index, int Button, int Shift, float X, float Y) {
    lblColor_MouseMove(Index, Button, Shift, X, Y);
  });
  Lfont.On(&forms::Label::MouseDown,
           [this](int Index, int Button, int Shift, float X, float Y) { Lfont_MouseDown(Index, Button, Shift, X, Y); });
  Lfont.On(&forms::Label::MouseMove,
           [this](int Index, int Button, int Shift, float X, float Y) { Lfont_MouseMove(Index, Button, Shift, X, Y); });
}

void palko::ResetTools() {
  ds& b = board::Board();
  BoardState& s = board::State();
  s.FillTool = kFalse16;
  // The board keeps whatever pointer picture it has.
  b.setMousePointer(forms::kPointerCustom);
  b.Shape1->hide();
  s.StampMode = kFalse16;
  b.lbltxt->hide();
  s.EraserLocked = false;
  s.FileStampMode = kFalse16;
  b.Shp->hide();
  s.RegionMode = kFalse16;
  b.Line1->hide();
  b.Line2->hide();
  b.Line3->hide();
  b.Label1->hide();
  s.TriangleTool = false;
  s.CircleTool = false;
  s.LineTool = kFalse16;
  s.PencilMode = true;
  b.Image1->hide();
  s.SelectMode = 0;
  b.lblMove->hide();
  b.shpTemp->hide();
  setMousePointer(forms::kPointerCross);
  s.EraserLocked = false;
  s.SprayTool = false;
}

QString palko::ToolTipOf(int Index) {
  switch (Index) {
    case tool::About: return QStringLiteral("المبرمج");
    case tool::FontList: return QStringLiteral("قائمة الفونتات");
    case tool::Plotter: return QStringLiteral("راسم الدوال");
    case tool::Grid: return QStringLiteral("شبكة");
    case tool::Pencil: return QStringLiteral("الرسم");
    case tool::Circle: return QStringLiteral("رسم دائرة");
    case tool::ClearBoard: return QStringLiteral("مسح السبورة");
    case tool::Zoom: return QStringLiteral("تصغير وتكبير");
    case tool::Move: return QStringLiteral("تحريك");
    case tool::Undo: return QStringLiteral("تراجع عن خطوة");
    case tool::Print: return QStringLiteral("طباعة");
    case tool::SaveRegion: return QStringLiteral("حفظ");
    case tool::OpenStamp: return QStringLiteral("فتح");
    case tool::TwoFrames: return QStringLiteral("بروازين");
    case tool::BrokenLines: return QStringLiteral("خطوط منكسرة");
    case tool::Rectangle: return QStringLiteral("مستطيل");
    case tool::Phrases: return QStringLiteral("نصوص جاهزة");
    case tool::Fill: return QStringLiteral("تعبئة");
    case tool::Spray: return QStringLiteral("رشاش");
    case tool::KeepPage: return QStringLiteral("مسح مع الاحتفاظ");
    case tool::NextKeptPage: return QStringLiteral("استعادة الممسوح");
    case tool::Exit: return QStringLiteral("خروج من البرنامج");
    case tool::RepeatRegion: return QStringLiteral("تكرار جزة محدد");
    case tool::PickPenColour: return QStringLiteral("التقاط لون للرسم");
    case tool::PickFillColour: return QStringLiteral("التقاط لون للتعبئة");
    case tool::Ink: return QStringLiteral("تحبير الصورة");
    case tool::Snapshot: return QStringLiteral("لقطة");
    default: return {};
  }
}

void palko::Label4_MouseMove(int Index, int, int, float, float) {
  forms::Label* button = Label4[Index];
  const QString tip = ToolTipOf(Index);
  if (!tip.isEmpty()) button->setToolTipText(tip);
  HighlightOver(*button);
}

// -------------------------------------------------------------------------- commands

void palko::DrawGrid() {
  ds& b = board::Board();
  b.setDrawStyle(kDashDotDot);
  const int n = 14;
  const double xs = std::floor(b.ScaleWidth() / n);
  const double ys = std::floor(b.ScaleHeight() / n);
  // The window's outer size in twips, taken as a coordinate, runs past every edge.
  const double w = b.Width(), h = b.Height();
  for (int i = 0; i <= n + 1; ++i) {
    b.setForeColor(kDarkGrey);
    b.setDrawWidth(1);
    // The same setting the numbered grid leaves behind after its numbers.
    b.setFontBold(true);
    b.setFontBold(false);
    b.Line(0, i * ys, w - 1, i * ys);
    b.Line(i * xs, 0, i * xs, h - 1);
  }
  b.setDrawStyle(0);
  b.setForeColor(board::State().PenColor);
}

void palko::PrintBoard() {
  // A cancelled dialog prints nothing.
  if (!cdlPrint.ShowPrinter()) return;
  services::Printer& printer = services::printer();
  printer.SetCopies(cdlPrint.Copies);
  // The board whole and undistorted, not stretched over the page: across the page when
  // it is wider than tall, as large as the page allows, centred.
  const QImage board = board::Board().Image().image();
  printer.SetLandscape(board.width() > board.height());
  const QRectF place = services::FitCentred(board.size(), QSizeF(printer.Width(), printer.Height()));
  printer.PaintPicture(board, place.x(), place.y(), place.width(), place.height());
  printer.EndDoc();
}

void palko::OpenStamp() {
  ds& b = board::Board();
  // A cancel ends it, even with a name left from an earlier choice.
  if (!b.cd.ShowOpen() || b.cd.FileName.isEmpty()) return;
  // Each step on its own: a file that is no picture leaves Image5 as it was.
  BoardState& s = board::State();
  platform::TryStep([&] { b.Image5->setPicture(forms::LoadPicture(b.cd.FileName)); });
  s.FileStampMode = kTrue16;
  s.RegionMode = kTrue16;
  b.Image5->setStretch(true);
}

void palko::AskExit() {
  const int answer = services::msgbox().MsgBox(QStringLiteral("هل حقا تريد الخروج"),
                                               services::vbYesNo + services::vbCritical + services::vbDefaultButton2,
                                               QStringLiteral("الخروج من البرنامج"));
  if (answer != services::vbYes) return;
  // The palette first, then the board, which takes every other window with it.
  Unload();
  if (ds* b = board::BoardSlot().peek()) b->Unload();
}

void palko::TwoFrames() {
  // A missing or unreadable frame picture leaves the board as it is.
  platform::TryStep(
      [] { board::Board().setPicture(forms::LoadPicture(board::CursorsFile(QStringLiteral("dodo1.jpg")))); });
}
