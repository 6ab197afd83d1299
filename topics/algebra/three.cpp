/*
 * Asks how many terms of an arithmetic sequence, counted from its k-th term, add up to a given
 * sum, and works the answer out as a quadratic in seven displayed steps. The constructor creates
 * the whole solution in advance and groups its controls by step; ResetQuestion hides it again and
 * NewProblem fills the givens. Command1_Click then reveals the steps in order, each taking its
 * numbers from boxes already written, so the order of its statements matters. Signs live in label
 * captions and boxes hold magnitudes, which makes the captions part of the calculation.
 */
#include "topics/algebra/three.h"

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

const platform::Colour kGrey = platform::RGB(160, 160, 160);
const platform::Colour kDarkBlue = platform::RGB(0, 0, 128);

constexpr double kRight = 18600;
constexpr double kTitleTop = 150, kQuestionTop = 820, kButtonsTop = 1620;
constexpr double kSolutionTop = 2450;
constexpr double kMargin = 150;
// The least width of a tall bracket; heights above about 1031 (330 / 0.32) get a wider one.
constexpr double kBracket = 330;
// The boxes' widths: a sign's magnitude, a coefficient, a root in all its digits.
constexpr double kSmall = 1000, kWide = 1300, kRoot = 3300;

// The caption is the stored sign: anything other than "+" counts as minus, so a label must have
// its caption set before Signed reads it.
bool IsPlus(const forms::Label* sign) { return sign->Caption() == QStringLiteral("+"); }

// A number with the sign its label shows.
double Signed(const forms::Label* sign, double magnitude) { return IsPlus(sign) ? magnitude : -magnitude; }

}  // namespace

// Rows are laid from right to left, each ReadingRow keeping the edge its next control starts from.
// Moving a creation call therefore moves the control on screen. Controls take their font and
// colours from the style set just before them.
three::three() : SequenceWindow(QStringLiteral("three")) {
  setCaption(U8("اوجد عدد الحدود ليكون المجموع"));
  const forms::FontSpec wordFont = topics::ArabicBold(21.75);
  const forms::FontSpec mathFont = topics::ArabicBold(27.75, "Arial");
  const forms::FontSpec boxFont{QStringLiteral("Arial"), 27.75, false, false, false, topics::kArabicCharset};
  const forms::FontSpec bigFont = topics::ArabicBold(36, "Arial");
  auto use = [this](const forms::FontSpec& font, platform::Colour fore, platform::Colour back = kBlack) {
    look.font = font;
    look.fore = fore;
    look.back = back;
  };
  const double line = LineHeightOf(mathFont);

  // ---------------------------------------------------------------- the question
  use(wordFont, kWhite);
  {
    ReadingRow t(kRight);
    Label1 = Word(t, "Label1", U8("اوجد عدد الحدود التى يجب اخذها من المتتابعة الحسابية"), kTitleTop);
  }
  ReadingRow q(kRight);
  // The numbers given here and to Text4 and Text5 are placeholders; NewProblem overwrites them
  // when the form loads.
  AddBracketedTerms(*this, q, kQuestionTop, mathFont, boxFont, kSmall, {"3", "6", "9"});
  use(wordFont, kWhite);
  Label11 = Word(q, "Label11", U8("بدءا من"), kQuestionTop);
  use(mathFont, kYellow);
  Label13 = Sign(q, "Label13", U8("ح"), kQuestionTop);
  use(boxFont, kGreen);
  // The index is placed against Label13, which must exist first.
  Text4 = IndexBox(q, Label13, "Text4", "7");
  use(wordFont, kWhite);
  Label12 = Word(q, "Label12", U8("ليكون المجوع"), kQuestionTop);
  use(boxFont, kGreen);
  Text5 = Number(q, "Text5", "7", kWide + 300, kQuestionTop);
  const double questionLeft = std::min(q.Right(), Label1->Left()) - kMargin;

  look.font = topics::ArabicBold(18, "Arial");
  look.fore = kBlack;
  look.back = kButtonFace;
  Command2 = AddButton("Command2", U8("مسألة"), questionLeft + kMargin + 2100, kButtonsTop, 1900, 650);
  Command1 = AddButton("Command1", U8("الحل"), questionLeft + kMargin, kButtonsTop, 1900, 650);
  Command1->setToolTipText(platform::DedicationCaption());
  Command2->setToolTipText(platform::DedicationCaption());
  // Runs from 0 to 2420, which is 150 below the buttons' lower edge at 2270.
  Shape5 = AddShape("Shape5", forms::kShapeRoundedRectangle, questionLeft, kTitleTop - kMargin,
                    kRight + kMargin - questionLeft, kButtonsTop + 650 + 2 * kMargin - kTitleTop);
  Shape5->setBorderColor(kGrey);
  Shape5->setBorderWidth(3);

  // ---------------------------------------------------------------- the worked solution
  auto sign = [&](ReadingRow& row, const char* name, const char* caption, double top, QWidget* in = nullptr,
                  platform::Colour fore = kWhite) {
    use(mathFont, fore);
    return Sign(row, name, U8(caption), top, in);
  };
  auto letter = [&](ReadingRow& row, const char* name, const char* caption, double top, QWidget* in = nullptr) {
    return sign(row, name, caption, top, in, kYellow);
  };
  // Locked against typing: the solve reads these boxes back, so their contents must come from the
  // steps themselves.
  auto box = [&](ReadingRow& row, const char* name, const char* text, double width, double top,
                 QWidget* in = nullptr, platform::Colour fore = kWhite) {
    use(boxFont, fore);
    forms::TextBox* b = Number(row, name, text, width, top, in);
    b->setLocked(true);
    return b;
  };
  // A bracket that spans a fraction's two rows.
  auto tall = [&](ReadingRow& row, const char* name, const char* caption, double top, double height) {
    use(mathFont, kLightGreen);
    // A bracket's glyph widens with the height it fills.
    const double width = std::max(kBracket, height * 0.32);
    return AddTallBracket(name, caption, row.Take(width), top, width, height);
  };
  // "ن" over "2", its bar between them.
  auto half = [&](ReadingRow& row, const char* numerator, const char* bar, const char* denominator, double top,
                  forms::Label** over, forms::Line** barOut) {
    // Numerator, gap of 60 and denominator together take 2 * line + 60, the same height as the
    // tall brackets beside them. The label and the bar go back through the pointers because the
    // step lists need them too.
    const double width = 560;
    const double left = row.Take(width);
    use(mathFont, kWhite);
    *over = AddLabel(numerator, U8("ن"), left, top, width, line);
    *barOut = AddLine(bar, left, top + line + 30, left + width, top + line + 30);
    (*barOut)->setBorderWidth(2);
    use(boxFont, kWhite);
    forms::TextBox* b = AddBox(denominator, "2", left, top + line + 60, width, line);
    b->setLocked(true);
    return b;
  };

  // Step 1, at the right, in its red frame.
  const double aTop = kSolutionTop + 90, dTop = aTop + LineHeightOf(bigFont) * 0.9;
  // The letters stand level with the larger values beside them.
  const double level = (LineHeightOf(bigFont) - line) / 2;
  ReadingRow s1a(kRight - kMargin);
  Label14 = letter(s1a, "Label14", "أ", aTop + level);
  Label15 = sign(s1a, "Label15", "=", aTop + level);
  use(bigFont, kYellow);
  Text6 = Number(s1a, "Text6", "", kWide + 300, aTop);
  ReadingRow s1d(kRight - kMargin);
  Label16 = letter(s1d, "Label16", "د", dTop + level);
  Label17 = sign(s1d, "Label17", "=", dTop + level);
  use(bigFont, kYellow);
  Text7 = Number(s1d, "Text7", "", kWide + 300, dTop);
  for (forms::TextBox* b : {Text6, Text7}) b->setLocked(true);
  // The frame must hold the wider of the two lines, so its left edge follows the one that reaches
  // further left.
  const double step1Left = std::min(s1a.Right(), s1d.Right()) - kMargin;
  use(mathFont, kWhite);
  Shape1 = AddShape("Shape1", forms::kShapeRoundedRectangle, step1Left, kSolutionTop, kRight - step1Left,
                    dTop + LineHeightOf(bigFont) + kMargin - kSolutionTop);
  Shape1->setBorderColor(kRed);
  Shape1->setBorderWidth(3);
  step1_ = {Label14, Label15, Text6, Label16, Label17, Text7};

  // Step 2, left of step 1, in its own frame.
  const double frameWidth = 8400;
  use(mathFont, kWhite);
  // Positions inside the frame count from its own corner, which is why the row below starts from
  // frameWidth and not from kRight.
  Frame1 = AddFrame("Frame1", step1Left - 300 - frameWidth, aTop + 300, frameWidth, line + 240);
  Frame1->setBorderStyle(0);
  {
    ReadingRow s2(frameWidth - 120);
    Label50 = letter(s2, "Label50", "ح", 120, Frame1);
    use(boxFont, kGreen);
    Text18 = IndexBox(s2, Label50, "Text18", "", Frame1);
    Label55 = sign(s2, "Label55", "=", 120, Frame1);
    Label52 = letter(s2, "Label52", "أ", 120, Frame1);
    Label53 = sign(s2, "Label53", "+", 120, Frame1);
    Text20 = box(s2, "Text20", "", kSmall, 120, Frame1);
    Label54 = letter(s2, "Label54", "د", 120, Frame1);
    Label51 = sign(s2, "Label51", "=", 120, Frame1);
    Text19 = box(s2, "Text19", "", kWide, 120, Frame1, kYellow);
  }

  // Step 3: the sum formula.
  const double f3 = dTop + LineHeightOf(bigFont) + kMargin;
  // Centres a single line against the fraction: (2 * line + 60 - line) / 2 is line / 2 + 30.
  const double m3 = f3 + line / 2 + 30;
  const double tallHeight = 2 * line + 60;
  ReadingRow s3(kRight - kMargin);
  Label18 = letter(s3, "Label18", "ج", m3);
  use(mathFont, kGreen);
  Label20 = IndexLabel(s3, Label18, "Label20", U8("ن"));
  Label28 = sign(s3, "Label28", "=", m3);
  Text11 = box(s3, "Text11", "", kWide, m3);
  Text9 = half(s3, "Label19", "Line1", "Text9", f3, &Label19, &Line1);
  // The row runs from the right, so the glyph ")" opens the group and "(" closes it.
  Label29 = tall(s3, "Label29", ")", f3, tallHeight);
  // A constant of the formula. Like Text8, Text9, Text16, Text28, Text29 and Text33, it keeps the
  // text given here; Command1_Click never writes it.
  Text10 = box(s3, "Text10", "2", 500, m3);
  // أ leaves room for the ح and index that its frame lays over it.
  const double termWidth = 900;
  const double termLeft = s3.Take(termWidth);
  use(mathFont, kYellow);
  // The letter takes the right two thirds of the slot, 600 of 900. It shows when Frame2 is hidden,
  // that is when the sum starts at the first term.
  Label21 = AddGlyph("Label21", U8("أ"), termLeft + termWidth / 3, m3, termWidth * 2 / 3, LineHeight());
  Label22 = sign(s3, "Label22", "+", m3);
  Label25 = sign(s3, "Label25", ")", m3);
  Label23 = sign(s3, "Label23", "ن", m3);
  Label24 = sign(s3, "Label24", "-", m3);
  Text8 = box(s3, "Text8", "1", 500, m3);
  Label26 = sign(s3, "Label26", "(", m3);
  Label27 = letter(s3, "Label27", "د", m3);
  Label30 = tall(s3, "Label30", "(", f3, tallHeight);
  Label31 = sign(s3, "Label31", "=", m3);
  Text12 = box(s3, "Text12", "", kWide, m3);
  use(mathFont, kWhite);
  Frame2 = AddFrame("Frame2", termLeft, m3 - 60, termWidth, LineHeight() + 120);
  Frame2->setBorderStyle(0);
  {
    ReadingRow in(termWidth);
    Label49 = letter(in, "Label49", "ح", 60, Frame2);
    use(boxFont, kGreen);
    Text15 = IndexBox(in, Label49, "Text15", "", Frame2);
  }
  // Frame2 is left out on purpose: whether it shows depends on k, and Command1_Click settles that
  // before showing this list.
  step3_ = {Label18, Label20, Label28, Text11, Label19, Line1, Text9, Label29, Text10, Label21, Label22,
            Label25, Label23, Label24, Text8, Label26, Label27, Label30, Label31, Text12};

  // Step 4: the numbers put in.
  const double f4 = f3 + tallHeight + 120;
  const double m4 = f4 + line / 2 + 30;
  ReadingRow s4(kRight - kMargin);
  Text16 = half(s4, "Label34", "Line2", "Text16", f4, &Label34, &Line2);
  Label33 = tall(s4, "Label33", ")", f4, tallHeight);
  Text14 = box(s4, "Text14", "", kWide, m4, nullptr, kYellow);
  Label35 = sign(s4, "Label35", "+", m4);
  Text17 = box(s4, "Text17", "", kSmall, m4, nullptr, kYellow);
  Label37 = sign(s4, "Label37", "ن", m4);
  Label38 = sign(s4, "Label38", "-", m4);
  Text21 = box(s4, "Text21", "", kSmall, m4, nullptr, kYellow);
  Label36 = tall(s4, "Label36", "(", f4, tallHeight);
  Label32 = sign(s4, "Label32", "=", m4);
  Text13 = box(s4, "Text13", "", kWide, m4);
  step4_ = {Label34, Line2, Text16, Label33, Text14, Label35, Text17, Label37, Label38, Text21, Label36,
            Label32, Text13};

  // Step 5: times 2, n taken out.
  const double t5 = f4 + tallHeight + 90;
  ReadingRow s5(kRight - kMargin);
  Label42 = sign(s5, "Label42", "ن", t5);
  // Starting 90 above the row with a height of line + 180 leaves the bracket 90 over on both
  // sides.
  Label43 = tall(s5, "Label43", ")", t5 - 90, line + 180);
  Label41 = sign(s5, "Label41", "-", t5);
  Text23 = box(s5, "Text23", "", kSmall, t5, nullptr, kYellow);
  Label40 = sign(s5, "Label40", "ن", t5);
  Label39 = sign(s5, "Label39", "+", t5);
  Text22 = box(s5, "Text22", "", kWide, t5, nullptr, kYellow);
  Label45 = tall(s5, "Label45", "(", t5 - 90, line + 180);
  Label44 = sign(s5, "Label44", "=", t5);
  Text24 = box(s5, "Text24", "", kWide, t5);
  step5_ = {Label42, Label43, Label41, Text23, Label40, Label39, Text22, Label45, Label44, Text24};

  // Step 6: the quadratic, its roots one above the other at its left, beside the rows
  // above and below, which end further right.
  const double t6 = t5 + line + 400;
  ReadingRow s6(kRight - kMargin);
  Label47 = sign(s6, "Label47", "-", t6);
  Text26 = box(s6, "Text26", "", kSmall, t6, nullptr, kYellow);
  Label48 = sign(s6, "Label48", "ن", t6);
  use(boxFont, kWhite);
  Text28 = AddExponent(Label48, "Text28", "2");
  Text28->setLocked(true);
  // The exponent hangs on Label48 and takes no room from the row by itself; without this skip the
  // next sign would land on it.
  s6.Skip(Text28->Width());
  Label56 = sign(s6, "Label56", "+", t6);
  Text27 = box(s6, "Text27", "", kWide, t6, nullptr, kYellow);
  Label57 = sign(s6, "Label57", "ن", t6);
  Label46 = sign(s6, "Label46", "-", t6);
  Text25 = box(s6, "Text25", "", kWide, t6, nullptr, kYellow);
  Label58 = sign(s6, "Label58", "=", t6);
  Text29 = box(s6, "Text29", "0", 500, t6);
  s6.Skip(600);
  const double rootLeft = s6.Take(kRoot);
  use(boxFont, kDarkBlue, kLightOrange);
  // The two root boxes stand half a line above and below the row's middle, with a gap of 60
  // between them.
  Text30 = AddBox("Text30", "", rootLeft, t6 - line / 2 - 30, kRoot, line);
  Text31 = AddBox("Text31", "", rootLeft, t6 + line / 2 + 30, kRoot, line);
  for (forms::TextBox* b : {Text30, Text31}) b->setLocked(true);
  // Text30 and Text31 are not listed because each is shown only when its root is not negative.
  step6_ = {Label47, Text26, Label48, Text28, Label56, Text27, Label57, Label46, Text25, Label58, Text29};

  // Step 7: the factored form.
  const double t7 = t6 + line + 250;
  ReadingRow s7(kRight - kMargin);
  Label61 = tall(s7, "Label61", ")", t7 - 90, line + 180);
  Label64 = sign(s7, "Label64", "ن", t7);
  Label63 = sign(s7, "Label63", "-", t7);
  // This first bracket holds the second root, with its sign in Label63; the first root goes to
  // Text32 and Label62.
  Text34 = box(s7, "Text34", "", kWide, t7, nullptr, kYellow);
  Label65 = tall(s7, "Label65", "(", t7 - 90, line + 180);
  Label66 = tall(s7, "Label66", ")", t7 - 90, line + 180);
  Label67 = sign(s7, "Label67", "ن", t7);
  Label62 = sign(s7, "Label62", "-", t7);
  Text32 = box(s7, "Text32", "", kWide, t7, nullptr, kYellow);
  Label59 = tall(s7, "Label59", "(", t7 - 90, line + 180);
  Label60 = sign(s7, "Label60", "=", t7);
  Text33 = box(s7, "Text33", "0", 500, t7);
  step7_ = {Label61, Label64, Label63, Text34, Label65, Label66, Label67, Label62, Text32, Label59, Label60, Text33};

  const double solutionLeft = std::min({Frame1->Left(), rootLeft, s3.Right(), s4.Right(), s7.Right()}) - kMargin;
  use(mathFont, kWhite);
  Shape6 = AddShape("Shape6", forms::kShapeRoundedRectangle, solutionLeft, kSolutionTop - kMargin,
                    kRight + kMargin - solutionLeft, t7 + line + kMargin + 60 - kSolutionTop);
  Shape6->setBorderColor(kGrey);
  Shape6->setBorderWidth(3);

  // Must follow the filling of both frames: a control missing from framed_ would be hidden by
  // ResetQuestion and not come back with its frame.
  for (QWidget* frame : {static_cast<QWidget*>(Frame1), static_cast<QWidget*>(Frame2)}) {
    for (forms::Control* c : ControlsIn(frame)) framed_.push_back(c);
  }
  views.question = {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10, Label11,
                    Label12, Label13, Text1, Text2, Text3, Text4, Text5, Shape5};
  views.buttons = {Command2, Command1};

  Text2->Change = [this] { Text2_Change(); };
  Command1->Click = [this] { Command1_Click(); };
  Command2->Click = [this] { Command2_Click(); };
}

// The frames' contents keep their own visibility: showing a frame again shows them as
// the last solve left them.
void three::ResetQuestion() {
  // Hides everything outside the frames first and then shows the question and the buttons, which
  // also brings back Command1 after a solve has hidden it.
  for (forms::Control* c : AllControls()) {
    if (std::find(framed_.begin(), framed_.end(), c) == framed_.end()) c->setVisible(false);
  }
  ShowControls(views.question);
  ShowControls(views.buttons);
}

// zeroFirst replaces a drawn first term of 0. The shared generator is reseeded before the draw
// because DrawTermsForSum does not do so. With a = 3, d = 2, k = 4 and n = 6, T_k is 9 and S is
// (18 + 10) * 3 = 84, the sum 9 + 11 + ... + 19.
void three::NewProblem(int zeroFirst) {
  platform::Randomize();
  const topics::sequences::TermsForSum e = topics::sequences::DrawTermsForSum(zeroFirst);
  a = e.a;
  d = e.d;
  k = e.k;
  n = e.n;
  topics::WriteBox(Text1, e.a);
  topics::WriteBox(Text2, e.a + e.d);
  topics::WriteBox(Text3, e.a + 2 * e.d);
  topics::WriteBox(Text4, e.k);
  // Taken from the box just written, as the solve does, so the sum rests on the k that is
  // displayed.
  T_k = topics::sequences::Term(a, d, topics::ReadBox(Text4));
  S = platform::Finite((2 * T_k + d * (n - 1)) * (n / 2));
  topics::WriteBox(Text5, S);
}

void three::Form_Load() {
  ResetQuestion();
  ResetQuestion();
  NewProblem(17);
}

void three::Form_DblClick() {
  ResetQuestion();
  NewProblem(7);
}

// A right click drops the worked solution but keeps the givens, so the same question can be solved
// again.
void three::Form_MouseDown(int Button, int Shift, float X, float Y) {
  if (Button == forms::kRightButton) ResetQuestion();
}

void three::Command2_Click() {
  ResetQuestion();
  NewProblem(7);
  HandOverNow();
}

// Keeps the three terms arithmetic when the second is edited: 3 and 5 make the third 2 * 5 - 3 =
// 7. The result of RunSteps is ignored, so this handler gives no notice when the step fails.
void three::Text2_Change() {
  topics::RunSteps({Text3}, [&] {
    topics::WriteBox(Text3, platform::Finite(2 * topics::ReadBox(Text2) - topics::ReadBox(Text1)));
  });
}

// Every step reads back the numbers the step before it shows. Equal first terms leave no
// quadratic to solve: the solve is refused before anything changes.
void three::Command1_Click() {
  using platform::Finite;
  using topics::ReadBox;
  using topics::WriteBox;
  // Stands before RunSteps so that a refusal leaves the display as it was. It also guarantees a
  // leading coefficient other than 0 for QuadraticRoots.
  if (ReadBox(Text2) - ReadBox(Text1) == 0) {
    topics::NoticeBox(EqualTermsNotice());
    return;
  }
  // The list names every box the steps write; a box added to the body belongs here as well.
  const bool solved = topics::RunSteps(
      {Text6, Text7, Text18, Text20, Text19, Text15, Text11, Text12, Text14, Text17, Text21, Text13, Text23,
       Text24, Text22, Text26, Text27, Text25, Text30, Text31, Text32, Text34},
      [&] {
        Shape6->setVisible(true);
        Shape1->setVisible(true);
        // Stays hidden while a solution is displayed; ResetQuestion or a failed solve brings it
        // back.
        Command1->setVisible(false);

        // The givens come from the boxes, so edited terms are solved too. The difference uses the
        // first two terms only.
        a = ReadBox(Text1);
        d = Finite(ReadBox(Text2) - ReadBox(Text1));
        ShowControls(step1_);
        WriteBox(Text6, a);
        WriteBox(Text7, d);

        topics::WriteText(Text18, Text4->Text());
        WriteBox(Text20, Finite(ReadBox(Text4) - 1));
        // A coefficient of 1 is not written: for k = 2 the line reads a + d. The box still holds
        // the 1 that the next statement reads.
        topics::ShowUnlessTextIs(Text20, "1");
        // Adding 1 turns the displayed coefficient back into the rank: for k = 4 the box shows 3
        // and the term is 3 + 3 * 2 = 9.
        WriteBox(Text19, topics::sequences::Term(a, d, ReadBox(Text20) + 1));
        // When the sum starts at the first term there is no T_k to work out, so both frames stay
        // hidden and the formula shows its plain first term.
        const bool fromTerm = !topics::TextIs(Text4, "1");
        Frame1->setVisible(fromTerm);
        Frame2->setVisible(fromTerm);
        topics::WriteText(Text15, Text18->Text());

        ShowControls(step3_);
        topics::WriteText(Text11, Text5->Text());
        topics::WriteText(Text12, Text5->Text());

        ShowControls(step4_);
        // The bracket is 2T + dn - d with d shown as a magnitude, so the two signs are always
        // opposite: d = -2 gives 2T - 2n + 2.
        Label35->setCaption(d < 0 ? "-" : "+");
        Label38->setCaption(d < 0 ? "+" : "-");
        WriteBox(Text14, Finite(2 * (fromTerm ? ReadBox(Text19) : a.Value())));
        WriteBox(Text17, std::fabs(d));
        WriteBox(Text21, std::fabs(d));
        topics::WriteText(Text13, Text12->Text());

        ShowControls(step5_);
        Label41->setCaption(Label35->Caption());
        // A leading plus is not shown, but its caption is still set, since step 6 copies it.
        Label41->setVisible(!IsPlus(Label41));
        topics::WriteText(Text23, Text17->Text());
        WriteBox(Text24, Finite(2 * ReadBox(Text13)));
        // The constant beside n is 2T - d, formed from the displayed magnitudes: 18 - 2 = 16 for d
        // = 2, and 18 + 2 = 20 for d = -2 with the same T of 9.
        const double c = Finite(IsPlus(Label38) ? ReadBox(Text14) + ReadBox(Text21) : ReadBox(Text14) - ReadBox(Text21));
        // At 0 the caption keeps its earlier sign. That does not affect the quadratic, where the
        // magnitude is 0 either way.
        if (c > 0) Label39->setCaption("+");
        if (c < 0) Label39->setCaption("-");
        WriteBox(Text22, std::fabs(c));
        Label39->setVisible(c != 0);
        Text22->setVisible(c != 0);

        ShowControls(step6_);
        // Copied even when the sign is a hidden plus, because Signed takes the sign of A from this
        // caption.
        Label47->setCaption(Label41->Caption());
        // Has to come after ShowControls, which has just made the label visible.
        topics::TakeVisibility(Label47, Label41);
        topics::WriteText(Text26, Text23->Text());
        Label56->setCaption(Label39->Caption());
        topics::WriteText(Text27, Text22->Text());
        const double twiceSum = ReadBox(Text24);
        // Twice the sum moves to the left side, so its sign is reversed: 168 appears as - 168.
        if (twiceSum > 0) Label46->setCaption("-");
        if (twiceSum < 0) Label46->setCaption("+");
        WriteBox(Text25, std::fabs(twiceSum));
        // The coefficients are rebuilt from what is displayed. The example with T = 9, d = 2 and S
        // = 84 gives 2, 16 and -168.
        const double A = Signed(Label47, ReadBox(Text26));
        const double B = Signed(Label56, ReadBox(Text27));
        const double C = Signed(Label46, ReadBox(Text25));

        // For 2, 16 and -168 the discriminant is 256 + 1344 = 1600, so the roots are (-16 + 40) /
        // 4 = 6 and (-16 - 40) / 4 = -14.
        const auto roots = topics::sequences::QuadraticRoots(A, B, C);
        // Having no real root is not a failure: the solution simply ends at the quadratic, without
        // roots or factored form.
        if (!roots) return;
        WriteBox(Text30, roots->first);
        WriteBox(Text31, roots->second);
        const double first = ReadBox(Text30), second = ReadBox(Text31);
        // A number of terms cannot be negative, so such a root is hidden here: 6 shows and -14
        // does not. It still appears in the factors below.
        Text30->setVisible(first >= 0);
        Text31->setVisible(second >= 0);
        ShowControls(step7_);
        // Each factor is n minus its root, so a negative root turns the sign to plus: 6 and -14
        // give (n + 14)(n - 6) = 0. The leading coefficient is dropped, which leaves the roots
        // unchanged.
        Label62->setCaption(first < 0 ? "+" : "-");
        Label63->setCaption(second < 0 ? "+" : "-");
        topics::WriteCut(Text32, std::fabs(first), 4);
        topics::WriteCut(Text34, std::fabs(second), 4);
      });
  // Steps revealed before the failure are not hidden here. The button returns so that changed
  // givens can be solved without a reset.
  if (!solved) {
    Command1->setVisible(true);
    topics::NoticeBox(topics::OverflowNotice());
    return;
  }
  // Reached when no step failed, which includes a quadratic without real roots.
  HandOverNow();
}
