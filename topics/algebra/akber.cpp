/*
 * Builds and runs the window that solves |ax ± b| > c, or ≥ with the stroke, as two linear
 * inequalities and then as the reals without an interval. The constructor lays out the question
 * and a hidden solution. Solving reads a, b and c from Text11, Text1 and Text2, fills the rows
 * from top to bottom and ends in the set row; later steps read boxes that earlier ones wrote, so
 * their order matters. Changing b, c, the sign or the relation returns to the question view, while
 * changing a alone does not.
 */
#include "topics/algebra/akber.h"

#include <tuple>

#include "platform/forms/input.h"

namespace {

QString U8(const char* s) { return QString::fromUtf8(s); }

constexpr platform::Colour kOlive = platform::RGB(64, 64, 0);
constexpr platform::Colour kRed = platform::RGB(255, 0, 0);
constexpr platform::Colour kWhite = platform::RGB(255, 255, 255);
constexpr platform::Colour kBlack = platform::RGB(0, 0, 0);
constexpr platform::Colour kGreen = platform::RGB(0, 255, 0);
constexpr platform::Colour kMagenta = platform::RGB(255, 0, 255);
constexpr platform::Colour kPink = platform::RGB(255, 128, 255);
constexpr platform::Colour kCyan = platform::RGB(0, 255, 255);
constexpr platform::Colour kPaleCyan = platform::RGB(192, 255, 255);
constexpr platform::Colour kLightBlue = platform::RGB(128, 192, 255);
constexpr platform::Colour kLightYellow = platform::RGB(255, 255, 192);
constexpr platform::Colour kLightGreen = platform::RGB(192, 255, 192);
constexpr platform::Colour kYellow = platform::RGB(255, 255, 0);

constexpr double kQuestionHeight = 1500;  // boxes of 54.75 pt
constexpr double kRow = 1300;             // rows of 39.75 pt
// kSetTop must clear the third rows' fractions: two boxes of 1080 and a bar with 45 on either side
// end at 6100 + 1080 + 90 + 1080 = 8350, just above 8450.
constexpr double kHeadTop = 2350, kRow1Top = 3600, kRow2Top = 4850, kRow3Top = 6100, kSetTop = 8450;
constexpr double kBound = 1500, kBoundBox = 1080;
constexpr double kLeftColumn = 9100, kRightColumn = 18500;

}  // namespace

akber::akber() : AbsoluteValueWindow(QStringLiteral("akber"), U8("اكبر")) {
  setBackColor(kBlack);
  // The third rows' fractions have no whole box: a whole bound shows in the set row only.
  auto thirdRowFraction = [this](const char* numerator, const char* bar, const char* denominator, double left) {
    auto* n = Hidden(AddBox(numerator, "", left, kRow3Top, kBound, kBoundBox));
    // The bar lies at 6100 + 1080 + 45 = 7225. fractionMiddle repeats this sum, so the two must
    // change together.
    const double barY = kRow3Top + kBoundBox + 45;
    auto* line = Hidden(AddLine(bar, left + 60, barY, left + kBound - 60, barY));
    line->setBorderColor(kPink);
    line->setBorderWidth(4);
    auto* d = Hidden(AddBox(denominator, "", left, barY + 45, kBound, kBoundBox));
    return std::tuple{n, line, d};
  };

  // The question strip and its buttons.
  look.fore = kYellow;
  Shape1 = AddShape("Shape1", forms::kShapeRectangle, 3000, 150, 13100, 2000);
  Shape1->setBorderColor(kLightYellow);
  Shape1->setBorderWidth(3);
  Shape2 = AddShape("Shape2", forms::kShapeRectangle, 16300, 150, 2540, 2000);
  Shape2->setBorderColor(kLightYellow);
  Shape2->setBorderWidth(3);
  // look supplies the colours and font of the controls added after it is set, so moving an Add
  // call across one of these assignments changes how that control looks.
  look.back = kOlive;
  look.fore = kRed;
  Frame1 = AddFrame("Frame1", 3100, 250, 12900, 1800);
  Frame1->setBorderStyle(0);
  {
    // Positions here are inside Frame1. Each Take hands out the next slot to the left, so the
    // order of the calls is the order on screen. The widths add up to 7000, and the row runs from
    // 11800 down to 4800.
    ReadingRow row(11800, 0);
    const double top = 150;
    const double labelTop = top + 150;
    look.font = topics::ArabicBold(54.75);
    // Adding 125 puts the line in the middle of its 250-wide slot.
    Line1 = AddBar("Line1", row.Take(250) + 125, top, kQuestionHeight, kWhite, 5, Frame1);
    Text11 = AddBox("Text11", "3", row.Take(1300), top, 1300, kQuestionHeight, Frame1);
    look.font = topics::ArabicBold(39.75);
    Label2 = AddLabel("Label2", U8("س"), row.Take(1000), labelTop, 1000, kRow, Frame1);
    Label3 = AddGlyph("Label3", "+", row.Take(700), labelTop, 700, kRow, Frame1);
    look.font = topics::ArabicBold(54.75);
    Text1 = AddBox("Text1", "3", row.Take(1300), top, 1300, kQuestionHeight, Frame1);
    Line2 = AddBar("Line2", row.Take(250) + 125, top, kQuestionHeight, kWhite, 5, Frame1);
    look.font = topics::ArabicBold(39.75);
    // The bound is taken after the glyph and so stands to its left: "<" here says c < |ax ± b|,
    // which is the "greater than" of the question.
    Relation1 = AddRelationIn(kGreen, "Label1", "Line14", "<", row.Take(900), labelTop, 900, kRow, Frame1);
    look.font = topics::ArabicBold(54.75);
    Text2 = AddBox("Text2", "2", row.Take(1300), top, 1300, kQuestionHeight, Frame1);
  }
  // Label1 and Line14 are the relation's own two parts, not further controls, so the click handler
  // set on Label1 below belongs to the relation glyph.
  Label1 = Relation1->label();
  Line14 = Relation1->stroke();
  Relation1->SetOrEqual(true);
  look.back = kLightGreen;
  look.fore = kBlack;
  look.font = topics::ArabicBold(18);
  Command4 = AddButton("Command4", U8("عشوائى"), 16420, 300, 2300, 780);
  Command1 = AddButton("Command1", U8("الحل"), 16420, 1220, 2300, 780);

  // The solution, in two columns.
  look.back = kBlack;
  Shape3 = Hidden(AddShape("Shape3", forms::kShapeRectangle, 240, kHeadTop - 200, 18600, kSetTop + 2650 - kHeadTop));
  Shape3->setBorderColor(kYellow);
  Shape3->setBorderWidth(3);
  // The divider ends at 6100 + 2250 = 8350, level with the bottom of the third rows' denominators.
  Line3 = Hidden(AddLine("Line3", 9550, kRow1Top - 100, 9550, kRow3Top + 2250));
  Line3->setBorderColor(kPink);
  Line3->setBorderWidth(8);
  look.font = topics::ArabicBold(39.75);
  look.fore = kCyan;
  Label15 = Hidden(AddLabel("Label15", U8("اما"), 4000, kHeadTop, 1500, kRow));
  Label16 = Hidden(AddLabel("Label16", U8("او"), 13300, kHeadTop, 1500, kRow));
  // Centres labels 1300 high on the fraction bar: 7225 - 650 = 6575.
  const double fractionMiddle = kRow3Top + kBoundBox + 45 - kRow / 2;
  look.fore = kRed;
  {
    // The left column holds the upper case: ax ± b > c, then ax > c ∓ b, then x greater than that
    // end over a.
    ReadingRow row(kLeftColumn, 0);
    Text12 = Hidden(AddBox("Text12", "", row.Take(1200), kRow1Top, 1200, kRow));
    Label5 = Hidden(AddLabel("Label5", U8("س"), row.Take(1000), kRow1Top, 1000, kRow));
    Label6 = Hidden(AddGlyph("Label6", "+", row.Take(700), kRow1Top, 700, kRow));
    Text4 = Hidden(AddBox("Text4", "", row.Take(1200), kRow1Top, 1200, kRow));
    Relation7 = AddRelationIn(kGreen, "Label7", "Line8", "<", row.Take(900), kRow1Top, 900, kRow);
    Text5 = Hidden(AddBox("Text5", "", row.Take(1600), kRow1Top, 1600, kRow));
  }
  {
    ReadingRow row(kLeftColumn, 0);
    Text13 = Hidden(AddBox("Text13", "", row.Take(1200), kRow2Top, 1200, kRow));
    Label8 = Hidden(AddLabel("Label8", U8("س"), row.Take(1000), kRow2Top, 1000, kRow));
    Relation9 = AddRelationIn(kGreen, "Label9", "Line9", "<", row.Take(900), kRow2Top, 900, kRow);
    Text6 = Hidden(AddBox("Text6", "", row.Take(1600), kRow2Top, 1600, kRow));
  }
  {
    ReadingRow row(kLeftColumn, 0);
    Label25 = Hidden(AddLabel("Label25", U8("س"), row.Take(1000), fractionMiddle, 1000, kRow));
    Relation24 = AddRelationIn(kGreen, "Label24", "Line10", "<", row.Take(900), fractionMiddle, 900, kRow);
    // The tuple comes back as numerator, bar, denominator: Text19 will hold the upper end and
    // Text17 the copy of a.
    std::tie(Text19, Line5, Text17) = thirdRowFraction("Text19", "Line5", "Text17", row.Take(kBound));
  }
  {
    // The right column holds the lower case, ax ± b < -c. Its glyph is ">" because the bound again
    // stands on the left.
    ReadingRow row(kRightColumn, 0);
    Text14 = Hidden(AddBox("Text14", "", row.Take(1200), kRow1Top, 1200, kRow));
    Label13 = Hidden(AddLabel("Label13", U8("س"), row.Take(1000), kRow1Top, 1000, kRow));
    Label12 = Hidden(AddGlyph("Label12", "+", row.Take(700), kRow1Top, 700, kRow));
    Text8 = Hidden(AddBox("Text8", "", row.Take(1200), kRow1Top, 1200, kRow));
    look.fore = kLightBlue;
    Relation4 = AddRelationIn(kMagenta, "Label4", "Line11", ">", row.Take(900), kRow1Top, 900, kRow);
    look.fore = kLightYellow;
    Text3 = Hidden(AddBox("Text3", "", row.Take(1600), kRow1Top, 1600, kRow));
  }
  {
    ReadingRow row(kRightColumn, 0);
    look.fore = kRed;
    Text15 = Hidden(AddBox("Text15", "", row.Take(1200), kRow2Top, 1200, kRow));
    Label14 = Hidden(AddLabel("Label14", U8("س"), row.Take(1000), kRow2Top, 1000, kRow));
    look.fore = kLightBlue;
    Relation10 = AddRelationIn(kMagenta, "Label10", "Line12", ">", row.Take(900), kRow2Top, 900, kRow);
    look.fore = kLightYellow;
    Text7 = Hidden(AddBox("Text7", "", row.Take(1600), kRow2Top, 1600, kRow));
  }
  {
    ReadingRow row(kRightColumn, 0);
    look.fore = kRed;
    Label22 = Hidden(AddLabel("Label22", U8("س"), row.Take(1000), fractionMiddle, 1000, kRow));
    look.fore = kLightBlue;
    Relation23 = AddRelationIn(kMagenta, "Label23", "Line13", ">", row.Take(900), fractionMiddle, 900, kRow);
    look.fore = kLightYellow;
    std::tie(Text18, Line4, Text16) = thirdRowFraction("Text18", "Line4", "Text16", row.Take(kBound));
  }

  // The set row.
  {
    // Repeats the bar sum of thirdRowFraction for this row, 8450 + 1080 + 45 = 9575; the labels,
    // brackets and comma are placed around that height.
    const double middle = kSetTop + kBoundBox + 45;
    ReadingRow row(kRightColumn, 60);
    look.fore = kWhite;
    look.font = topics::ArabicBold(36, QStringLiteral("Andalus"));
    Label21 = Hidden(AddLabel("Label21", U8("مجموعة الحل"), row.Take(3100), middle - 700, 3100, 1400));
    look.fore = kGreen;
    look.font = topics::ArabicBold(48, QStringLiteral("Andalus"));
    Label19 = Hidden(AddLabel("Label19", U8("ح"), row.Take(900), middle - 1000, 900, 1900));
    Label20 = Hidden(AddGlyph("Label20", "-", row.Take(600), middle - 1000, 600, 1900));
    look.fore = kPaleCyan;
    look.font = topics::ArabicBold(48);
    // This bracket and Label11 are only starting captions; Command1_Click sets both through
    // SetInterval.
    Label17 = Hidden(AddGlyph("Label17", "[", row.Take(600), middle - 800, 600, 1600));
    look.font = topics::ArabicBold(39.75);
    look.fore = kRed;
    // first is the lower bound and second the upper. The row runs leftwards, so the lower one
    // stands on the right, next to the opening bracket.
    first = AddSolutionFraction("Text9", "Line7", "Text21", "Text22", row.Take(kBound), kSetTop, kBound, kBoundBox,
                                kPink);
    look.fore = kPaleCyan;
    look.font = topics::ArabicBold(48);
    Label18 = Hidden(AddGlyph("Label18", ",", row.Take(500), middle - 800, 500, 1600));
    look.font = topics::ArabicBold(39.75);
    look.fore = kRed;
    second = AddSolutionFraction("Text10", "Line6", "Text20", "Text23", row.Take(kBound), kSetTop, kBound,
                                 kBoundBox, kPink);
    look.fore = kPaleCyan;
    look.font = topics::ArabicBold(48);
    Label11 = Hidden(AddGlyph("Label11", "]", row.Take(600), middle - 800, 600, 1600));
  }
  // AddRelationIn does not hide what it adds, so the solution's relation labels are hidden here.
  // Relation1 is left out because it belongs to the question.
  for (auto* r : {Relation7, Relation9, Relation24, Relation4, Relation10, Relation23}) Hidden(r->label());

  views.buttons = {Command4, Command1};
  // A control added to the worked solution has to be listed here as well, so that it counts as
  // part of the solution view. The relations' labels follow in the loop below; their strokes are
  // not listed.
  views.solution = {Shape3,  Line3,   Line4,   Line5,   Line6,   Line7,   Label5,  Label6,  Label8,  Label11,
                    Label12, Label13, Label14, Label15, Label16, Label17, Label18, Label19, Label20, Label21,
                    Label22, Label25, Text3,   Text4,   Text5,   Text6,   Text7,   Text8,   Text9,   Text10,
                    Text12,  Text13,  Text14,  Text15,  Text16,  Text17,  Text18,  Text19,  Text20,  Text21,
                    Text22,  Text23};
  for (auto* r : {Relation7, Relation9, Relation24, Relation4, Relation10, Relation23})
    views.solution.push_back(r->label());

  Label1->Click = [this] { Label1_Click(); };
  Label3->Click = [this] { Label3_Click(); };
  Text1->Change = [this] { Text1_Change(); };
  Text2->Change = [this] { Text2_Change(); };
  Text11->Change = [this] { Text11_Change(); };
  Command1->Click = [this] { Command1_Click(); };
  Command4->Click = [this] { Command4_Click(); };
}

void akber::Form_Load() {
  // Label1 and Label3 both work from this one counter, so setting it here fixes the starting point
  // for clicks on either.
  Signs().setValue(0);
  ResetQuestion();
  SetTextBoxesRightToLeft();
}

void akber::Form_DblClick() { ResetQuestion(); }

void akber::Form_MouseDown(int Button, int, float, float) {
  if (Button == forms::kRightButton) Cls();
}

// A coefficient hidden by a draw stays hidden: only a later draw shows it.
void akber::ResetQuestion() {
  ResetTo(topics::ResetKind::HideSolution);
  Frame1->setVisible(true);
}

void akber::Label1_Click() {
  Cls();
  // The solution's strokes and brackets are set only while solving, so a changed relation has to
  // send the window back to the question.
  Relation1->ToggleOrEqual(Signs());
  ResetQuestion();
}

void akber::Label3_Click() {
  Cls();
  StepSign(Label3);
  ResetQuestion();
}

void akber::Text1_Change() {
  Cls();
  ResetQuestion();
}

void akber::Text2_Change() {
  Cls();
  // The two cases need c ≥ 0. For |x| > -1 they would read x > -1 or x < 1, and the set row would
  // take away an interval whose bounds are reversed.
  BlankIfNegative(Text2);
  ResetQuestion();
}

// Editing a leaves a solution already on screen as it is until the next solve, which rewrites the
// rows.
void akber::Text11_Change() {}

// Fills the solution from the question. For |2x + 3| > 7 the left column goes 2x + 3 > 7, 2x > 4,
// x > 4/2, and the right column 2x + 3 < -7, 2x < -10, x < -10/2. The set row then reduces the
// bounds to -5 and 2 and shows the reals without [-5, 2].
void akber::Command1_Click() {
  // The cases and the order of the bounds hold for a > 0 only.
  if (!(topics::ReadBox(Text11) > 0)) {
    RefuseSolve(PositiveCoefficientNotice());
    return;
  }
  // After an edit of a alone no whole bound of the earlier solution may stand.
  HideControls({Text22, Text23});

  // The direction of each glyph was fixed in the constructor; only the or-equal stroke follows the
  // question.
  for (auto* r : {Relation7, Relation9, Relation24, Relation4, Relation10, Relation23}) r->TakeStrokeOf(*Relation1);
  // The interval taken away is closed for the strict relation, open with the stroke.
  topics::SetInterval(Label17, Label11, !Relation1->OrEqual());

  ShowControls({Shape3, Line3, Text3, Text4, Text5, Text8});
  // Text3 shows the right column's bound, -c. The lower end is later worked out from this box,
  // with the sign turned back.
  topics::WriteBox(Text3, -topics::ReadBox(Text2));
  topics::WriteText(Text4, Text1->Text());
  topics::WriteText(Text8, Text1->Text());
  topics::WriteText(Text5, Text2->Text());
  ShowControls({Label6, Label12});
  Label6->setCaption(Label3->Caption());
  Label12->setCaption(Label3->Caption());
  ShowControls({Relation4->label(), Label5, Relation7->label(), Label13, Label15, Label16, Label22,
                Relation23->label(), Relation24->label(), Label25});

  ShowControls({Text6, Text7, Label8, Relation9->label(), Relation10->label(), Label14});
  // Label6 and Text4 must already hold their copies of the sign and of b, since both ends are
  // worked out from them.
  const bool plus = IsPlus(Label6);
  const double b = topics::ReadBox(Text4);
  topics::WriteBox(Text6, topics::absolute_value::EndNumerators(b, plus, topics::ReadBox(Text5)).upper);
  // EndNumerators expects c itself, so the -c in Text3 is negated again: b = 3 with "+" and -7 in
  // the box give -7 - 3 = -10.
  topics::WriteBox(Text7, topics::absolute_value::EndNumerators(b, plus, -topics::ReadBox(Text3)).lower);

  ShowControls({Text9, Text10});
  topics::WriteText(Text9, Text7->Text());
  topics::WriteText(Text10, Text6->Text());
  ShowControls({Label11, Label17, Label18, Label19, Label20, Label21});
  // The same a is the coefficient in the first two rows of each column and the denominator in the
  // third, where the division by a shows.
  for (auto* box : {Text12, Text13, Text14, Text15, Text16, Text17}) {
    box->setVisible(true);
    topics::WriteText(box, Text11->Text());
  }
  ShowControls({Text18, Text19, Line4, Line5});
  topics::WriteText(Text18, Text7->Text());
  topics::WriteText(Text19, Text6->Text());

  // With a = 1 the rows read x alone, and the third rows would say it again.
  if (topics::TextIs(Text11, "1")) {
    HideControls({Text12, Text13, Text14, Text15, Text16, Text17, Text18, Text19, Label22, Relation23->label(),
                  Relation24->label(), Label25, Line4, Line5});
  }

  // All six parts of the two bounds follow Text16: shown as fractions when a is written out,
  // hidden when a is 1, which leaves the whole boxes to carry the values.
  for (forms::Control* c : std::initializer_list<forms::Control*>{Text21, Text20, Text9, Text10, Line7, Line6})
    topics::TakeVisibility(c, Text16);
  topics::WriteText(Text21, Text16->Text());
  topics::WriteText(Text20, Text17->Text());
  // Text18 holds the lower end and Text19 the upper, which keeps the interval in ascending order,
  // since a > 0 and c is not negative.
  topics::WriteText(Text9, Text18->Text());
  topics::WriteText(Text10, Text19->Text());
  for (const topics::Fraction* bound : {&first, &second}) {
    // Over a denominator of 1 left unshown, a bound that is not whole still shows its value.
    if (!ReduceEnd(*bound) && !Text16->Visible()) {
      topics::WriteBox(bound->whole, topics::ReadBox(bound->numerator) / topics::ReadBox(bound->denominator));
      bound->whole->setVisible(true);
    }
  }
  HandOverNow();
}

void akber::Command4_Click() { NewProblem(); }

// Draws b, c and a in that order, picks the sign, and reduces the three numbers by what they
// share. The reset comes first so that no earlier solution stays beside the new numbers.
void akber::NewProblem() {
  ResetQuestion();
  platform::Randomize();
  // Draws all three again while a and b are equal, so the expression inside the bars is never a
  // multiple of x ± 1 with a as the factor.
  do {
    topics::WriteBox(Text1, topics::Draw(1, 8));
    topics::WriteBox(Text2, topics::Draw(1, 6));
    topics::WriteBox(Text11, topics::Draw(1, 4));
  } while (Text11->Text() == Text1->Text());
  // With "-" and c ≥ b the ends fall on either side of zero, or the lower one on it: b = 3, c = 5
  // give 8 and -2. With "+" and c < b both are negative: b = 5, c = 2 give -3 and -7.
  Label3->setCaption(topics::ReadBox(Text2) >= topics::ReadBox(Text1) ? "-" : "+");
  // Dividing a, b and c by one positive number leaves the solutions as they were and keeps the
  // order of b and c on which the sign was chosen: 4, 6, 2 become 2, 3, 1.
  topics::ReduceTogetherInBoxes(Text1, Text2, Text11);
  // Runs after the reduction, which can itself bring a down to 1. The hidden box still holds "1",
  // and solving reads it from there.
  topics::ShowUnlessTextIs(Text11, "1");
}
