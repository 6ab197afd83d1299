/*
 * Solves an equation of the form |a س ± b| = c by splitting it into two linear cases shown side by
 * side. The question's boxes are the input: typed by hand or drawn by NewProblem, they are read by
 * Command1_Click, which copies them into both panels and carries each case down three rows to a
 * reduced root. One layout routine builds both panels, so the two cases differ only in place,
 * colour and the sign of c. A reset comes before each solution and each draw, which keeps results
 * of an earlier question off the board.
 */
#include "topics/algebra/mkyas1.h"

#include <tuple>

#include "platform/forms/input.h"
#include "platform/settings.h"

namespace {

QString U8(const char* s) { return QString::fromUtf8(s); }

constexpr platform::Colour kSilver = platform::RGB(192, 192, 192);
constexpr platform::Colour kRed = platform::RGB(255, 0, 0);
constexpr platform::Colour kDarkRed = platform::RGB(192, 0, 0);
constexpr platform::Colour kBlack = platform::RGB(0, 0, 0);
constexpr platform::Colour kLightYellow = platform::RGB(255, 255, 192);
constexpr platform::Colour kGreen = platform::RGB(0, 192, 0);
constexpr platform::Colour kLightBlue = platform::RGB(192, 224, 255);
constexpr platform::Colour kLightGreen = platform::RGB(192, 255, 192);
constexpr platform::Colour kDarkBlue = platform::RGB(0, 0, 128);
constexpr platform::Colour kYellow = platform::RGB(255, 255, 0);

constexpr double kPanelTop = 2700, kPanelHeight = 4935;
// Tops of the three solution rows inside the panels, which reach from 2700 to 7635. A taller row
// or a larger root box has to stay within that.
constexpr double kRow1Top = 3250, kRow2Top = 4450, kRow3Top = 5700;
constexpr double kRootBox = 900;

}  // namespace

mkyas1::mkyas1() : AbsoluteValueWindow(QStringLiteral("mkyas1"), U8("معادلة1")) {
  // Ties the state of the sign stepping to this window's name so that it survives an unload;
  // Form_Load therefore leaves it alone.
  KeepSignsAcrossUnload(QStringLiteral("mkyas1"));
  setBackColor(platform::SystemColour(platform::kWindowText));

  // The question.
  look.back = kSilver;
  look.fore = kRed;
  look.font = topics::ArabicBold(48);
  Frame1 = AddFrame("Frame1", 240, 100, 18600, 1950);
  Frame1->setBorderStyle(0);
  {
    ReadingRow row(14400, 0);
    const double top = 300, height = 1350;
    // Kept before anything is taken, because Right() moves left as the row fills and the frame
    // below needs both ends.
    const double first = row.Right();
    // Half of the 250 strip is added so that the bar stands in its middle.
    Line1 = AddBar("Line1", row.Take(250) + 125, top, height, kDarkRed, 6, Frame1);
    Text1 = AddBox("Text1", "2", row.Take(1200), top, 1200, height, Frame1);
    Text2 = AddBox("Text2", U8("س"), row.Take(1300), top, 1300, height, Frame1);
    Label3 = AddGlyph("Label3", "+", row.Take(800), top, 800, height, Frame1);
    Text4 = AddBox("Text4", "3", row.Take(1200), top, 1200, height, Frame1);
    Line2 = AddBar("Line2", row.Take(250) + 125, top, height, kDarkRed, 6, Frame1);
    Text5 = AddBox("Text5", "=", row.Take(900), top, 900, height, Frame1);
    Text6 = AddBox("Text6", "5", row.Take(1200), top, 1200, height, Frame1);
    // The letter and the equals sign are fixed; a, b and c stay open to typing.
    Text2->setLocked(true);
    Text5->setLocked(true);
    // Reaches 200 past the row on either side: the left edge is 200 less than the row's end, and
    // the extra 400 of width makes up both margins.
    Shape5 = AddShape("Shape5", forms::kShapeRectangle, row.Right() - 200, top - 150, first - row.Right() + 400,
                      height + 300, Frame1);
    Shape5->setBorderColor(kRed);
  }
  Shape6 = AddShape("Shape6", forms::kShapeRectangle, 15550, 60, 2900, 1830, Frame1);
  Shape6->setBorderColor(kRed);
  look.fore = kBlack;
  look.back = kLightYellow;
  look.font = topics::ArabicBold(24);
  Command2 = AddButton("Command2", U8("عشوائى"), 15700, 140, 2600, 800, Frame1);
  look.back = kGreen;
  look.font = topics::ArabicBold(18, QStringLiteral("Andalus"));
  Command1 = AddButton("Command1", U8("الحل"), 15700, 1020, 2600, 780, Frame1);
  Command1->setToolTipText(platform::DedicationCaption());
  look.back = platform::SystemColour(platform::kButtonFace);
  look.font = topics::ArabicBold(12);
  Command4 = AddButton("Command4", U8("عودة"), 17400, 2130, 1300, 480);

  // The two cases' panels, each headed in its oval.
  auto panel = [this](const char* shape, const char* oval, const char* heading, const char* caption, double left,
                      platform::Colour fill) {
    auto* p = Hidden(AddShape(shape, forms::kShapeRectangle, left, kPanelTop, 8700, kPanelHeight));
    p->setFillStyle(0);
    p->setFillColor(fill);
    p->setBorderColor(kYellow);
    auto* o = Hidden(AddShape(oval, forms::kShapeOval, left + 3150, kPanelTop - 450, 2400, 950));
    o->setFillStyle(0);
    o->setFillColor(kBlack);
    o->setBorderColor(kYellow);
    look.back = kBlack;
    look.fore = kYellow;
    look.font = topics::ArabicBold(24);
    auto* l = Hidden(AddLabel(heading, U8(caption), left + 3400, kPanelTop - 400, 1900, 850));
    l->setBackStyle(0);
    return std::tuple{p, o, l};
  };
  // The right-hand panel is the case with +c and holds root1, the left-hand one the case with -c
  // and holds root2. The shape numbers run the other way round, so take care when matching them.
  std::tie(Shape2, Shape4, Label1) = panel("Shape2", "Shape4", "Label1", "اما", 9900, kLightBlue);
  std::tie(Shape1, Shape3, Label2) = panel("Shape1", "Shape3", "Label2", "او", 600, kLightGreen);

  // Addresses of the window's own pointer members, so that lay can fill them in. The names must
  // stand in the same order as the pointers: six for the first row, four for the second, two for
  // the third. The root's names are numerator, bar, denominator and whole value.
  struct Case {
    forms::TextBox **a, **x, **sign, **b, **eq, **c;
    forms::TextBox **a2, **x2, **eq2, **right2;
    forms::TextBox **x3, **eq3;
    topics::Fraction* root;
    const char* names[12];
    const char* rootNames[4];
  };
  // Lays the three rows of one case, each starting further left than the one above. Text that
  // depends on the question stays empty until Command1_Click writes it.
  auto lay = [this](double right, platform::Colour back, platform::Colour fore, const Case& k) {
    look.back = back;
    look.fore = fore;
    look.font = topics::ArabicBold(39.75);
    {
      ReadingRow row(right, 0);
      const double h = 1100;
      *k.a = Hidden(AddBox(k.names[0], "", row.Take(1300), kRow1Top, 1300, h));
      *k.x = Hidden(AddBox(k.names[1], U8("س"), row.Take(1100), kRow1Top, 1100, h));
      *k.sign = Hidden(AddBox(k.names[2], "+", row.Take(700), kRow1Top, 700, h));
      *k.b = Hidden(AddBox(k.names[3], "", row.Take(1300), kRow1Top, 1300, h));
      *k.eq = Hidden(AddBox(k.names[4], "=", row.Take(700), kRow1Top, 700, h));
      *k.c = Hidden(AddBox(k.names[5], "", row.Take(1500), kRow1Top, 1500, h));
    }
    look.font = topics::ArabicBold(48);
    {
      ReadingRow row(right - 800, 0);
      const double h = 1200;
      *k.a2 = Hidden(AddBox(k.names[6], "", row.Take(1400), kRow2Top, 1400, h));
      *k.x2 = Hidden(AddBox(k.names[7], U8("س"), row.Take(1300), kRow2Top, 1300, h));
      *k.eq2 = Hidden(AddBox(k.names[8], "=", row.Take(800), kRow2Top, 800, h));
      *k.right2 = Hidden(AddBox(k.names[9], "", row.Take(1900), kRow2Top, 1900, h));
    }
    {
      ReadingRow row(right - 1800, 0);
      // Centres the 1200 high boxes on the fraction: 5700 + 900 + 40 - 600 = 6040 puts their
      // middle at 6640, just under the numerator's lower edge at 6600.
      const double middle = kRow3Top + kRootBox + 40 - 600;
      *k.x3 = Hidden(AddBox(k.names[10], U8("س"), row.Take(1300), middle, 1300, 1200));
      *k.eq3 = Hidden(AddBox(k.names[11], "=", row.Take(800), middle, 800, 1200));
      *k.root = AddSolutionFraction(k.rootNames[0], k.rootNames[1], k.rootNames[2], k.rootNames[3], row.Take(1900),
                                 kRow3Top, 1900, kRootBox, fore);
    }
  };
  lay(18300, kLightBlue, kBlack,
      {&Text7, &Text8, &Text9, &Text10, &Text11, &Text12, &Text19, &Text20, &Text21, &Text22, &Text27, &Text28, &root1,
       {"Text7", "Text8", "Text9", "Text10", "Text11", "Text12", "Text19", "Text20", "Text21", "Text22", "Text27",
        "Text28"},
       {"Text29", "Line3", "Text33", "Text3"}});
  lay(8950, kLightGreen, kDarkBlue,
      {&Text13, &Text14, &Text15, &Text16, &Text17, &Text18, &Text23, &Text24, &Text25, &Text26, &Text30, &Text31,
       &root2,
       {"Text13", "Text14", "Text15", "Text16", "Text17", "Text18", "Text23", "Text24", "Text25", "Text26", "Text30",
        "Text31"},
       {"Text32", "Line4", "Text34", "Text35"}});
  // These twelve hold nothing but the letter or the equals sign.
  for (auto* locked : {Text8, Text11, Text14, Text17, Text20, Text21, Text24, Text25, Text27, Text28, Text30, Text31})
    locked->setLocked(true);

  views.question = {Frame1, Line1, Text1, Text2, Label3, Text4, Line2, Text5, Text6, Shape5, Shape6};
  views.buttons = {Command1, Command2, Command4};

  Command1->Click = [this] { Command1_Click(); };
  Command2->Click = [this] { Command2_Click(); };
  Command4->Click = [this] { Command4_Click(); };
  Label3->Click = [this] { Label3_Click(); };
  // Attached after the boxes have received their first texts, so building the window does not run
  // these handlers.
  Text1->Change = [this] { Text1_Change(); };
  Text6->Change = [this] { Text6_Change(); };
}

// The counter is not set here: it outlives the window.
void mkyas1::Form_Load() {
  ResetQuestion();
  SetTextBoxesRightToLeft();
}

void mkyas1::Form_DblClick() { ResetQuestion(); }

// The right button does the same as a double click; other buttons are ignored.
void mkyas1::Form_MouseDown(int Button, int, float, float) {
  if (Button == forms::kRightButton) ResetQuestion();
}

void mkyas1::ResetQuestion() { ResetTo(topics::ResetKind::HideAllShowQuestion); }

void mkyas1::Label3_Click() { StepSign(Label3); }

// A coefficient of 1 is not written before the letter. This handler only hides the box; NewProblem
// is the one that sets its visibility both ways.
void mkyas1::Text1_Change() {
  if (topics::ReadBox(Text1) == 1) Text1->setVisible(false);
}

// An absolute value cannot equal a negative number, so a negative c is not kept.
void mkyas1::Text6_Change() { BlankIfNegative(Text6); }

void mkyas1::Command1_Click() {
  // Without an x term there is no root; a negative a still has its two.
  if (topics::ReadBox(Text1) == 0) {
    // Refusing before the reset leaves the board as it was.
    RefuseSolve(U8("معامل س يجب الا يساوى صفرا"));
    return;
  }
  ResetQuestion();
  ShowControls({Shape1, Shape2, Shape3, Shape4, Label1, Label2});
  Shape1->setHeight(kPanelHeight);
  Shape2->setHeight(kPanelHeight);

  ShowControls({Text7, Text8, Text9, Text10, Text11, Text12, Text13, Text14, Text15, Text16, Text17, Text18});
  // Copied as text, so the first row repeats a, the sign and b just as they stand in the question.
  for (auto* a : {Text7, Text13}) topics::WriteText(a, Text1->Text());
  for (auto* sign : {Text9, Text15}) topics::WriteText(sign, Label3->Caption());
  for (auto* b : {Text10, Text16}) topics::WriteText(b, Text4->Text());
  topics::WriteText(Text12, Text6->Text());
  // The second case takes the opposite right side: |2س + 3| = 5 gives 2س + 3 = 5 and 2س + 3 = -5.
  topics::WriteBox(Text18, -topics::ReadBox(Text6));

  ShowControls({Text19, Text20, Text21, Text22, Text23, Text24, Text25, Text26});
  for (auto* a : {Text19, Text23}) topics::WriteText(a, Text1->Text());
  // Carries b over to the right side. Only an exact "+" counts as plus; any other sign text is
  // taken as minus. In the example the right sides become 5 - 3 = 2 and -5 - 3 = -8.
  auto moved = [](forms::TextBox* sign, forms::TextBox* b, forms::TextBox* right) {
    return topics::absolute_value::EndNumerators(topics::ReadBox(b), sign->Text() == QStringLiteral("+"),
                                                 topics::ReadBox(right))
        .upper;
  };
  topics::WriteBox(Text22, moved(Text9, Text10, Text12));
  topics::WriteBox(Text26, moved(Text15, Text16, Text18));

  ShowControls({Text27, Text28, Text30, Text31});
  ShowControls(root1.Controls());
  ShowControls(root2.Controls());
  // Each root starts as the new right side over a, here 2/2 and -8/2. The second row's boxes keep
  // their values, since only these copies are reduced.
  topics::WriteText(Text29, Text22->Text());
  topics::WriteText(Text33, Text19->Text());
  topics::WriteText(Text32, Text26->Text());
  topics::WriteText(Text34, Text23->Text());
  topics::ReduceInBoxes(Text29, Text33);
  topics::ReduceInBoxes(Text32, Text34);
  // Runs after the root's controls are shown and its parts reduced, because it chooses between the
  // fraction and a single whole box. -8/2 ends as -4, while 4س + 3 = 2 keeps the fraction -1/4.
  topics::ShowWholeIfExact(topics::ReadBox(Text32), topics::ReadBox(Text34), root2.Controls(), Text35);
  topics::ShowWholeIfExact(topics::ReadBox(Text29), topics::ReadBox(Text33), root1.Controls(), Text3);
  HandOverNow();
}

void mkyas1::Command2_Click() { NewProblem(); }

void mkyas1::NewProblem() {
  ResetQuestion();
  platform::Randomize();
  // Draws again only when a, b and c are all alike: 2, 2, 2 is rejected, 2, 2, 3 stands.
  do {
    topics::WriteBox(Text1, topics::Draw(1, 5));
    topics::WriteBox(Text4, topics::Draw(1, 4));
    topics::WriteBox(Text6, topics::Draw(1, 3));
  } while (Text1->Text() == Text4->Text() && Text1->Text() == Text6->Text());
  // A drawn 1 redrawn would leave the next a hidden.
  Text1->setVisible(topics::ReadBox(Text1) != 1);
  // The sign follows from the numbers drawn: a = 2 and b = 3 give minus, a = 4 and b = 3 give
  // plus. The caption is set directly, without going through StepSign.
  Label3->setCaption(topics::ReadBox(Text4) >= topics::ReadBox(Text1) ? "-" : "+");
  HandOverNow();
}

void mkyas1::Command4_Click() { Unload(); }
