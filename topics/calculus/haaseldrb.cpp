/*
 * Differentiates a product (a·x^m ± p)(c·x^n ± q) by the product rule and writes the work in four
 * rows: each factor with its derivative, the four products, and the like powers gathered. The
 * constructor lays the controls out from the right; a change to a given or a sign clears the
 * solution. Solve first tests the range of the numbers, then fills the rows, working later boxes
 * from earlier ones. It hides what algebra leaves unwritten, such as a power of 1, and fits the
 * widths last. The signs live only in label captions.
 */
#include "topics/calculus/haaseldrb.h"

#include <cmath>
#include <tuple>
#include <utility>

#include "platform/basic.h"
#include "platform/forms/input.h"
#include "platform/settings.h"
#include "topics/calculus/calculus_look.h"
#include "topics/calculus/derivative_math.h"
#include "topics/calculus/fit_row.h"
#include "topics/calculus/notices.h"
#include "topics/common/boxes.h"
#include "topics/common/steps.h"

using namespace topics::calculus;

namespace {

QString U8(const char* s) { return QString::fromUtf8(s); }

// The question's row, in 36-point figures.
constexpr double kBigRow = 1350;
constexpr double kBigNumber = 1300;
constexpr double kBigLetter = 1050;
constexpr double kBigSign = 650;
constexpr double kBigBracket = 520;

// Only the width a solution box is made with; FitLines later sets it to suit the number, with
// kShortNumber as the least.
constexpr double kNumber = 1200;
constexpr double kShortNumber = 700;
constexpr double kStroke = 700;  // the stroke between a factor and its derivative

}  // namespace

haaseldrb::haaseldrb() : TopicWindow(QStringLiteral("haaseldrb"), platform::DedicationCaption()) {
  look.back = kBlack;
  const forms::FontSpec givens = topics::ArabicBold(36);
  const forms::FontSpec figures = Figures();
  const platform::Colour frame = platform::SystemColour(platform::kWindowBackground);

  // The question in its frame.
  look.fore = frame;
  Shape1 = AddShape("Shape1", forms::kShapeRectangle, kFrameLeft, 150, kFrameWidth, kBigRow + 800);
  Shape1->setBorderWidth(4);
  look.fore = kWhite;
  look.font = givens;
  const double q = 650;  // room above for the raised exponents
  RowCursor row(kRight - 100);
  // The helpers take their place from the cursor, which moves leftwards with every call. The order
  // of the calls below is therefore the reading order, and swapping two of them swaps the controls
  // on screen.
  auto glyph = [&](const char* name, const char* caption, double width) {
    return AddGlyph(name, U8(caption), row.Next(width), q, width, kBigRow);
  };
  auto box = [&](const char* name, const char* text) {
    return AddBox(name, U8(text), row.Next(kBigNumber), q, kBigNumber, kBigRow);
  };
  auto letter = [&](const char* name) { return AddLabel(name, U8("س"), row.Next(kBigLetter), q, kBigLetter, kBigRow); };
  // The exponent is placed against its base and not by the cursor, so its width has to be skipped
  // by hand or the next control would cover it.
  auto raised = [&](forms::Control* base, const char* name, const char* text) {
    forms::TextBox* e = AddExponent(base, name, U8(text));
    row.Skip(e->Width());
    return e;
  };
  Label21 = AddLabel("Label21", U8("ص"), row.Next(kBigLetter), q, kBigLetter, kBigRow);
  Label21->setToolTipText(U8("اوجد المشتقة الاولى للدالة"));
  Label22 = glyph("Label22", "=", kBigSign);
  Label1 = glyph("Label1", ")", kBigBracket);
  Text1 = box("Text1", "2");
  Label2 = letter("Label2");
  Text15 = raised(Label2, "Text15", "5");
  Label3 = glyph("Label3", "+", kBigSign);
  Text2 = box("Text2", "5");
  Label4 = glyph("Label4", "(", kBigBracket);
  Label5 = glyph("Label5", ")", kBigBracket);
  Text3 = box("Text3", "3");
  Label6 = letter("Label6");
  Text16 = raised(Label6, "Text16", "3");
  Label7 = glyph("Label7", "+", kBigSign);
  Text4 = box("Text4", "1");
  Label8 = glyph("Label8", "(", kBigBracket);

  // The solution in its frame, always on show.
  look.fore = frame;
  const double top = Shape1->Top() + Shape1->Height() + 200;
  const double step = 1250;
  // All four row tops are worked out before the frame, whose height depends on the last. With the
  // question's frame ending at 2300, top is 2500, the rows start at 2950, 4200, 5450 and 6700, and
  // the frame is 6700 + 1050 + 250 − 2500 = 5500 high.
  const double t1 = top + 450, t2 = t1 + step, t3 = t2 + step, t4 = t3 + step;
  Shape2 = AddShape("Shape2", forms::kShapeRectangle, kFrameLeft, top, kFrameWidth, t4 + kRow + 250 - top);
  Shape2->setBorderWidth(4);
  look.font = figures;

  // A row of the solution: its controls made from the right in reading order.
  RowCursor at(kRight - 100);
  // The helpers below hold `at` and y by reference. Each new row must set both before its first
  // control, or it would carry on where the row above ended.
  double y = t1;
  auto sign = [&](const char* name, platform::Colour colour) {
    look.fore = colour;
    return AddGlyph(name, "+", at.Next(kSign), y, kSign, kRow);
  };
  auto bracket = [&](const char* name, const char* caption, platform::Colour colour) {
    look.fore = colour;
    return AddGlyph(name, caption, at.Next(kBracket), y, kBracket, kRow);
  };
  auto number = [&](const char* name, platform::Colour colour) {
    look.fore = colour;
    return AddBox(name, "", at.Next(kNumber), y, kNumber, kRow);
  };
  // Coefficient, "س" and raised exponent.
  auto term = [&](const char* coefficient, const char* x, const char* power, platform::Colour colour) {
    // number() also sets the colour, which the letter and the exponent then take over, so it has
    // to come first.
    forms::TextBox* c = number(coefficient, colour);
    forms::Label* l = AddLabel(x, U8("س"), at.Next(kLetter), y, kLetter, kRow);
    forms::TextBox* e = AddExponent(l, power, "");
    at.Skip(e->Width());
    return std::make_tuple(c, l, e);
  };
  auto stroke = [&](const char* name) {
    look.fore = kYellow;
    // The stroke leaves 100 twips free at either end of its kStroke gap and is 500 long. FitLines
    // repeats these insets when it moves the line.
    forms::Line* l = AddLine(name, at.Right() - 100, y + kRow / 2, at.Right() - kStroke + 100, y + kRow / 2);
    l->setBorderWidth(3);
    at.Skip(kStroke);
    return l;
  };
  // "ص" with the derivative's stroke, and "=".
  auto head = [&](const char* f, const char* mark, const char* equals, forms::Line*& line) {
    look.fore = kWhite;
    forms::Label* l = AddLabel(f, U8("ص"), at.Next(kLetter), y, kLetter, kRow);
    // Placed relative to the letter's left edge. The line goes back through the reference
    // parameter because the returned pair has room only for the two labels.
    line = AddLine(mark, l->Left() - 20, y + 150, l->Left() + 120, y + 350);
    line->setBorderWidth(3);
    return std::make_pair(l, AddGlyph(equals, "=", at.Next(kEquals), y, kEquals, kRow));
  };

  // The first factor in red, its derivative in green.
  Label14 = bracket("Label14", ")", kRed);
  std::tie(Text6, Label13, Text17) = term("Text6", "Label13", "Text17", kRed);
  Label12 = sign("Label12", kRed);
  Text5 = number("Text5", kRed);
  Label11 = bracket("Label11", "(", kRed);
  Line1 = stroke("Line1");
  std::tie(Text9, Label23, Text18) = term("Text9", "Label23", "Text18", kGreen);
  for (forms::Control* c : std::initializer_list<forms::Control*>{Text6, Label13, Label12, Text5})
    c->setToolTipText(U8("الاول"));
  for (forms::Control* c : std::initializer_list<forms::Control*>{Text9, Label23}) c->setToolTipText(U8("مشتقة الاول"));

  // The second factor in green, its derivative in red.
  at = RowCursor(kRight - 100);
  y = t2;
  Label19 = bracket("Label19", ")", kGreen);
  std::tie(Text8, Label18, Text24) = term("Text8", "Label18", "Text24", kGreen);
  Label17 = sign("Label17", kGreen);
  Text7 = number("Text7", kGreen);
  Label16 = bracket("Label16", "(", kGreen);
  Line2 = stroke("Line2");
  std::tie(Text10, Label25, Text20) = term("Text10", "Label25", "Text20", kRed);
  for (forms::Control* c : std::initializer_list<forms::Control*>{Text8, Label18, Label17, Text7})
    c->setToolTipText(U8("الثانى"));
  for (forms::Control* c : std::initializer_list<forms::Control*>{Text10, Label25})
    c->setToolTipText(U8("مشتقة الثانى"));

  // y′ expanded: the derivative of the first times the second in green, the derivative of
  // the second times the first in red.
  at = RowCursor(kRight - 100);
  y = t3;
  std::tie(Label36, Label39) = head("Label36", "Line3", "Label39", Line3);
  Label36->setToolTipText(U8("مشتقة الاول فى الثانى + مشتقة الثانى فى الاول"));
  std::tie(Text11, Label28, Text23) = term("Text11", "Label28", "Text23", kGreen);
  Label27 = sign("Label27", kGreen);
  std::tie(Text12, Label31, Text19) = term("Text12", "Label31", "Text19", kGreen);
  Label30 = sign("Label30", kWhite);
  std::tie(Text13, Label34, Text21) = term("Text13", "Label34", "Text21", kRed);
  Label33 = sign("Label33", kRed);
  std::tie(Text14, Label37, Text22) = term("Text14", "Label37", "Text22", kRed);

  // y′ combined.
  at = RowCursor(kRight - 100);
  y = t4;
  std::tie(Label29, Label26) = head("Label29", "Line4", "Label26", Line4);
  std::tie(Text30, Label20, Text25) = term("Text30", "Label20", "Text25", kWhite);
  Label24 = sign("Label24", kWhite);
  std::tie(Text29, Label10, Text27) = term("Text29", "Label10", "Text27", kWhite);
  Label15 = sign("Label15", kWhite);
  std::tie(Text28, Label9, Text26) = term("Text28", "Label9", "Text26", kWhite);

  look.back = kLightYellow;
  look.fore = kBlack;
  look.font = topics::ArabicBold(18);
  const double buttons = Shape2->Top() + Shape2->Height() + 250;
  Command1 = AddButton("Command1", U8("الحل"), kRight - 2000, buttons, 2000, 900);
  Command2 = AddButton("Command2", U8("مسح"), kRight - 4200, buttons, 2000, 900);
  Command4 = AddButton("Command4", U8("مساعدة"), kRight - 6400, buttons, 2000, 900);
  Command1->setToolTipText(platform::DedicationCaption());
  Command2->setToolTipText(platform::DedicationCaption());

  // Every control of the four rows is listed here, but neither the question nor Shape2. A control
  // added to a row belongs in this list too, since resetting hides the solution through it.
  views.solution = {Text5,   Text6,   Text7,   Text8,   Text9,   Text10,  Text11,  Text12,  Text13,  Text14,
                    Text17,  Text18,  Text19,  Text20,  Text21,  Text22,  Text23,  Text24,  Text25,  Text26,
                    Text27,  Text28,  Text29,  Text30,  Label9,  Label10, Label11, Label12, Label13, Label14,
                    Label15, Label16, Label17, Label18, Label19, Label20, Label23, Label24, Label25, Label26,
                    Label27, Label28, Label29, Label30, Label31, Label33, Label34, Label36, Label37, Label39,
                    Line1,   Line2,   Line3,   Line4};
  views.buttons = {Shape1, Command2};
  ResetQuestion();

  // Handlers are attached last, so the starting texts written above do not set off the Change
  // rules. A starting text of "1" would therefore not be hidden by itself.
  Command1->Click = [this] { Command1_Click(); };
  Command2->Click = [this] { Command2_Click(); };
  Command4->Click = [this] { Command4_Click(); };
  Label21->Click = [this] { Label21_Click(); };
  Label3->Click = [this] { Label3_Click(); };
  Label7->Click = [this] { Label7_Click(); };
  Text1->Change = [this] { Text1_Change(); };
  Text3->Change = [this] { Text3_Change(); };
  Text15->Change = [this] { Text15_Change(); };
  Text16->Change = [this] { Text16_Change(); };
  Text2->Change = [this] { Text2_Change(); };
  Text4->Change = [this] { Text4_Change(); };
}

// The question row and Shape2 stay as they are: a given hidden by its "1" rule stays hidden.
void haaseldrb::ResetQuestion() { ResetTo(topics::ResetKind::HideSolution); }

void haaseldrb::Form_Load() {
  ResetQuestion();
  SetTextBoxesRightToLeft();
}

void haaseldrb::Form_DblClick() {
  ResetQuestion();
  HandOverNow();
}

void haaseldrb::Form_MouseDown(int Button, int, float, float) {
  if (Button == forms::kRightButton) ResetQuestion();
}

void haaseldrb::Command2_Click() { ResetQuestion(); }

void haaseldrb::Label21_Click() { ResetQuestion(); }

void haaseldrb::Command4_Click() { topics::HelpBox(SlopeHelpLines()); }

// The sign before p appears again in the first factor's row and before the fourth product, p times
// the second derivative.
void haaseldrb::Label3_Click() { ToggleSign(Label3, Label12, Label33); }
// The sign before q appears again in the second factor's row and before the second product, q
// times the first derivative.
void haaseldrb::Label7_Click() { ToggleSign(Label7, Label17, Label27); }

// The copies are set here and not by Solve, which reads Label27 and Label33 as it finds them. A
// sign changed without its copies would give a wrong second or fourth term. Both signs step the
// same SignCounter.
void haaseldrb::ToggleSign(forms::Label* sign, forms::Label* copy, forms::Label* secondCopy) {
  Cls();
  sign->setCaption(SignCounter.StepSign());
  copy->setCaption(sign->Caption());
  secondCopy->setCaption(sign->Caption());
  ResetQuestion();
}

// A coefficient or power of 1 is left out, as in x for 1·x¹. Only the box is hidden: its text
// stays "1", and Solve goes on reading it. The constants p and q do not come through here, because
// a constant 1 has to be written.
void haaseldrb::HideAtOne(forms::TextBox* box) {
  ResetQuestion();
  if (topics::TextIs(box, "1")) box->setVisible(false);
}

void haaseldrb::Text1_Change() { HideAtOne(Text1); }
void haaseldrb::Text3_Change() { HideAtOne(Text3); }
void haaseldrb::Text15_Change() { HideAtOne(Text15); }
void haaseldrb::Text16_Change() { HideAtOne(Text16); }
void haaseldrb::Text2_Change() { ResetQuestion(); }
void haaseldrb::Text4_Change() { ResetQuestion(); }

// The reset comes before the notice, so no half-written solution stands behind the message.
void haaseldrb::Refuse(const QString& notice) {
  ResetQuestion();
  topics::NoticeBox(notice);
}

void haaseldrb::Command1_Click() {
  // The starting value means nothing until the reading has succeeded, which is why `read` is
  // tested along with it below.
  Verdict check = Verdict::Worked;
  const bool read = platform::TryStep([&] {
    using topics::ReadBox;
    // The arguments go in as a, m, p, c, n, q, the first factor before the second. p and q go in
    // without the signs on the labels, since the verdict covers both the sum and the difference of
    // the terms they give.
    check = ProductRuleVerdict(ReadBox(Text1), ReadBox(Text15), ReadBox(Text2), ReadBox(Text3), ReadBox(Text16),
                               ReadBox(Text4));
  });
  if (!read || check != Verdict::Worked) return Refuse(OutOfRangeNotice());

  // All 24 boxes of the four rows, which are the ones the steps write.
  const std::vector<topics::BoxRef> targets{Text24, Text6,  Text17, Text5,  Text9,  Text18, Text20, Text8,
                                            Text10, Text7,  Text11, Text23, Text12, Text19, Text13, Text21,
                                            Text14, Text22, Text30, Text25, Text29, Text27, Text28, Text26};
  const bool worked = topics::RunSteps(targets, [this] {
    using topics::ReadBox;
    using topics::TextIs;
    using topics::WriteBox;
    using topics::WriteText;
    Shape2->setVisible(true);
    // n is copied ahead of the rest of the second factor because both derivatives of that row,
    // Text20 and Text10, read it from here.
    WriteText(Text24, Text16->Text());
    WriteText(Text6, Text1->Text());
    WriteText(Text17, Text15->Text());
    WriteText(Text5, Text2->Text());
    ShowControls({Text24, Text6, Text17, Text5});

    // The derivatives of the factors.
    WriteBox(Text9, ReadBox(Text17) * ReadBox(Text6));
    // For (2x⁵ + 5)(3x³ + 1) the first derivative is 5·2 = 10 with power 4, and the second 3·3 = 9
    // with power 2.
    WriteBox(Text18, ReadBox(Text17) - 1);
    WriteBox(Text20, ReadBox(Text24) - 1);
    Text9->setVisible(true);
    // These two powers follow the rule for 1 here, as they are shown, and so are absent from the
    // list that hides ones further down.
    topics::ShowUnlessTextIs(Text18, "1");
    topics::ShowUnlessTextIs(Text20, "1");
    WriteText(Text8, Text3->Text());
    WriteBox(Text10, ReadBox(Text8) * ReadBox(Text24));
    WriteText(Text7, Text4->Text());

    // The derivative of the first times the second, then of the second times the first.
    WriteBox(Text11, ReadBox(Text9) * ReadBox(Text8));
    // The powers are added: x^(m − 1) times x^n. In the example the four products are 30x⁷, 10x⁴,
    // 18x⁷ and 45x².
    WriteBox(Text23, ReadBox(Text24) + ReadBox(Text18));
    WriteBox(Text12, ReadBox(Text9) * ReadBox(Text7));
    WriteText(Text19, Text18->Text());
    WriteBox(Text13, ReadBox(Text10) * ReadBox(Text6));
    WriteBox(Text21, ReadBox(Text20) + ReadBox(Text17));
    WriteBox(Text14, ReadBox(Text10) * ReadBox(Text5));
    WriteText(Text22, Text20->Text());
    // Everything is shown first and the exceptions are hidden afterwards; the other way round,
    // this call would bring the hidden parts back.
    ShowControls({Text8, Text10, Text7, Text11, Text23, Text12, Text19, Text13, Text21, Text14, Text22});
    ShowControls({Label11, Label12, Label13, Label14, Label16, Label17, Label18, Label19, Label23, Label25, Label27,
                  Label28, Label30, Label31, Label33, Label34, Label36, Label37, Label39, Line1, Line2, Line3});

    // x⁰ is no x at all; x¹ and a coefficient 1 of a factor are not written. The
    // coefficients of the derivative keep their "1".
    for (const auto& [power, x] : std::initializer_list<std::pair<forms::TextBox*, forms::Label*>>{
             {Text20, Label25}, {Text23, Label28}, {Text19, Label31}, {Text21, Label34}, {Text22, Label37},
             {Text18, Label23}}) {
      // With m = 1 the first derivative has power 0, so both the power and its x go and the bare
      // coefficient stays. The hidden box keeps its "0", which later steps still read.
      if (TextIs(power, "0")) HideControls({power, x});
    }
    for (forms::TextBox* one : {Text17, Text24, Text23, Text19, Text21, Text22, Text6, Text8}) {
      if (TextIs(one, "1")) one->setVisible(false);
    }

    // The first and third terms share the power m + n − 1 and the sign "+" between them.
    ShowControls({Label26, Label29, Line4, Text30, Label20, Text25});
    // n + (m − 1) and (n − 1) + m are the same power, so these two always join: 30x⁷ + 18x⁷ =
    // 48x⁷.
    WriteBox(Text30, ReadBox(Text11) + ReadBox(Text13));
    WriteText(Text25, Text23->Text());
    // The powers left are m − 1 and n − 1. When they differ, the second and fourth products are
    // carried down unchanged with their signs, and the example ends as 48x⁷ + 10x⁴ + 45x².
    if (!TextIs(Text19, Text22->Text())) {
      Label24->setCaption(Label27->Caption());
      WriteText(Text29, Text12->Text());
      WriteText(Text27, Text19->Text());
      Label15->setCaption(Label33->Caption());
      WriteText(Text28, Text14->Text());
      WriteText(Text26, Text22->Text());
      ShowControls({Label24, Text29, Label10, Text27, Label15, Text28, Label9, Text26});
    } else {
      // m = n: the second and fourth terms are one.
      if (Label27->Caption() == Label33->Caption()) {
        // Under equal signs the coefficients add and the common sign stands before the sum.
        Label24->setCaption(Label27->Caption());
        WriteBox(Text29, ReadBox(Text12) + ReadBox(Text14));
      } else {
        const double second = ReadBox(Text12), fourth = ReadBox(Text14);
        // The signs differ, so the box holds the size of the difference and the label its sign.
        // For (2x³ + 5)(3x³ − 1) the terms are −6x² and +45x²: |6 − 45| = 39, and 45 > 6 gives the
        // fourth term's "+", hence +39x². The values are compared as they are and not by size, so
        // the rule also holds for negative coefficients.
        WriteBox(Text29, std::fabs(second - fourth));
        // The larger term gives its sign; a zero term takes "+".
        Label24->setCaption(fourth < second ? Label27->Caption() : fourth > second ? Label33->Caption() : "+");
      }
      WriteText(Text27, Text19->Text());
      ShowControls({Label24, Text29, Label10, Text27});
      // Three terms have become two. The loop below can only hide, so the last term stays off
      // whatever Text26 still holds from an earlier solution.
      HideControls({Label15, Text28, Label9, Text26});
    }
    for (const auto& [power, x] : std::initializer_list<std::pair<forms::TextBox*, forms::Label*>>{
             {Text25, Label20}, {Text27, Label10}, {Text26, Label9}}) {
      if (TextIs(power, "1")) power->setVisible(false);
      // A power of 0 leaves the coefficient standing alone as a constant.
      if (TextIs(power, "0")) HideControls({power, x});
    }
    // Has to be the last step: the fitting measures the final texts and gives hidden controls no
    // room, so a later change would leave gaps or cut figures.
    FitLines();
  });
  // A failed step may leave some rows written; Refuse clears them, and nothing is handed over.
  if (!worked) return Refuse(OutOfRangeNotice());
  HandOverNow();
}

// Closes up all four rows from their right ends. The lists are in reading order and must name
// every control of a row, since one left out would keep its old place and could be overlapped.
void haaseldrb::FitLines() {
  const double right = kRight - 100;
  const auto strokeThen = [](forms::Line* line, double left, const std::vector<forms::Control*>& derivative) {
    const double y = line->Y1();
    // `left` is where the factor ended, so a longer factor pushes the stroke and the derivative
    // further left. The derivative starts kStroke beyond that edge, clear of the line.
    line->SetPoints(left - 100, y, left - kStroke + 100, y);
    FitRow(left - kStroke, derivative, kShortNumber);
  };
  strokeThen(Line1, FitRow(right, {Label14, Text6, Label13, Text17, Label12, Text5, Label11}, kShortNumber),
             {Text9, Label23, Text18});
  strokeThen(Line2, FitRow(right, {Label19, Text8, Label18, Text24, Label17, Text7, Label16}, kShortNumber),
             {Text10, Label25, Text20});
  FitRow(right,
         {Label36, Label39, Text11, Label28, Text23, Label27, Text12, Label31, Text19, Label30, Text13, Label34, Text21,
          Label33, Text14, Label37, Text22},
         kShortNumber);
  FitRow(right, {Label29, Label26, Text30, Label20, Text25, Label24, Text29, Label10, Text27, Label15, Text28, Label9,
                 Text26},
         kShortNumber);
}
