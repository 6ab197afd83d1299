/*
 * Poses the limit of (xⁿ − aⁿ)/(xᵐ − aᵐ) as x tends to a and solves it by the rule (n/m)·aⁿ⁻ᵐ. The
 * constructor builds the question and the hidden solution; NewProblem draws a, n and m and writes
 * the two powers with their signs. Command1_Click rewrites the constants as powers of a, applies
 * the rule, reduces n/m and, when the exponent is not negative, works out the value. It relies on
 * what NewProblem left behind: the drawn exponents, the text of the boxes and whether the exponent
 * m is showing.
 */
#include "topics/calculus/nkanoon.h"

#include <cmath>
#include <tuple>

#include "platform/basic.h"
#include "platform/settings.h"
#include "topics/calculus/calculus_look.h"
#include "topics/calculus/limit_math.h"
#include "topics/calculus/limit_word.h"
#include "topics/calculus/notices.h"
#include "topics/common/boxes.h"
#include "topics/common/steps.h"

using namespace topics::calculus;

namespace {

QString U8(const char* s) { return QString::fromUtf8(s); }


}  // namespace

nkanoon::nkanoon() : TopicWindow(QStringLiteral("nkanoon"), platform::DedicationCaption()) {
  // The question, in the dark blue frame.
  look.back = kDarkBlue;
  look.fore = kYellow;
  Frame1 = AddFrame("Frame1", kFrameLeft, 100, kFrameWidth, 3300);
  look.fore = kRed;
  Shape2 = AddShape("Shape2", forms::kShapeRectangle, kRight - kLimitWordWidth - 450, 250, kLimitWordWidth + 600, 2700,
                    Frame1);
  Shape3 = AddShape("Shape3", forms::kShapeRectangle, 600, 900, 5400, 1500, Frame1);
  look.fore = kYellow;
  // The parts are tied by position, so the members must stand in the same order as the names
  // passed in.
  std::tie(Label2, Label1, Line2, Line3, Line4, Text1) =
      AddLimitWord(Frame1, {"Label2", "Label1", "Line2", "Line3", "Line4", "Text1"}, look, Thin(), Arial(22),
                   kGreen, kRight, 650, "5", false)
          .Parts();

  look.font = Figures();
  const double numeratorTop = 450, barY = 1600, denominatorTop = 1900;
  // The width follows the cells of constantTerm one by one, with 840 in the place of the exponent.
  // The lambda itself skips the real width of the exponent box, so the two should be kept in
  // agreement.
  const double fractionRight = kRight - kLimitWordWidth - 600, fractionWidth = kLetter + 840 + kSign + 1900;
  // "س" with its raised exponent, the sign and the constant.
  auto constantTerm = [&](double y, const char* x, const char* exponent, const char* sign, const char* constant,
                   const char* text) {
    // Each call starts a fresh cursor at the same right edge, which lines up the numerator and the
    // denominator.
    RowCursor at(fractionRight);
    forms::Label* l = AddLabel(x, U8("س"), at.Next(kLetter), y, kLetter, kRow, Frame1);
    forms::TextBox* e = AddExponent(l, exponent, text, Frame1);
    // AddExponent places its box by the label and not through the cursor, so the cursor has to be
    // moved past it by hand or the sign would land on the exponent.
    at.Skip(e->Width());
    forms::Label* g = AddGlyph(sign, "-", at.Next(kSign), y, kSign, kRow, Frame1);
    // Just one Next call stands inside this argument list. The others come in statements of their
    // own, because the order in which arguments are evaluated is not fixed.
    return std::make_tuple(l, e, g, AddBox(constant, "5", at.Next(1900), y, 1900, kRow, Frame1));
  };
  std::tie(Label36, Text2, Label35, Text5) = constantTerm(numeratorTop, "Label36", "Text2", "Label35", "Text5", "5");
  std::tie(Label79, Text3, Label75, Text19) = constantTerm(denominatorTop, "Label79", "Text3", "Label75", "Text19", "3");
  look.fore = kWhite;
  Line1 = AddLine("Line1", fractionRight - fractionWidth, barY, fractionRight, barY, Frame1);
  Line1->setBorderWidth(3);
  // What the generator wrote stays: typing would let line 1 and line 2 disagree.
  for (forms::TextBox* box : {Text1, Text2, Text5, Text3, Text19}) box->setLocked(true);

  look.back = kLightYellow;
  look.fore = kBlack;
  look.font = topics::ArabicBold(18, QStringLiteral("Arial"));
  Command1 = AddButton("Command1", U8("الحل"), 3300, 1200, 2400, 900, Frame1);
  Command2 = AddButton("Command2", U8("عشوائى"), 900, 1200, 2200, 900, Frame1);
  for (auto* b : {Command1, Command2}) b->setToolTipText(platform::DedicationCaption());

  // The worked solution below the frame.
  look.back = kBlack;
  look.fore = kWhite;
  Shape4 = AddShape("Shape4", forms::kShapeRectangle, kFrameLeft, 3550, kFrameWidth, 6000);
  Shape4->setBorderWidth(2);

  // Line 1 on the pink band.
  const double t1 = 3950, right = kRight;
  look.fore = kYellow;
  look.font = Thin();
  Label28 = AddGlyph("Label28", "=", right - kEquals, t1 + 825, kEquals, kRow);
  look.fore = kBlue;
  Shape1 = AddShape("Shape1", forms::kShapeRectangle, right - kEquals - 9400, t1 - 300, 9300, 3280);
  Shape1->setBackStyle(1);
  Shape1->setBackColor(kPink);
  Shape1->setBorderWidth(2);
  look.back = kPink;
  look.fore = kBlack;
  std::tie(Label15, Label16, Line6, Line7, Line8, Text7) =
      AddLimitWord(this, {"Label15", "Label16", "Line6", "Line7", "Line8", "Text7"}, look, Thin(), Arial(22),
                   kBlack, right - kEquals - 250, t1 + 400, "", false)
          .Parts();
  // The fraction is hung on the left edge of the limit word, so it moves along when the word is
  // moved.
  const double r1 = Label15->Left() - 200;
  // The cells of powerRow added up, with 840 once for each of its two exponents; it gives the bar
  // its length.
  const double lineWidth = kLetter + 840 + kSign + kBracket + 800 + kBracket + 840;
  // Builds one row of x to a power minus (a) to the same power, and hands the controls back
  // through the reference parameters. The seven names and the seven members must be passed in the
  // same order. The minus is fixed: a negative a shows inside the brackets instead.
  auto powerRow = [&](const char* x, const char* xPower, const char* sign, const char* rightBracket,
                      const char* number, const char* leftBracket, const char* power, double top,
                      forms::Label*& xLabel, forms::TextBox*& xPowerBox, forms::Label*& signLabel,
                      forms::Label*& rightLabel, forms::TextBox*& numberBox, forms::Label*& leftLabel,
                      forms::TextBox*& powerBox) {
    RowCursor row(r1);
    look.font = Figures();
    xLabel = AddLabel(x, U8("س"), row.Next(kLetter), top, kLetter, kRow);
    xPowerBox = AddExponent(xLabel, xPower, "");
    row.Skip(xPowerBox->Width());
    signLabel = AddGlyph(sign, "-", row.Next(kSign), top, kSign, kRow);
    rightLabel = AddTallBracket(rightBracket, ")", row.Next(kBracket), top - 150, kBracket, kRow + 300);
    numberBox = AddBox(number, "", row.Next(800), top, 800, kRow);
    leftLabel = AddTallBracket(leftBracket, "(", row.Next(kBracket), top - 150, kBracket, kRow + 300);
    powerBox = AddExponent(leftLabel, power, "");
    row.Skip(powerBox->Width());
  };
  powerRow("Label4", "Text6", "Label3", "Label18", "Text8", "Label17", "Text14", t1 + 200, Label4, Text6, Label3,
           Label18, Text8, Label17, Text14);
  powerRow("Label6", "Text4", "Label5", "Label20", "Text9", "Label19", "Text15", t1 + 1650, Label6, Text4,
           Label5, Label20, Text9, Label19, Text15);
  Line5 = AddLine("Line5", r1 - lineWidth, t1 + 1350, r1, t1 + 1350);
  Line5->setBorderWidth(3);

  // Line 2: the rule and its value.
  const double t2 = t1 + 3100, middle = t2 + 575, barY2 = t2 + kRow + 50, under = t2 + kRow + 100;
  look.back = kBlack;
  look.fore = kLightCyan;
  look.font = Thin();
  RowCursor row(right);
  Label27 = AddGlyph("Label27", "=", row.Next(kEquals), middle, kEquals, kRow);
  look.font = Figures();
  auto fraction = [&](const char* top, const char* bar, const char* bottom, double width, forms::TextBox*& topBox,
                      forms::Line*& barLine, forms::TextBox*& bottomBox) {
    // The cursor moves once for the whole fraction; its three parts share this left edge.
    const double left = row.Next(width);
    topBox = AddBox(top, "", left, t2, width, kRow);
    barLine = AddLine(bar, left, barY2, left + width, barY2);
    barLine->setBorderWidth(3);
    bottomBox = AddBox(bottom, "", left, under, width, kRow);
  };
  fraction("Text10", "Line16", "Text13", 900, Text10, Line16, Text13);
  row.Skip(200);
  look.font = Figures();
  Label12 = AddTallBracket("Label12", ")", row.Next(kBracket), middle - 150, kBracket, kRow + 300);
  Text12 = AddBox("Text12", "", row.Next(800), middle, 800, kRow);
  Label11 = AddTallBracket("Label11", "(", row.Next(kBracket), middle - 150, kBracket, kRow + 300);
  // The exponent n − m, raised as one group.
  Text11 = AddExponent(Label11, "Text11", "");
  row.Skip(Text11->Width());
  look.fore = kWhite;
  // The minus and m take their top, height and font from Text11, so that n − m reads as a single
  // exponent.
  Label7 = AddGlyph("Label7", "-", row.Next(400), Text11->Top(), 400, Text11->Height());
  Label7->setFontSpec(Text11->fontSpec());
  Text16 = AddBox("Text16", "", row.Next(Text11->Width()), Text11->Top(), Text11->Width(), Text11->Height());
  Text16->setFontSpec(Text11->fontSpec());
  look.fore = kLightCyan;
  look.font = Thin();
  Label8 = AddGlyph("Label8", "=", row.Next(kEquals), middle, kEquals, kRow);
  look.font = Figures();
  // The whole coefficient stands where the fraction would.
  const topics::Fraction reduced = AddFraction("Text21", "Line9", "Text17", "Text22", row.Next(900), t2, 900, kRow);
  // The fraction and the whole number share one cell, and Command1_Click decides which of the two
  // is seen.
  std::tie(Text21, Line9, Text17, Text22) = std::tie(reduced.numerator, reduced.bar, reduced.denominator, reduced.whole);
  Line9->setBorderWidth(3);
  look.fore = kWhite;
  // Two crossing diagonals, both from 150 to 450 across and from 300 to 750 down, form the
  // multiplication sign between coefficient and power.
  const double crossLeft = row.Next(600);
  Line10 = AddLine("Line10", crossLeft + 150, middle + 300, crossLeft + 450, middle + 750);
  Line11 = AddLine("Line11", crossLeft + 150, middle + 750, crossLeft + 450, middle + 300);
  for (auto* l : {Line10, Line11}) l->setBorderWidth(3);
  look.fore = kLightCyan;
  Label13 = AddTallBracket("Label13", ")", row.Next(kBracket), middle - 150, kBracket, kRow + 300);
  Text18 = AddBox("Text18", "", row.Next(800), middle, 800, kRow);
  Label14 = AddTallBracket("Label14", "(", row.Next(kBracket), middle - 150, kBracket, kRow + 300);
  Text20 = AddExponent(Label14, "Text20", "");
  row.Skip(Text20->Width());
  look.font = Thin();
  look.fore = kYellow;
  // This position and valueLeft are used twice, for a whole result (Label9, Text23) and for a
  // fraction (Label10, Text24, Line12, Text25). The two lie on top of each other, so no more than
  // one may be shown at a time.
  const double equalsLeft = row.Next(kEquals);
  Label9 = AddGlyph("Label9", "=", equalsLeft, middle, kEquals, kRow);
  look.font = Figures();
  const double valueLeft = row.Next(2200);
  Text23 = AddBox("Text23", "", valueLeft, middle, 2200, kRow);
  look.fore = kLightCyan;
  look.font = Thin();
  Label10 = AddGlyph("Label10", "=", equalsLeft, middle, kEquals, kRow);
  look.font = Figures();
  Text24 = AddBox("Text24", "", valueLeft, t2, 2200, kRow);
  look.fore = kWhite;
  Line12 = AddLine("Line12", valueLeft, barY2, valueLeft + 2200, barY2);
  Line12->setBorderWidth(3);
  look.fore = kLightCyan;
  Text25 = AddBox("Text25", "", valueLeft, under, 2200, kRow);

  // Lists the controls of the worked solution. It is hidden here and again when a step fails, so a
  // new solution control has to be added to it.
  views.solution = {Shape4, Shape1, Label28, Label15, Label16, Line5, Line6, Line7, Line8, Text7, Label4, Label3,
                    Label18, Label17, Text6, Text8, Text14, Label6, Label5, Label20, Label19, Text4, Text9, Text15,
                    Label27, Text10, Text13, Line16, Label12, Label11, Label7, Text12, Text11, Text16, Label8,
                    Text21, Text17, Text22, Line9, Line10, Line11, Label13, Label14, Text18, Text20, Label9, Text23,
                    Label10, Text24, Text25, Line12};
  HideControls(views.solution);

  Command1->Click = [this] { Command1_Click(); };
  Command2->Click = [this] { Command2_Click(); };
  Label35->Click = [this] { Label35_Click(); };
}

void nkanoon::Form_Load() { NewProblem(); }

// Both signs go back to "-" first, because NewProblem changes them only to "+". Without this, a
// "+" from an earlier negative a would stay in front of the next constant.
void nkanoon::Form_DblClick() {
  Label35->setCaption("-");
  Label75->setCaption("-");
  NewProblem();
}

void nkanoon::Command2_Click() {
  Label35->setCaption("-");
  Label75->setCaption("-");
  NewProblem();
  HandOverNow();
}

void nkanoon::NewProblem() {
  platform::Randomize();
  HideAllControls();
  const PowerLimit e = DrawPowerLimit();
  // Command1_Click takes n and m from these members for the rule.
  DrawnA = e.a;
  DrawnN = e.n;
  DrawnM = e.m;
  // pow accepts a negative base here because the exponents are whole numbers; an odd exponent then
  // gives a negative power.
  const double an = std::pow(e.a, e.n), am = std::pow(e.a, e.m);
  Text1->setVisible(true);
  topics::WriteBox(Text1, e.a);
  Text5->setVisible(true);
  topics::WriteBox(Text5, an);
  Text2->setVisible(true);
  topics::WriteBox(Text2, e.n);
  Text3->setVisible(true);
  topics::WriteBox(Text3, e.m);
  topics::ShowUnlessTextIs(Text3, "1");
  Text19->setVisible(true);
  topics::WriteBox(Text19, am);
  ShowControls({Label2, Label1, Label36, Label79, Label75, Label35, Line1, Line2, Line3, Line4, Command1, Command2});
  // A negative power is written as its size after a "+".
  if (topics::ReadBox(Text1) < 0) {
    // With a = −2 and n = 3, aⁿ = −8, and x³ − (−8) is written x³ + 8. An even power is positive
    // and keeps its "-". The denominator is settled separately, so n = 3 and m = 2 give (x³ +
    // 8)/(x² − 4).
    if (e.n % 2 != 0) {
      topics::WriteBox(Text5, std::fabs(an));
      Label35->setCaption("+");
    }
    if (e.m % 2 != 0) {
      topics::WriteBox(Text19, std::fabs(am));
      Label75->setCaption("+");
    }
  }
  // The frame itself comes last, when the numbers and signs inside it are settled.
  ShowControls({Frame1, Shape2, Shape3});
}

void nkanoon::Label35_Click() { Label35->setCaption(SignCounter.StepSign()); }

void nkanoon::Command1_Click() {
  // The boxes that the steps fill, including Text22, which ShowWholeIfExact may write.
  const std::vector<topics::BoxRef> targets{Text6, Text8, Text4, Text9, Text7, Text14, Text15, Text10,
                                            Text13, Text12, Text11, Text16, Text21, Text17, Text18, Text20,
                                            Text22, Text23, Text24, Text25};
  const bool worked = topics::RunSteps(targets, [this] {
    const QString a = Text1->Text();
    // Brackets around a are needed only when it is negative: (−2)³, but plain 2³. For a positive a
    // they simply stay hidden.
    const bool negative = topics::ReadBox(Text1) < 0;
    const QString n = QString::number(DrawnN), m = QString::number(DrawnM);
    Shape4->setVisible(true);
    if (negative) ShowControls({Label17, Label18, Label19, Label20});

    ShowControls({Shape1, Line5, Line6, Line7, Line8, Text6, Text8, Text9, Text7, Text14});
    topics::WriteText(Text6, Text2->Text());
    topics::WriteText(Text8, a);
    topics::WriteText(Text4, Text3->Text());
    // Copies the state set by NewProblem, so m = 1 is left out here as well.
    Text4->setVisible(Text3->Visible());
    topics::WriteText(Text9, a);
    topics::WriteText(Text7, a);
    topics::WriteText(Text14, n);
    topics::WriteText(Text15, m);
    // An exponent 1 is not shown.
    Text15->setVisible(Text3->Visible());
    ShowControls({Label15, Label16, Label5, Label4, Label6, Label3, Label28});

    if (negative) ShowControls({Label12, Label11});
    ShowControls({Label27, Label7, Text10, Text13, Text12, Text11, Text16, Line16});
    topics::WriteText(Text10, n);
    topics::WriteText(Text13, m);
    topics::WriteText(Text12, a);
    topics::WriteText(Text11, n);
    topics::WriteText(Text16, m);

    if (negative) ShowControls({Label13, Label14});
    ShowControls({Label8, Text21, Text17, Text18, Text20, Line9});
    topics::WriteText(Text21, n);
    topics::WriteText(Text17, m);
    topics::WriteText(Text18, a);
    // The exponent comes from Text11 and Text16, which keep the drawn n and m. Reducing the
    // coefficient below does not touch them: 6/4 may become 3/2 while the exponent stays 2.
    topics::WriteBox(Text20, platform::Finite(topics::ReadBox(Text11) - topics::ReadBox(Text16)));

    topics::ReduceInBoxes(Text21, Text17, {4, 3, 2});
    // A power with exponent 1 shows the bare (a).
    if (topics::TextIs(Text20, "1")) Text20->setVisible(false);
    // Runs after the reduction and deals with a coefficient that is a whole number, as with n = 6
    // and m = 3. The multiplication sign is shown here for that case and further down for a
    // fraction.
    if (topics::ShowWholeIfExact(topics::ReadBox(Text21), topics::ReadBox(Text17), {Text21, Text17, Line9}, Text22))
      ShowControls({Line10, Line11});
    // 1 to any power is 1, so the exponent is dropped from view. The box keeps its text, which is
    // still read below.
    if (topics::TextIs(Text18, "1")) Text20->setVisible(false);
    const double power = topics::ReadBox(Text20);
    // A whole coefficient gives a single number: a = 2, n = 6 and m = 3 give 2·2³ = 16. When n is
    // smaller than m the exponent is negative and no value is worked out, so the line ends with
    // the power.
    if (power >= 0 && Text22->Visible()) {
      ShowControls({Label9, Text23});
      topics::WriteBox(Text23, platform::Finite(topics::ReadBox(Text22) *
                                                std::pow(topics::ReadBox(Text18), topics::ReadBox(Text20))));
    }
    // With a fraction, the power is multiplied into the numerator and the denominator is copied: a
    // = 2, n = 5 and m = 3 give 5·2² = 20 over 3.
    if (power >= 0 && Line9->Visible()) {
      ShowControls({Label10, Line12, Text25, Text24});
      topics::WriteText(Text25, Text17->Text());
      topics::WriteBox(Text24, platform::Finite(topics::ReadBox(Text21) *
                                                std::pow(topics::ReadBox(Text18), topics::ReadBox(Text20))));
    }
    if (Line9->Visible()) ShowControls({Line10, Line11});
  });
  // A failed step can leave earlier lines on screen, so the whole solution is hidden before the
  // notice, and the return skips HandOverNow.
  if (!worked) {
    HideControls(views.solution);
    topics::NoticeBox(OutOfRangeNotice());
    return;
  }
  HandOverNow();
}
