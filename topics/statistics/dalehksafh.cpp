/*
 * Sets and solves an exercise on a linear density: f(x) is (k / c)(±a x ± b) between two ends, and
 * the probability between two bounds is asked. The constructor builds the question, the values
 * panel and the solution panel, then attaches the handlers. Command1 turns the question into four
 * numerators, and Command2 reads two of them to form a trapezoid over c and its reduced fraction.
 * The numbers pass between the steps through the boxes, so each step parses what the one before
 * wrote. An edit of the question hides the values panel, and Command2 with it, until Command1 runs
 * again.
 */
#include "topics/statistics/dalehksafh.h"

#include "platform/basic.h"
#include "platform/forms/input.h"
#include "platform/settings.h"
#include "topics/common/boxes.h"
#include "topics/common/hand_over.h"
#include "topics/common/steps.h"
#include "topics/statistics/density_math.h"

namespace {

QString U8(const char* s) { return QString::fromUtf8(s); }

constexpr platform::Colour kBlack = platform::RGB(0, 0, 0);
constexpr platform::Colour kWhite = platform::RGB(255, 255, 255);
// Text boxes are yellow throughout, and red is kept for the two signs that a click changes.
constexpr platform::Colour kYellow = platform::RGB(255, 255, 0);
constexpr platform::Colour kRed = platform::RGB(255, 0, 0);
constexpr platform::Colour kDarkBlue = platform::RGB(0, 0, 128);
constexpr platform::Colour kBlue = platform::RGB(0, 0, 255);
constexpr platform::Colour kButtonFace = platform::RGB(255, 255, 192);

forms::FontSpec Font(double size) { return topics::ArabicBold(size); }

}  // namespace

dalehksafh::dalehksafh() : TopicWindow(QStringLiteral("dalehksafh"), U8("دالة الكثافة")) {
  SetClientSize(15360, 10800);
  // The controls come before the wiring, which dereferences them. This also keeps Text_Change out
  // while the starting texts go in, when Frame2 does not exist yet.
  BuildQuestion();
  BuildValues();
  BuildStep2();

  // Only the eight boxes of the question are watched. If a result box such as Text9 were in the
  // list, filling it in step 1 would hide Frame2 again.
  for (auto* box : {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8})
    box->Change = [this, box] { Text_Change(box); };
  // One handler serves both signs: Index 1 is the sign of the x term, Index 0 the sign of the
  // constant.
  Label11.On(&forms::Label::Click, [this](int Index) { Label11_Click(Index); });
  Label11.On(&forms::Label::Change, [this](int Index) { Label11_Change(Index); });
  Label11.On(&forms::Label::DblClick, [this](int Index) { Label11_DblClick(Index); });
  Label17->Click = [this] { Label17_Click(); };
  Label18->Click = [this] { Label18_Click(); };
  Label19->MouseDown = [this](int Button, int Shift, float X, float Y) { Label19_MouseDown(Button, Shift, X, Y); };
  Command5->Click = [this] { Command5_Click(); };
  Command1->Click = [this] { Command1_Click(); };
  Command2->Click = [this] { Command2_Click(); };
  Command4->Click = [this] { Command4_Click(); };
  Command3->Click = [this] { Command3_Click(); };
  for (auto* button : {Command5, Command1, Command2, Command4, Command3})
    button->setToolTipText(platform::DedicationCaption());
}

// ---------------------------------------------------------------- layout

namespace {
// Brackets reach further down than letters: their labels leave them room.
constexpr double kBracketHeight = 690;
}  // namespace

void dalehksafh::BuildQuestion() {
  // The Add calls take their colours and font from look as it stands, so moving an assignment or a
  // call can restyle the controls after it.
  look.back = kButtonFace;
  look.fore = kBlack;
  look.font = Font(16);
  Command5 = AddButton("Command5", U8("سؤال"), 13700, 120, 1400, 600);

  look.back = kBlack;
  look.fore = kWhite;
  look.font = Font(22);
  // The definition: f(x) = { (k / c)(±a x ± b) for lo < x < hi, 0 elsewhere.
  Label1 = AddLabel("Label1", U8("اذا كان د"), 12600, 1150, 1500, 600);
  Frame1 = AddFrame("Frame1", 10900, 1150, 1700, kBracketHeight);
  Frame1->setBorderStyle(0);
  Label2 = AddLabel("Label2", "(", 1300, 0, 400, kBracketHeight, Frame1);
  Label3 = AddLabel("Label3", U8("س"), 850, 0, 450, 600, Frame1);
  Label4 = AddLabel("Label4", ")", 450, 0, 400, kBracketHeight, Frame1);
  Label5 = AddLabel("Label5", "=", 0, 0, 450, 600, Frame1);
  look.font = Font(72);
  Label6 = AddLabel("Label6", "{", 10250, 750, 650, 2300);
  look.font = Font(22);

  look.fore = kYellow;
  // The starting exercise is a true density: the integral of 3x - 2 from 2 to 6 is 42 - 2 = 40,
  // which c = 40 brings to 1.
  Text4 = AddBox("Text4", "1", 9300, 850, 900, 520);
  Text3 = AddBox("Text3", "40", 9300, 1480, 900, 520);
  // An empty label 45 high serves as the fraction bar. It fits the gap between Text4, which ends
  // at 850 + 520 = 1370, and Text3, which starts at 1480.
  Label7 = AddLabel("Label7", "", 9350, 1410, 800, 45);
  Label7->setBackColor(kWhite);
  look.fore = kWhite;
  Label8 = AddLabel("Label8", "(", 8850, 1150, 400, kBracketHeight);
  look.fore = kRed;
  Label11.Add(1, AddLabel("Label11", "+", 8450, 1150, 400, 600, nullptr, 1));
  look.fore = kYellow;
  Text1 = AddBox("Text1", "3", 7750, 1150, 700, 600);
  look.fore = kWhite;
  Label10 = AddLabel("Label10", U8("س"), 7300, 1150, 450, 600);
  look.fore = kRed;
  Label11.Add(0, AddLabel("Label11", "-", 6900, 1150, 400, 600, nullptr, 0));
  look.fore = kYellow;
  Text2 = AddBox("Text2", "2", 6200, 1150, 700, 600);
  look.fore = kWhite;
  Label9 = AddLabel("Label9", ")", 5800, 1150, 400, kBracketHeight);
  look.fore = kYellow;
  // The formula runs from right to left, so lo stands at 4900 and hi, read after it, at 2950.
  Text6 = AddBox("Text6", "2", 4900, 1150, 700, 600);
  look.fore = kWhite;
  Label14 = AddLabel("Label14", "<", 4500, 1150, 400, 600);
  Label12 = AddLabel("Label12", U8("س"), 4050, 1150, 450, 600);
  Label13 = AddLabel("Label13", "<", 3650, 1150, 400, 600);
  look.fore = kYellow;
  Text5 = AddBox("Text5", "6", 2950, 1150, 700, 600);
  look.fore = kWhite;
  Label15 = AddLabel("Label15", U8("صفر"), 8600, 2250, 1200, 600);
  Label16 = AddLabel("Label16", U8("فيما عدا ذلك"), 5400, 2250, 3000, 600);

  // The question: P(p1 < X < p2).
  Label20 = AddLabel("Label20", U8("أوجد ل"), 12550, 3150, 1550, 600);
  Label22 = AddLabel("Label22", "(", 12000, 3150, 400, kBracketHeight);
  look.fore = kYellow;
  Text7 = AddBox("Text7", "2", 11250, 3150, 750, 600);
  look.fore = kWhite;
  Label17 = AddLabel("Label17", "<", 10850, 3150, 400, 600);
  Label19 = AddLabel("Label19", U8("س"), 10400, 3150, 450, 600);
  Label18 = AddLabel("Label18", "<", 10000, 3150, 400, 600);
  look.fore = kYellow;
  Text8 = AddBox("Text8", "3", 9250, 3150, 750, 600);
  look.fore = kWhite;
  Label21 = AddLabel("Label21", ")", 8850, 3150, 400, kBracketHeight);

  look.back = kButtonFace;
  look.fore = kBlack;
  look.font = Font(16);
  Command1 = AddButton("Command1", U8("الخطوة الاولى"), 5800, 3150, 2600, 600);
}

// Builds one fraction panel inside Frame2 and gives back its boxes through the three references.
// The numbers in boxes become control names, so they must agree with the members passed beside
// them: {15, 14, 17} goes with Text15, Text14, Text17. Each panel uses up two label numbers, hence
// the calls with 24, 26, 28 and 30. Back colour and font come from the caller's look; only fore is
// changed here.
forms::Frame* dalehksafh::ValueFrame(const char* name, double left, double top, Boxes boxes, forms::TextBox*& x,
                                     forms::TextBox*& numerator, forms::TextBox*& denominator, int firstLabel) {
  auto named = [](int n) { return QStringLiteral("Text%1").arg(n); };
  forms::Frame* f = AddFrame(name, left, top, 4900, 1650, Frame2);
  f->setBorderStyle(0);
  look.fore = kWhite;
  AddLabel(QStringLiteral("Label%1").arg(firstLabel), U8("د("), 3900, 500, 800, kBracketHeight, f);
  look.fore = kYellow;
  x = AddBox(named(boxes.x), "", 3050, 500, 850, 600, f);
  look.fore = kWhite;
  AddLabel(QStringLiteral("Label%1").arg(firstLabel + 1), U8(")="), 2250, 500, 800, kBracketHeight, f);
  look.fore = kYellow;
  numerator = AddBox(named(boxes.numerator), "", 650, 130, 1500, 580, f);
  denominator = AddBox(named(boxes.denominator), "", 650, 860, 1500, 580, f);
  look.fore = kWhite;
  // The bar lies at 785, between the numerator, which ends at 130 + 580 = 710, and the denominator
  // at 860.
  forms::Line* bar = AddLine(QStringLiteral("Line%1").arg(firstLabel), 750, 785, 2050, 785, f);
  bar->setBorderWidth(3);
  return f;
}

void dalehksafh::BuildValues() {
  look.back = kDarkBlue;
  look.fore = kWhite;
  look.font = Font(20);
  Frame2 = AddFrame("Frame2", 300, 4000, 14700, kFrame2Height);
  Frame2->setCaption(U8("القيم"));
  // The top row holds the ends lo and hi, the lower row the asked bounds p1 and p2. Step 1 halves
  // the panel's height when the lower row is hidden, so the rows cannot trade places.
  Frame3 = ValueFrame("Frame3", 9500, 450, {9, 10, 11}, Text9, Text10, Text11, 24);
  Frame4 = ValueFrame("Frame4", 300, 450, {15, 14, 17}, Text15, Text14, Text17, 26);
  Frame5 = ValueFrame("Frame5", 9500, 2550, {12, 13, 16}, Text12, Text13, Text16, 28);
  Frame6 = ValueFrame("Frame6", 300, 2550, {18, 19, 20}, Text18, Text19, Text20, 30);

  look.back = kButtonFace;
  look.fore = kBlack;
  look.font = Font(16);
  Command2 = AddButton("Command2", U8("الخطوة الثانية"), 5900, 950, 2900, 650, Frame2);
}

void dalehksafh::BuildStep2() {
  look.back = kBlue;
  look.fore = kWhite;
  look.font = Font(20);
  // This panel lies over the boxes of the question, down to 800 + 2950 = 3750; Command4 uncovers
  // them again.
  Frame7 = AddFrame("Frame7", 100, 800, 12450, 2950);
  Frame7->setCaption(" ");
  auto label = [&](const char* name, const QString& caption, double left, double top, double width,
                   double height = 600) {
    look.fore = kWhite;
    return AddLabel(name, caption, left, top, width, height, Frame7);
  };
  auto box = [&](const char* name, double left, double top, double width) {
    look.fore = kYellow;
    return AddBox(name, "", left, top, width, 560, Frame7);
  };
  auto bar = [&](const char* name, double left, double width) {
    look.fore = kWhite;
    forms::Line* l = AddLine(name, left, 1625, left + width, 1625, Frame7);
    l->setBorderWidth(3);
  };

  // P(p1 < X < p2) =
  Label45 = label("Label45", U8("أوجد ل"), 10300, 150, 1800);
  label("Label46", "(", 9900, 150, 400, kBracketHeight);
  Text22 = box("Text22", 9100, 170, 800);
  label("Label47", "<", 8700, 150, 400);
  label("Label48", U8("س"), 8250, 150, 450);
  label("Label49", "<", 7850, 150, 400);
  Text21 = box("Text21", 7050, 170, 800);
  label("Label50", ")", 6650, 150, 400, kBracketHeight);
  label("Label51", "=", 6200, 150, 450);

  // 1/2 × w × (N1/c + N2/c) = area/c = reduced
  label("Label52", "1", 11500, 1020, 500);
  bar("Line9", 11550, 400);
  label("Label53", "2", 11500, 1660, 500);
  label("Label54", U8("×"), 11050, 1330, 450);
  Text26 = box("Text26", 10250, 1350, 800);
  label("Label55", U8("×"), 9800, 1330, 450);
  label("Label56", "(", 9400, 1330, 400, kBracketHeight);
  Text23 = box("Text23", 8300, 1040, 1100);
  bar("Line10", 8350, 1000);
  Text27 = box("Text27", 8300, 1680, 1100);
  label("Label57", "+", 7850, 1330, 450);
  Text24 = box("Text24", 6750, 1040, 1100);
  bar("Line11", 6800, 1000);
  Text28 = box("Text28", 6750, 1680, 1100);
  label("Label58", ")", 6350, 1330, 400, kBracketHeight);
  label("Label59", "=", 5900, 1330, 450);
  Text25 = box("Text25", 4500, 1040, 1400);
  bar("Line12", 4550, 1300);
  Text29 = box("Text29", 4500, 1680, 1400);
  Label61 = label("Label61", "=", 4050, 1330, 450);
  Text31 = box("Text31", 2650, 1040, 1400);
  Label60 = label("Label60", "", 2700, 1605, 1300);
  // This bar is a label, cut down from the default height of 600, and goes into the same show and
  // hide lists as the two boxes it parts.
  Label60->setHeight(45);
  Label60->setBackColor(kWhite);
  Text30 = box("Text30", 2650, 1680, 1400);
  // Text32 shares the place of the reduced fraction: its span from 1350 to 1910 overlaps both
  // Text31 and Text30. Step 2 therefore hides the fraction before it shows the single 1.
  Text32 = box("Text32", 2650, 1350, 1400);
  Text32->setText("1");
  HideControls({Text30, Text31, Label60, Label61, Text32});

  look.back = kButtonFace;
  look.fore = kBlack;
  look.font = Font(16);
  Command4 = AddButton("Command4", U8("اخفاء"), 200, 2300, 1300, 520, Frame7);
  Command3 = AddButton("Command3", U8("انهاء"), 1600, 2300, 1300, 520, Frame7);
}

// ---------------------------------------------------------------- events

void dalehksafh::Form_Load() {
  Frame2->setVisible(false);
  Frame7->setVisible(false);
}


// Question: one of the ready exercises, written through the change handlers.
void dalehksafh::Command5_Click() {
  platform::Randomize();
  // The drawn number counts from 1 and the table from 0, so 1 picks the first preset.
  const int n = topics::density::DrawPresetNumber();
  const topics::density::Preset& p = topics::density::Presets()[static_cast<size_t>(n - 1)];
  auto sign = [](bool plus) { return plus ? QStringLiteral("+") : QStringLiteral("-"); };
  topics::WriteBox(Text4, p.k);
  topics::WriteBox(Text3, p.c);
  // The new caption goes through Label11_Change, so a preset with a positive x term shows no
  // leading sign.
  Label11[1]->setCaption(sign(p.xPlus));
  topics::WriteBox(Text1, p.a);
  Label11[0]->setCaption(sign(p.constantPlus));
  topics::WriteBox(Text2, p.b);
  topics::WriteBox(Text6, p.lo);
  topics::WriteBox(Text5, p.hi);
  topics::WriteBox(Text7, p.p1);
  topics::WriteBox(Text8, p.p2);
  // The question is handed over once every box holds its new value; any earlier, it would mix two
  // exercises.
  HandOverNow();
}

// Step 1: the density at both ends of the interval and at both asked bounds, over c.
void dalehksafh::Command1_Click() {
  // The list names the twelve boxes this step fills, so a box added to the values panel belongs
  // here too.
  topics::RunSteps({Text9, Text15, Text12, Text18, Text10, Text11, Text14, Text17, Text13, Text16, Text19, Text20},
                   [&] {
                     Frame2->setHeight(kFrame2Height);
                     // The asked bounds are clamped into the interval.
                     if (topics::ReadBox(Text6) > topics::ReadBox(Text7)) Text7->setText(Text6->Text());
                     // With hi at 6, an upper bound of 8 becomes 6. The text is copied, not the
                     // number, so the comparison of texts further down finds them equal. Both
                     // clamps stand before the panel is shown, because a change in Text7 or Text8
                     // hides Frame2 and brings Command1 back.
                     if (topics::ReadBox(Text5) < topics::ReadBox(Text8)) Text8->setText(Text5->Text());
                     Frame2->setVisible(true);
                     Command1->setVisible(false);
                     // An earlier run may have hidden these two, so both start visible and are
                     // hidden again only on a match.
                     Frame5->setVisible(true);
                     Frame6->setVisible(true);
                     topics::WriteText(Text9, Text6->Text());
                     topics::WriteText(Text15, Text5->Text());
                     topics::WriteText(Text12, Text7->Text());
                     topics::WriteText(Text18, Text8->Text());
                     // Texts, not numbers: a bound typed "2.0" beside lo "2" keeps its frame.
                     if (Text12->Text() == Text9->Text()) Frame5->setVisible(false);
                     // In the starting exercise p1 and lo are both 2, which hides Frame5, while p2
                     // = 3 differs from hi = 6. Frame6 stays, and the panel keeps its full height.
                     if (Text18->Text() == Text15->Text()) Frame6->setVisible(false);
                     if (!Frame5->Visible() && !Frame6->Visible()) Frame2->setHeight(kFrame2Height / 2);
                     const double k = topics::ReadBox(Text4), a = topics::ReadBox(Text1), b = topics::ReadBox(Text2);
                     // The captions count even when they are not on view: Label11_Change hides a
                     // leading plus, and Text1 is hidden when it holds 1, yet both are still read
                     // here.
                     const QString xSign = Label11[1]->Caption(), constantSign = Label11[0]->Caption();
                     const std::pair<forms::TextBox*, std::pair<forms::TextBox*, forms::TextBox*>> rows[] = {
                         {Text9, {Text10, Text11}},
                         {Text15, {Text14, Text17}},
                         {Text12, {Text13, Text16}},
                         {Text18, {Text19, Text20}}};
                     // All four rows are filled, hidden or not, because step 2 takes its
                     // numerators from Text13 and Text19 even when Frame5 or Frame6 repeats an end
                     // and is out of sight.
                     for (const auto& [x, fraction] : rows) {
                       // With k = 1 and 3x - 2 the numerators are 4 at x = 2, 16 at x = 6 and 7 at
                       // x = 3. The divisor c is only copied beside them, so the fractions stay as
                       // they are.
                       const double v = topics::density::Numerator(k, xSign, a, constantSign, b, topics::ReadBox(x));
                       topics::WriteBox(fraction.first, v);
                       topics::WriteText(fraction.second, Text3->Text());
                     }
                   });
}

// Step 2: the probability as the trapezoid between the bounds, then reduced tenfold.
void dalehksafh::Command2_Click() {
  const bool ok = topics::RunSteps(
      {Text22, Text21, Text26, Text23, Text24, Text27, Text28, Text25, Text29, Text31, Text30, Text32}, [&] {
        // A reduction from an earlier run may still be on view, and the code below shows these
        // controls only in certain cases.
        HideControls({Text30, Text31, Label61, Text32, Label60});
        Frame7->setVisible(true);
        topics::WriteText(Text22, Text7->Text());
        topics::WriteText(Text21, Text8->Text());
        topics::WriteBox(Text26, topics::ReadBox(Text8) - topics::ReadBox(Text7));
        topics::WriteText(Text23, Text13->Text());
        topics::WriteText(Text24, Text19->Text());
        topics::WriteText(Text27, Text3->Text());
        topics::WriteText(Text28, Text3->Text());
        // For a straight line the trapezoid is the exact integral. In the starting exercise the
        // width is 3 - 2 = 1 and the numerators are 4 and 7, so the area is 0.5 × 1 × 11 = 5.5
        // over c = 40. Tenfold that is 55 / 400, which equals 11 / 80.
        const double area =
            topics::density::TrapezoidArea(topics::ReadBox(Text26), topics::ReadBox(Text23), topics::ReadBox(Text24));
        topics::WriteBox(Text25, area);
        topics::WriteText(Text29, Text3->Text());
        // Shown only when both tenfold numbers are whole, so some divisor applied.
        if (topics::ReduceTenfold(Text31, Text30, topics::ReadBox(Text25), topics::ReadBox(Text29)))
          ShowControls({Text30, Text31, Label60, Label61});
        // Asking for the whole interval of the starting exercise gives 0.5 × 4 × (4 + 16) = 40
        // over 40. The fraction then gives way to a single 1, and Label61 stays as its equals
        // sign.
        if (Text30->Text() == Text31->Text()) {
          HideControls({Label60, Text30, Text31});
          topics::WriteText(Text32, QStringLiteral("1"));
          Text32->setVisible(true);
        }
      });
  if (ok) HandOverNow();
}

// Only the solution panel goes; the values in Frame2 stay, so Command2 can open it again.
void dalehksafh::Command4_Click() { Frame7->setVisible(false); }

// Finish hides the window first, so the board receives the window's own rendering.
void dalehksafh::Command3_Click() {
  Hide();
  HandOverNow();
}

void dalehksafh::Label11_Click(int Index) {
  // Both signs draw on the one signs object, so the new caption follows from its state and not
  // from the label that was clicked. Captions do not pass through Text_Change, so the two lines
  // below do the same reset here.
  Label11[Index]->setCaption(signs.StepSign());
  Command1->setVisible(true);
  Frame2->setVisible(false);
}

// A leading "+" of the x term is not written.
void dalehksafh::Label11_Change(int) { Label11[1]->setVisible(Label11[1]->Caption() != QStringLiteral("+")); }

void dalehksafh::Label11_DblClick(int Index) {
  if (Index == 1) Label11[1]->setVisible(false);
}

// Dropping the lower bound asks for P(X < p2).
void dalehksafh::Label17_Click() {
  Text7->setText(Text6->Text());
  HideControls({Text7, Label17});
  Command1->setVisible(true);
  Frame2->setVisible(false);
}

// Dropping the upper bound asks for P(X > p1). The bound is not emptied but takes the text of hi,
// so step 1 still has a number to read and hides Frame6 as a repeat of Frame4.
void dalehksafh::Label18_Click() {
  Text8->setText(Text5->Text());
  HideControls({Text8, Label18});
  Command1->setVisible(true);
  Frame2->setVisible(false);
}

// Brings a dropped bound back by the side it stands on: the right button for Text7, right of this
// label, the left button for Text8, left of it. The box returns with the text of its end, which it
// was given when it was dropped.
void dalehksafh::Label19_MouseDown(int Button, int, float, float) {
  if (Button == forms::kRightButton && !Text7->Visible()) ShowControls({Text7, Label17});
  if (Button == forms::kLeftButton && !Text8->Visible()) ShowControls({Text8, Label18});
}

// Brings back what the sign, bound and coefficient handlers have hidden. No text or caption is
// changed, so the question stays as it was.
void dalehksafh::Form_DblClick() {
  ShowControls({Label11[1], Label11[0], Text7, Text8, Label17, Label18, Text1, Command1});
  Frame2->setVisible(false);
}

// An edit makes the four numerators stale. Hiding Frame2 also takes Command2 away, since that
// button sits inside it, so step 2 waits for a new step 1.
void dalehksafh::Text_Change(forms::TextBox* box) {
  Command1->setVisible(true);
  Frame2->setVisible(false);
  if (box == Text1) {
    // A coefficient of 1 is not written.
    bool one = false;
    // If the text cannot be read as a number in range, one keeps its false and the box stays
    // visible for correction.
    platform::TryStep([&] { one = topics::ReadBox(Text1) == 1; });
    Text1->setVisible(!one);
  }
}
