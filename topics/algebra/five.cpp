/*
 * Builds and runs a window that puts m arithmetic means between a and l and writes the solution
 * out in eight rows. The constructor places the question, the buttons and then the solution, whose
 * controls are made hidden. The numbers are typed, or drawn by NewProblem into the three question
 * boxes. Command1_Click then works down the rows, reading back boxes it has just filled, so the
 * boxes hold the working and the order of the steps matters. ResetQuestion returns to the
 * question; a refused or failed solution ends in a notice instead of the hand-over.
 */
#include "topics/algebra/five.h"

#include <algorithm>

#include "platform/basic.h"
#include "topics/algebra/sequence_look.h"
#include "platform/forms/input.h"
#include "platform/settings.h"
#include "topics/algebra/sequences.h"
#include "topics/common/exercise.h"
#include "topics/common/steps.h"

namespace {

using namespace topics::algebra::colours;  // NOLINT: the windows' own palette

QString U8(const char* s) { return QString::fromUtf8(s); }

using topics::algebra::ReadingRow;


// Rows start at kRight and grow to the left, so a wider box moves a row's left end and not its
// start. The second line of the means is the exception: it starts further in.
constexpr double kRight = 18600;
constexpr double kQuestionTop = 300;
constexpr double kButtonsTop = 1560;
constexpr double kFirstRowTop = 2250;
constexpr double kFrameMargin = 180;

// Rows count from 1. Row 1 sits at kFirstRowTop and each further row adds the line height plus 45;
// row 6 gets 90 more and later rows 210, so row 7 lies at 2250 + 6 * pitch + 210.
double RowTop(int row) {
  const double pitch = topics::algebra::SequenceWindow::LineHeightOf(topics::ArabicBold(27.75, "Arial")) + 45;
  // Room round the oval that rings row 6.
  const double ovalRoom = row >= 7 ? 210 : row == 6 ? 90 : 0;
  return kFirstRowTop + (row - 1) * pitch + ovalRoom;
}

}  // namespace

five::five() : SequenceWindow(QStringLiteral("five")) {
  const forms::FontSpec captionFont = topics::ArabicBold(26.25, "Arial");
  const forms::FontSpec givenFont = topics::ArabicBold(27.75);
  const forms::FontSpec symbolFont = topics::ArabicBold(27.75, "Arial");
  // look keeps its last setting, so a font or colour has to be set before the control it is meant
  // for is made.
  auto use = [this](const forms::FontSpec& font, platform::Colour fore) {
    look.font = font;
    look.fore = fore;
    look.back = kBlack;
  };

  ReadingRow q(kRight);
  use(captionFont, kWhite);
  Label1 = Word(q, "Label1", U8("ادخل"), kQuestionTop);
  use(givenFont, kGreen);
  Text1 = Number(q, "Text1", "12", 1200, kQuestionTop);
  use(captionFont, kWhite);
  Label2 = Word(q, "Label2", U8(" اوساط حسابية بين "), kQuestionTop);
  use(givenFont, kLightCyan);
  Text2 = Number(q, "Text2", "10", 1500, kQuestionTop);
  use(captionFont, kWhite);
  Label3 = Sign(q, "Label3", U8("،"), kQuestionTop);
  use(givenFont, kPink);
  Text3 = Number(q, "Text3", "244", 1500, kQuestionTop);
  // Right() is where the next token would go, so after the last one it gives the row's left end.
  // The frame and the two lower buttons are placed from it.
  const double questionLeft = q.Right() - kFrameMargin;
  Shape4 = AddShape("Shape4", forms::kShapeRectangle, questionLeft, kQuestionTop - kFrameMargin,
                    kRight + kFrameMargin - questionLeft, LineHeight() + 2 * kFrameMargin);
  Shape4->setBorderColor(kWhite);
  Shape4->setBorderWidth(3);

  look.font = topics::ArabicBold(18, "Arial");
  look.fore = kBlack;
  look.back = kLightOrange;
  Command3 = AddButton("Command3", U8("مساعدة"), kRight - 1500, kButtonsTop, 1500, 600);
  look.back = kButtonFace;
  Command2 = AddButton("Command2", U8("مسألة"), questionLeft + 2100, kButtonsTop, 1900, 700);
  Command1 = AddButton("Command1", U8("الحل"), questionLeft, kButtonsTop, 1900, 700);
  Command1->setToolTipText(platform::DedicationCaption());
  Command2->setToolTipText(platform::DedicationCaption());

  // The solution's boxes are written by Solve only.
  const double shortBox = 1200, longBox = 1800;
  auto symbol = [&](ReadingRow& row, const char* name, const char* caption, int r) {
    use(symbolFont, kYellow);
    return Hidden(Sign(row, name, U8(caption), RowTop(r)));
  };
  auto box = [&](ReadingRow& row, const char* name, platform::Colour fore, double width, int r) {
    use(topics::ArabicBold(27.75, "Arial"), fore);
    // Solution boxes start empty and are locked, because later steps read them back: a figure
    // typed over one would no longer agree with the question.
    forms::TextBox* b = Hidden(Number(row, name, "", width, RowTop(r)));
    b->setLocked(true);
    return b;
  };

  ReadingRow r1(kRight);
  Label4 = symbol(r1, "Label4", "أ", 1);
  Label5 = symbol(r1, "Label5", "=", 1);
  Text4 = box(r1, "Text4", kLightCyan, longBox, 1);

  ReadingRow r2(kRight);
  Label17 = symbol(r2, "Label17", "ح", 2);
  use(topics::ArabicBold(27.75, "Arial"), kGreen);
  // The index box is attached to Label17, which must therefore be made first. It does not pass
  // through box, so it is hidden and locked here.
  Text5 = Hidden(IndexBox(r2, Label17, "Text5", ""));
  Text5->setLocked(true);
  Label6 = symbol(r2, "Label6", "=", 2);
  Text6 = box(r2, "Text6", kPink, longBox, 2);

  ReadingRow r3(kRight);
  Label7 = symbol(r3, "Label7", "أ", 3);
  Label8 = symbol(r3, "Label8", "+", 3);
  Text9 = box(r3, "Text9", kYellow, shortBox, 3);
  Label13 = symbol(r3, "Label13", "د", 3);
  Label14 = symbol(r3, "Label14", "=", 3);
  Text8 = box(r3, "Text8", kPink, longBox, 3);

  ReadingRow r4(kRight);
  Text11 = box(r4, "Text11", kYellow, longBox, 4);
  Label10 = symbol(r4, "Label10", "+", 4);
  Text7 = box(r4, "Text7", kYellow, shortBox, 4);
  Label9 = symbol(r4, "Label9", "د", 4);
  Label11 = symbol(r4, "Label11", "=", 4);
  Text10 = box(r4, "Text10", kPink, longBox, 4);

  ReadingRow r5(kRight);
  Text13 = box(r5, "Text13", kYellow, shortBox, 5);
  Label18 = symbol(r5, "Label18", "د", 5);
  Label12 = symbol(r5, "Label12", "=", 5);
  Text12 = box(r5, "Text12", kPink, longBox, 5);

  // d and the means may take all fifteen digits.
  const double quotientBox = topics::algebra::CaptionWidth(topics::ArabicBold(27.75, "Arial"), "-0.333333333333333");
  // Measured on a text with a sign, a point and fifteen digits; a short mean such as 28 only
  // leaves room to spare.
  const double meanBox = topics::algebra::CaptionWidth(topics::ArabicBold(27.75, "Arial"), "-1.66666666666667");
  ReadingRow r6(kRight);
  Label19 = symbol(r6, "Label19", "د", 6);
  Label20 = symbol(r6, "Label20", "=", 6);
  Text14 = box(r6, "Text14", kYellow, quotientBox, 6);

  // The means go on to a second line, so that fifteen-digit means show whole on a
  // 1280-pixel screen.
  ReadingRow r7(kRight);
  use(symbolFont, kWhite);
  Label21 = Hidden(Word(r7, "Label21", U8("الاوساط هى"), RowTop(7)));
  // Made after Label21 but before the first mean, so that r7.Right() is still the caption's left
  // end and the second line begins below the first mean.
  ReadingRow r8(r7.Right());
  auto rowSeven = [&](ReadingRow& row, const char* name, const char* caption, int r) {
    use(symbolFont, kWhite);
    return Hidden(Sign(row, name, U8(caption), RowTop(r)));
  };
  // The boxes' numbers do not follow the reading order: Text16, Text15 and Text18 hold the first,
  // second and third mean, then come three dots and Text17 with the term before l.
  Text16 = box(r7, "Text16", kYellow, meanBox, 7);
  Label22 = rowSeven(r7, "Label22", "،", 7);
  Text15 = box(r7, "Text15", kYellow, meanBox, 7);
  Label23 = rowSeven(r7, "Label23", "،", 7);
  Text18 = box(r8, "Text18", kYellow, meanBox, 8);
  Label15 = rowSeven(r8, "Label15", "،", 8);
  Label25 = rowSeven(r8, "Label25", ".", 8);
  Label16 = rowSeven(r8, "Label16", ".", 8);
  Label26 = rowSeven(r8, "Label26", ".", 8);
  Label24 = rowSeven(r8, "Label24", "،", 8);
  Text17 = box(r8, "Text17", kYellow, meanBox, 8);

  const double lineHeight = LineHeight();
  // Frames whole rows, from kFrameMargin above firstRow to kFrameMargin below lastRow. The right
  // edge is fixed at kRight + kFrameMargin, so a caller gives only the left one.
  auto frame = [&](const char* name, int shape, double left, int firstRow, int lastRow, platform::Colour colour,
                   int width) {
    const double top = RowTop(firstRow) - kFrameMargin;
    forms::Shape* s = Hidden(AddShape(name, shape, left, top, kRight + kFrameMargin - left,
                                      RowTop(lastRow) + lineHeight + kFrameMargin - top));
    s->setBorderColor(colour);
    s->setBorderWidth(width);
    return s;
  };
  Shape1 = frame("Shape1", forms::kShapeRectangle, r2.Right() - kFrameMargin, 1, 2, kLightGreen, 5);
  Shape2 = frame("Shape2", forms::kShapeOval, r6.Right() - 900, 6, 6, kLightBlue, 5);
  // An oval narrows towards its ends, so it is widened past the row on both sides and made 60
  // taller above and below. RowTop's extra space for rows 6 and 7 belongs to this.
  Shape2->Move(Shape2->Left(), Shape2->Top() - 60, Shape2->Width() + 600, Shape2->Height() + 120);
  const double meansLeft = std::min(r7.Right(), r8.Right());
  Shape3 = frame("Shape3", forms::kShapeRectangle, meansLeft - kFrameMargin, 7, 8, kMagenta, 5);
  Shape5 = frame("Shape5", forms::kShapeRectangle, meansLeft - 2 * kFrameMargin, 1, 8, kWhite, 1);
  // The outer frame moves up by one margin, so the height has to grow by two to gain one below as
  // well. The left edge already has its extra margin, so the width grows by one, on the right.
  Shape5->setTop(Shape5->Top() - kFrameMargin);
  Shape5->setHeight(Shape5->Height() + 2 * kFrameMargin);
  Shape5->setWidth(Shape5->Width() + kFrameMargin);

  views.question = {Label1, Label2, Label3, Text1, Text2, Text3, Shape4};
  views.buttons = {Command1, Command2, Command3};

  Command2->Click = [this] { Command2_Click(); };
  Command1->Click = [this] { Command1_Click(); };
  Command3->Click = [this] { Command3_Click(); };
}

QStringList five::HelpLines() {
  return {U8(" هذا الرنامج للمتتابعة حسابية  "), U8("الضغط المزدوج على النافذة يعطى سؤال جديد "),
          U8("للاجابة على السؤال اضغط على مفتاح اولا ")};
}

QString five::NegativeCountNotice() { return U8("عدد الاوساط لا يكون سالبا"); }

// These are the boxes Command1_Click writes, in the order it writes them. A step that fills
// another box needs that box added here, since RunSteps is given this list.
std::vector<topics::BoxRef> five::SolutionBoxes() const {
  return {Text4, Text11, Text6, Text8, Text10, Text5, Text9, Text7,
          Text13, Text12, Text14, Text16, Text15, Text18, Text17};
}

void five::ResetQuestion() { ResetTo(topics::ResetKind::HideAllShowQuestion); }

void five::Form_Load() { ResetQuestion(); }

void five::Form_DblClick() { NewProblem(); }

void five::Form_MouseDown(int Button, int Shift, float X, float Y) {
  if (Button == forms::kRightButton) ResetQuestion();
}

// Differs from the double click on the form only in handing over once the new numbers are in
// place.
void five::Command2_Click() {
  NewProblem();
  HandOverNow();
}

void five::Command3_Click() { topics::HelpBox(HelpLines()); }

// d is not shown: Solve finds it again from what the question boxes say.
void five::NewProblem() {
  // The reset comes first, so that a solution of the old numbers is not left on show beside the
  // new ones.
  ResetQuestion();
  platform::Randomize();
  const topics::sequences::MeansExercise e = topics::sequences::DrawMeans();
  topics::WriteBox(Text1, e.m);
  topics::WriteBox(Text2, e.a);
  topics::WriteBox(Text3, e.l);
}

// Each step reads back what the one before wrote, so the means come from d as Text14
// shows it. A negative count of means is no exercise (m = -1 would divide by zero).
void five::Command1_Click() {
  // The steps can only return early, so this flag carries the refusal out to the code after
  // RunSteps.
  bool negative = false;
  const bool solved = topics::RunSteps(SolutionBoxes(), [&] {
    // Tested before anything is shown or written. Zero passes: n is then 2 and d is simply l - a.
    if (topics::ReadBox(Text1) < 0) {
      negative = true;
      return;
    }
    for (forms::Control* c : AllControls()) c->setVisible(true);
    topics::WriteText(Text4, Text2->Text());
    topics::WriteText(Text11, Text2->Text());
    topics::WriteText(Text6, Text3->Text());
    topics::WriteText(Text8, Text3->Text());
    topics::WriteText(Text10, Text3->Text());
    // n counts a and l besides the means. With 12 means between 10 and 244, n is 14 and n - 1 is
    // 13.
    topics::WriteBox(Text5, platform::Finite(topics::ReadBox(Text1) + 2));
    topics::WriteBox(Text9, topics::ReadBox(Text5) - 1);
    topics::WriteText(Text7, Text9->Text());
    topics::WriteText(Text13, Text7->Text());
    // In the same example l - a is 234, and 234 / 13 gives d = 18. As m is not negative here, the
    // divisor n - 1 is at least 1.
    topics::WriteBox(Text12, platform::Finite(topics::ReadBox(Text10) - topics::ReadBox(Text11)));
    topics::WriteBox(Text14, platform::Div(topics::ReadBox(Text12), topics::ReadBox(Text13)));
    const topics::sequences::MeansRow means =
        topics::sequences::MeansOf(topics::ReadBox(Text2), topics::ReadBox(Text14), topics::ReadBox(Text3));
    // For 10, 18 and 244 these are 28, 46 and 64, and 226 before the last.
    topics::WriteBox(Text16, means.first);
    topics::WriteBox(Text15, means.second);
    topics::WriteBox(Text18, means.third);
    topics::WriteBox(Text17, means.beforeLast);
  });
  // Tested ahead of solved, so a negative count gets its own notice and not the overflow one.
  if (negative) {
    ResetQuestion();
    topics::NoticeBox(NegativeCountNotice());
    return;
  }
  if (!solved) {
    topics::NoticeBox(topics::OverflowNotice());
    return;
  }
  HandOverNow();
}
