// The colour box and the thickness row: which colour the swatches set, the swatches
// themselves, and the pen width or font size of the numbered labels.

#include "board/BoardState.h"
#include "board/ds.h"
#include "palette/palko.h"
#include "platform/basic.h"
#include "platform/services/windows.h"

namespace {

constexpr platform::Colour kYellow = 0x00FFFFu;
constexpr int kLeftButton = 1;
constexpr int kShiftAlone = 1;

}  // namespace

void palko::Label1_Click() { ColorTarget = true; }

void palko::Label2_Click() { ColorTarget = false; }

// Any button sets the colour.
void palko::lblColor_MouseDown(int Index, int, int, float, float) {
  BoardState& s = board::State();
  const platform::Colour c = lblColor[Index]->BackColor();
  if (ColorTarget) {
    ds& b = board::Board();
    Label1->setBackColor(c);
    s.PenColor = c;
    b.setForeColor(s.PenColor);
    b.lbltxt->setForeColor(s.PenColor);
  } else {
    s.FloodFillColor = c;
    Label2->setBackColor(c);
  }
}

void palko::lblColor_MouseMove(int, int, int, float, float) { Brighten(); }

void palko::Lfont_MouseDown(int Index, int Button, int Shift, float, float) {
  if (Button != kLeftButton) return;
  ds& b = board::Board();
  const double n = platform::Val(Lfont[Index]->Caption());
  if (Shift == kShiftAlone) {
    // The waiting text label takes the size its text has in the new font.
    b.setFontSize(n);
    const QString text = b.Text1->Text();
    b.lbltxt->setWidth(b.TextWidth(text));
    b.lbltxt->setHeight(b.TextHeight(text));
    b.lbltxt->setFontSize(b.FontSize());
    return;
  }
  BoardState& s = board::State();
  s.PenWidth = n / 10;
  b.setDrawWidth(platform::PixelRound(s.PenWidth));
  for (forms::Label* l : Lfont.Members()) l->setForeColor(kYellow);
  Lfont[Index]->setForeColor(platform::SystemColour(platform::kButtonFace));
}

void palko::Lfont_MouseMove(int Index, int, int, float, float) {
  Brighten();
  Lfont[Index]->setToolTipText(QStringLiteral("تغيير سمك الرسم ولتغيير حجم الفونت اضغط شفت "));
}
