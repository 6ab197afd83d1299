/*
 * Poses |ax ± b| ± cx = d with editable numbers and works it out in two cases side by side. The
 * constructor places the question, the hidden solution controls and the handlers; editing a number
 * or stepping a sign goes through ResetQuestion, which puts the solution away. Command1_Click
 * reads the question and fills the solution from top to bottom: the boundary, each case's
 * equation, its collected form, and its root with a verdict. Later steps read back boxes that
 * earlier steps wrote, so their order matters.
 */
#include "topics/algebra/mkyas2.h"

#include "platform/forms/input.h"
#include "platform/settings.h"
#include "topics/common/boxes.h"

namespace {

QString U8(const char* s) { return QString::fromUtf8(s); }

constexpr platform::Colour kBlack = platform::RGB(0, 0, 0);
constexpr platform::Colour kYellow = platform::RGB(255, 255, 0);
constexpr platform::Colour kRed = platform::RGB(255, 0, 0);
constexpr platform::Colour kWhite = platform::RGB(255, 255, 255);
constexpr platform::Colour kLightYellow = platform::RGB(255, 255, 192);
constexpr platform::Colour kDarkYellow = platform::RGB(192, 192, 0);
constexpr platform::Colour kGreen = platform::RGB(0, 160, 0);

forms::FontSpec Arial(double size) { return topics::ArabicBold(size, QStringLiteral("Arial")); }

// Tops of the solution's rows: conditions at 2500, equations at 4200, collected forms at 5700,
// roots at 7250. kCondBox and kRootBox are the height of one half of a fraction, so a root takes 2
// * 950 = 1900 plus the room for its bar.
constexpr double kCondTop = 2500, kCondBox = 620;
constexpr double kRow2Top = 4200, kRow3Top = 5700, kRow4Top = 7250, kRootBox = 950;
constexpr double kRow = 1250;
// Labels draw from their top, boxes centre their text: the labels of a row stand lower.
constexpr double kLabelDrop = 135;
// Rows are laid out from the right, so a case is placed by its right edge. The divider Line3 at
// 9400 runs between the two columns.
constexpr double kFirstRight = 18400, kSecondRight = 9000;

}  // namespace

mkyas2::mkyas2() : AbsoluteValueWindow(QStringLiteral("mkyas2"), U8("معادلة2")) {
  setBackColor(kBlack);

  // The question.
  look.fore = kYellow;
  Shape3 = AddShape("Shape3", forms::kShapeRectangle, 2300, 60, 14100, 1700);
  Shape3->setBorderColor(kYellow);
  Shape3->setBorderWidth(2);
  look.back = kBlack;
  Frame1 = AddFrame("Frame1", 2400, 120, 13900, 1580);
  Frame1->setBorderStyle(0);
  look.font = topics::ArabicBold(36);
  {
    // Take returns the left edge of the next slot and moves on leftwards, so the order of these
    // statements is the reading order of the equation. Swapping two of them swaps the controls on
    // screen.
    ReadingRow row(13500, 0);
    const double top = 200, h = 1200;
    // The bar stands in the middle of its 220-wide slot, hence the 110.
    Line1 = AddBar("Line1", row.Take(220) + 110, top, h, kRed, 5, Frame1);
    Text1 = AddBox("Text1", "2", row.Take(1100), top, 1100, h, Frame1);
    Label1 = AddLabel("Label1", U8("س"), row.Take(900), top + kLabelDrop, 900, h, Frame1);
    Label2 = AddGlyph("Label2", "+", row.Take(700), top + kLabelDrop, 700, h, Frame1);
    Text2 = AddBox("Text2", "3", row.Take(1100), top, 1100, h, Frame1);
    Line2 = AddBar("Line2", row.Take(220) + 110, top, h, kRed, 5, Frame1);
    Label3 = AddGlyph("Label3", "+", row.Take(700), top + kLabelDrop, 700, h, Frame1);
    Text3 = AddBox("Text3", "5", row.Take(1100), top, 1100, h, Frame1);
    Label4 = AddLabel("Label4", U8("س"), row.Take(900), top + kLabelDrop, 900, h, Frame1);
    Label5 = AddGlyph("Label5", "=", row.Take(700), top + kLabelDrop, 700, h, Frame1);
    Text4 = AddBox("Text4", "2", row.Take(1100), top, 1100, h, Frame1);
  }
  look.fore = kLightYellow;
  Shape4 = AddShape("Shape4", forms::kShapeRectangle, 16600, 60, 2240, 1700);
  Shape4->setBorderColor(kLightYellow);
  look.back = kLightYellow;
  look.fore = kBlack;
  look.font = topics::ArabicBold(18);
  Command2 = AddButton("Command2", U8("مسألة"), 16670, 130, 2100, 720);
  Command1 = AddButton("Command1", U8("الحل"), 16670, 950, 2100, 720);
  for (auto* button : {Command2, Command1}) button->setToolTipText(platform::DedicationCaption());

  // The solution area.
  look.fore = kWhite;
  Shape7 = AddShape("Shape7", forms::kShapeRectangle, 240, 2300, 18600, 8500);
  Shape7->setBorderColor(kYellow);
  look.back = platform::SystemColour(platform::kButtonFace);
  look.fore = kBlack;
  look.font = topics::ArabicBold(9.75, QStringLiteral("MS Sans Serif"));
  Command6 = AddButton("Command6", U8("عودة"), 17800, 1850, 1000, 400);
  // The divider ends at 5700 + 1250 = 6950, just above the root row at 7250.
  Line3 = Hidden(AddLine("Line3", 9400, kRow2Top, 9400, kRow3Top + kRow));
  Line3->setBorderColor(kYellow);
  Line3->setBorderWidth(3);

  // The conditions, each in its light-yellow box.
  look.font = topics::ArabicBold(24);
  look.fore = kGreen;
  look.back = kLightYellow;
  // Centres the 900-high labels on the fraction's bar: 2500 + 620 + 30 = 3150 is the middle, so
  // the labels start at 2700.
  const double condMiddle = kCondTop + kCondBox + 30 - 450;
  // Lays out one condition and fills the fields it is given by reference. A non-null withStroke
  // asks for a Relation, which can show the or-equal stroke; nullptr gives a plain glyph.
  auto condition = [&](double right, const char* shape, const char* x, const char* relation, const char* rel,
                       const char* n, const char* bar, const char* d, const char* whole, topics::Fraction& f,
                       forms::Shape*& box, forms::Label*& letter, forms::Label*& sign, topics::Relation** withStroke) {
    box = Hidden(AddShape(shape, forms::kShapeRectangle, right - 3700, kCondTop - 80, 3800, 2 * kCondBox + 220));
    box->setFillStyle(0);
    box->setFillColor(kLightYellow);
    box->setBorderColor(kLightYellow);
    ReadingRow row(right, 0);
    letter = Hidden(AddLabel(x, U8("س"), row.Take(700), condMiddle, 700, 900));
    const double left = row.Take(700);
    if (withStroke) {
      *withStroke = AddRelationIn(kGreen, relation, QStringLiteral("Line4"), rel, left, condMiddle, 700, 900);
      // The sign field points at the Relation's own label; no second label is made for it.
      sign = Hidden((*withStroke)->label());
    } else {
      sign = Hidden(AddGlyph(relation, rel, left, condMiddle, 700, 900));
    }
    f = AddSolutionFraction(n, bar, d, whole, row.Take(1300), kCondTop, 1300, kCondBox, kGreen);
  };
  // x stands on the right and the boundary on the left, so "<" opens towards x and says that x is
  // the greater. The second case uses ">" for the same reason.
  condition(kFirstRight - 2400, "Shape2", "Label16", "Label17", "<", "Text13", "Line5", "Text14", "Text25", boundary1,
            Shape2, Label16, Label17, &Relation17);
  Line4 = Relation17->stroke();
  // x ≥ -b/a: the first case keeps its boundary.
  Relation17->SetOrEqual(true);
  condition(kSecondRight - 2400, "Shape1", "Label18", "Label19", ">", "Text15", "Line6", "Text16", "Text26",
            boundary2, Shape1, Label18, Label19, nullptr);

  // Each case's equation and its collected form.
  look.font = Arial(36);
  look.back = kBlack;
  struct Equation {
    const char* names[9];
    platform::Colour aColour;
  };
  // Builds one case's nine slots in reading order: a, x, sign, b, sign, c, x, "=", d. boxes must
  // have room for four pointers and labels for five. The "+" captions are placeholders that
  // Command1_Click replaces with the real signs.
  auto equation = [&](double right, const Equation& e, forms::TextBox** boxes, forms::Label** labels) {
    ReadingRow row(right, 0);
    // The widths add up to 8600. The first case therefore runs from 18400 to 9800, right of the
    // divider, and the second from 9000 to 400, still inside Shape7, which starts at 240.
    const double widths[9] = {1200, 1100, 600, 1100, 600, 1100, 1100, 600, 1200};
    int box = 0, label = 0;
    for (int i = 0; i < 9; ++i) {
      const double left = row.Take(widths[i]);
      const bool isBox = i == 0 || i == 3 || i == 5 || i == 8;
      // Slots 0 to 3 are the opened absolute value and take the case's colour; the part that is
      // the same in both cases stays white.
      look.fore = i <= 3 ? e.aColour : kWhite;
      if (isBox) {
        boxes[box++] = Hidden(AddBox(e.names[i], "", left, kRow2Top, widths[i], kRow));
      } else if (i == 1 || i == 6) {
        labels[label++] = Hidden(AddLabel(e.names[i], U8("س"), left, kRow2Top + kLabelDrop, widths[i], kRow));
      } else {
        labels[label++] =
            Hidden(AddGlyph(e.names[i], i == 7 ? "=" : "+", left, kRow2Top + kLabelDrop, widths[i], kRow));
      }
    }
  };
  {
    forms::TextBox* boxes[4];
    forms::Label* labels[5];
    equation(kFirstRight,
             {{"Text5", "Label6", "Label7", "Text6", "Label8", "Text7", "Label9", "Label10", "Text8"}, kRed}, boxes,
             labels);
    // The arrays come back in reading order: boxes a, b, c, d, and labels x, sign of b, sign of c,
    // x, "=".
    Text5 = boxes[0], Text6 = boxes[1], Text7 = boxes[2], Text8 = boxes[3];
    Label6 = labels[0], Label7 = labels[1], Label8 = labels[2], Label9 = labels[3], Label10 = labels[4];
    equation(kSecondRight,
             {{"Text9", "Label11", "Label12", "Text10", "Label13", "Text11", "Label14", "Label15", "Text12"},
              kLightYellow},
             boxes, labels);
    Text9 = boxes[0], Text10 = boxes[1], Text11 = boxes[2], Text12 = boxes[3];
    Label11 = labels[0], Label12 = labels[1], Label13 = labels[2], Label14 = labels[3], Label15 = labels[4];
  }
  look.fore = kLightYellow;
  auto collected = [&](double right, const char* k, const char* x, const char* eq, const char* r,
                       forms::TextBox*& coefficient, forms::Label*& letter, forms::Label*& equals,
                       forms::TextBox*& rightSide) {
    ReadingRow row(right - 1200, 0);
    coefficient = Hidden(AddBox(k, "", row.Take(1300), kRow3Top, 1300, kRow));
    letter = Hidden(AddLabel(x, U8("س"), row.Take(1100), kRow3Top + kLabelDrop, 1100, kRow));
    equals = Hidden(AddGlyph(eq, "=", row.Take(600), kRow3Top + kLabelDrop, 600, kRow));
    rightSide = Hidden(AddBox(r, "", row.Take(1300), kRow3Top, 1300, kRow));
  };
  collected(kFirstRight, "Text17", "Label20", "Label21", "Text18", Text17, Label20, Label21, Text18);
  collected(kSecondRight, "Text19", "Label22", "Label23", "Text20", Text19, Label22, Label23, Text20);

  // The roots, each in its red box, "مرفوض" below.
  auto root = [&](double right, const char* shape, const char* x, const char* eq, const char* n, const char* bar,
                  const char* d, const char* whole, const char* rejected, const char* every, topics::Fraction& f,
                  forms::Shape*& box, forms::Label*& letter, forms::Label*& equals, forms::Label*& no,
                  forms::Label*& all) {
    box = Hidden(AddShape(shape, forms::kShapeRectangle, right - 4700, kRow4Top - 120, 3800, 2 * kRootBox + 330));
    box->setBorderColor(kRed);
    box->setBorderWidth(3);
    // The same centring as for the conditions: the bar's middle is 7250 + 950 + 45 = 8245, and a
    // 1250-high label centred there starts at 7620.
    const double middle = kRow4Top + kRootBox + 45 - kRow / 2;
    ReadingRow row(right - 1100, 0);
    look.fore = kDarkYellow;
    letter = Hidden(AddLabel(x, U8("س"), row.Take(1100), middle, 1100, kRow));
    equals = Hidden(AddGlyph(eq, "=", row.Take(600), middle, 600, kRow));
    f = AddSolutionFraction(n, bar, d, whole, row.Take(1500), kRow4Top, 1500, kRootBox, kDarkYellow);
    f.denominator->setForeColor(kLightYellow);
    look.fore = kWhite;
    look.font = Arial(24);
    // 7250 + 1900 + 300 = 9450 clears the red box, which ends at 9360.
    const double below = kRow4Top + 2 * kRootBox + 300;
    no = Hidden(AddLabel(rejected, U8("مرفوض"), right - 4200, below, 2800, 850));
    // Overlaps the rejection label on the same line. That works because a case has one verdict, so
    // at most one of the two is shown.
    all = Hidden(AddLabel(every, U8("كل قيم س فى هذه الحالة حلول"), right - 8600, below, 8400, 850));
    look.font = Arial(36);
  };
  root(kFirstRight, "Shape6", "Label24", "Label25", "Text21", "Line8", "Text24", "Text27", "Label28", "Label30",
       root1, Shape6, Label24, Label25, Label28, Label30);
  root(kSecondRight, "Shape5", "Label26", "Label27", "Text22", "Line7", "Text23", "Text28", "Label29", "Label31",
       root2, Shape5, Label26, Label27, Label29, Label31);

  views.buttons = {Command1, Command2};
  // These are the controls created hidden and shown by solving. A new solution control belongs
  // here as well, so that it goes away with the rest; Shape7 and Command6 stay out because they
  // are visible from the start.
  views.solution = {Text5,   Text6,   Text7,   Text8,   Text9,   Text10,  Text11,  Text12,  Text13,  Text14,
                    Text15,  Text16,  Text17,  Text18,  Text19,  Text20,  Text21,  Text22,  Text23,  Text24,
                    Text25,  Text26,  Text27,  Text28,  Label6,  Label7,  Label8,  Label9,  Label10, Label11,
                    Label12, Label13, Label14, Label15, Label16, Label17, Label18, Label19, Label20, Label21,
                    Label22, Label23, Label24, Label25, Label26, Label27, Label28, Label29, Label30, Label31,
                    Line3,   Line4,   Line5,   Line6,   Line7,   Line8,   Shape1,  Shape2,  Shape5,  Shape6};

  // The handlers come last because they lead to ResetQuestion, which needs Frame1 and the view
  // lists.
  Text1->Change = [this] { Text1_Change(); };
  Text2->Change = [this] { Text2_Change(); };
  Text3->Change = [this] { Text3_Change(); };
  Text4->Change = [this] { Text4_Change(); };
  Label2->Click = [this] { Label2_Click(); };
  Label3->Click = [this] { Label3_Click(); };
  Command1->Click = [this] { Command1_Click(); };
  Command2->Click = [this] { Command2_Click(); };
  Command6->Click = [this] { Command6_Click(); };
}

void mkyas2::Form_Load() {
  Signs().setValue(0);
  ResetQuestion();
  SetTextBoxesRightToLeft();
}

void mkyas2::Form_DblClick() { ResetQuestion(); }

void mkyas2::Form_MouseDown(int Button, int, float, float) {
  // Brings back the box of a after Text1_Change has hidden it for a 1, so that it can be edited
  // again.
  if (Button == forms::kRightButton) Text1->setVisible(true);
}

// The question row keeps its visibility: a hidden 1 stays hidden.
void mkyas2::ResetQuestion() {
  Frame1->setVisible(true);
  ResetTo(topics::ResetKind::HideSolution);
}

void mkyas2::Text1_Change() {
  // Hides a coefficient of 1, so that |1x + 3| reads |x + 3|. The test is on the text: an empty
  // box stays visible.
  Text1->setVisible(Text1->Text() != QStringLiteral("1"));
  ResetQuestion();
}

void mkyas2::Text2_Change() { ResetQuestion(); }
void mkyas2::Text3_Change() { ResetQuestion(); }
void mkyas2::Text4_Change() { ResetQuestion(); }

void mkyas2::Label2_Click() {
  Cls();
  // The caption is where the sign is kept; Command1_Click reads it back with IsPlus.
  StepSign(Label2);
  ResetQuestion();
}

void mkyas2::Label3_Click() {
  Cls();
  StepSign(Label3);
  ResetQuestion();
}

void mkyas2::Command1_Click() {
  // The cases split where ax ± b changes sign, in this order, only for a > 0.
  if (!(topics::ReadBox(Text1) > 0)) {
    RefuseSolve(PositiveCoefficientNotice());
    return;
  }
  namespace av = topics::absolute_value;
  ShowControls({Shape5, Shape6, Line3, Shape1, Shape2, Line4, Line5, Line6, Label16, Label17, Label18, Label19,
                Label6, Label7, Label8, Label9, Label10, Label11, Label12, Label13, Label14, Label15});

  ShowControls({Text5, Text6, Text7, Text8, Text9, Text10, Text11, Text12});
  topics::WriteText(Text5, Text1->Text());
  topics::WriteText(Text6, Text2->Text());
  topics::WriteText(Text7, Text3->Text());
  topics::WriteText(Text8, Text4->Text());
  // The second case opens the absolute value with a minus: |2x + 3| becomes -2x - 3, so both a and
  // the sign before b turn round.
  topics::WriteBox(Text9, -topics::ReadBox(Text1));
  topics::WriteText(Text10, Text2->Text());
  topics::WriteText(Text11, Text3->Text());
  topics::WriteText(Text12, Text4->Text());
  const bool plusB = IsPlus(Label2), plusC = IsPlus(Label3);
  // cx lies outside the absolute value, so its sign is the same in both cases.
  Label8->setCaption(Label3->Caption());
  Label13->setCaption(Label3->Caption());
  Label7->setCaption(plusB ? "+" : "-");
  Label12->setCaption(plusB ? "-" : "+");
  // Must follow the ShowControls call above, which would show the box again.
  if (Text5->Text() == QStringLiteral("1")) Text5->setVisible(false);

  // The boundary -b/a, b with its sign.
  if (plusB) topics::WriteBox(Text13, av::BoundaryNumerator(topics::ReadBox(Text2), true));
  else topics::WriteText(Text13, Text2->Text());
  topics::WriteText(Text14, Text1->Text());
  // Reducing comes before the choice of form, so that a boundary such as -4/2 can appear as the
  // whole number -2.
  topics::ReduceInBoxes(Text13, Text14);
  // A whole boundary covers the bar, which stays beneath it.
  topics::ShowWholeOrFraction(topics::ReadBox(Text13), topics::ReadBox(Text14), {Text13, Text14}, Text25);
  // Both conditions name the same boundary, so the second copies the texts and also which of the
  // boxes are visible.
  for (auto [to, from] : {std::pair{Text15, Text13}, std::pair{Text16, Text14}, std::pair{Text26, Text25}}) {
    topics::WriteText(to, from->Text());
    to->setVisible(from->Visible());
  }

  const double a = topics::ReadBox(Text1), b = topics::ReadBox(Text2), c = topics::ReadBox(Text3),
               d = topics::ReadBox(Text4);
  // With |2x + 3| + 5x = 2 the first case is 2x + 3 + 5x = 2, collected to 7x = -1, and the second
  // is -2x - 3 + 5x = 2, collected to 3x = 5.
  const av::LinearCase first = av::FirstCase(a, b, plusB, c, plusC, d);
  const av::LinearCase second = av::SecondCase(a, b, plusB, c, plusC, d);
  topics::WriteBox(Text17, first.coefficient);
  topics::WriteBox(Text18, first.right);
  topics::WriteBox(Text19, second.coefficient);
  topics::WriteBox(Text20, second.right);
  ShowControls({Text17, Text18, Text19, Text20, Label20, Label21, Label22, Label23});

  ShowControls({Label24, Label25, Label26, Label27, Line7, Line8});
  // A root is the right side over the coefficient, -1/7 and 5/3 in that example. The values are
  // copied so that reducing the fraction leaves the collected equation as it was.
  topics::WriteText(Text21, Text18->Text());
  topics::WriteText(Text24, Text17->Text());
  topics::WriteText(Text22, Text20->Text());
  topics::WriteText(Text23, Text19->Text());
  topics::ReduceInBoxes(Text21, Text24);
  topics::ReduceInBoxes(Text22, Text23);

  // The denominator comes from a, which the check at the top requires to be positive.
  const double boundary = topics::ReadBox(Text13) / topics::ReadBox(Text14);
  struct Outcome {
    // A reference, so the loop works on the window's own root boxes.
    const topics::Fraction& root;
    av::LinearCase equation;
    forms::Label *x, *equals, *rejected, *everyX;
    bool firstCase;
  };
  for (const Outcome& o : {Outcome{root1, {topics::ReadBox(Text17), topics::ReadBox(Text18)}, Label24, Label25,
                                   Label28, Label30, true},
                           Outcome{root2, {topics::ReadBox(Text19), topics::ReadBox(Text20)}, Label26, Label27,
                                   Label29, Label31, false}}) {
    // A zero coefficient is settled by its right side; its root boxes have nothing to show.
    const bool zero = o.equation.coefficient == 0;
    // The 0 only avoids a division by zero; with a zero coefficient the verdict rests on the right
    // side. |2x + 3| - 2x = 3 gives 0 = 0 in the first case, true for every x there.
    const double x = zero ? 0 : topics::ReadBox(o.root.numerator) / topics::ReadBox(o.root.denominator);
    const av::Verdict verdict =
        o.firstCase ? av::FirstVerdict(o.equation, x, boundary) : av::SecondVerdict(o.equation, x, boundary);
    // In |2x + 3| + 5x = 2 the boundary is -1.5: the first root, -1/7, lies above it and is kept,
    // while 5/3 fails x < -1.5 and is rejected.
    o.rejected->setVisible(verdict == av::Verdict::Rejected);
    o.everyX->setVisible(verdict == av::Verdict::EveryX);
    if (zero) {
      // The labels and bars of both roots were shown before the loop, so a case without a single
      // root has to take them away again.
      HideControls({o.x, o.equals, o.root.numerator, o.root.denominator, o.root.bar, o.root.whole});
    } else {
      topics::ShowWholeOrFraction(topics::ReadBox(o.root.numerator), topics::ReadBox(o.root.denominator),
                                  {o.root.numerator, o.root.denominator}, o.root.whole);
    }
  }

  ShowControls({Command1, Command2});
  HandOverNow();
}

void mkyas2::Command2_Click() { NewProblem(); }

void mkyas2::NewProblem() {
  ResetQuestion();
  platform::Randomize();
  topics::WriteBox(Text1, topics::Draw(1, 3));
  topics::WriteBox(Text2, topics::Draw(1, 5));
  topics::WriteBox(Text3, topics::Draw(1, 3));
  topics::WriteBox(Text4, topics::Draw(1, 6));
  // The sign before cx follows from d and a alone: a = 2, d = 5 gives "-", a = 3, d = 2 gives "+".
  // The sign before b is not drawn and stays as it was set.
  Label3->setCaption(topics::ReadBox(Text4) >= topics::ReadBox(Text1) ? "-" : "+");
  HandOverNow();
}

void mkyas2::Command6_Click() { Unload(); }
