/*
 * Builds the fixed parts of a sum question and answers it from the sequence last drawn. The
 * constructor lays only the first row; a derived window then writes its own second row at Row2Top
 * with the style helpers and ends with FinishLayout, which creates the answer boxes and the
 * buttons and wires their clicks. NewProblem, supplied by the derived window, runs on load, on a
 * double click and from Command3. Solving takes FirstTerm and CommonDiff from the members, not
 * from the question's boxes.
 */
#include "topics/algebra/sum_question_window.h"

#include <algorithm>

#include "platform/basic.h"
#include "topics/algebra/sequence_look.h"
#include "platform/forms/input.h"
#include "topics/common/boxes.h"
#include "topics/common/exercise.h"

namespace topics::algebra {

namespace {

using namespace topics::algebra::colours;  // NOLINT: the windows' own palette
QString U8(const char* s) { return QString::fromUtf8(s); }


constexpr double kWordSize = 30;
constexpr double kFrameMargin = 240;
constexpr double kRowGap = 120;
}  // namespace

double SumQuestionWindow::Row2Top() const { return kRow1Top + LineHeightOf(ArabicBold(kWordSize)) + kRowGap; }

// Rows fill from the right edge leftwards, so the order of these calls is the reading order. Each
// UseWordLook undoes the colour set for the number box before it.
SumQuestionWindow::SumQuestionWindow(const QString& name) : SequenceWindow(name) {
  ReadingRow& row1 = row1_;
  UseWordLook();
  Label1 = Word(row1, "Label1", U8("متتابعه حسابية مجموع"), kRow1Top);
  look.fore = kCyan;
  Text8 = Number(row1, "Text8", " ", 1200, kRow1Top);
  UseWordLook();
  Label7 = Word(row1, "Label7", U8("حدود الاولى منها"), kRow1Top);
  look.fore = kGreen;
  Text7 = Number(row1, "Text7", " ", 1800, kRow1Top);
  UseWordLook();
}

// Sets font and both colours, so nothing left over from an earlier style survives; the other three
// styles start from it and change only the text colour.
void SumQuestionWindow::UseWordLook() {
  look.font = ArabicBold(kWordSize);
  look.fore = kWhite;
  look.back = kBlack;
}

void SumQuestionWindow::UseLetterLook() {
  UseWordLook();
  look.fore = kLightYellow;
}

void SumQuestionWindow::UseIndexLook() {
  UseWordLook();
  look.fore = kYellow;
}

void SumQuestionWindow::UseGivenLook() {
  UseWordLook();
  look.fore = kYellow;
}

// Call it once both rows are complete: the frame's left edge comes from whichever row reaches
// further left.
void SumQuestionWindow::FinishLayout(double row2Left) {
  const double left = std::min(row1_.Right(), row2Left) - kFrameMargin;
  UseWordLook();
  const double bottom = Row2Top() + LineHeight() + kFrameMargin;
  // Frames reach 240 beyond their rows, so 3 * 240 leaves 480 clear between Shape1 and Shape2, and
  // the same between Shape2 and the buttons.
  const double answerTop = bottom + 3 * kFrameMargin;
  const double buttonsTop = answerTop + LineHeight() + 3 * kFrameMargin;
  look.fore = kWhite;
  Shape1 = AddShape("Shape1", forms::kShapeRectangle, left, kRow1Top - kFrameMargin,
                    kRowRight + kFrameMargin - left, bottom - (kRow1Top - kFrameMargin));

  ReadingRow answer(kRowRight);
  UseWordLook();
  Label14 = Word(answer, "Label14", U8("المتتابعة هى"), answerTop);
  UseGivenLook();
  Text1 = Number(answer, "Text1", " ", 1500, answerTop);
  UseWordLook();
  Label11 = Sign(answer, "Label11", U8("،"), answerTop);
  UseGivenLook();
  Text2 = Number(answer, "Text2", " ", 1500, answerTop);
  UseWordLook();
  Label10 = Sign(answer, "Label10", U8("،"), answerTop);
  UseGivenLook();
  Text3 = Number(answer, "Text3", " ", 1500, answerTop);
  UseWordLook();
  Label12 = Sign(answer, "Label12", U8("،"), answerTop);
  Label13 = Sign(answer, "Label13", "....", answerTop);
  Shape2 = AddShape("Shape2", forms::kShapeRectangle, answer.Right() - kFrameMargin, answerTop - kFrameMargin,
                    kRowRight - answer.Right() + 2 * kFrameMargin, LineHeight() + 2 * kFrameMargin);
  for (forms::Shape* frame : {Shape1, Shape2}) {
    frame->setBorderColor(platform::SystemColour(platform::kMenu));
    frame->setBorderWidth(4);
  }

  look.font = ArabicBold(27.75);
  look.fore = kBlack;
  look.back = kLightCyan;
  ReadingRow buttons(kRowRight);
  Command3 = AddButton("Command3", U8("مسألة"), buttons.Take(2400), buttonsTop, 2400, 900);
  Command1 = AddButton("Command1", U8("الحل"), buttons.Take(2400), buttonsTop, 2400, 900);
  look.back = kLightOrange;
  look.font = ArabicBold(18);
  // Starting 240 lower with a height of 660 ends it at 900, level with the bottom of the two
  // larger buttons.
  Command2 = AddButton("Command2", U8("مساعدة"), buttons.Take(1500), buttonsTop + 240, 1500, 660);

  Command3->Click = [this] { Command3_Click(); };
  Command1->Click = [this] { Command1_Click(); };
  Command2->Click = [this] { Command2_Click(); };
}

QStringList SumQuestionWindow::HelpLines() {
  return {U8(" هذا الرنامج للمتتابعة حسابية  "), U8("الضغط المزدوج على النافذة يعطى سؤال جديد "),
          U8("للاجابة على السؤال اضغط على مفتاح الحل ")};
}

void SumQuestionWindow::BlankAnswers() {
  for (forms::TextBox* box : {Text1, Text2, Text3}) topics::WriteText(box, " ");
}

void SumQuestionWindow::Form_Load() { NewProblem(); }

void SumQuestionWindow::Form_DblClick() { NewProblem(); }

// Unlike the double click, the button also hands the window over once the new question stands.
void SumQuestionWindow::Command3_Click() {
  NewProblem();
  HandOverNow();
}

// The first three terms of the sequence drawn, whatever the givens were edited to.
void SumQuestionWindow::Command1_Click() {
  topics::WriteBox(Text1, FirstTerm);
  // Widened before adding, so the sum is formed in double precision: 3 and -2 give 3, 1, -1.
  topics::WriteBox(Text2, static_cast<double>(FirstTerm) + CommonDiff);
  topics::WriteBox(Text3, static_cast<double>(FirstTerm) + 2.0 * CommonDiff);
  HandOverNow();
}

void SumQuestionWindow::Command2_Click() { topics::HelpBox(HelpLines()); }

// Clears the answer line only; the question and the drawn sequence stay, so Command1 can fill it
// again.
void SumQuestionWindow::Form_MouseDown(int Button, int Shift, float X, float Y) {
  if (Button == forms::kRightButton) BlankAnswers();
}

}  // namespace topics::algebra
