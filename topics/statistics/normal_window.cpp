/*
 * Lays out the normal distribution windows and runs their buttons. The base builds one formula
 * row, the probability that a variable lies between two bounds, and keeps the last area in
 * AreaSum. The calculator standardises the typed bounds, writes the area into Text4 and hands
 * over, while the drill keeps its answer hidden until it is shown. Controls take their colours and
 * font from the shared look, so the matching Use...Look call must come before the controls it is
 * meant for.
 */
#include "topics/statistics/normal_window.h"

#include "platform/forms/window.h"
#include "topics/common/boxes.h"
#include "topics/common/hand_over.h"
#include "topics/common/steps.h"
#include "topics/statistics/normal_math.h"

namespace topics {

namespace {
QString U8(const char* s) { return QString::fromUtf8(s); }
constexpr platform::Colour kDarkBlue = platform::RGB(0, 0, 128);
constexpr double kRowHeight = 600;
}  // namespace

NormalWindow::NormalWindow(const QString& name, const QString& caption, double clientWidth,
                           double clientHeight)
    : TopicWindow(name, caption) {
  setWindowState(forms::kWindowNormal);
  // The fixed dialog border is the one without minimise and maximise buttons.
  setBorderStyle(forms::kBorderFixedDialog);
  setBackColor(kDarkBlue);
  SetClientSize(clientWidth, clientHeight);
  Text3 = Hidden(AddBox("Text3", "1000", 0, 0, 600, 300));
}

// Places the row from right to left, so the lower bound Text1 stands to the right of the variable
// and the upper bound Text2 to its left. The shift moves everything but the result box, which has
// its own left edge: with shift 570, Label1 starts at 6810 + 570 = 7380.
void NormalWindow::AddFormulaRow(const Row& r) {
  UseLabelLook(r.labelSize);
  const double s = r.shift, t = r.top;
  Label1 = AddLabel("Label1", U8("ل"), s + 6810, t, 300, kRowHeight);
  Label2 = AddLabel("Label2", "(", s + 6555, t, 255, kRowHeight);
  Label7 = AddLabel("Label7", ">", s + 4800, t, 500, kRowHeight);
  Label3 = AddLabel("Label3", r.variable, s + 4200, t, 500, kRowHeight);
  Label6 = AddLabel("Label6", ">", s + 3600, t, 500, kRowHeight);
  Label4 = AddLabel("Label4", ")", s + 2025, t, 240, kRowHeight);
  Label5 = AddLabel("Label5", "=", s + 1695, t, 330, kRowHeight);
  UseBoxLook(16);
  Text1 = AddBox("Text1", r.lower, s + 5400, t, 1100, kRowHeight);
  Text2 = AddBox("Text2", r.upper, s + 2265, t, 1100, kRowHeight);
  Text4 = AddBox("Text4", r.result, r.resultLeft, t, r.resultWidth, kRowHeight);
}

double NormalWindow::tkeeb(double z) const { return normal::tkeeb(z); }

void NormalWindow::TrapezoidArea(double a, double b) {
  // Cleared first because NormalArea throws for a bound that is not finite; AreaSum is then 0 and
  // not the area of an earlier run.
  AreaSum = 0;
  AreaSum = normal::NormalArea(a, b);
}


// Changes the look only for controls added afterwards; the size stays in force until another look
// call sets it.
void NormalWindow::UseLabelLook(double size) {
  look.font.size = size;
  look.rightToLeft = true;
  look.fore = platform::RGB(255, 255, 0);
  look.back = kDarkBlue;
}

void NormalWindow::UseBoxLook(double size) {
  look.font.size = size;
  look.fore = platform::RGB(0, 0, 0);
  look.back = platform::RGB(255, 255, 255);
  // Inside the right-to-left window a number still reads left to right: "-8", not "8-".
  look.rightToLeft = false;
}

void NormalWindow::UseButtonLook() {
  look.font.size = 16;
  look.rightToLeft = true;
  look.fore = platform::RGB(0, 0, 0);
  look.back = platform::RGB(192, 255, 192);
}

// Call this after AddFormulaRow: the handlers below are attached to Label6, Label7, Text1 and
// Text2, which that method creates.
void NormalCalculator::AddButtons(double computeLeft, double exitLeft, double top) {
  UseButtonLook();
  Command1 = AddButton("Command1", U8("احسب"), computeLeft, top, 1500, 555);
  Command2 = AddButton("Command2", U8("خروج"), exitLeft, top, 1500, 555);
  Command1->Click = [this] { Command1_Click(); };
  Command2->Click = [this] { Command2_Click(); };
  Label6->Click = [this] { Label6_Click(); };
  Label7->Click = [this] { Label7_Click(); };
  Text1->Change = [this] { Text1_Change(); };
  Text2->Change = [this] { Text2_Change(); };
}

// A failed step leaves the result empty and hands nothing over.
void NormalCalculator::Command1_Click() {
  const bool ok = RunSteps({Text4}, [this] {
    const auto [z1, z2] = StandardBounds();
    TrapezoidArea(z1, z2);
    WriteFixed4(Text4, AreaSum);
  });
  if (ok) HandOverNow();
}

void NormalCalculator::Command2_Click() { Hide(); }
// Editing either bound empties the result, so an old probability never stands beside new bounds.
void NormalCalculator::Text1_Change() { Text4->setText(QString()); }
void NormalCalculator::Text2_Change() { Text4->setText(QString()); }

NormalDrill::NormalDrill(const QString& name, const QString& caption, const QString& upper,
                         const QString& answerLabel, double answerLabelLeft)
    : NormalWindow(name, caption, 8895, 3450) {
  AddFormulaRow({570, kRow2, U8("س"), "21", upper, ".4207", 600, 1650, 16});
  UseLabelLook(16);
  Label9 = AddLabel("Label9", U8("اذا كان الوسط الحسابى"), 5250, kRow1, 3495, kRowHeight);
  Label8 = AddLabel("Label8", "=", 4920, kRow1, 330, kRowHeight);
  Label12 = AddLabel("Label12", U8("وكان"), 7800, kRow2, 945, kRowHeight);
  // The width is worked out from the left edge so that the label ends at 8745, in line with Label9
  // (5250 + 3495) and Label12 (7800 + 945), however long its text is.
  Label11 = AddLabel("Label11", answerLabel, answerLabelLeft, kRow3, 8745 - answerLabelLeft, kRowHeight);
  Label10 = Hidden(AddLabel("Label10", "=", answerLabelLeft - 360, kRow3, 330, kRowHeight));
  UseBoxLook(16);
  Text5 = AddBox("Text5", "50", 4020, kRow1, 880, kRowHeight);
  // Ends 400 to the left of the answer label, which leaves room for the equals sign in Label10;
  // both stay hidden until ShowAnswer.
  Text6 = Hidden(AddBox("Text6", "?", answerLabelLeft - 1600, kRow3, 1200, kRowHeight));
  UseButtonLook();
  Command3 = AddButton("Command3", U8("سؤال"), 5700, 2640, 1500, 555);
  Command1 = AddButton("Command1", U8("جواب"), 3600, 2640, 1500, 555);
  Command2 = AddButton("Command2", U8("خروج"), 1500, 2640, 1500, 555);
  Command3->Click = [this] { Command3_Click(); };
  Command1->Click = [this] { Command1_Click(); };
  Command2->Click = [this] { Command2_Click(); };
}

void NormalDrill::Command2_Click() { Hide(); }

// The answer box keeps its visibility: after an answer it shows the question mark.
void NormalDrill::Form_Click() { Text6->setText(U8("؟")); }

// The sign and the box appear even when writing the answer fails; only the hand-over depends on
// success.
void NormalDrill::ShowAnswer(double answer) {
  const bool ok = RunSteps({Text6}, [&] { WriteBox(Text6, answer); });
  Label10->setVisible(true);
  Text6->setVisible(true);
  if (ok) HandOverNow();
}

// Only hides the pair; the text in Text6 stays until ShowAnswer or Form_Click writes over it.
void NormalDrill::HideAnswer() {
  Label10->setVisible(false);
  Text6->setVisible(false);
}

}  // namespace topics
