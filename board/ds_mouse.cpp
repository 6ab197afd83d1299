// The board's mouse tools: every press, move and release on the board's own surface runs
// one fixed order of steps, and the tool flags of the shared state decide which steps act.
// The palette's buttons, the toolbar and the key commands only set flags; the next press,
// move or release here carries them out.
//
// Coordinates are board pixels. Drawing goes to the board's persistent image in its
// ForeColor and DrawWidth unless a colour is named.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "board/BoardState.h"
#include "board/PaletteWindow.h"
#include "board/ds.h"
#include "platform/basic.h"
#include "platform/gdi/gdi.h"
#include "platform/services/clipboard.h"
#include "platform/services/layouts.h"
#include "platform/services/windows.h"

namespace {

using platform::Colour;

constexpr Colour kGreen = 0x0000FF00u;
constexpr Colour kYellow = 0x0000FFFFu;
constexpr Colour kDarkGreen = 0x00008000u;
constexpr Colour kBandBorder = 0x00C0C000u;
constexpr Colour kBlack = 0x00000000u;
constexpr int kDottedBorder = 3;

const QString kSymbolFace = QStringLiteral("dorvan varlek math");

bool On(int16_t flag) { return flag != 0; }

}  // namespace

void ds::LayOutMouseTools() {
  // Placed in twips: the board is still in its stored scale here.
  Line1->setBorderColor(kGreen);
  Line2->setBorderColor(kGreen);
  Line3->setBorderColor(platform::SystemColour(platform::kCaptionText));
  Label1->Move(480, 360, 1092, 372);
  Label1->setBackColor(kBlack);
  Label1->setForeColor(kYellow);
  Label1->setAlignment(forms::kAlignCenter);
  Shape6->setBorderColor(kBandBorder);
  Shape7->setBorderColor(kBandBorder);
  Shape7->setShape(forms::kShapeOval);
  for (forms::Line* side : {Line4, Line5, Line6}) side->setBorderColor(kYellow);
  Shape1->Move(0, 0, 705, 705);
  Shape1->setBorderColor(kDarkGreen);
  Shape1->setBorderStyle(kDottedBorder);
}

bool ds::AnyShapeTool() const {
  const BoardState& s = board::State();
  return s.CircleTool || s.TriangleTool || s.RectangleTool || On(s.LineTool);
}

void ds::PenDrawWidth() {
  const double w = board::State().PenWidth;
  platform::TryStep([&] { setDrawWidth(platform::CInt(w)); });
}

// ============================================================================ press

void ds::Form_MouseDown(int Button, int Shift, float X, float Y) {
  BoardState& s = board::State();

  // A right click brings up the toolbar where it was clicked; a shown one stays put.
  if (Button == 2 && Shift == 0 && !Picture3->Visible()) {
    Picture3->Move(X, Y);
    Picture3->show();
  }
  if (Button == 1 && On(s.FileStampMode)) PaintOpenedPicture(X, Y);
  if (s.CircleTool) {
    Shape7->Move(X, Y, 0, 0);
    Shape7->show();
  }
  if (Button == 1 && (On(s.FillTool) || Shift == 1)) FillPress = kTrue16;
  if (On(MarkerHot)) PreviewResizing = kTrue16;
  if (On(LassoMode)) {
    LassoPress(Button, Shift, X, Y);
    return;
  }
  if (s.SelectMode == 1) {
    SelectionPress(Button, Shift, X, Y);
    return;
  }
  if (shpTemp->Visible()) {
    DropCutOut(X, Y);
    setCurrentX(X);
    setCurrentY(Y);
    return;
  }
  if (On(s.RegionMode)) {
    Shp->Move(X, Y, 40, 40);
    Shp->show();
  }
  if (!On(s.RegionMode)) DrawingPress(Button, Shift, X, Y);
  if (Button == 1 && On(s.StampMode) && !On(s.FileStampMode)) PaintStamp(X, Y);
  if (!On(s.RegionMode) || On(RegionDragging)) return;
  RegionDragging = kTrue16;
  Shp->Move(X, Y, 0, 0);
  if (Button == 1 && Image1->Visible()) StartStamping();
  if (Button == 2 && Shift == 1) PastePicture(services::clipboard().GetPicture(), X, Y, 0.5);
  if (Button == 2 && Shift == 3) PastePicture(PictureBeforeChord(), X, Y, 1.5);
  Image1->hide();
}

void ds::DrawingPress(int Button, int Shift, float X, float Y) {
  BoardState& s = board::State();
  HScroll2->hide();
  HScroll3->hide();
  HScroll4->hide();
  // Every stroke, segment and shape starts here.
  setCurrentX(X);
  setCurrentY(Y);
  Shape6->setLeft(X);
  Shape6->setTop(Y);
  if (Button == 1 && AnyShapeTool()) Line1->show();
  // The board as it was, before this press changes it.
  if (!On(s.StampMode)) TakeUndoSnapshot();
  if (Option1->Value() || On(FillPress)) {
    board::CustomPointer(*this, QStringLiteral("fill.cur"));
    FloodFillAt(s.FloodFillColor, X, Y);
  }
  // The background fill keeps its own undo copy, taken just before it.
  if ((Shift == 1 && Button == 2) || Option2->Value()) {
    TakeUndoSnapshot();
    FloodFillAt(BackColor(), X, Y);
  }
  // Pipettes read after the fills, so they pick what a fill has just painted.
  if (s.PickPenColor) {
    const Colour c = Point(X, Y);
    if (c != forms::kNoColour) {
      s.PenColor = c;
      setForeColor(s.PenColor);
    }
  }
  if (s.PickFillColor) {
    const Colour c = Point(X, Y);
    if (c != forms::kNoColour) s.FloodFillColor = c;
  }
}

void ds::FloodFillAt(Colour colour, float X, float Y) {
  // A colour the platform cannot resolve, or a pixel off the board, fills nothing.
  platform::TryStep([&] {
    const gdi::HDC dc = hDC();
    FillBrush = static_cast<intptr_t>(gdi::CreateSolidBrush(platform::ResolveColour(colour)));
    const gdi::HGDIOBJ previous = gdi::SelectObject(dc, static_cast<gdi::HGDIOBJ>(FillBrush));
    const Colour c = Point(X, Y);
    if (c != forms::kNoColour)
      gdi::ExtFloodFill(dc, platform::PixelRound(X), platform::PixelRound(Y), c, gdi::FLOODFILLSURFACE);
    gdi::SelectObject(dc, previous);
    gdi::DeleteObject(static_cast<gdi::HGDIOBJ>(FillBrush));
    FillBrush = 0;
    Refresh();
  });
}

// ============================================================================ move

void ds::Form_MouseMove(int Button, int Shift, float X, float Y) {
  BoardState& s = board::State();

  // The palette all but disappears while the pointer works on the board.
  if (PaletteWindow* p = board::PalettePeek()) services::windows().SetOpacity(p, 10);
  setScaleMode(forms::kScalePixels);
  ChoosePointer();
  if (s.RectangleTool) {
    Shape6->show();
    PlaceGuides(X, Y);
  }
  if (!s.EraserLocked && Shift == 2 && !Image1->Visible()) Shape1->show();
  if (Shape1->Visible()) Shape1->Move(X, Y);
  if (On(s.StampMode)) StampFollows(X, Y);
  if (s.SprayTool && Button == 1) {
    Spray(X, Y);
  } else {
    PenDrawWidth();
  }
  if (s.CircleTool) {
    Line1->hide();
    Shape7->setWidth(std::abs(X - Shape7->Left()));
    Shape7->setHeight(std::abs(Y - Shape7->Top()));
  }
  // A size below nothing stays at nothing.
  if (Button == 2 && On(PreviewResizing)) {
    Picture1->setWidth(std::max(0.0, X - Picture1->Left() - 10));
    Picture1->setHeight(std::max(0.0, Y - Picture1->Top() - 10));
    Picture1->Refresh();
  } else if (MarkerBox.Left <= X && X <= MarkerBox.Right && MarkerBox.Top <= Y && Y <= MarkerBox.Bottom) {
    Label1->setBackColor(platform::RGB(255, 0, 0));
    MarkerHot = kTrue16;
  } else {
    MarkerHot = kFalse16;
  }
  if (!On(LassoMode)) {
    if (s.SelectMode == 1) {
      SelectionRubberBand(Button, Shift, X, Y);
    } else if (!On(s.RegionMode)) {
      DrawingMove(Button, Shift, X, Y);
    } else if (!On(s.FileStampMode)) {
      RegionOutlineFollows(Button, X, Y);
    }
  } else if (Button == 1 && On(LassoDrawing)) {
    LassoSegment(X, Y);
  }
  if (On(s.FileStampMode)) OpenedPictureFollows(X, Y);
}

void ds::ChoosePointer() {
  const BoardState& s = board::State();
  // A later rule overrides an earlier one.
  if (lbltxt->Visible()) board::CustomPointer(*this, QStringLiteral("handgrab.cur"));
  if ((s.PencilMode && !lbltxt->Visible()) || Option2->Value()) board::CustomPointer(*this, QStringLiteral("pencil.cur"));
  if (On(FillPress) || Option1->Value()) board::CustomPointer(*this, QStringLiteral("fill.cur"));
  if (Shape1->Visible()) board::CustomPointer(*this, QStringLiteral("eraser.cur"));
  if (s.PickPenColor || s.PickFillColor) board::CustomPointer(*this, QStringLiteral("pick.cur"));
  if (On(s.RegionMode) || s.SelectMode == 1) setMousePointer(forms::kPointerCross);
}

void ds::PlaceGuides(float X, float Y) {
  // The window's outer size in twips, taken as pixels, reaches past every edge.
  const double w = Width(), h = Height();
  Line2->SetPoints(X - (w + 1000), Y, X + w + 1000, Y);
  Line3->SetPoints(X, Y - (h + 1000), X, Y + h + 1000);
  Line2->show();
  Line3->show();
}

void ds::Spray(float X, float Y) {
  const Colour pen = board::State().PenColor;
  setDrawWidth(1);
  platform::Randomize();
  // Each dot takes the pixel its point falls in, so the dots stay inside the 10 x 10
  // square to the right of and below the pointer.
  for (int i = 0; i < 3; ++i) {
    const double u = platform::Rnd();
    const double v = platform::Rnd();
    PSet(std::floor(X + 10 * u), std::floor(Y + 10 * v), pen);
  }
}

void ds::DrawingMove(int Button, int Shift, float X, float Y) {
  BoardState& s = board::State();
  Line1->SetPoints(CurrentX(), CurrentY(), X, Y);
  // The rectangle's box and guides, as on any move with that tool; the other tools' guides
  // below come without the box.
  if (Button == 1 && s.RectangleTool) {
    Shape6->show();
    PlaceGuides(X, Y);
  }
  if (s.RectangleTool) Line1->hide();
  const double x1 = Line1->X1(), y1 = Line1->Y1();
  Shape6->Move(std::min<double>(x1, X), std::min<double>(y1, Y), std::abs(X - x1), std::abs(Y - y1));
  Pencil(Button, Shift, X, Y);
  if (On(s.LineTool) || s.CircleTool || s.TriangleTool) {
    LengthReadout(X, Y);
    PlaceGuides(X, Y);
  }
  if (s.TriangleTool) {
    if (Button == 1) {
      TrianglePreview(X, Y);
    } else {
      Line4->hide();
      Line5->hide();
      Line6->hide();
    }
  }
  EraseBox(Button, Shift, X, Y);
  // The waiting text is printed where the pointer last was.
  if (!s.TextBuffer.isEmpty()) {
    setCurrentX(X);
    setCurrentY(Y);
  }
  if (s.TextState == kTextWaiting) lbltxt->Move(X + 1, Y);
}

void ds::Pencil(int Button, int Shift, float X, float Y) {
  const BoardState& s = board::State();
  if (AnyShapeTool() || Shift != 0) return;
  if (!(s.PencilMode && Button == 1 && !Shape1->Visible())) return;
  // The picture only: the kind of pointer stays what the pointer choice made it.
  setMouseIcon(board::CursorsFile(QStringLiteral("pencil.cur")));
  if (lbltxt->Visible() || On(s.FillTool) || Image1->Visible()) return;
  // Leaves the current position at (X, Y): consecutive moves make one stroke.
  Line(CurrentX(), CurrentY(), X, Y);
}

void ds::LengthReadout(float X, float Y) {
  const double dx = CurrentX() - X, dy = CurrentY() - Y;
  Label1->show();
  Label1->setCaption(platform::Cut(platform::NumText(std::sqrt(dx * dx + dy * dy) / 60), 4));
}

void ds::TrianglePreview(float X, float Y) {
  const double ax = CurrentX(), ay = CurrentY();
  const double dx = std::abs(X - ax), dy = std::abs(Y - ay);
  const double side = std::sqrt(dx * dx + dy * dy);
  // On the press point there is no side to turn: the preview stays as it was.
  if (side == 0) return;
  Line4->show();
  Line5->show();
  Line6->show();
  Line4->SetPoints(ax, ay, X, Y);
  // A point level with or straight above A has no quadrant: C stays where it was,
  // and the angle, which would divide by zero when level, is not needed.
  double cx = Line5->X2(), cy = Line5->Y2();
  if (X != ax && Y != ay) {
    const double q = dx / side;
    const double a = std::acos(q);
    const double t = std::numbers::pi * 60 / 180 - a;
    const double across = std::cos(t) * side, down = std::sin(t) * side;
    if (X > ax && Y > ay) {
      cx = X - across, cy = Y + down;
    } else if (X < ax && Y < ay) {
      cx = X + across, cy = Y - down;
    } else if (X < ax && Y > ay) {
      cx = X + across, cy = Y + down;
    } else {
      cx = X - across, cy = Y - down;
    }
  }
  Line5->SetPoints(X, Y, cx, cy);
  Line6->SetPoints(cx, cy, ax, ay);
}

void ds::EraseBox(int Button, int Shift, float X, float Y) {
  if (!Shape1->Visible() || !(Button == 1 || Shift == 2)) return;
  const PaletteWindow* palette = board::PalettePeek();
  if (palette == nullptr || palette->Label2 == nullptr) return;
  const double w = Shape1->Width();
  Line(X, Y, X + w, Y + w, palette->Label2->BackColor(), forms::LineKind::BoxFill);
}

// ============================================================================ release

void ds::Form_MouseUp(int Button, int Shift, float X, float Y) {
  BoardState& s = board::State();

  // The palette's fill button serves one press.
  s.FillTool = kFalse16;
  if (Button == 2) setMousePointer(forms::kPointerCustom);
  Shape6->hide();
  if (s.CircleTool) DrawEllipse();
  // Each pipette serves one press.
  FillPress = kFalse16;
  s.PickPenColor = false;
  s.PickFillColor = false;
  PreviewResizing = kFalse16;
  PenDrawWidth();

  if (On(LassoMode)) {
    LassoRelease(Button, Shift, X, Y);
    LassoMode = kFalse16;
  } else if (s.SelectMode == 1) {
    SelectionRelease(Button, Shift, X, Y);
  } else {
    if (!On(s.RegionMode)) DrawingRelease(Button, Shift, X, Y);
    // Each region test reads the flags as they stand when its turn comes.
    if (!s.SaveRegionMode && On(s.RegionMode)) CaptureRegion(Button, false);
    if (s.SaveRegionMode && On(s.RegionMode)) {
      // The saving release ends here.
      SaveRegion(Button);
      return;
    }
    if (!s.SaveRegionMode && On(s.RegionMode)) CaptureRegion(Button, true);
  }
  // Leave US English for the next layout, the one the teacher writes with.
  platform::TryStep([] {
    services::KeyboardLayouts& layouts = services::layouts();
    if (layouts.Current() == services::kLayoutUsEnglish) layouts.Next();
  });
  // After symbols, the board writes in the palette's font again.
  if (lbltxt->FontName() == kSymbolFace) {
    if (const PaletteWindow* palette = board::PalettePeek(); palette != nullptr && palette->Combo1 != nullptr)
      platform::TryStep([&] { setFontName(palette->Combo1->Text()); });
  }
}

void ds::DrawEllipse() {
  Shape7->hide();
  const float w = static_cast<float>(Shape7->Width());
  const float h = static_cast<float>(Shape7->Height());
  // A click without a drag leaves a box without width: its aspect cannot be formed, and
  // nothing is drawn.
  if (w == 0) return;
  const float radius = (w == h ? h : std::max(w, h)) / 2;
  const float aspect = (h / 2) / (w / 2);
  platform::TryStep([&] {
    Circle(Shape7->Left() + w / 2, Shape7->Top() + h / 2, radius, board::State().PenColor, std::nullopt, std::nullopt,
           aspect);
  });
}

void ds::DrawingRelease(int Button, int Shift, float X, float Y) {
  BoardState& s = board::State();
  Line2->hide();
  Line3->hide();
  Label1->hide();
  if (s.TriangleTool) DrawTriangle(Shift, X, Y);
  s.TriangleTool = false;
  s.PencilMode = true;
  if (s.CircleTool) Line1->hide();
  s.CircleTool = false;
  s.PencilMode = true;
  // Outline in the pen, inside by the board's fill style.
  if (s.RectangleTool) {
    Line1->hide();
    Line(CurrentX(), CurrentY(), X, Y, forms::kDefaultColour, forms::LineKind::Box);
    s.RectangleTool = false;
    s.PencilMode = true;
  }
  // The line tool stays on for the next segment.
  if (On(s.LineTool)) {
    Line(CurrentX(), CurrentY(), X, Y);
    if (Shift == 4) PSet((Line1->X1() + Line1->X2()) / 2, (Line1->Y1() + Line1->Y2()) / 2, platform::QBColor(8));
  }
  if (s.TextState == kTextWaiting) PrintWaitingText();
  lbltxt->hide();
}

void ds::DrawTriangle(int Shift, float X, float Y) {
  for (const forms::Line* side : {Line4, Line5, Line6}) Line(side->X1(), side->Y1(), side->X2(), side->Y2());
  Line4->hide();
  Line5->hide();
  Line6->hide();
  Line1->hide();
  // From A, where the last side ended, to the release point.
  Line(CurrentX(), CurrentY(), X, Y);
  if (Shift == 4) {
    for (const forms::Line* side : {Line4, Line5, Line6})
      PSet((side->X1() + side->X2()) / 2, (side->Y1() + side->Y2()) / 2, platform::QBColor(8));
  }
}
