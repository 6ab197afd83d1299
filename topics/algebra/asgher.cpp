/*
 * Builds and works an inequality whose absolute value lies below a bound, ending in an interval
 * for x. The constructor lays out the question and a hidden solution. Editing b or c, or clicking
 * the sign or the relation, goes through ResetQuestion back to the bare question. Command1_Click
 * fills the steps from the question boxes, and later steps read the boxes written by earlier ones,
 * so its order matters. NewProblem writes only the question and leaves the resetting to the change
 * handlers.
 */
#include "topics/algebra/asgher.h"

namespace {

QString U8(const char* s) { return QString::fromUtf8(s); }

constexpr platform::Colour kPink = platform::RGB(255, 192, 192);
constexpr platform::Colour kInk = platform::RGB(0, 0, 64);
constexpr platform::Colour kDarkRed = platform::RGB(192, 0, 0);
constexpr platform::Colour kOrange = platform::RGB(255, 224, 192);
constexpr platform::Colour kBlack = platform::RGB(0, 0, 0);
constexpr platform::Colour kWhite = platform::RGB(255, 255, 255);
constexpr platform::Colour kMagenta = platform::RGB(255, 0, 255);
constexpr platform::Colour kGreen = platform::RGB(0, 255, 0);
constexpr platform::Colour kRed = platform::RGB(255, 0, 0);
constexpr platform::Colour kYellow = platform::RGB(255, 255, 0);

// Rows of the worked solution, in twips.
constexpr double kStep1Top = 2550, kStep2Top = 3950, kStep3Top = 5400, kSetTop = 7950;
// A point is 20 twips, so 48 pt text is 960 twips high and fits a 1350 row with room for the box
// edges.
constexpr double kRowHeight = 1350;                 // 48 pt
// kEndBox is the height of one box of a fraction, numerator or denominator; 39.75 pt text is 795
// twips high, which fits its 1080.
constexpr double kEndWidth = 1700, kEndBox = 1080;  // fractions of 39.75 pt

}  // namespace

// The fields of look are set before the Add calls that use them, so moving a call across an
// assignment changes its colours or font. Rows are filled from the right, the first item taken
// standing rightmost.
asgher::asgher() : AbsoluteValueWindow(QStringLiteral("asgher"), U8("اصغر")) {
  setBackColor(platform::SystemColour(platform::kWindowText));

  // The question.
  look.back = kPink;
  look.fore = kInk;
  look.font = topics::ArabicBold(48);
  Frame1 = AddFrame("Frame1", 240, 120, 18600, 2100);
  Frame1->setBorderStyle(0);
  Shape2 = AddShape("Shape2", forms::kShapeRectangle, 4700, 150, 9700, 1800, Frame1);
  Shape2->setBorderColor(kInk);
  {
    // Each Take gives the left edge of the next item and moves the row leftwards, so the order of
    // these lines is the reading order: bar, a, x, sign, b, bar, relation, c.
    ReadingRow row(14000, 0);
    const double top = 330;
    Line1 = AddBar("Line1", row.Take(250) + 125, top, 1350, kDarkRed, 6, Frame1);
    Text10 = AddBox("Text10", "2", row.Take(1200), top, 1200, kRowHeight, Frame1);
    Label2 = AddLabel("Label2", U8("س"), row.Take(1150), top, 1150, kRowHeight, Frame1);
    Label3 = AddGlyph("Label3", "+", row.Take(800), top, 800, kRowHeight, Frame1);
    Text1 = AddBox("Text1", "3", row.Take(1200), top, 1200, kRowHeight, Frame1);
    Line2 = AddBar("Line2", row.Take(250) + 125, top, 1350, kDarkRed, 6, Frame1);
    // The glyph is ">" although the question says "less than": c stands to the left of it, so the
    // line shows c > |ax ± b|, which read from the right is |ax ± b| < c.
    Relation1 = AddRelationIn(kInk, "Label1", "Line7", ">", row.Take(1000), top, 1000, kRowHeight, Frame1);
    Text2 = AddBox("Text2", "1", row.Take(1200), top, 1200, kRowHeight, Frame1);
  }
  Label1 = Relation1->label();
  Line7 = Relation1->stroke();
  Relation1->SetOrEqual(true);
  look.font = topics::ArabicBold(18);
  look.back = platform::SystemColour(platform::kButtonFace);
  look.fore = kBlack;
  Command5 = AddButton("Command5", U8("عشوائى"), 16200, 180, 2200, 780, Frame1);
  Command1 = AddButton("Command1", U8("الحل"), 16200, 1080, 2200, 780, Frame1);
  look.back = kOrange;
  look.font = topics::ArabicBold(9.75, QStringLiteral("MS Sans Serif"));
  Command4 = AddButton("Command4", U8("عودة"), 150, 1500, 1000, 420, Frame1);

  // The worked solution: the lower end's side magenta, the middle green, the upper end red.
  look.back = kBlack;
  look.font = topics::ArabicBold(48);
  {
    // The lower end comes first and so stands at the right; seen from the left the row is c > ax ±
    // b > -c, which is why both relations use ">" here too.
    ReadingRow row(15900, 0);
    look.fore = kMagenta;
    Text3 = Hidden(AddBox("Text3", "2", row.Take(1900), kStep1Top, 1900, kRowHeight));
    Relation4 = AddRelationIn(kMagenta, "Label4", "Line11", ">", row.Take(1000), kStep1Top, 1000, kRowHeight);
    look.fore = kGreen;
    Text11 = Hidden(AddBox("Text11", "2", row.Take(1400), kStep1Top, 1400, kRowHeight));
    Label5 = Hidden(AddLabel("Label5", U8("س"), row.Take(1150), kStep1Top, 1150, kRowHeight));
    Label6 = Hidden(AddGlyph("Label6", "+", row.Take(800), kStep1Top, 800, kRowHeight));
    Text4 = Hidden(AddBox("Text4", "3", row.Take(1400), kStep1Top, 1400, kRowHeight));
    Relation7 = AddRelationIn(kGreen, "Label7", "Line8", ">", row.Take(1000), kStep1Top, 1000, kRowHeight);
    look.fore = kRed;
    Text5 = Hidden(AddBox("Text5", "2", row.Take(1900), kStep1Top, 1900, kRowHeight));
  }
  {
    ReadingRow row(15900, 0);
    look.fore = kMagenta;
    Text7 = Hidden(AddBox("Text7", "2", row.Take(1900), kStep2Top, 1900, kRowHeight));
    Relation10 = AddRelationIn(kMagenta, "Label10", "Line12", ">", row.Take(1000), kStep2Top, 1000, kRowHeight);
    look.fore = kGreen;
    Text12 = Hidden(AddBox("Text12", "2", row.Take(1400), kStep2Top, 1400, kRowHeight));
    Label8 = Hidden(AddLabel("Label8", U8("س"), row.Take(1150), kStep2Top, 1150, kRowHeight));
    Relation9 = AddRelationIn(kGreen, "Label9", "Line9", ">", row.Take(1000), kStep2Top, 1000, kRowHeight);
    look.fore = kRed;
    Text6 = Hidden(AddBox("Text6", "2", row.Take(1900), kStep2Top, 1900, kRowHeight));
  }
  look.font = topics::ArabicBold(39.75);
  // The bars lie at 5400 + 1080 + 45 = 6525. A row 1350 high must therefore start at 6525 - 675 =
  // 5850 for x and the relations to be centred on them.
  const double middle = kStep3Top + kEndBox + 45 - kRowHeight / 2;  // level with the bars
  {
    ReadingRow row(15900, 100);
    look.fore = kMagenta;
    lower = AddSolutionFraction("Text14", "Line4", "Text16", "Text18", row.Take(kEndWidth), kStep3Top, kEndWidth,
                                kEndBox, kWhite);
    Relation16 = AddRelationIn(kMagenta, "Label16", "Line13", ">", row.Take(900), middle, 900, kRowHeight);
    look.fore = kGreen;
    Label15 = Hidden(AddLabel("Label15", U8("س"), row.Take(1000), middle, 1000, kRowHeight));
    Relation17 = AddRelationIn(kGreen, "Label17", "Line10", ">", row.Take(900), middle, 900, kRowHeight);
    look.fore = kRed;
    upper = AddSolutionFraction("Text13", "Line3", "Text15", "Text17", row.Take(kEndWidth), kStep3Top, kEndWidth,
                                kEndBox, kWhite);
  }
  // The relations are made visible, unlike the boxes wrapped in Hidden above, so their labels are
  // hidden here in one go.
  for (auto* r : {Relation4, Relation7, Relation10, Relation9, Relation16, Relation17}) Hidden(r->label());

  // The solution set, in its yellow box.
  Shape1 = Hidden(AddShape("Shape1", forms::kShapeRectangle, 2700, kSetTop - 150, 13800, 2550));
  Shape1->setBorderColor(kYellow);
  Shape1->setBorderWidth(5);
  {
    // The same centring as in step 3: 7950 + 1080 + 45 - 675 = 8400.
    const double setMiddle = kSetTop + kEndBox + 45 - kRowHeight / 2;
    ReadingRow row(16200, 80);
    look.fore = kWhite;
    Label18 = Hidden(AddLabel("Label18", U8("مجموعة الحل"), row.Take(4500), setMiddle, 4500, kRowHeight));
    Label13 = Hidden(AddGlyph("Label13", "[", row.Take(600), setMiddle, 600, kRowHeight));
    // The right edge of the space after the bracket is kept now, because the fractions below move
    // the row on and the empty-set sign needs this same place.
    const double interval = row.Right();
    look.fore = kMagenta;
    setLower = AddSolutionFraction("Text21", "Line5", "Text19", "Text8", row.Take(kEndWidth), kSetTop, kEndWidth,
                                   kEndBox, kWhite);
    look.fore = kWhite;
    Label12 = Hidden(AddGlyph("Label12", ",", row.Take(500), setMiddle, 500, kRowHeight));
    look.fore = kRed;
    setUpper = AddSolutionFraction("Text22", "Line6", "Text20", "Text9", row.Take(kEndWidth), kSetTop, kEndWidth,
                                   kEndBox, kWhite);
    look.fore = kWhite;
    Label11 = Hidden(AddGlyph("Label11", "]", row.Take(600), setMiddle, 600, kRowHeight));
    // The empty set stands where the interval would.
    Label19 = Hidden(AddGlyph("Label19", U8("∅"), interval - 1600, setMiddle, 1600, kRowHeight));
  }
  Shape3 = AddShape("Shape3", forms::kShapeRectangle, 240, kStep1Top - 250, 18600, kSetTop + 2600 - kStep1Top);
  Shape3->setBorderColor(platform::SystemColour(platform::kCaptionText));

  views.buttons = {Command5, Command1, Command4};
  // These lists are what a reset works from. A control added to the solution has to be entered
  // here as well, or it would stay on show beside a changed question.
  views.solution = {Shape1, Text3, Text4, Text5, Text6, Text7, Text11, Text12, Label5, Label6, Label8, Label11,
                    Label12, Label13, Label15, Label18, Label19};
  for (auto* r : {Relation4, Relation7, Relation10, Relation9, Relation16, Relation17})
    views.solution.push_back(r->label());
  // A fraction's whole-number box is not among its Controls(), so it is added separately.
  for (const auto* f : {&lower, &upper, &setLower, &setUpper}) {
    for (auto* c : f->Controls()) views.solution.push_back(c);
    views.solution.push_back(f->whole);
  }

  Label1->Click = [this] { Label1_Click(); };
  Label3->Click = [this] { Label3_Click(); };
  Text1->Change = [this] { Text1_Change(); };
  Text2->Change = [this] { Text2_Change(); };
  Text10->Change = [this] { Text10_Change(); };
  Command1->Click = [this] { Command1_Click(); };
  Command5->Click = [this] { Command5_Click(); };
  Command4->Click = [this] { Command4_Click(); };
}

// The sign holder is zeroed before the reset, so the window starts from a known state each time it
// loads.
void asgher::Form_Load() {
  Signs().setValue(0);
  ResetQuestion();
  SetTextBoxesRightToLeft();
}

void asgher::Form_DblClick() { ResetQuestion(); }

// NewProblem hides the coefficient box when a is 1. Each reset shows it again, so that the user
// can edit it.
void asgher::ResetQuestion() {
  ResetTo(topics::ResetKind::HideSolution);
  Text10->setVisible(true);
}

// A change of relation makes the worked steps stale, since their strokes and brackets were taken
// from the old one, hence the reset after the toggle.
void asgher::Label1_Click() {
  Cls();
  Relation1->ToggleOrEqual(Signs());
  ResetQuestion();
}

// The sign enters every numerator of the solution, so a new sign also returns the window to the
// question.
void asgher::Label3_Click() {
  Cls();
  StepSign(Label3);
  ResetQuestion();
}

void asgher::Text1_Change() {
  Cls();
  ResetQuestion();
}

// An absolute value cannot lie below a negative number, so a negative bound is blanked before the
// window resets.
void asgher::Text2_Change() {
  Cls();
  BlankIfNegative(Text2);
  ResetQuestion();
}

// An edit of a leaves the solution on show; Solve clears what it would not overwrite.
void asgher::Text10_Change() {}

// Works the whole solution in one pass. With the opening values 2, 3, 1 and "+", step 1 is -1 < 2x
// + 3 < 1, step 2 is -4 < 2x < -2, and step 3 divides by 2 to give -2 < x < -1. A refusal returns
// before anything is shown or handed over.
void asgher::Command1_Click() {
  // The steps divide by a and keep their relations, which holds for a > 0 only.
  if (!(topics::ReadBox(Text10) > 0)) {
    RefuseSolve(PositiveCoefficientNotice());
    return;
  }
  // After an edit of a alone no whole number of the earlier solution may stand beside the
  // new fraction.
  HideControls({Text17, Text18, Text8, Text9, Label19});

  // All six relations copy the question's stroke, and the brackets follow the same flag, so strict
  // and or-equal forms cannot be mixed within one solution.
  for (auto* r : {Relation4, Relation7, Relation10, Relation9, Relation16, Relation17}) r->TakeStrokeOf(*Relation1);
  const bool orEqual = Relation1->OrEqual();
  topics::SetInterval(Label13, Label11, orEqual);

  ShowControls({Text3, Text4, Text5, Text11, Relation4->label(), Label5, Label6, Relation7->label()});
  topics::WriteText(Text4, Text1->Text());
  topics::WriteText(Text5, Text2->Text());
  topics::WriteText(Text11, Text10->Text());
  Label6->setCaption(Label3->Caption());
  topics::WriteBox(Text3, -topics::ReadBox(Text2));
  // A coefficient of 1 is not written before x. Only the box is hidden; a is still read from
  // Text10 further down.
  const bool one = topics::TextIs(Text10, "1");
  if (one) Text11->setVisible(false);

  ShowControls({Text6, Text7, Text12, Label8, Relation9->label(), Relation10->label()});
  topics::WriteText(Text12, Text10->Text());
  // Moves b to the other side: with "+" the ends are -c - b and c - b, with "-" they are -c + b
  // and c + b. It reads b and c from step 1, so Text4 and Text5 must be filled first.
  auto secondStep = [this](const forms::Label* sign) {
    const auto ends = topics::absolute_value::EndNumerators(topics::ReadBox(Text4), IsPlus(sign),
                                                            topics::ReadBox(Text5));
    topics::WriteBox(Text6, ends.upper);
    topics::WriteBox(Text7, ends.lower);
  };
  secondStep(Label3);
  // With a = 1 the second step says nothing new; its strokes go with its relations.
  if (one) HideControls({Text6, Text7, Text12, Label8, Relation9->label(), Relation10->label()});

  ShowControls({Shape1, Label11, Label12, Label13, Label15, Relation16->label(), Relation17->label()});
  upper.ShowFraction();
  lower.ShowFraction();
  // Label6 was given the caption of Label3 above, so this yields the same ends as the second step.
  secondStep(Label6);
  // Step 3 takes its numerators from the boxes of step 2. This works even when a = 1 has hidden
  // them, because hiding a box leaves its text alone.
  topics::WriteBox(Text14, topics::ReadBox(Text7));
  topics::WriteBox(Text13, topics::ReadBox(Text6));
  topics::WriteBox(Text15, topics::ReadBox(Text10));
  topics::WriteBox(Text16, topics::ReadBox(Text10));
  ReduceEnd(upper);
  ReduceEnd(lower);

  // The set copies the ends only after ReduceEnd, so it shows them in the same form as step 3.
  CopyFraction(setLower, lower);
  CopyFraction(setUpper, upper);
  Label18->setVisible(true);

  // No x makes an absolute value negative: |ax ± b| < 0 has no solution.
  if (!orEqual && topics::ReadBox(Text2) == 0) {
    HideControls({Label11, Label12, Label13, Text8, Text9});
    HideControls(setLower.Controls());
    HideControls(setUpper.Controls());
    Label19->setVisible(true);
  }
  HandOverNow();
}

void asgher::Command5_Click() { NewProblem(); }

// Draws until the three numbers are not all equal: 2, 2, 2 is thrown away, while 2, 2, 5 is kept.
// The two comparisons share c, so both being true means that all three match.
void asgher::NewProblem() {
  platform::Randomize();
  do {
    topics::WriteBox(Text2, topics::DrawSingle(1, 8));
    topics::WriteBox(Text1, topics::DrawSingle(1, 6));
    topics::WriteBox(Text10, topics::DrawSingle(1, 3));
  } while (Text2->Text() == Text10->Text() && Text2->Text() == Text1->Text());
  // The sign depends on the drawn numbers: c = 5 with a = 2 gives "-", c = 1 with a = 2 gives "+".
  Label3->setCaption(topics::ReadBox(Text2) >= topics::ReadBox(Text10) ? "-" : "+");
  topics::ReduceTogetherInBoxes(Text1, Text2, Text10);
  // Last, since the writes above return the window to the question view and show a again.
  topics::ShowUnlessTextIs(Text10, "1");
}

void asgher::Command4_Click() { Unload(); }
