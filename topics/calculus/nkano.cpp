/*
 * Poses a limit that reads 0/0 at x = a and, on request, writes out its solution by factoring. The
 * constructor builds the controls and hides those of the solution. NewProblem then writes just a
 * and b, and their change handlers derive a², c and the sign in front of c. Command1_Click works
 * from those boxes and from the sign caption, so the controls themselves hold the problem and the
 * rules must have run before it. Each line of the solution copies its numbers and signs from the
 * line before, and a problem that can't be worked ends in Refuse.
 */
#include "topics/calculus/nkano.h"

#include "platform/basic.h"
#include "platform/settings.h"
#include "topics/calculus/calculus_look.h"
#include "topics/calculus/limit_math.h"
#include "topics/calculus/notices.h"
#include "topics/common/boxes.h"
#include "topics/common/steps.h"

using namespace topics::calculus;

namespace {

QString U8(const char* s) { return QString::fromUtf8(s); }

constexpr double kNumber = 1200;
// The width of one whole factor, cell for cell as AddFactor lays it out. Neighbouring factors, the
// fraction bars and the strokes are placed by it, so a cell changed in AddFactor has to change
// here too.
constexpr double kFactor = kBracket + kLetter + kSign + kNumber + kBracket;

}  // namespace

// Adds one bracketed factor, starting at rightEdge and growing to the left by kFactor. Brackets
// need the thin font and the rest the figure font, so look.font is switched on the way and is left
// at Figures() for the caller. The colours in look are left as the caller set them.
nkano::Factor nkano::AddFactor(const char* right, const char* x, const char* sign, const char* number,
                               const char* left, const QString& signCaption, double rightEdge, double top) {
  RowCursor row(rightEdge);
  Factor f;
  look.font = Thin();
  // The bracket starts 150 above the row and is 300 taller than it, so it overhangs by 150 at the
  // top and at the bottom.
  f.right = AddTallBracket(right, ")", row.Next(kBracket), top - 150, kBracket, kRow + 300);
  look.font = Figures();
  f.x = AddLabel(x, U8("س"), row.Next(kLetter), top, kLetter, kRow);
  f.sign = AddGlyph(sign, signCaption, row.Next(kSign), top, kSign, kRow);
  f.number = AddBox(number, "", row.Next(kNumber), top, kNumber, kRow);
  look.font = Thin();
  f.left = AddTallBracket(left, "(", row.Next(kBracket), top - 150, kBracket, kRow + 300);
  look.font = Figures();
  return f;
}

// Rows run from right to left: a RowCursor starts at a right edge, and each Next(width) gives the
// left edge of the next cell further left. The order of the Next calls is therefore the order on
// screen. Fonts and colours come from look, so they must be set before the control is added.
nkano::nkano() : TopicWindow(QStringLiteral("nkano"), platform::DedicationCaption()) {
  // The question, in the frame.
  look.back = kButtonFace;
  Frame1 = AddFrame("Frame1", kFrameLeft, 100, kFrameWidth, 3300);
  look.fore = kRed;
  look.back = kSilver;
  Shape1 = AddShape("Shape1", forms::kShapeRectangle, kRight - kLimitWordWidth - 450, 250, kLimitWordWidth + 600, 2700,
                    Frame1);
  Shape2 = AddShape("Shape2", forms::kShapeRectangle, 600, 900, 5400, 1500, Frame1);
  // The tie must list the members in the order of Parts(). Labels share one type and so do lines,
  // so the compiler would not notice two of them swapped.
  std::tie(Label2, Label1, Line2, Line3, Line4, Text1) =
      AddLimitWord(Frame1, {"Label2", "Label1", "Line2", "Line3", "Line4", "Text1"}, look, Figures(), Arial(22),
                   kDarkBlue, kRight, 650, "5", false)
          .Parts();

  look.font = Figures();
  const double fractionRight = kRight - kLimitWordWidth - 600;
  const double numeratorTop = 500, barY = numeratorTop + kRow + 50, denominatorTop = barY + 100;
  RowCursor numerator(fractionRight);
  look.font = Thin();
  Label37 = AddTallBracket("Label37", ")", numerator.Next(kBracket), numeratorTop - 150, kBracket, kRow + 300, Frame1);
  look.font = Figures();
  Label36 = AddLabel("Label36", U8("س"), numerator.Next(kLetter), numeratorTop, kLetter, kRow, Frame1);
  look.font = Arial(20);
  Label31 = AddLabel("Label31", "2", numerator.Next(kBracket), numeratorTop - 250, kBracket, kRow + 250, Frame1);
  look.font = Figures();
  Label35 = AddGlyph("Label35", "-", numerator.Next(kSign), numeratorTop, kSign, kRow, Frame1);
  Text5 = AddBox("Text5", "8", numerator.Next(kNumber), numeratorTop, kNumber, kRow, Frame1);
  Label34 = AddLabel("Label34", U8("س"), numerator.Next(kLetter), numeratorTop, kLetter, kRow, Frame1);
  Label33 = AddGlyph("Label33", "+", numerator.Next(kSign), numeratorTop, kSign, kRow, Frame1);
  Text4 = AddBox("Text4", "15", numerator.Next(1400), numeratorTop, 1400, kRow, Frame1);
  look.font = Thin();
  Label38 = AddTallBracket("Label38", "(", numerator.Next(kBracket), numeratorTop - 150, kBracket, kRow + 300, Frame1);
  look.font = Figures();
  // Once the last cell is taken, Right() is the left end of the numerator, so the bar spans just
  // the cells used.
  Line1 = AddLine("Line1", numerator.Right(), barY, fractionRight, barY, Frame1);
  Line1->setBorderWidth(3);

  // The sum of the four cells of the denominator row below. The next line halves the space left
  // over from the wider numerator, which centres the denominator under the bar; a changed cell
  // width has to be changed in both places.
  const double denominatorWidth = kLetter + kBracket + kSign + 1400;
  RowCursor denominator(fractionRight - (fractionRight - numerator.Right() - denominatorWidth) / 2);
  Label79 = AddLabel("Label79", U8("س"), denominator.Next(kLetter), denominatorTop, kLetter, kRow, Frame1);
  look.font = Arial(20);
  Label30 = AddLabel("Label30", "2", denominator.Next(kBracket), denominatorTop, kBracket, kRow, Frame1);
  look.font = Figures();
  Label75 = AddGlyph("Label75", "-", denominator.Next(kSign), denominatorTop, kSign, kRow, Frame1);
  Text19 = AddBox("Text19", "25", denominator.Next(1400), denominatorTop, 1400, kRow, Frame1);

  look.back = kRed;
  look.font = topics::ArabicBold(18, QStringLiteral("Arial"));
  Command1 = AddButton("Command1", U8("الحل"), 3300, 1200, 2400, 900, Frame1);
  Command2 = AddButton("Command2", U8("عشوائى"), 900, 1200, 2200, 900, Frame1);
  for (auto* b : {Command1, Command2}) {
    b->setForeColor(kWhite);
    b->setToolTipText(platform::DedicationCaption());
  }

  // The worked solution, below the frame on the black window.
  look.back = kBlack;
  look.fore = kGreen;
  Shape3 = AddShape("Shape3", forms::kShapeRectangle, kFrameLeft, 3550, kFrameWidth, 5200);
  Shape3->setBorderWidth(2);

  // Line 1: the factorised limit.
  const double t1 = 3750, under1 = t1 + kRow + 100;
  const double limitRight = kRight - kEquals - 100;
  const double fractionRight1 = limitRight - kLimitWordWidth - 200;
  look.fore = kYellow;
  look.font = Thin();
  Label28 = AddGlyph("Label28", "=", kRight - kEquals, t1 + 550, kEquals, kRow);
  // The limit word is kept in a variable, not only tied to the members, because its Controls() are
  // added to solution_ further down.
  const LimitWord first = AddLimitWord(this, {"Label15", "Label16", "Line6", "Line7", "Line8", "Text7"}, look,
                                       Thin(), Arial(22), kYellow, limitRight, t1 + 150, "", true);
  std::tie(Label15, Label16, Line6, Line7, Line8, Text7) = first.Parts();
  look.font = Figures();
  // The numerator is second on the right and common, (x − a), on the left; below the bar stand
  // other, (x + a), and cancelled, again (x − a). The two equal factors share the left column, so
  // the strokes can cross them one above the other.
  const Factor second = AddFactor("Label13", "Label12", "Label11", "Text6", "Label14", "-", fractionRight1, t1);
  const Factor common =
      AddFactor("Label5", "Label4", "Label3", "Text2", "Label6", "-", fractionRight1 - kFactor, t1);
  const Factor other = AddFactor("Label39", "Label40", "Label41", "Text13", "Label32", "+", fractionRight1, under1);
  const Factor cancelled =
      AddFactor("Label9", "Label8", "Label7", "Text3", "Label10", "-", fractionRight1 - kFactor, under1);
  std::tie(Label13, Label12, Label11, Text6, Label14) = second.Parts();
  std::tie(Label5, Label4, Label3, Text2, Label6) = common.Parts();
  std::tie(Label39, Label40, Label41, Text13, Label32) = other.Parts();
  std::tie(Label9, Label8, Label7, Text3, Label10) = cancelled.Parts();
  const double commonLeft = fractionRight1 - 2 * kFactor;
  Line5 = AddLine("Line5", commonLeft, t1 + kRow + 50, fractionRight1, t1 + kRow + 50);
  Line5->setBorderWidth(3);
  // The strokes cross the common factor (x − a) above and below the bar.
  look.fore = kMenu;
  Line13 = AddLine("Line13", commonLeft + 100, t1 + kRow - 100, commonLeft + kFactor - 100, t1 + 100);
  Line14 = AddLine("Line14", commonLeft + 100, under1 + kRow - 100, commonLeft + kFactor - 100, under1 + 100);
  for (auto* l : {Line13, Line14}) l->setBorderWidth(3);

  // Line 2, after cancelling, and line 3, the substitution and the result, on one row.
  const double t2 = t1 + 2450, under2 = t2 + kRow + 100;
  look.fore = kLightCyan;
  look.font = Thin();
  Label27 = AddGlyph("Label27", "=", kRight - kEquals, t2 + 550, kEquals, kRow);
  const LimitWord after = AddLimitWord(this, {"Label25", "Label26", "Line10", "Line11", "Line12", "Text10"}, look,
                                       Thin(), Arial(22), kCyan, limitRight, t2 + 150, "", true);
  std::tie(Label25, Label26, Line10, Line11, Line12, Text10) = after.Parts();
  look.font = Figures();
  const Factor left = AddFactor("Label19", "Label18", "Label17", "Text8", "Label20", "-", fractionRight1, t2);
  const Factor right = AddFactor("Label52", "Label22", "Label21", "Text9", "Label24", "+", fractionRight1, under2);
  std::tie(Label19, Label18, Label17, Text8, Label20) = left.Parts();
  std::tie(Label52, Label22, Label21, Text9, Label24) = right.Parts();
  look.fore = kCyan;
  Line9 = AddLine("Line9", fractionRight1 - kFactor, t2 + kRow + 50, fractionRight1, t2 + kRow + 50);
  Line9->setBorderWidth(3);

  look.fore = kWhite;
  RowCursor row3(fractionRight1 - kFactor - 200);
  look.font = Thin();
  Label29 = AddGlyph("Label29", "=", row3.Next(kEquals), t2 + 550, kEquals, kRow);
  look.font = Figures();
  // Both cursors start at the same edge and take the same widths, so the columns of numerator and
  // denominator line up and top3.Right() serves as the left end of the bar for both.
  RowCursor top3(row3.Right()), bottom3(row3.Right());
  Label44 = AddLabel("Label44", "", top3.Next(kNumber), t2, kNumber, kRow);
  Label45 = AddGlyph("Label45", "-", top3.Next(kSign), t2, kSign, kRow);
  Text12 = AddBox("Text12", "", top3.Next(kNumber), t2, kNumber, kRow);
  Label42 = AddLabel("Label42", "", bottom3.Next(kNumber), under2, kNumber, kRow);
  Label43 = AddGlyph("Label43", "+", bottom3.Next(kSign), under2, kSign, kRow);
  Text11 = AddBox("Text11", "", bottom3.Next(kNumber), under2, kNumber, kRow);
  Line15 = AddLine("Line15", top3.Right(), t2 + kRow + 50, row3.Right(), t2 + kRow + 50);
  Line15->setBorderWidth(3);
  RowCursor result(top3.Right() - 100);
  look.font = Thin();
  Label51 = AddGlyph("Label51", "=", result.Next(kEquals), t2 + 550, kEquals, kRow);
  look.font = Figures();
  // Next is called once and its result kept, since numerator, bar and denominator of the result
  // share this column; a second call would move on to the left.
  const double resultLeft = result.Next(1800);
  Text16 = AddBox("Text16", "", resultLeft, t2, 1800, kRow);
  Line17 = AddLine("Line17", resultLeft, t2 + kRow + 50, resultLeft + 1800, t2 + kRow + 50);
  Line17->setBorderWidth(3);
  Text17 = AddBox("Text17", "", resultLeft, under2, 1800, kRow);

  // Everything that belongs to the solution goes into solution_, here or in the loops below.
  // Refuse hides just this list, so a solution control left out would stay on screen after a
  // refusal.
  solution_ = {Shape3, Label28, Line5, Line13, Line14, Label27, Line9, Label29, Label44,
               Label45, Text12, Label42, Label43, Text11, Line15, Label51, Text16, Line17, Text17};
  for (const LimitWord* w : {&first, &after}) {
    for (auto* c : w->Controls()) solution_.push_back(c);
  }
  for (const Factor* f : {&second, &common, &other, &cancelled, &left, &right}) {
    // The element type is spelled out because the braces mix Label and TextBox pointers, from
    // which no common type is deduced.
    for (forms::Control* c : std::initializer_list<forms::Control*>{f->right, f->x, f->sign, f->number, f->left})
      solution_.push_back(c);
  }
  HideControls(solution_);
  views.solution = solution_;

  // The handlers are attached last, when the controls they touch exist.
  Command1->Click = [this] { Command1_Click(); };
  Command2->Click = [this] { Command2_Click(); };
  Text1->Change = [this] { Text1_Change(); };
  Text5->Change = [this] { Text5_Change(); };
  Text5->MouseMove = [this](int Button, int Shift, float X, float Y) { Text5_MouseMove(Button, Shift, X, Y); };
  Label33->Click = [this] { Label33_Click(); };
  Label35->Click = [this] { Label35_Click(); };
}

void nkano::Form_Load() { NewProblem(); }

void nkano::Form_DblClick() { NewProblem(); }

void nkano::Command2_Click() {
  NewProblem();
  HandOverNow();
}

void nkano::NewProblem() {
  HideAllControls();
  // The draws go on from wherever the program's generator stands.
  const int a = topics::Draw(1, 9);
  const int b = topics::Draw(1, 30);
  Text1->setVisible(true);
  // This write runs Text1_Change, which fills a² and works out c with the b of the previous
  // problem. Writing b afterwards runs CRule again, so c ends up matching the new pair.
  topics::WriteBox(Text1, a);
  Text5->setVisible(true);
  topics::WriteBox(Text5, b);
  // A draw with b = a shows its constant "0" with its sign and brackets.
  ShowControls({Text4, Text19, Label1, Label2, Label30, Label31, Label33, Label34, Label35, Label36, Label37,
                Label38, Label75, Label79, Line1, Line2, Line3, Line4, Shape1, Shape2, Command1, Command2, Frame1});
}

// Keeps a² and c in step with a. For −5 it writes 5 into the box; that write runs the rule afresh
// and fills in 25, so the outer run just returns.
void nkano::Text1_Change() {
  topics::RunSteps({Text19}, [this] {
    const double a = topics::ReadBox(Text1);
    if (a < 0) {
      // The factoring shown assumes a > 0; the rewrite runs this rule again.
      topics::WriteBox(Text1, -a);
      return;
    }
    topics::WriteBox(Text19, platform::Finite(a * a));
    CRule();
  });
}

void nkano::Text5_Change() { CRule(); }

// Finds the constant that makes the numerator zero at x = a. With a = 5 and b = 8, 25 − 40 = −15,
// so the row needs + 15; with a = 7 and b = 3, 49 − 21 = 28, so it needs − 28. The sign goes into
// the caption of Label33 and the size into Text4.
void nkano::CRule() {
  Label35->setCaption("-");
  topics::RunSteps({Text4}, [this] {
    const double a = topics::ReadBox(Text1);
    const double b = topics::ReadBox(Text5);
    // For positive a, a² − b·a is at most 0 when a <= b, so the constant has to be added. Equal
    // values also take "+", with the constant 0.
    Label33->setCaption(a <= b ? "+" : "-");
    topics::WriteBox(Text4, ConstantForRoot(a, b).c);
  });
  // Without a constant the numerator reads x² − b·x.
  topics::ShowUnlessTextIs(Text4, "0", {Label33, Label38, Label37});
}

void nkano::Text5_MouseMove(int, int, float, float) {
  platform::TryStep([this] {
    // The tooltip reads "greater than a" and is set for the signs that go with a larger b. The
    // step is wrapped because a box may hold text that does not read as a number.
    if (topics::ReadBox(Text1) > 0 && Label35->Caption() == "-" && Label33->Caption() == "+")
      Text5->setToolTipText(U8("اكبر من أ"));
  });
}

// StepSign() is not told which label was clicked: Label33 and Label35 advance one shared counter.
// The next run of CRule writes both captions again.
void nkano::Label33_Click() { Label33->setCaption(SignCounter.StepSign()); }

void nkano::Label35_Click() { Label35->setCaption(SignCounter.StepSign()); }

// Hides the solution before the notice appears, so no lines of an earlier or half-finished
// solution stay behind it. Being void, it can be returned directly from Command1_Click.
void nkano::Refuse(const QString& notice) {
  HideControls(solution_);
  topics::NoticeBox(notice);
}

void nkano::Command1_Click() {
  // The rules leave a box empty where its value left the double range.
  if (Text19->Text().isEmpty() || Text4->Text().isEmpty()) return Refuse(OutOfRangeNotice());
  bool zero = false;
  // Reading a may itself fail, and that counts as out of range. The test for zero has to come
  // before the steps, because k is found by dividing by a.
  if (!platform::TryStep([&] { zero = topics::ReadBox(Text1) == 0; })) return Refuse(OutOfRangeNotice());
  if (zero) return Refuse(ZeroPointNotice());

  // Names each box and label that the steps write a number into; a new step with its own target
  // belongs in this list too.
  const std::vector<topics::BoxRef> targets{Text7, Text6, Text2, Text3, Text13, Text10, Text9, Text8,
                                            Text12, Text11, Label44, Label42, Text17, Text16};
  const bool worked = topics::RunSteps(targets, [this] {
    // a is copied as text, so each (x − a) and (x + a) shows the very digits of the question.
    const QString a = Text1->Text();
    ShowControls({Shape3, Line5, Line6, Line7, Line8, Label28, Label15, Label16, Text7, Label13, Label12, Label11,
                  Label14, Label5, Label4, Label3, Text2, Label6, Label39, Label40, Label41, Text13, Label32, Label9,
                  Label8, Label7, Text3, Label10});
    topics::WriteText(Text7, a);
    // The second factor takes the sign opposite to the constant's.
    Label11->setCaption(Label33->Caption() == "+" ? "-" : "+");
    topics::WriteText(Text3, a);
    topics::WriteText(Text2, a);
    topics::WriteText(Text13, a);
    Text6->setVisible(true);
    // The roots a and k multiply to c, so k = c / a. For a = 5 and c = 15, k = 3 and the numerator
    // is (x − 5)(x − 3); for a = 7 and c = 28 with "−", k = 4 and the second factor is (x + 4).
    topics::WriteBox(Text6, platform::Div(topics::ReadBox(Text4), topics::ReadBox(Text1)));
    // Without a constant the numerator is x(x − a).
    if (topics::TextIs(Text4, "0")) HideControls({Label14, Label11, Text6, Label13});

    ShowControls({Label27, Label25, Label26, Line10, Line11, Line12, Text10, Line9, Label19, Label18, Label17,
                  Text8, Label20, Label52, Label22, Label21, Text9, Label24, Line13, Line14});
    // The sign travels from Label33 to Label11, then here to Label17 and on to Label45, where it
    // decides whether k is added or subtracted. These copies have to stay in this order.
    Label17->setCaption(Label11->Caption());
    topics::WriteText(Text10, a);
    topics::WriteText(Text9, a);
    topics::WriteText(Text8, Text6->Text());

    ShowControls({Label29, Line15, Label44, Label45, Text12, Label42, Label43, Text11, Label51, Text16, Line17,
                  Text17});
    topics::WriteText(Text12, Text8->Text());
    topics::WriteText(Text11, a);
    topics::WriteText(Label44, a);
    topics::WriteText(Label42, a);
    Label45->setCaption(Label17->Caption());
    Label43->setCaption("+");
    // The denominator x + a at x = a, thus 2a: 10 for a = 5.
    topics::WriteBox(Text17, platform::Finite(topics::ReadBox(Label42) + topics::ReadBox(Text11)));
    const double k = topics::ReadBox(Text12);
    // The numerator at x = a. With a = 5 and k = 3 it is 5 − 3 = 2, over 10; with a = 7 and k = 4
    // it is 11, over 14. It is negative when a subtracted k exceeds a.
    const double p = Label45->Caption() == "+" ? topics::ReadBox(Label44) + k : topics::ReadBox(Label44) - k;
    topics::WriteBox(Text16, platform::Finite(p));
    topics::ReduceInBoxes(Text16, Text17, 23);
  });
  // A step may fail after the first lines are already showing, so Refuse takes the whole solution
  // off again.
  if (!worked) return Refuse(OutOfRangeNotice());
  HandOverNow();
}
