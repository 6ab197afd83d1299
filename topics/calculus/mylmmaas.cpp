#include "topics/calculus/mylmmaas.h"

#include <cmath>
#include <tuple>

#include "platform/basic.h"
#include "platform/forms/input.h"
#include "platform/settings.h"
#include "topics/calculus/calculus_look.h"
#include "topics/calculus/notices.h"
#include "topics/calculus/slope_math.h"
#include "topics/common/boxes.h"
#include "topics/common/steps.h"

using namespace topics::calculus;

namespace {

QString U8(const char* s) { return QString::fromUtf8(s); }

constexpr double kNumber = 1200;

}  // namespace

mylmmaas::mylmmaas() : TopicWindow(QStringLiteral("mylmmaas"), platform::DedicationCaption()) {
  setBackColor(platform::SystemColour(platform::kMenuText));
  const forms::FontSpec figures = Figures();

  // The question, in the olive frame.
  look.back = kOlive;
  look.fore = kWhite;
  look.font = figures;
  Frame1 = AddFrame("Frame1", kFrameLeft, 100, kFrameWidth, 4300);
  look.fore = kRed;
  look.font = topics::ArabicBold(26);
  Label1 = AddLabel("Label1", U8("اوجد ميل المماس لمنحنى الدالة"), kRight - 8200, 100, 8200, 1000, Frame1);
  look.fore = kWhite;
  Shape2 = AddShape("Shape2", forms::kShapeRectangle, kRight - 13300, 1100, 13500, 1550, Frame1);
  look.font = figures;
  const double top = 1450;
  RowCursor row(kRight - 100);
  Label2 = AddLabel("Label2", U8("ص"), row.Next(kLetter), top, kLetter, kRow, Frame1);
  Label3 = AddGlyph("Label3", "=", row.Next(kSign), top, kSign, kRow, Frame1);
  // A term: coefficient, "س", raised exponent, then the sign before the next term.
  auto term = [&](RowCursor& at, double y, const char* coefficient, const char* coefficientText, const char* x,
                  const char* power, const char* powerText, const char* sign, const char* signText,
                  QWidget* in) {
    forms::TextBox* c = AddBox(coefficient, coefficientText, at.Next(kNumber), y, kNumber, kRow, in);
    forms::Label* l = AddLabel(x, U8("س"), at.Next(kLetter), y, kLetter, kRow, in);
    // The exponent takes its place from the letter, not from the cursor, so its width has to be
    // skipped or the sign would overlap it.
    forms::TextBox* e = AddExponent(l, power, powerText, in);
    at.Skip(e->Width());
    forms::Label* g = AddGlyph(sign, signText, at.Next(kSign), y, kSign, kRow, in);
    return std::make_tuple(c, l, e, g);
  };
  // Each call moves the cursor on, so these three must keep the order of the terms from right to
  // left.
  std::tie(Text1, Label4, Text2, Label5) = term(row, top, "Text1", "3", "Label4", "Text2", "3", "Label5", "-", Frame1);
  std::tie(Text3, Label6, Text4, Label7) = term(row, top, "Text3", "12", "Label6", "Text4", "2", "Label7", "+", Frame1);
  std::tie(Text5, Label8, Text6, Label9) = term(row, top, "Text5", "7", "Label8", "Text6", "1", "Label9", "-", Frame1);
  // The third power starts as 1 and is not written, but the solve still multiplies Text5 by it.
  Text6->setVisible(false);
  Text7 = AddBox("Text7", "5", row.Next(kNumber), top, kNumber, kRow, Frame1);

  Shape3 = AddShape("Shape3", forms::kShapeRectangle, kRight - 5100, 2800, 5300, 1350, Frame1);
  look.fore = kGreen;
  RowCursor at(kRight - 100);
  look.font = topics::ArabicBold(26);
  Label16 = AddLabel("Label16", U8("عندما  س"), at.Next(2800), 2950, 2800, kRow, Frame1);
  look.font = figures;
  Label17 = AddGlyph("Label17", "=", at.Next(kSign), 2950, kSign, kRow, Frame1);
  Text13 = AddBox("Text13", "2", at.Next(kNumber), 2950, kNumber, kRow, Frame1);

  look.back = kLightYellow;
  look.fore = kBlack;
  look.font = topics::ArabicBold(18);
  Command1 = AddButton("Command1", U8("الحل"), 6400, 3050, 2000, 900, Frame1);
  Command3 = AddButton("Command3", U8("عشوائى"), 4200, 3050, 2000, 900, Frame1);
  Command4 = AddButton("Command4", U8("مساعدة"), 2000, 3050, 2000, 900, Frame1);
  for (auto* b : {Command1, Command3, Command4}) b->setToolTipText(platform::DedicationCaption());

  // The solution below the frame.
  look.back = kBlack;
  look.fore = kWhite;
  Shape4 = AddShape("Shape4", forms::kShapeRectangle, kFrameLeft, 4550, kFrameWidth, 4500);
  Shape4->setBorderWidth(2);

  // Line 1: the derivative.
  const double t1 = 4850;
  look.fore = kYellow;
  look.font = figures;
  RowCursor first(kRight - 100);
  Label10 = AddLabel("Label10", U8("ص"), first.Next(kLetter), t1, kLetter, kRow);
  // The short stroke at the letter's upper left is the prime of the derivative.
  Line1 = AddLine("Line1", Label10->Left() - 20, t1 + 150, Label10->Left() + 120, t1 + 350);
  Line1->setBorderWidth(3);
  first.Skip(100);
  Label11 = AddGlyph("Label11", "=", first.Next(kSign), t1, kSign, kRow);
  std::tie(Text8, Label12, Text9, Label13) = term(first, t1, "Text8", "", "Label12", "Text9", "", "Label13", "-", this);
  std::tie(Text10, Label14, Text11, Label15) =
      term(first, t1, "Text10", "", "Label14", "Text11", "", "Label15", "+", this);
  Text12 = AddBox("Text12", "", first.Next(kNumber), t1, kNumber, kRow);

  // Line 2: the value at x0.
  const double t2 = t1 + 2100;
  look.fore = kLightCyan;
  RowCursor second(kRight - 100);
  Label26 = AddTallBracket("Label26", ")", second.Next(kBracket), t2 - 150, kBracket, kRow + 300);
  Label20 = AddLabel("Label20", U8("ص"), second.Next(kLetter), t2, kLetter, kRow);
  Line2 = AddLine("Line2", Label20->Left() - 20, t2 + 150, Label20->Left() + 120, t2 + 350);
  Line2->setBorderWidth(3);
  Label27 = AddTallBracket("Label27", "(", second.Next(kBracket), t2 - 150, kBracket, kRow + 300);
  // The subscript "س = x0", lowered at the lower left of the brackets, in its frame.
  look.fore = kLightGreen;
  look.font = Arial(20);
  const double sub = t2 + 600, subRow = 750;
  // A second cursor lays out the subscript from the same edge: its margin and cells add up to 50 +
  // 600 + 400 + 900 = 1950, inside the 2000 of the frame.
  RowCursor lowered(second.Right());
  Shape1 = AddShape("Shape1", forms::kShapeRectangle, second.Right() - 2000, sub - 50, 2000, subRow + 100);
  lowered.Skip(50);
  Label29 = AddLabel("Label29", U8("س"), lowered.Next(600), sub, 600, subRow);
  Label28 = AddGlyph("Label28", "=", lowered.Next(400), sub, 400, subRow);
  Text19 = AddBox("Text19", "", lowered.Next(900), sub, 900, subRow);
  // The main cursor has not moved meanwhile; it now passes the frame and a gap of 100.
  second.Skip(2100);
  look.font = figures;
  look.fore = kLightCyan;
  Label21 = AddGlyph("Label21", "=", second.Next(kSign), t2, kSign, kRow);
  Text18 = AddBox("Text18", "", second.Next(kNumber), t2, kNumber, kRow);
  // Puts a box for x0 in brackets at the cursor. The box is light green, and the colour goes back
  // to light cyan at once because look is shared by everything added later.
  auto x0 = [&](const char* right, const char* box, const char* left, forms::Label*& r, forms::TextBox*& b,
                forms::Label*& l) {
    r = AddTallBracket(right, ")", second.Next(kBracket), t2 - 150, kBracket, kRow + 300);
    look.fore = kLightGreen;
    b = AddBox(box, "", second.Next(900), t2, 900, kRow);
    look.fore = kLightCyan;
    l = AddTallBracket(left, "(", second.Next(kBracket), t2 - 150, kBracket, kRow + 300);
  };
  x0("Label22", "Text20", "Label23", Label22, Text20, Label23);
  // The power belongs to the whole bracket, so it hangs on the closing one.
  Text17 = AddExponent(Label23, "Text17", "");
  second.Skip(Text17->Width());
  Label19 = AddGlyph("Label19", "-", second.Next(kSign), t2, kSign, kRow);
  Text16 = AddBox("Text16", "", second.Next(kNumber), t2, kNumber, kRow);
  x0("Label24", "Text21", "Label25", Label24, Text21, Label25);
  Text15 = AddExponent(Label25, "Text15", "");
  second.Skip(Text15->Width());
  Label18 = AddGlyph("Label18", "+", second.Next(kSign), t2, kSign, kRow);
  Text14 = AddBox("Text14", "", second.Next(kNumber), t2, kNumber, kRow);
  Label30 = AddGlyph("Label30", "=", second.Next(kSign), t2, kSign, kRow);
  Text22 = AddBox("Text22", "", second.Next(2400), t2, 2400, kRow);

  // Only the frame and its shapes are listed, so showing this list does not bring back a
  // coefficient box hidden for being 1.
  views.question = {Frame1, Shape2, Shape3};
  views.buttons = {Command1, Command3};
  // A control added to the solution must be listed here too, or hiding the solution would leave it
  // on view.
  views.solution = {Shape4, Shape1, Line1, Line2, Text8, Text9, Text10, Text11, Text12, Text14, Text15, Text16,
                    Text17, Text18, Text19, Text20, Text21, Text22, Label10, Label11, Label12, Label13, Label14,
                    Label15, Label18, Label19, Label20, Label21, Label22, Label23, Label24, Label25, Label26,
                    Label27, Label28, Label29, Label30};
  HideControls(views.solution);

  // Connected after the boxes have their starting texts, so those texts do not run the handlers.
  Command1->Click = [this] { Command1_Click(); };
  Command3->Click = [this] { Command3_Click(); };
  Command4->Click = [this] { Command4_Click(); };
  Label5->Click = [this] { Label5_Click(); };
  Label7->Click = [this] { Label7_Click(); };
  Label9->Click = [this] { Label9_Click(); };
  Text1->Change = [this] { Text1_Change(); };
  Text3->Change = [this] { Text3_Change(); };
  Text5->Change = [this] { Text5_Change(); };
  Text2->Change = [this] { Text2_Change(); };
  Text4->Change = [this] { Text4_Change(); };
  Text7->Change = [this] { Text7_Change(); };
}

// Back to the question: the question's own boxes keep the visibility their rules gave them.
void mylmmaas::ResetQuestion() {
  ResetTo(topics::ResetKind::HideSolution);
  ShowControls(views.question);
}

void mylmmaas::Form_Load() {
  ResetQuestion();
  SetTextBoxesRightToLeft();
}

void mylmmaas::Form_DblClick() { ResetQuestion(); }

void mylmmaas::Form_MouseDown(int Button, int, float, float) {
  // Only the right button resets; a press of any button brings the solve button back.
  if (Button == forms::kRightButton) ResetQuestion();
  Command1->setVisible(true);
}

void mylmmaas::Label5_Click() { ToggleSign(Label5); }
void mylmmaas::Label7_Click() { ToggleSign(Label7); }
void mylmmaas::Label9_Click() { ToggleSign(Label9); }

// A new sign makes the worked solution stale, so it is hidden at once.
void mylmmaas::ToggleSign(forms::Label* sign) {
  sign->setCaption(SignCounter.StepSign());
  ResetQuestion();
}

void mylmmaas::Text1_Change() {
  if (topics::TextIs(Text1, "0")) {
    // The whole first term goes; its following sign stays.
    HideControls({Text1, Label4, Text2});
  } else {
    // A nonzero coefficient brings back the letter and power that a 0 hid, while a 1 stays
    // unwritten: س³ instead of 1س³.
    ShowControls({Label4, Text2});
    topics::ShowUnlessTextIs(Text1, "1");
  }
  ResetQuestion();
}

void mylmmaas::Text3_Change() {
  topics::ShowUnlessTextIs(Text3, "1");
  ResetQuestion();
}

void mylmmaas::Text5_Change() {
  topics::ShowUnlessTextIs(Text5, "1");
  ResetQuestion();
}

void mylmmaas::Text2_Change() { ResetQuestion(); }
void mylmmaas::Text4_Change() { ResetQuestion(); }
void mylmmaas::Text7_Change() { ResetQuestion(); }

void mylmmaas::Command4_Click() {
  topics::HelpBox(SlopeHelpLines());
}

void mylmmaas::Refuse(const QString& notice) {
  ResetQuestion();
  topics::NoticeBox(notice);
}

void mylmmaas::Command1_Click() {
  Slope check;
  // Tries the whole slope from the question before any solution box is written. A failed read or
  // an overflowing product makes read false; other failures come back as a verdict.
  const bool read = platform::TryStep([&] {
    check = PolynomialSlope(topics::ReadBox(Text1), topics::ReadBox(Text2), Label5->Caption() == "+",
                            topics::ReadBox(Text3), topics::ReadBox(Text4), Label7->Caption() == "+",
                            platform::Finite(topics::ReadBox(Text5) * topics::ReadBox(Text6)), topics::ReadBox(Text13));
  });
  if (!read || check.verdict == Verdict::OutOfRange) return Refuse(OutOfRangeNotice());
  if (check.verdict == Verdict::Undefined) return Refuse(UndefinedDerivativeNotice());

  const std::vector<topics::BoxRef> targets{Text8, Text10, Text12, Text9, Text11, Text18, Text20, Text21,
                                            Text19, Text16, Text17, Text15, Text14, Text22};
  const bool worked = topics::RunSteps(targets, [this] {
    ShowControls({Shape4, Label10, Label11, Label12, Label13, Label14, Label15, Line1, Text8, Text9, Text10, Text11,
                  Text12});
    // The power rule, term by term: 3س³ − 12س² + 7س gives the coefficients 9, 24 and 7 and the
    // powers 2 and 1. The constant Text7 drops out.
    topics::WriteBox(Text8, platform::Finite(topics::ReadBox(Text1) * topics::ReadBox(Text2)));
    // Multiplying by the power leaves the sign between the terms as it is; a negative power shows
    // in the coefficient itself.
    Label13->setCaption(Label5->Caption());
    topics::WriteBox(Text10, platform::Finite(topics::ReadBox(Text3) * topics::ReadBox(Text4)));
    Label15->setCaption(Label7->Caption());
    topics::WriteBox(Text12, platform::Finite(topics::ReadBox(Text5) * topics::ReadBox(Text6)));
    topics::WriteBox(Text9, platform::Finite(topics::ReadBox(Text2) - 1));
    topics::WriteBox(Text11, platform::Finite(topics::ReadBox(Text4) - 1));
    // x¹ is written x in the second term; the first term's exponent keeps its "1".
    topics::ShowUnlessTextIs(Text11, "1");
    // A first term that differentiates to 0, from a coefficient or a power of 0, goes with its
    // letter and power.
    topics::ShowUnlessTextIs(Text8, "0", {Label12, Text9});

    ShowControls({Shape1, Label18, Label19, Label20, Label21, Label22, Label23, Label24, Label25, Label26, Label27,
                  Label28, Label29, Label30, Line2, Text14, Text15, Text16, Text17, Text18, Text19, Text20, Text21});
    topics::WriteText(Text18, Text8->Text());
    topics::WriteText(Text20, Text13->Text());
    topics::WriteText(Text21, Text13->Text());
    topics::WriteText(Text19, Text13->Text());
    topics::WriteText(Text16, Text10->Text());
    topics::WriteText(Text17, Text9->Text());
    topics::WriteText(Text15, Text11->Text());
    topics::WriteText(Text14, Text12->Text());
    Text22->setVisible(true);
    Label19->setCaption(Label13->Caption());
    Label18->setCaption(Label15->Caption());
    // ShowControls has just shown this box, so a power of 1 must be hidden again.
    topics::ShowUnlessTextIs(Text15, "1");

    // Hidden boxes take part with their texts.
    const double x0 = topics::ReadBox(Text13);
    // A power without a real value, such as −2 to the 0.5, becomes a StepFailure, which ends
    // RunSteps and leads to the refusal below.
    const auto term = [x0](double coefficient, double exponent) {
      const Term t = TermAt(coefficient, x0, exponent);
      if (t.verdict != Verdict::Worked) throw platform::StepFailure("no real power");
      return t.value;
    };
    const double first = term(topics::ReadBox(Text18), topics::ReadBox(Text17));
    const double second = term(topics::ReadBox(Text16), topics::ReadBox(Text15));
    const double third = topics::ReadBox(Text14);
    // The coefficients carry their own signs, and the captions decide between adding and
    // subtracting. The starting question gives 9·2² − 24·2 + 7 = 36 − 48 + 7 = −5.
    const double slope = first + (Label19->Caption() == "+" ? second : -second) +
                         (Label18->Caption() == "+" ? third : -third);
    // One check on the sum is enough, since a sum that has overflowed stays infinite when a finite
    // third term is added.
    topics::WriteBox(Text22, platform::Finite(slope));
    topics::ShowUnlessTextIs(Text18, "0", {Label22, Label23, Text20, Text17});
  });
  if (!worked) return Refuse(OutOfRangeNotice());
  HandOverNow();
}

void mylmmaas::Command3_Click() { NewProblem(); }

void mylmmaas::NewProblem() {
  ResetQuestion();
  platform::Randomize();
  // The powers Text2 and Text4 are not drawn, so the exercise keeps its shape while the
  // coefficients, the constant and x0 change.
  topics::WriteBox(Text1, topics::Draw(1, 8));
  topics::WriteBox(Text3, topics::Draw(1, 9));
  topics::WriteBox(Text5, topics::Draw(1, 8));
  topics::WriteBox(Text7, topics::Draw(1, 9));
  topics::WriteBox(Text13, topics::Draw(1, 5));
  // Text2 may hold typed text that does not read as a number. A failure here goes no further: the
  // signs not yet set keep their captions, and the exercise is still handed over.
  platform::TryStep([this] {
    Label5->setCaption(topics::ReadBox(Text3) >= topics::ReadBox(Text2) ? "-" : "+");
    Label7->setCaption(topics::ReadBox(Text5) >= topics::ReadBox(Text3) ? "-" : "+");
    Label9->setCaption(topics::ReadBox(Text7) >= topics::ReadBox(Text1) ? "-" : "+");
  });
  HandOverNow();
}
