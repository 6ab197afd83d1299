/*
 * Adds grade words and freehand drawing to the common Spearman window. Each data box gets a grade
 * box over it, and a random draw fills either plain numbers or small numbers with their words on
 * top. The numbers stay in the data boxes, which are what the ranking step reads, so the words are
 * for display. Mouse handlers draw lines from the window's current point, and the ties and
 * pair-count steps wipe these before running the base code.
 */
#include "topics/statistics/sberman.h"

#include "platform/basic.h"
#include "topics/common/exercise.h"
#include "topics/statistics/correlation_look.h"
#include "topics/statistics/correlation_math.h"

namespace {

topics::SpearmanWindow::Design sbermanDesign() {
  topics::SpearmanWindow::Design d;
  d.name = QStringLiteral("sberman");
  d.caption = QString::fromUtf8(" سبيرمان وفرلك");
  d.clientWidth = 15360, d.clientHeight = 11520;
  d.maximized = true;
  d.boxWidth = 1000, d.boxHeight = 1000, d.boxFont = 26;
  // Pair i starts at 12600 - 1300 * i, so pair 7 stands at 3500.
  d.left0 = 12600, d.pitch = 1300;
  d.xTop = 1620, d.yTop = 2880, d.lblxTop = 1060, d.lblyTop = 3950;
  d.buttonTop = 250, d.buttonHeight = 600, d.buttonWidth = 1500;
  const double lefts[6] = {13500, 11900, 10300, 8700, 7100, 5500};
  for (int i = 0; i < 6; ++i) d.buttonLeft[i] = lefts[i];
  d.frameLeft = 2760, d.frameTop = 5385;
  d.finish = QString::fromUtf8("خروج");
  d.hideTable = QString::fromUtf8("امسح الجدول");
  return d;
}

constexpr platform::Colour kGreen = platform::RGB(0, 255, 0);

}  // namespace

sberman::sberman() : SpearmanWindow(sbermanDesign()) {
  // The base constructor leaves its last button style in `look`, so every setting the check box
  // depends on is set again here.
  look.rightToLeft = true;
  look.back = platform::RGB(230, 230, 230);
  look.fore = platform::RGB(0, 0, 0);
  look.font = topics::correlation::Font(16);
  Check1 = new forms::CheckBox(this, "Check1");
  ApplyLook(Check1);
  Check1->setCaption(QString::fromUtf8("تقديرات"));
  Check1->Move(3300, 250, 1800, 600);

  // The grade boxes lie over the data boxes, hidden until random grades fill them.
  look.back = platform::RGB(255, 230, 200);
  look.fore = platform::RGB(0, 0, 0);
  look.font = topics::correlation::Font(12);
  for (int i = 0; i < 8; ++i) {
    const auto* x = text1[i];
    const auto* y = text2[i];
    // Position and size come from the finished data boxes, so the base constructor must have
    // filled text1 and text2 by now.
    Text7.Add(i, Hidden(AddBox("Text7", "", x->Left(), x->Top(), x->Width(), x->Height(), nullptr, i)));
    Text8.Add(i, Hidden(AddBox("Text8", "", y->Left(), y->Top(), y->Width(), y->Height(), nullptr, i)));
  }
}

void sberman::Form_MouseDown(int, int, float X, float Y) {
  // Moves the current point without drawing, so a new stroke starts here and is not joined to the
  // end of the last one.
  setCurrentX(X);
  setCurrentY(Y);
}

void sberman::Form_MouseMove(int Button, int, float X, float Y) {
  // The left button alone draws; the line ends where the next one starts.
  if (Button != 1) return;
  setDrawWidth(1);
  Line(CurrentX(), CurrentY(), X, Y, kGreen);
}

void sberman::Command4_Click() {
  Cls();
  TiesStep();
}

void sberman::Command2_Click() {
  Cls();
  MoreLess();
}

void sberman::ShowPair(int i, bool on) {
  // MoreLess() reaches this override through the virtual call, so the grade boxes follow the pair
  // count without a loop of their own.
  SpearmanWindow::ShowPair(i, on);
  // A pair's grade boxes come and go with it, ticked or not.
  Text7[i]->setVisible(on);
  Text8[i]->setVisible(on);
}

void sberman::Command3_Click() {
  // Clears the grade boxes along with the data, so no word from an earlier draw stays behind when
  // plain numbers are asked for.
  EmptyAllBoxes();
  platform::Randomize();
  const int n = std::min(LastPairIndex, 7);
  const bool grades = Check1->Value() == 1;
  // The grade boxes over their data boxes, or out of sight.
  for (int i = 0; i <= n; ++i) {
    for (auto [grade, box] : {std::pair{Text7[i], text1[i]}, std::pair{Text8[i], text2[i]}}) {
      grade->setVisible(grades);
      if (grades) {
        grade->setTop(box->Top());
        grade->setLeft(box->Left());
        grade->setHeight(box->Height());
      }
    }
  }
  // Data, and their words when grades are asked for.
  for (int i = 0; i <= n; ++i) {
    if (grades) {
      text1[i]->setText(platform::NumText(topics::Draw(1, 5)));
      text2[i]->setText(platform::NumText(topics::Draw(1, 5)));
      // The word is worked out from the text just written, so it matches the number that the
      // ranking step will read underneath.
      Text7[i]->setText(topics::correlation::GradeWord(platform::Val(text1[i]->Text())));
      Text8[i]->setText(topics::correlation::GradeWord(platform::Val(text2[i]->Text())));
    } else {
      text1[i]->setText(platform::NumText(topics::Draw(10, 29)));
      text2[i]->setText(platform::NumText(topics::Draw(1, 10)));
    }
  }
  // The old rank labels belong to the replaced data; hiding them and offering Command1 again
  // forces a new ranking.
  BackToData();
  HandOverNow();
}
