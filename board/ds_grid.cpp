// The coordinate grid, the stamp's quarter turn, the clock and the background sliders.

#include <QLocale>
#include <cmath>

#include "board/BoardState.h"
#include "board/ds.h"
#include "platform/basic.h"
#include "platform/gdi/gdi.h"
#include "platform/services/events.h"

namespace {

constexpr double kPi = 3.14159265358979;
constexpr platform::Colour kRed = 0x000000FFu;
constexpr platform::Colour kYellow = 0x0000FFFFu;

// A picture box's drawing area becomes w x h pixels, whatever its container measures in.
void SetDrawingSize(forms::PictureBox* box, const forms::Surface& container, int w, int h) {
  const int b = box->BorderPixels();
  box->setWidth(container.ScaleX(w + 2 * b, forms::kScalePixels, container.ScaleMode()));
  box->setHeight(container.ScaleY(h + 2 * b, forms::kScalePixels, container.ScaleMode()));
}

}  // namespace

// ---------------------------------------------------------------------------- grid

void ds::DrawLinearGrid() {
  const double keptSize = FontSize();
  setDrawStyle(2);
  const double dx = std::floor(ScaleWidth() / GridDivisions);
  const double dy = std::floor(ScaleHeight() / GridDivisions);
  const int m = GridDivisions / 2;
  for (int i = 0; i <= GridDivisions + 1; ++i) {
    setForeColor(i == m ? kRed : kYellow);
    setDrawWidth(i == m ? 3 : 1);
    setFontSize(20);
    // The numbers stand out in bold; the board's text is not bold after a grid.
    setFontBold(true);
    PSet(i * dx - 15, dy + 300, 0);
    if (m - i != 0) Print(static_cast<double>(m - i));
    PSet(dy + 465, i * dy - 15, 0);
    Print(static_cast<double>(m - i));
    setFontBold(false);
    Line(0, i * dy, Width() - 1, i * dy);
    Line(i * dx, 0, i * dx, Height() - 1);
  }
  setFontSize(keptSize);
}

// ---------------------------------------------------------------------------- rotation

void ds::Command24_Click() {
  // A turn already running keeps its picture; a second one would turn a half-made one.
  if (Rotating) return;
  Original->setPicture(Image1->picture());
  OPB->setPicture(Image1->picture());
  RotateIt();
}

// The stamp turns a quarter turn anticlockwise as a whole: a w x h picture becomes h x w.
// One column at a time, so the stamp changes while it turns and the board stays live.
void ds::RotateIt() {
  if (Rotating) return;
  Rotating = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{Rotating};

  NPB->setPicture(forms::Picture());
  NewImage->setPicture(forms::Picture());
  // The source is the whole picture; without one, the blank box itself.
  const forms::Picture source = OPB->picture();
  if (!source.isEmpty()) SetDrawingSize(OPB, *this, source.width(), source.height());
  const int W = OPB->PixelWidth();
  const int H = OPB->PixelHeight();
  if (W <= 0 || H <= 0) return;
  SetDrawingSize(NPB, *this, H, W);
  NPB->Cls();
  const gdi::HDC from = OPB->hDC();
  const gdi::HDC to = NPB->hDC();
  for (RotateX = 0; RotateX < W; ++RotateX) {
    for (RotateY = 0; RotateY < H; ++RotateY) {
      const gdi::COLORREF colour = gdi::GetPixel(from, RotateX, RotateY);
      gdi::SetPixel(to, RotateY, W - 1 - RotateX, colour);
    }
    const forms::Picture turned = NPB->Image();
    NPB->setPicture(turned);
    NewImage->setPicture(turned);
    Image1->setPicture(turned);
    services::events().DoEvents();
  }
}

// ---------------------------------------------------------------------------- clock

void ds::Timer1_Timer() {
  const QDateTime now = platform::CurrentClock().Now();
  const int h = now.time().hour();
  const int m = now.time().minute();
  const int s = now.time().second();
  const double xc = LH->X1();
  const double yc = LH->Y1();
  auto hand = [xc, yc](forms::Line* l, double length, double degrees) {
    const double a = degrees * kPi / 180;
    l->setX2(xc + length * std::cos(a));
    l->setY2(yc + length * std::sin(a));
  };
  hand(LH, 400, (m / 60.0 + h) * 30 - 90);
  Label9->setCaption(QString::number(h > 12 ? h - 12 : h));
  hand(LM, 500, m * 6 - 90);
  Label10->setCaption(QString::number(m));
  hand(LS, 500, s * 6 - 90);
  Label11->setCaption(QString::number(s));
  // The desktop's short date form, in Latin digits.
  const QString shortForm = QLocale::system().dateFormat(QLocale::ShortFormat);
  Label12->setCaption(QLocale::c().toString(now.date(), shortForm));
}

void ds::clockk_MouseDown(int Button, int, float, float) {
  if (Button == 2) clockk->hide();
}

// ---------------------------------------------------------------------------- sliders

void ds::BackgroundSliderMoved() { setBackColor(platform::RGB(HScroll2->Value(), HScroll3->Value(), HScroll4->Value())); }

void ds::HScroll2_Change() { BackgroundSliderMoved(); }
void ds::HScroll2_Scroll() { BackgroundSliderMoved(); }
void ds::HScroll3_Change() { BackgroundSliderMoved(); }
void ds::HScroll3_Scroll() { BackgroundSliderMoved(); }
void ds::HScroll4_Change() { BackgroundSliderMoved(); }
void ds::HScroll4_Scroll() { BackgroundSliderMoved(); }

void ds::Label2_Click() { Label2->hide(); }
