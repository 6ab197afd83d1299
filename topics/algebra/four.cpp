/*
 * Builds and runs a window on an arithmetic sequence given by its first terms: it finds the term
 * of a given rank, and the rank of a given value. Change handlers keep the third term and v in
 * step with the question boxes, while moving the mouse over the form can raise the value by ones.
 * ReadSequence takes a and d from the first two boxes and must run before either is used.
 * Command1_Click does so itself, then shows the solution's controls and fills their boxes from top
 * to bottom. ResetQuestion goes back to the bare question.
 */
#include "topics/algebra/four.h"

#include <algorithm>
#include <cmath>

#include "platform/basic.h"
#include "platform/forms/input.h"
#include "platform/settings.h"
#include "topics/algebra/sequence_look.h"
#include "topics/algebra/sequences.h"
#include "topics/common/boxes.h"
#include "topics/common/steps.h"

namespace {

using namespace topics::algebra::colours;  // NOLINT: the windows' own palette
using topics::algebra::ReadingRow;

QString U8(const char* s) { return QString::fromUtf8(s); }

// The background of the given value and of the boxes on the right-hand side of its equation, so
// that the eye can follow 192 from the question down to the rank.
const platform::Colour kDarkBlue = platform::RGB(0, 0, 128);

// The arrow's shaft runs under the first two terms, so the question row is placed from
// the right end of the first term's box.
constexpr double kFirstTermRight = 6765;
constexpr double kQuestionRow1 = 100, kQuestionRow2 = 1150;
// The buttons stand one above the other under the question's second row, at its left end.
constexpr double kButtonsTop = 1980, kButtonHeight = 500, kSolutionTop = 3250;
constexpr double kMargin = 150;
// Box widths by content: kTermBox for the question's terms, kOne for the fixed 1 in n - 1, kValue
// for the given value and what is worked out from it, kBox for the other numbers.
constexpr double kBox = 1100, kTermBox = 850, kOne = 420, kValue = 1500;
// The right half of the solution holds rows 1 to 3, the left half rows 4 and 5.
constexpr double kSolutionRight = 16800, kHalfWidth = 7300;

}  // namespace

four::four() : SequenceWindow(QStringLiteral("four")) {
  const forms::FontSpec labelFont = topics::ArabicBold(27.75, "Arial");
  const forms::FontSpec plainFont{QStringLiteral("Arial"), 27.75, false, false, false, topics::kArabicCharset};
  // Sets the look for the controls made after it. The background falls back to black when left
  // out, so a dark blue box does not colour the next one.
  auto use = [this](const forms::FontSpec& font, platform::Colour fore, platform::Colour back = kBlack) {
    look.font = font;
    look.fore = fore;
    look.back = back;
  };
  const double line = LineHeightOf(labelFont);

  // ---------------------------------------------------------------- the question
  use(labelFont, kWhite);
  const QString opening = U8("فى المتتابعة الحسابية");
  // Worked backwards: the first term's box has to end at kFirstTermRight, so the widths of the
  // opening words and the bracket, and 2 * 60 for gaps, are added to find where the row starts. A
  // change of font then moves the start and not the box above the arrow.
  const double questionRight = kFirstTermRight + 2 * 60 + topics::algebra::CaptionWidth(labelFont, ")") +
                               topics::algebra::CaptionWidth(labelFont, opening);
  ReadingRow q1(questionRight);
  auto qBox = [&](ReadingRow& row, const char* name, const char* text, double width, double top,
                  platform::Colour fore = kWhite, platform::Colour back = kBlack) {
    use(plainFont, fore, back);
    return Number(row, name, text, width, top);
  };
  use(labelFont, kWhite);
  Label1 = Word(q1, "Label1", opening, kQuestionRow1);
  AddBracketedTerms(*this, q1, kQuestionRow1, plainFont, plainFont, kTermBox, {"3", "6", "9"});

  ReadingRow q2(questionRight);
  use(labelFont, kWhite);
  Label12 = Word(q2, "Label12", U8("اوجد"), kQuestionRow2);
  use(labelFont, kGreen);
  Label13 = Sign(q2, "Label13", U8("ح"), kQuestionRow2);
  use(plainFont, kGreen);
  Text5 = IndexBox(q2, Label13, "Text5", "7");
  use(labelFont, kWhite);
  Label11 = Word(q2, "Label11", U8("واوجد رتبة الحد الذى قيمته"), kQuestionRow2);
  Text4 = qBox(q2, "Text4", "192", kValue, kQuestionRow2, kYellow, kDarkBlue);

  look.font = topics::ArabicBold(18, "Arial");
  look.fore = kBlack;
  look.back = kButtonFace;
  // The longer row decides, but the left end is never further right than 300.
  const double questionLeft = std::min({q1.Right(), q2.Right(), 300.0});
  Command2 = AddButton("Command2", U8("امسح"), questionLeft, kButtonsTop, 1800, kButtonHeight);
  Command1 = AddButton("Command1", U8("الحل"), questionLeft, kButtonsTop + kButtonHeight + 60, 1800, kButtonHeight);
  Command1->setToolTipText(platform::DedicationCaption());
  Command2->setToolTipText(platform::DedicationCaption());
  use(labelFont, kWhite);
  // The frame reaches kMargin past the rows on both sides. Its bottom comes out at 1980 + 2 * 500
  // + 150 = 3130, below the second button, which ends at 3040, and above the solution at 3250.
  Shape3 = AddShape("Shape3", forms::kShapeRectangle, questionLeft - kMargin, kQuestionRow1 - 60,
                    questionRight + 2 * kMargin - questionLeft,
                    kButtonsTop + 2 * kButtonHeight + 60 + kMargin - kQuestionRow1);
  Shape3->setBorderColor(kWhite);
  Shape3->setBorderWidth(2);

  // Made hidden and kept out of solution_, because the arrow comes and goes with the mouse and not
  // with the solution.
  auto arrow = [&](const char* name, double x1, double y1, double x2, double y2) {
    look.fore = kYellow;
    forms::Line* l = Hidden(AddLine(name, x1, y1, x2, y2));
    l->setBorderWidth(5);
    return l;
  };
  Line1 = arrow("Line1", 5595, 885, 6765, 885);
  // The two strokes of the head close in on the shaft's right end, so the arrow points from the
  // second term back to the first, the pair whose difference is d.
  Line2 = arrow("Line2", 6585, 735, 6780, 870);
  Line3 = arrow("Line3", 6615, 1050, 6780, 915);

  // ---------------------------------------------------------------- the worked solution
  auto symbol = [&](ReadingRow& row, const char* name, const char* caption, double top,
                    platform::Colour fore = kYellow) {
    use(labelFont, fore);
    return Sign(row, name, U8(caption), top);
  };
  // Rows run from right to left, so ")" is the bracket that opens a group and is placed first, and
  // "(" closes it.
  auto bracket = [&](ReadingRow& row, const char* name, const char* caption, double top) {
    use(plainFont, kWhite);
    return Sign(row, name, U8(caption), top);
  };
  auto box = [&](ReadingRow& row, const char* name, const char* text, double width, double top,
                 platform::Colour fore = kWhite, platform::Colour back = kBlack) {
    use(plainFont, fore, back);
    forms::TextBox* b = Number(row, name, text, width, top);
    // The solution's boxes are locked: the steps read some of them back, so they must hold only
    // what the steps wrote.
    b->setLocked(true);
    return b;
  };
  // A light-green "ح", its index box or label made next in the look it leaves.
  auto term = [&](ReadingRow& row, const char* letter, double top) {
    forms::Label* l = symbol(row, letter, "ح", top, kLightGreen);
    use(plainFont, kLightGreen);
    return l;
  };
  const double pitch = line + 90;
  const double rowA = kSolutionTop + 270;
  // A wide question row pushes the solution's right end out with it; otherwise kSolutionRight
  // holds.
  const double solutionRight = std::max(questionRight + 600, kSolutionRight);

  look.font = topics::ArabicBold(12, "Arial");
  look.fore = kBlack;
  look.back = kLightOrange;
  Command6 = AddButton("Command6", U8("مساعدة"), solutionRight - 1300, kSolutionTop - 200, 1200, 400);

  ReadingRow r1(solutionRight - kMargin);
  Label14 = symbol(r1, "Label14", "أ", rowA);
  Label15 = symbol(r1, "Label15", "=", rowA);
  Text6 = box(r1, "Text6", "", kBox, rowA);
  ReadingRow r2(solutionRight - kMargin);
  Label16 = symbol(r2, "Label16", "د", rowA + pitch);
  Label17 = symbol(r2, "Label17", "=", rowA + pitch);
  Text7 = box(r2, "Text7", "", kBox, rowA + pitch);
  ReadingRow r3(solutionRight - kMargin);
  const double t3 = rowA + 2 * pitch;
  // The third row is the rule itself, a + (n - 1)d, with n left as a letter. Its only box holds
  // the fixed 1, which Command1_Click does not write.
  Label18 = term(r3, "Label18", t3);
  Label20 = IndexLabel(r3, Label18, "Label20", U8("ن"));
  Label19 = symbol(r3, "Label19", "=", t3);
  Label21 = symbol(r3, "Label21", "أ", t3);
  Label22 = symbol(r3, "Label22", "+", t3);
  Label25 = bracket(r3, "Label25", ")", t3);
  Label23 = symbol(r3, "Label23", "ن", t3, kRed);
  Label24 = symbol(r3, "Label24", "-", t3, kRed);
  Text8 = box(r3, "Text8", "1", kOne, t3, kRed);
  Label26 = bracket(r3, "Label26", "(", t3);
  Label27 = symbol(r3, "Label27", "د", t3);
  // Right() of a finished row is its left end, so the smallest of the three is the edge that takes
  // in the longest row.
  const double shape1Left = std::min({r1.Right(), r2.Right(), r3.Right()});
  Shape1 = AddShape("Shape1", forms::kShapeRectangle, shape1Left, rowA - kMargin, solutionRight - shape1Left,
                    3 * pitch + kMargin + 90);
  Shape1->setBorderColor(kYellow);
  Shape1->setBorderWidth(2);

  // The left half starts kHalfWidth in from the right, or 300 beyond the first frame if that frame
  // reaches further, so the two frames cannot overlap.
  const double leftRight = std::min(solutionRight - kHalfWidth, shape1Left - 300);
  ReadingRow r4(leftRight - kMargin);
  // Rows 4 and 5 put the asked rank into the rule. For rank 7 of 3, 6, 9 they read a + 6d and then
  // 3 + 18 = 21.
  Label32 = term(r4, "Label32", rowA);
  Text10 = IndexBox(r4, Label32, "Text10", "");
  Label31 = symbol(r4, "Label31", "=", rowA, kLightGreen);
  Label30 = symbol(r4, "Label30", "أ", rowA, kLightGreen);
  Label29 = symbol(r4, "Label29", "+", rowA, kLightGreen);
  Text9 = box(r4, "Text9", "", kBox, rowA, kLightGreen);
  Label28 = symbol(r4, "Label28", "د", rowA, kLightGreen);
  ReadingRow r5(leftRight - kMargin);
  const double t5 = rowA + pitch;
  Label35 = term(r5, "Label35", t5);
  Text12 = IndexBox(r5, Label35, "Text12", "");
  Label34 = symbol(r5, "Label34", "=", t5, kLightGreen);
  Text13 = box(r5, "Text13", "", kBox, t5, kLightGreen);
  Label33 = symbol(r5, "Label33", "+", t5, kLightGreen);
  Text11 = box(r5, "Text11", "", kBox, t5, kLightGreen);
  Label36 = symbol(r5, "Label36", "=", t5, kLightGreen);
  Text15 = box(r5, "Text15", "", kBox, t5, kLightGreen);
  // These two come from IndexBox and not from box, so they are locked separately.
  for (forms::TextBox* b : {Text10, Text12}) b->setLocked(true);
  const double shape2Left = std::min(r4.Right(), r5.Right());
  Shape2 = AddShape("Shape2", forms::kShapeRectangle, shape2Left, rowA - kMargin, leftRight - shape2Left,
                    2 * pitch + kMargin);
  Shape2->setBorderColor(kLightGreen);
  Shape2->setBorderWidth(2);

  // The first frame ends at rowA + 3 * pitch + 90, so the extra 150 leaves 60 between it and this
  // row.
  const double t6 = rowA + 3 * pitch + 150;
  ReadingRow r6(solutionRight - kMargin);
  Label39 = term(r6, "Label39", t6);
  Label37 = IndexLabel(r6, Label39, "Label37", U8("ن"));
  Label38 = symbol(r6, "Label38", "=", t6);
  Text14 = box(r6, "Text14", "", kValue, t6, kYellow, kDarkBlue);

  const double t7 = t6 + pitch;
  ReadingRow r7(solutionRight - kMargin);
  // From here each row rewrites the one above with the given value on the right: first in letters,
  // then with a and d filled in, then multiplied out, then solved for n.
  Label46 = symbol(r7, "Label46", "أ", t7);
  Label45 = symbol(r7, "Label45", "+", t7);
  Label42 = bracket(r7, "Label42", ")", t7);
  Label44 = symbol(r7, "Label44", "ن", t7, kRed);
  Label43 = symbol(r7, "Label43", "-", t7, kRed);
  Text16 = box(r7, "Text16", "1", kOne, t7, kRed);
  Label41 = bracket(r7, "Label41", "(", t7);
  Label40 = symbol(r7, "Label40", "د", t7);
  Label47 = symbol(r7, "Label47", "=", t7);
  Text17 = box(r7, "Text17", "", kValue, t7, kYellow, kDarkBlue);

  const double t8 = t7 + pitch;
  ReadingRow r8(solutionRight - kMargin);
  Text18 = box(r8, "Text18", "", kBox, t8);
  Label48 = symbol(r8, "Label48", "+", t8);
  Label50 = bracket(r8, "Label50", ")", t8);
  Label52 = symbol(r8, "Label52", "ن", t8, kRed);
  Label51 = symbol(r8, "Label51", "-", t8, kRed);
  Text19 = box(r8, "Text19", "1", kOne, t8, kRed);
  Label49 = bracket(r8, "Label49", "(", t8);
  // This second pair of brackets encloses d and is shown for a negative d only. Its place in the
  // row is kept in either case, so nothing has to move.
  Label62 = bracket(r8, "Label62", ")", t8);
  Text20 = box(r8, "Text20", "", kBox, t8);
  Label63 = bracket(r8, "Label63", "(", t8);
  Label53 = symbol(r8, "Label53", "=", t8);
  Text21 = box(r8, "Text21", "", kValue, t8, kYellow, kDarkBlue);

  const double t9 = t8 + pitch;
  ReadingRow r9(solutionRight - kMargin);
  // The row multiplied out, as a, a sign, |d|, n, a sign, |d|. The boxes hold d without its sign;
  // Label54 and Label56 are given the signs when the solution is written.
  Text22 = box(r9, "Text22", "", kBox, t9);
  Label54 = symbol(r9, "Label54", "+", t9);
  Text23 = box(r9, "Text23", "", kBox, t9);
  Label55 = symbol(r9, "Label55", "ن", t9, kRed);
  Label56 = symbol(r9, "Label56", "-", t9);
  Text24 = box(r9, "Text24", "", kBox, t9);
  Label57 = symbol(r9, "Label57", "=", t9);
  Text25 = box(r9, "Text25", "", kValue, t9, kYellow, kDarkBlue);

  const double t10 = t9 + pitch;
  ReadingRow r10(solutionRight - kMargin);
  Text26 = box(r10, "Text26", "", kBox, t10);
  Label58 = symbol(r10, "Label58", "ن", t10, kRed);
  Label59 = symbol(r10, "Label59", "=", t10);
  Text27 = box(r10, "Text27", "", kValue, t10, kYellow, kDarkBlue);
  // Parts the two results on this line: the multiple of n on the right, n itself on the left.
  r10.Skip(600);
  Label60 = symbol(r10, "Label60", "ن", t10, kRed);
  Label61 = symbol(r10, "Label61", "=", t10);
  Text28 = box(r10, "Text28", "", kValue, t10, kYellow, kDarkBlue);

  const double solutionLeft =
      std::min({shape2Left, r7.Right(), r8.Right(), r9.Right(), r10.Right()}) - kMargin;
  Shape4 = AddShape("Shape4", forms::kShapeRectangle, solutionLeft, kSolutionTop, solutionRight - solutionLeft,
                    t10 + line + 2 * kMargin - kSolutionTop);
  Shape4->setBorderColor(kWhite);
  Shape4->setBorderWidth(2);

  // The lists copy the pointers, so they can be filled only once the controls they name have been
  // made.
  views.question = {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10, Label11,
                    Label12, Label13, Text1, Text2, Text3, Text4, Text5, Shape3};
  views.buttons = {Command6, Command2, Command1};
  // Gathers what Command1_Click shows: all that is neither question nor button. The arrow and the
  // brackets round d are left out because each has its own condition. A control added to the
  // window lands in solution_ unless it is named in one of these lists.
  for (forms::Control* c : AllControls()) {
    const bool shown = std::find(views.question.begin(), views.question.end(), c) != views.question.end() ||
                       std::find(views.buttons.begin(), views.buttons.end(), c) != views.buttons.end();
    const bool apart = c == Line1 || c == Line2 || c == Line3 || c == Label62 || c == Label63;
    if (!shown && !apart) solution_.push_back(c);
  }

  // Text3 is not among these because its number is worked out in Text2_Change and not meant for
  // typing.
  for (forms::TextBox* b : {Text1, Text2, Text4}) topics::BlankOnClick(b);
  // Attached after the boxes have received their starting texts, which is why Form_Load sets v
  // itself.
  Text2->Change = [this] { Text2_Change(); };
  Text4->Change = [this] { Text4_Change(); };
  Text7->MouseMove = [this](int b, int s, float x, float y) { Text7_MouseMove(b, s, x, y); };
  Label28->MouseMove = [this](int b, int s, float x, float y) { Label28_MouseMove(b, s, x, y); };
  Command1->Click = [this] { Command1_Click(); };
  Command2->Click = [this] { Command2_Click(); };
  Command6->Click = [this] { Command6_Click(); };
}

QStringList four::HelpLines() {
  return {U8(" هذا الرنامج لايجاد أى حد فى  متتابعة حسابية ورتبة وقيمة حد معلوم "),
          U8("      غير الحدين الاول والثانى الثالث يضبط تلقائيا "),
          U8("غير المطلوب الاول و الثانى مع حركة الماوس يزداد حتى يتناسب مع المسالة "),
          U8("لبدء الحل انقر على المفتاح اولا ")};
}

void four::ResetQuestion() { ResetTo(topics::ResetKind::HideAllShowQuestion); }

void four::Form_Load() {
  // v has to hold the starting value before the first mouse move, which compares it with the
  // sequence; later changes reach it through Text4_Change.
  v = topics::ReadBox(Text4);
  ResetQuestion();
}

void four::Form_DblClick() {
  ResetQuestion();
  HandOverNow();
}

void four::Command2_Click() { ResetQuestion(); }

void four::Command6_Click() { topics::HelpBox(HelpLines()); }

void four::ReadSequence() {
  // Takes the difference from the first two terms only: 3 and 6 give a = 3 and d = 3, while 10 and
  // 8 give d = -2. The subtraction may fail, so both callers run this inside TryStep.
  a = topics::ReadBox(Text1);
  d = platform::Finite(topics::ReadBox(Text2) - topics::ReadBox(Text1));
}

// A failing step (d = 0) ends the fit at once: the value stays, and so does the arrow.
void four::Form_MouseMove(int Button, int Shift, float X, float Y) {
  // The terms are read afresh at each move, as they may have been retyped. One move adds at most
  // 1, and the new value reaches v through Text4_Change, so the next move judges the raised
  // number.
  platform::TryStep([&] {
    ReadSequence();
    if (topics::sequences::FitRaises(a, d, v))
      topics::WriteBox(Text4, platform::Finite(topics::ReadBox(Text4) + 1));
    for (forms::Line* l : {Line1, Line2, Line3}) l->setVisible(false);
  });
}

void four::Text7_MouseMove(int Button, int Shift, float X, float Y) {
  // Pointing at the box of d shows which two terms it comes from; the next move over the form
  // itself hides the arrow again.
  for (forms::Line* l : {Line1, Line2, Line3}) l->setVisible(true);
}

void four::Label28_MouseMove(int Button, int Shift, float X, float Y) {
  // Written at each move because d changes with the question; it shows d as ReadSequence last
  // stored it.
  Label28->setToolTipText(U8("الاساس") + d.Text());
}

void four::Text2_Change() {
  // The third term is b + (b - a): 3 and 6 give 9, 10 and 8 give 6. The result of RunSteps is not
  // looked at, so a failure while typing brings up no notice.
  topics::RunSteps({Text3}, [&] {
    const double b = topics::ReadBox(Text2);
    topics::WriteBox(Text3, platform::Finite(b + platform::Finite(b - topics::ReadBox(Text1))));
  });
}

void four::Text4_Change() { v = topics::ReadBox(Text4); }

// Solve reads the sequence on show, so it needs no mouse move first. Equal first terms
// have no rank to find: back to the question, with the notice.
void four::Command1_Click() {
  using platform::Finite;
  using topics::ReadBox;
  using topics::WriteBox;
  // Kept apart from the steps below, so that when the terms cannot be read the solution has not
  // yet been shown.
  if (!platform::TryStep([&] { ReadSequence(); })) {
    topics::NoticeBox(topics::OverflowNotice());
    return;
  }
  if (d == 0) {
    ResetQuestion();
    topics::NoticeBox(EqualTermsNotice());
    return;
  }
  // The list names the boxes the steps write; a step that fills a new box needs it added here. The
  // boxes with the fixed 1 are not in it.
  const bool solved = topics::RunSteps(
      {Text6, Text13, Text18, Text22, Text7, Text20, Text26, Text23, Text24, Text10, Text12, Text14, Text17,
       Text21, Text25, Text9, Text11, Text15, Text27, Text28},
      [&] {
        ShowControls(solution_);
        for (topics::BoxRef b : {Text6, Text13, Text18, Text22}) WriteBox(b, a);
        for (topics::BoxRef b : {Text7, Text20, Text26}) WriteBox(b, d);
        // Row 9 shows the size of d only, since its sign is carried by the labels; writing d
        // itself would show a minus twice.
        for (topics::BoxRef b : {Text23, Text24}) WriteBox(b, std::fabs(d));
        for (topics::BoxRef b : {Text10, Text12}) topics::WriteText(b, Text5->Text());
        for (topics::BoxRef b : {Text14, Text17, Text21, Text25}) topics::WriteText(b, Text4->Text());
        // The rank's answer: for 3, 6 and rank 7 the boxes get 6, then 3 * 6 = 18, then 3 + 18 =
        // 21. Each line needs the box written before it.
        WriteBox(Text9, Finite(ReadBox(Text5) - 1));
        WriteBox(Text11, Finite(d * ReadBox(Text9)));
        WriteBox(Text15, Finite(ReadBox(Text13) + ReadBox(Text11)));
        if (d < 0) {
          Label62->setVisible(true);
          Label63->setVisible(true);
        }
        // Multiplying out a + (n - 1)d gives n the sign of d and the last term the opposite one:
        // 10 and 8 read 10 - 2n + 2, while 3 and 6 read 3 + 3n - 3.
        Label54->setCaption(d < 0 ? "-" : "+");
        Label56->setCaption(d > 0 ? "-" : "+");
        // k is what stands beside the multiple of n, in effect a - d: 3 - 3 = 0 for 3 and 6, 10 +
        // 2 = 12 for 10 and 8. The sign is read from the label, so the sum agrees with the row on
        // show.
        k = Label56->Caption() == QStringLiteral("-") ? Finite(ReadBox(Text22) - ReadBox(Text24))
                                                      : Finite(ReadBox(Text22) + ReadBox(Text24));
        // Moves k to the other side and divides by d, sign included. For 192 in 3, 6, 9 that is
        // 192 - 0 = 192 and 192 / 3 = 64; for 0 in 10, 8, 6 it is -12 and -12 / -2 = 6. d is not
        // zero here, as equal terms were turned away above.
        WriteBox(Text27, Finite(ReadBox(Text4) - k));
        WriteBox(Text28, platform::Div(ReadBox(Text27), d));
      });
  if (!solved) {
    topics::NoticeBox(topics::OverflowNotice());
    return;
  }
  // Reached only when each step has succeeded; the ways out above it end with a notice and no
  // hand-over.
  HandOverNow();
}
