// Cutting a piece out of the drawing and dragging it elsewhere: the rectangular selection
// (F9) and the free-form one (F10). Both keep a copy of the whole board with the cut area
// in the background colour and the piece itself; dragging the handle lblMove repaints the
// board from the copy and lays the piece over it, the background colour transparent.

#include <QPainter>
#include <QPolygon>
#include <QWidget>

#include "board/BoardState.h"
#include "board/ds.h"
#include "platform/basic.h"
#include "platform/cursors.h"

namespace {

using platform::PixelRound;
using platform::TryStep;

constexpr platform::Colour kGreen = 0x0000FF00u;

bool On(int16_t flag) { return flag != 0; }

// The free-form outline as the teacher draws it, over the board and outside its image, so
// the cut and every later copy of the board never see it.
class FreeFormTrail : public QWidget {
 public:
  explicit FreeFormTrail(QWidget* board) : QWidget(board) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
  }

  void Start(QPoint first, QColor colour) {
    colour_ = colour;
    points_.clear();
    points_ << first;
    setGeometry(parentWidget()->rect());
    show();
    raise();
    update();
  }
  void Add(QPoint p) {
    if (points_.isEmpty()) return;
    const QPoint last = points_.last();
    points_ << p;
    update(QRect(last, p).normalized().adjusted(-2, -2, 2, 2));
  }
  void End() {
    points_.clear();
    hide();
  }
  const QPolygon& points() const { return points_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(colour_, 1));
    if (points_.size() == 1) {
      p.drawPoint(points_.first());
    } else {
      p.drawPolyline(points_);
    }
  }

 private:
  QPolygon points_;
  QColor colour_;
};

FreeFormTrail* Trail(QWidget* w) { return static_cast<FreeFormTrail*>(w); }

}  // namespace

// ============================================================================ key actions

void ds::StartRectangularSelection() {
  board::State().SelectMode = 1;
  setMousePointer(forms::kPointerSizeNWSE);
}

void ds::StartFreeFormSelection() {
  LassoMode = kTrue16;
  LassoDrawing = kTrue16;
  setDrawWidth(1);
  setForeColor(kGreen);
  CopyWholeBoard();
  if (!LassoSelection) {
    LassoSelection = std::make_unique<clsRandomSelect>();
    LassoSelection->Init(PixelWidth(), PixelHeight());
  }
  LassoHasFirstPoint = false;
  if (LassoTrail == nullptr) LassoTrail = new FreeFormTrail(this);
  Trail(LassoTrail)->End();
}

void ds::EndTools(bool pointerRequired) {
  BoardState& s = board::State();
  s.FileStampMode = kFalse16;
  const double size = ScaleX(500, forms::kScalePixels, ScaleMode());
  TryStep([&] { Image6->Move(Image6->Left(), Image6->Top(), size, size); });
  if (pointerRequired) {
    bool readable = false;
    platform::LoadCursorFile(board::CursorsFile(QStringLiteral("pencil.cur")), &readable);
    if (!readable) {
      setMousePointer(forms::kPointerCustom);
      throw platform::StepFailure("the pencil pointer cannot be read");
    }
  }
  // A missing pencil file leaves the pointer as it was; the tools end all the same.
  pin();
  Shape1->hide();
  setMousePointer(forms::kPointerCross);
  s.StampMode = kFalse16;
  lbltxt->hide();
  s.EraserLocked = false;
  Option3->setValue(true);
  Shp->hide();
  s.RegionMode = kFalse16;
  Line1->hide();
  Line2->hide();
  Line3->hide();
  Label1->hide();
  s.TriangleTool = false;
  s.CircleTool = false;
  s.LineTool = kFalse16;
  s.PencilMode = true;
  Image1->hide();
  s.SelectMode = 0;
  lblMove->hide();
  shpTemp->hide();
}

void ds::CopyWholeBoard() {
  if (!BoardCopy) BoardCopy = std::make_unique<cMemDC>();
  const int w = PixelWidth(), h = PixelHeight();
  BoardCopy->Destroy();
  BoardCopy->Init(w, h, 0, 0);
  BoardCopy->LoadBlt(hDC(), 0, 0, 0, 0, w, h, cMemDC::kSrcCopy);
}

void ds::ShowCutOutBox(double left, double top, double width, double height) {
  shpTemp->Move(left, top, width, height);
  shpTemp->show();
  lblMove->Move(shpTemp->Left(), shpTemp->Top(), shpTemp->Width(), shpTemp->Height());
  lblMove->show();
}

// ============================================================================ rectangular

void ds::SelectionPress(int, int, float X, float Y) {
  shpTemp->Move(X, Y, 1, 1);
  shpTemp->show();
  lblMove->show();
  TryStep([&] {
    SelectStartX = PixelRound(X);
    SelectStartY = PixelRound(Y);
  });
}

void ds::SelectionRubberBand(int, int, float X, float Y) {
  const double x0 = SelectStartX, y0 = SelectStartY;
  const double left = X >= x0 ? x0 : X, width = X >= x0 ? X - x0 : x0 - X;
  const double top = Y >= y0 ? y0 : Y, height = Y >= y0 ? Y - y0 : y0 - Y;
  shpTemp->Move(left, top, width, height);
  lblMove->Move(shpTemp->Left(), shpTemp->Top(), shpTemp->Width(), shpTemp->Height());
}

void ds::SelectionRelease(int, int, float, float) {
  board::State().SelectMode = 0;
  CopyWholeBoard();
  // The box becomes background in the copy; the board itself stays as it is until the
  // first drag.
  TryStep([&] {
    const int L = PixelRound(shpTemp->Left()), T = PixelRound(shpTemp->Top());
    const int W = PixelRound(shpTemp->Width()), H = PixelRound(shpTemp->Height());
    BoardCopy->FillRect(L, T, L + W, T + H, BackColor(), 0);
    CutBuffer->Destroy();
    CutBuffer->Init(W, H, 0, 0);
    CutBuffer->LoadBlt(hDC(), L, T, 0, 0, W, H, cMemDC::kSrcCopy);
  });
}

void ds::DropCutOut(float, float) {
  // The piece stays painted where the last drag left it.
  shpTemp->hide();
  lblMove->hide();
}

// ============================================================================ free-form

void ds::LassoPress(int Button, int, float X, float Y) {
  if (Button != 1) return;
  if (shpTemp->Visible()) {
    // A floating piece is dropped; no outline starts.
    shpTemp->hide();
    lblMove->hide();
    LassoDrawing = kFalse16;
    return;
  }
  if (!On(LassoDrawing)) return;
  TryStep([&] {
    LassoFirstX = PixelRound(X);
    LassoFirstY = PixelRound(Y);
    LassoHasFirstPoint = true;
  });
  setCurrentX(X);
  setCurrentY(Y);
  if (LassoTrail != nullptr && LassoHasFirstPoint)
    Trail(LassoTrail)->Start(QPoint(LassoFirstX, LassoFirstY), platform::ToQColor(ForeColor()));
}

void ds::LassoSegment(float X, float Y) {
  TryStep([&] {
    if (!LassoSelection) return;
    const int x2 = PixelRound(X), y2 = PixelRound(Y);
    LassoSelection->AddLine(PixelRound(CurrentX()), PixelRound(CurrentY()), x2, y2);
    if (LassoTrail != nullptr) Trail(LassoTrail)->Add(QPoint(x2, y2));
  });
  setCurrentX(X);
  setCurrentY(Y);
}

void ds::LassoRelease(int, int, float X, float Y) {
  if (On(LassoDrawing)) {
    // Without a first point (no left press since F10) there is no outline to cut.
    if (LassoSelection && LassoHasFirstPoint) {
      TryStep([&] {
        clsRandomSelect& sel = *LassoSelection;
        const int x = PixelRound(X), y = PixelRound(Y);
        // A release away from the last move point would leave the outline open.
        const int cx = PixelRound(CurrentX()), cy = PixelRound(CurrentY());
        if (cx != x || cy != y) sel.AddLine(cx, cy, x, y);
        sel.AddLine(x, y, LassoFirstX, LassoFirstY);
        ShowCutOutBox(sel.Lx, sel.lY, sel.gX - sel.Lx, sel.gY - sel.lY);
        sel.ApplyToDC(BoardCopy->hdc(), BackColor());
        CutBuffer->Destroy();
        CutBuffer->Init(PixelRound(shpTemp->Width()), PixelRound(shpTemp->Height()), 0, 0);
        sel.BitBlt(CutBuffer->hdc(), 0, 0);
      });
    }
    LassoDrawing = kFalse16;
    LassoSelection.reset();
    PenDrawWidth();
  }
  // The green of the outline must not stay the pen's colour.
  setForeColor(board::State().PenColor);
  LassoHasFirstPoint = false;
  if (LassoTrail != nullptr) Trail(LassoTrail)->End();
}

// ============================================================================ the handle

QPoint ds::PointerOnBoard(const forms::Control& control, float X, float Y) const {
  // The handle reports in twips from its own corner; the board counts client pixels.
  const QPoint own(PixelRound(X / forms::kTwipsPerPixel), PixelRound(Y / forms::kTwipsPerPixel));
  return control.widget()->mapTo(this, own);
}

void ds::lblMove_MouseDown(int, int, float X, float Y) {
  TryStep([&] {
    const QPoint p = PointerOnBoard(*lblMove, X, Y);
    DragCursorX = p.x();
    DragCursorY = p.y();
    DragStartLeft = PixelRound(lblMove->Left());
    DragStartTop = PixelRound(lblMove->Top());
  });
}

void ds::lblMove_MouseMove(int Button, int, float X, float Y) {
  if (Button != 1) return;
  TryStep([&] {
    const QPoint p = PointerOnBoard(*lblMove, X, Y);
    const double left = p.x() + DragStartLeft - DragCursorX;
    const double top = DragStartTop + p.y() - DragCursorY;
    if (lblMove->Left() != left || lblMove->Top() != top) {
      lblMove->Move(left, top);
      shpTemp->Move(left, top);
    }
    // The copy with its hole, then the piece at the handle over it.
    const gdi::HDC dc = hDC();
    BoardCopy->BitBlt(dc, 0, 0, 0, 0, 0, 0, cMemDC::kSrcCopy);
    CutBuffer->TransBlt(dc, PixelRound(lblMove->Left()), PixelRound(lblMove->Top()), 0, 0, 0, 0, BackColor());
    Refresh();
  });
}
