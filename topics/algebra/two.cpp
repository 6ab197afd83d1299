/*
 * Draws an exercise on three numbers, shows its givens, and on request fills in a worked solution
 * whose controls were built hidden. NewProblem keeps the drawn numbers in members and writes the
 * givens to boxes; the solve button later reads those boxes back for the rows but takes the final
 * answer from the members, so an exercise must have been drawn first, which loading the form does.
 * Rows are built by helpers that consume space from right to left. Moving the mouse over two of
 * the labels reveals guide lines, and moving over the window itself hides them.
 */
#include "topics/algebra/two.h"

#include <algorithm>

#include "platform/basic.h"
#include "platform/forms/input.h"
#include "platform/settings.h"
#include "topics/algebra/sequence_look.h"
#include "topics/algebra/sequences.h"
#include "topics/common/boxes.h"
#include "topics/common/exercise.h"
#include "topics/common/steps.h"

namespace {

using namespace topics::algebra::colours;  // NOLINT: the windows' own palette
using topics::algebra::ReadingRow;

QString U8(const char* s) { return QString::fromUtf8(s); }

const platform::Colour kMenu = platform::SystemColour(platform::kMenu);
constexpr platform::Colour kHoverBlue = platform::RGB(128, 128, 255);

// The rows stand so that the hover lines, whose places are fixed, join the "- د" and
// "+ د" of the arithmetic row, the box of د and the first and third numbers.
constexpr double kRight = 14400;
constexpr double kQuestionRow1 = 300, kQuestionRow2 = 1050, kButtonsTop = 1850;
constexpr double kRow1 = 2700, kRow2 = 3380, kRow3 = 4080, kRow4 = 4920, kRow5 = 5760, kRow6 = 8640;
constexpr double kDifferenceLeft = 3900;
constexpr double kMargin = 150;
constexpr double kValueSize = 24;
// Where a value label's row stands, kept on the label for its smaller digits.
constexpr const char* kRowTop = "rowTop";

// The number in a value label, in the type of the rows while it fits, smaller when it
// has all fifteen digits (a sum that is no multiple of 3).
// The smaller digits stand on the row's line, level with the full-size ones.
void WriteValue(forms::Label* label, double v) {
  // The text has to be written first, because the width measured below is that of the caption. The
  // size starts again from 24 on each call, so a label shrunk for a long number returns to full
  // size for a short one.
  topics::WriteBox(label, v);
  forms::FontSpec font = label->fontSpec();
  font.size = kValueSize;
  const double full = topics::algebra::SequenceWindow::LineHeightOf(font);
  const double needed = topics::algebra::CaptionWidth(font, label->Caption());
  // Scales in proportion: a caption needing 2300 in a label 1150 wide gets size 12.
  if (needed > label->Width()) font.size = kValueSize * label->Width() / needed;
  label->setFontSpec(font);
  // The row position is read from the label's property rather than its current top, so repeated
  // calls do not push it down. A label lacking the property would read as 0 and jump to the top of
  // the window.
  const double rowTop = label->property(kRowTop).toDouble();
  // Smaller type is lowered by three quarters of the lost line height: if the line shrinks from
  // 600 to 400, the label moves down 150.
  label->setTop(rowTop + (full - topics::algebra::SequenceWindow::LineHeightOf(font)) * 0.75);
}

}  // namespace

// Order matters throughout: each row object hands out places leftwards as controls are added,
// frames are sized from places already taken, and the list of solution controls is gathered when
// all of them exist.
two::two() : SequenceWindow(QStringLiteral("two")) {
  const forms::FontSpec wordFont = topics::ArabicBold(22);
  const forms::FontSpec mathFont = topics::ArabicBold(kValueSize, "Arial");
  // Every helper goes through this, so colours or sizes set for one control do not leak into the
  // next.
  auto use = [this](const forms::FontSpec& font, platform::Colour fore) {
    look.font = font;
    look.fore = fore;
    look.back = kBlack;
  };
  auto word = [&](ReadingRow& row, const char* name, const char* caption, double top, platform::Colour fore) {
    use(wordFont, fore);
    return Word(row, name, U8(caption), top);
  };
  auto given = [&](ReadingRow& row, const char* name, const char* text, double top) {
    use(mathFont, kYellow);
    return Number(row, name, text, 900, top);
  };

  // ---------------------------------------------------------------- the question
  ReadingRow q1(kRight);
  Label1 = word(q1, "Label1", "ثلاثة اعداد تكون متتابعة حسابية مجموعها ", kQuestionRow1, kWhite);
  // The 9 stands only until the first exercise is written over it.
  Text1 = given(q1, "Text1", "9", kQuestionRow1);
  Label2 = word(q1, "Label2", "فاذا اضيف للاول", kQuestionRow1, kWhite);
  Text2 = given(q1, "Text2", "", kQuestionRow1);
  ReadingRow q2(kRight);
  Label3 = word(q2, "Label3", "وطرح من الثانى", kQuestionRow2, kWhite);
  Text3 = given(q2, "Text3", "", kQuestionRow2);
  Label4 = word(q2, "Label4", "واضيف للثالث", kQuestionRow2, kWhite);
  Text4 = given(q2, "Text4", "", kQuestionRow2);
  Label5 = word(q2, "Label5", "كونت متتابعة هندسية اوجد هذه الاعداد", kQuestionRow2, kWhite);
  // A row's Right() is the edge where its next item would go, so after the last item it marks how
  // far left the row reached; the frame follows the longer row.
  const double questionLeft = std::min(q1.Right(), q2.Right()) - kMargin;
  Shape5 = AddShape("Shape5", forms::kShapeRectangle, questionLeft, kQuestionRow1 - kMargin,
                    kRight + kMargin - questionLeft, kQuestionRow2 + LineHeightOf(wordFont) + 2 * kMargin - kQuestionRow1);
  Shape5->setBorderColor(kMenu);
  Shape5->setBorderWidth(4);

  look.font = topics::ArabicBold(15.75, "Arial");
  look.fore = kBlack;
  look.back = kPink;
  Command1 = AddButton("Command1", U8("مسالة"), kRight - 1800, kButtonsTop, 1800, 600);
  Command2 = AddButton("Command2", U8("الحل"), kRight - 3800, kButtonsTop, 1800, 600);
  Command1->setToolTipText(platform::DedicationCaption());
  Command2->setToolTipText(platform::DedicationCaption());
  look.font = topics::ArabicBold(12, "Arial");
  look.back = kLightOrange;
  Command5 = AddButton("Command5", U8("مساعدة"), kRight - 5200, kButtonsTop + 100, 1200, 450);

  // ---------------------------------------------------------------- the worked solution
  auto title = [&](ReadingRow& row, const char* name, const char* caption, double top, platform::Colour fore) {
    use(mathFont, fore);
    return Hidden(Word(row, name, U8(caption), top));
  };
  auto sign = [&](ReadingRow& row, const char* name, const char* caption, double top, platform::Colour fore) {
    use(mathFont, fore);
    return Hidden(Sign(row, name, U8(caption), top));
  };
  // A computed number: a label of a fixed width, so that the row keeps its places, drawn
  // left to right so that a minus stands before its digits.
  auto value = [&](ReadingRow& row, const char* name, double width, double top, platform::Colour fore) {
    // The caption is filler until WriteValue or WriteText replaces it. The place comes from the
    // given width and not from the text, so the row does not shift with the number.
    use(mathFont, fore);
    forms::Label* l = Hidden(AddGlyph(name, "45", row.Take(width), top, width, LineHeight()));
    l->setProperty(kRowTop, top);
    return l;
  };
  const double line = LineHeightOf(mathFont);
  const double middleWidth = 1500, valueWidth = 1150;

  ReadingRow r1(kRight);
  Label9 = title(r1, "Label9", "نفرض ان الاعداد هى أ- د ، أ ، أ + د", kRow1, kWhite);

  ReadingRow r2(kRight);
  Label10 = title(r2, "Label10", "أ - د + أ + أ + د =", kRow2, kWhite);
  Label11 = value(r2, "Label11", valueWidth, kRow2, kYellow);
  r2.Skip(300);
  Label13 = title(r2, "Label13", "3 أ=", kRow2, kCyan);
  Label12 = value(r2, "Label12", valueWidth, kRow2, kCyan);
  r2.Skip(300);
  // Taken before the next two controls, since adding them moves this edge; it becomes the right
  // side of the ring drawn around them.
  const double ring4Right = r2.Right() + kMargin;
  Label14 = title(r2, "Label14", " أ=", kRow2, kWhite);
  // Much wider than the other values because S / 3 may have a long fraction: a typed sum of 10
  // gives 3.333 and so on.
  Label15 = value(r2, "Label15", 3300, kRow2, kYellow);
  Shape4 = Hidden(AddShape("Shape4", forms::kShapeRoundedRectangle, r2.Right() - kMargin + 60, kRow2 - 60,
                           ring4Right - r2.Right() + kMargin - 60, line + 120));
  Shape4->setBorderColor(kLightBlue);
  Shape4->setBorderWidth(3);

  ReadingRow r3(kRight);
  Label16 = title(r3, "Label16", "الحسابية", kRow3, kGreen);
  Label17 = value(r3, "Label17", middleWidth, kRow3, kYellow);
  Label18 = title(r3, "Label18", "- د", kRow3, kGreen);
  Label22 = sign(r3, "Label22", "،", kRow3, kGreen);
  Label21 = value(r3, "Label21", middleWidth, kRow3, kYellow);
  Label23 = sign(r3, "Label23", "،", kRow3, kGreen);
  Label19 = value(r3, "Label19", middleWidth, kRow3, kYellow);
  Label20 = title(r3, "Label20", "+ د", kRow3, kGreen);

  ReadingRow r4(kRight);
  Label46 = title(r4, "Label46", "الهندسية", kRow4, kGreen);
  Label45 = value(r4, "Label45", middleWidth, kRow4, kYellow);
  Label44 = title(r4, "Label44", "- د", kRow4, kGreen);
  Label40 = sign(r4, "Label40", "،", kRow4, kGreen);
  Label41 = value(r4, "Label41", middleWidth, kRow4, kYellow);
  Label39 = sign(r4, "Label39", "،", kRow4, kGreen);
  Label43 = value(r4, "Label43", middleWidth, kRow4, kYellow);
  Label42 = title(r4, "Label42", "+ د", kRow4, kGreen);

  ReadingRow r5(kRight);
  // The first item in a row stands furthest right, so each bracket pair is added with ")" first
  // and "(" last, and looks correct when read on screen.
  Label32 = sign(r5, "Label32", ")", kRow5, kWhite);
  Label25 = value(r5, "Label25", valueWidth, kRow5, kYellow);
  Label34 = sign(r5, "Label34", "(", kRow5, kWhite);
  {
    use(mathFont, kWhite);
    look.font.size = 16;
    // The exponent is placed from the bracket it belongs to, outside the row's own bookkeeping, so
    // the row must be told to skip its width afterwards or the "=" would overlap it.
    const QRectF place = topics::ExponentPlace(Label34);
    Label36 = Hidden(AddLabel("Label36", "2", place.left(), place.top(), place.width(), place.height()));
  }
  r5.Skip(Label36->Width());
  Label27 = sign(r5, "Label27", "=", kRow5, kWhite);
  Label30 = sign(r5, "Label30", ")", kRow5, kWhite);
  Label24 = value(r5, "Label24", valueWidth, kRow5, kYellow);
  Label26 = title(r5, "Label26", "- د", kRow5, kGreen);
  Label33 = sign(r5, "Label33", "(", kRow5, kWhite);
  Label31 = sign(r5, "Label31", ")", kRow5, kWhite);
  Label28 = value(r5, "Label28", valueWidth, kRow5, kYellow);
  Label29 = title(r5, "Label29", "+ د", kRow5, kGreen);
  Label35 = sign(r5, "Label35", "(", kRow5, kWhite);
  // د stands where the hover lines meet it, left of the condition.
  ReadingRow r5d(std::min(r5.Right() - 300, kDifferenceLeft + valueWidth + 900));
  Label37 = title(r5d, "Label37", "د =", kRow5, kWhite);
  Label38 = value(r5d, "Label38", valueWidth, kRow5, kYellow);
  // The ring ends one margin to the right of the caption: the left edge cancels out of the width,
  // which keeps that side fixed wherever the value ends.
  Shape3 = Hidden(AddShape("Shape3", forms::kShapeRoundedRectangle, r5d.Right() - kMargin + 60, kRow5 - 60,
                           Label37->Left() + Label37->Width() - r5d.Right() + 2 * kMargin - 60, line + 120));
  Shape3->setBorderColor(kLightBlue);
  Shape3->setBorderWidth(3);

  ReadingRow r6(kRight);
  Label6 = title(r6, "Label6", "الاعداد هى", kRow6, kWhite);
  Shape2 = Hidden(AddShape("Shape2", forms::kShapeRoundedRectangle, Label6->Left() - kMargin, kRow6 - 90,
                           Label6->Width() + 2 * kMargin, line + 180));
  Shape2->setBorderColor(kLightGreen);
  Shape2->setBorderWidth(3);
  r6.Skip(2 * kMargin);
  // The boxes are wide, so that the first and the third lie under the lines' ends.
  const double answerWidth = 2300;
  use(mathFont, kYellow);
  Text5 = Hidden(Number(r6, "Text5", "", answerWidth, kRow6));
  Label7 = sign(r6, "Label7", ",", kRow6, kGreen);
  use(mathFont, kYellow);
  Text6 = Hidden(Number(r6, "Text6", "", answerWidth, kRow6));
  Label8 = sign(r6, "Label8", ",", kRow6, kGreen);
  use(mathFont, kYellow);
  Text7 = Hidden(Number(r6, "Text7", "", answerWidth, kRow6));
  // The answer boxes are output, so typing in them is blocked.
  for (forms::TextBox* b : {Text5, Text6, Text7}) b->setLocked(true);
  // The first number stands on the right and the third on the left, so the frame runs from Text7
  // to the far side of Text5.
  Shape1 = Hidden(AddShape("Shape1", forms::kShapeRectangle, Text7->Left() - 90, kRow6 - 90,
                           Text5->Left() + answerWidth - Text7->Left() + 180, line + 180));
  Shape1->setBorderColor(kYellow);
  Shape1->setBorderWidth(3);

  // Created with width 0 because the width depends on the left edge, which is the lesser of the
  // answers' and the question's; it is set from the shape's own position next.
  Shape6 = Hidden(AddShape("Shape6", forms::kShapeRectangle, std::min(Text7->Left(), questionLeft) - kMargin,
                           kRow1 - kMargin, 0, kRow6 + line + 2 * kMargin - kRow1));
  Shape6->setWidth(kRight + 2 * kMargin - Shape6->Left());
  Shape6->setBorderColor(kMenu);
  Shape6->setBorderWidth(4);

  auto hover = [&](const char* name, double x1, double y1, double x2, double y2, platform::Colour colour) {
    look.fore = colour;
    forms::Line* l = Hidden(AddLine(name, x1, y1, x2, y2));
    l->setBorderWidth(3);
    return l;
  };
  Line1 = hover("Line1", 6120, 4680, 5040, 5760, kMenu);
  Line2 = hover("Line2", 10560, 4920, 4920, 5760, kMenu);
  Line3 = hover("Line3", 4200, 6480, 3840, 8640, kHoverBlue);
  Line4 = hover("Line4", 4200, 6480, 10200, 8640, kHoverBlue);

  views.question = {Label1, Label2, Label3, Label4, Label5, Text1, Text2, Text3, Text4, Shape5};
  views.buttons = {Command1, Command2, Command5};
  // Everything that is not question, button or guide line counts as solution, so a control added
  // above joins it without being listed. The guide lines stay out because showing the solution
  // must not reveal them.
  for (forms::Control* c : AllControls()) {
    const bool question = std::find(views.question.begin(), views.question.end(), c) != views.question.end() ||
                          std::find(views.buttons.begin(), views.buttons.end(), c) != views.buttons.end();
    const bool hoverLine = c == Line1 || c == Line2 || c == Line3 || c == Line4;
    if (!question && !hoverLine) solution_.push_back(c);
  }

  // Each label gets one line to the box of د and one to the answer it explains: Line4 ends over
  // the first number and Line3 over the third.
  guides_.Add(Label18, {Line1, Line4});
  guides_.Add(Label20, {Line2, Line3});
  // The guides bind the moves; the window's own handlers take them over.
  Label18->MouseMove = [this](int b, int s, float x, float y) { Label18_MouseMove(b, s, x, y); };
  Label20->MouseMove = [this](int b, int s, float x, float y) { Label20_MouseMove(b, s, x, y); };
  Command1->Click = [this] { Command1_Click(); };
  Command2->Click = [this] { Command2_Click(); };
  Command5->Click = [this] { Command5_Click(); };
}

QStringList two::HelpLines() {
  return {U8(" هذا الرنامج يربط بين متتابعة حسابية واخرى هندسية "), U8("الضغط المزدوج على النافذة يعطى سؤال جديد "),
          U8("للاجابة على السؤال اضغط على مفتاح اولا ثم ثانيا وهكذا"),
          U8("الحركة على النافذة مع السحب يرسم بالماوس النقر باليمن يمسح ما رسمته")};
}

void two::ResetQuestion() { ResetTo(topics::ResetKind::HideAllShowQuestion); }

// For example, 1, 7, 13 with i = 1, j = 1, k = 5 become 2, 6, 18, which is geometric because 6 * 6
// = 2 * 18. The boxes then show 21, 1, 1 and 5, and d is 6. The three numbers stay in members
// because the answer is later taken from them.
void two::NewProblem() {
  platform::Randomize();
  const topics::sequences::ArithmeticToGeometric e = topics::sequences::DrawArithmeticToGeometric();
  a = e.first;
  d = e.second - e.first;
  i = e.change.i;
  j = e.change.j;
  k = e.change.k;
  Number1 = e.first;
  Number2 = e.second;
  Number3 = e.third;
  topics::WriteBox(Text1, static_cast<double>(Number1 + Number2 + Number3));
  topics::WriteBox(Text2, i);
  topics::WriteBox(Text3, j);
  topics::WriteBox(Text4, k);
}

void two::Form_Load() {
  ResetQuestion();
  NewProblem();
}

// The help box promises a new question on a double-click; it is not handed to the board.
void two::Form_DblClick() {
  ResetQuestion();
  NewProblem();
}

// The right button hides the solution and clears the drawing but keeps the exercise, so the same
// question can be solved again. Other buttons do nothing here.
void two::Form_MouseDown(int Button, int Shift, float X, float Y) {
  if (Button != forms::kRightButton) return;
  ResetQuestion();
  Cls();
}

// Runs when the pointer is over the window and not over one of the two labels, which is how a
// shown pair of lines disappears again.
void two::Form_MouseMove(int Button, int Shift, float X, float Y) { guides_.HideAll(); }

void two::Label18_MouseMove(int Button, int Shift, float X, float Y) { guides_.Show(Label18); }

void two::Label20_MouseMove(int Button, int Shift, float X, float Y) { guides_.Show(Label20); }

void two::Command1_Click() {
  ResetQuestion();
  NewProblem();
  HandOverNow();
}

void two::Command5_Click() { topics::HelpBox(HelpLines()); }

// The rows follow the typed givens, while د and the answer belong to the exercise last
// drawn: the window solves the exercises it draws.
void two::Command2_Click() {
  using topics::ReadBox;
  using topics::WriteBox;
  // The list names every control the steps write, and has to be extended when a step gains a new
  // output. The result tells whether the steps ran through.
  const bool solved = topics::RunSteps(
      {Label11, Label12, Label15, Label17, Label21, Label19, Label45, Label41, Label43, Label25, Label24, Label28,
       Label38, Text5, Text6, Text7},
      [&] {
        ShowControls(solution_);
        // The sum is copied as text, so both places show it just as it was typed; it serves for
        // the three terms added up and for 3أ alike.
        topics::WriteText(Label11, Text1->Text());
        topics::WriteText(Label12, Text1->Text());
        WriteValue(Label15, ReadBox(Text1) / 3);
        // Read back from the label, so the later rows continue from the number on display.
        const double middle = ReadBox(Label15);
        // All three terms show the same أ, because the labels beside the first and third already
        // carry "- د" and "+ د".
        WriteValue(Label17, middle);
        WriteValue(Label21, middle);
        WriteValue(Label19, middle);
        // With S = 21 and changes 1, 1, 5 the middle is 7, and the row becomes 8 - د, 6, 12 + د.
        // The middle change is subtracted, the other two are added.
        WriteValue(Label45, platform::Finite(ReadBox(Label17) + ReadBox(Text2)));
        WriteValue(Label41, platform::Finite(ReadBox(Label21) - ReadBox(Text3)));
        WriteValue(Label43, platform::Finite(ReadBox(Label19) + ReadBox(Text4)));
        // Carries the row above into the condition that the middle squared equals the product of
        // the outer terms: 6² = (8 - د)(12 + د), which holds for د = 6 as 2 * 18.
        WriteValue(Label25, ReadBox(Label41));
        WriteValue(Label24, ReadBox(Label45));
        WriteValue(Label28, ReadBox(Label43));
        // The difference is not solved from the condition: it is أ less the drawn first number,
        // here 7 - 1 = 6.
        WriteValue(Label38, platform::Finite(ReadBox(Label17) - Number1));
        WriteBox(Text5, Number1);
        WriteBox(Text6, Number2);
        WriteBox(Text7, Number3);
      });
  // When a step fails, the notice replaces the handover, which takes place only after a complete
  // solution.
  if (!solved) {
    topics::NoticeBox(topics::OverflowNotice());
    return;
  }
  HandOverNow();
}
