#include "topics/algebra/asgher.h"

#include "topics/common/boxes.h"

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
constexpr double kStep1Top = 2700, kStep2Top = 4200, kStep3Top = 5750, kSetTop = 8500;
constexpr double kRowHeight = 1350;  // 48 pt
constexpr double kEndWidth = 1700, kEndBox = 1080;  // 39.75 pt fractions

}  // namespace

asgher::asgher() : AbsoluteValueWindow(QStringLiteral("asgher"), U8("اصغر")) {
  setBackColor(kBlack);

  // The question.
  look.back = kPink;
  look.fore = kInk;
  look.font = topics::ArabicBold(48);
  Frame1 = AddFrame("Frame1", 240, 120, 19800, 2100);
  Frame1->setBorderStyle(0);
  Shape2 = AddShape("Shape2", forms::kShapeRectangle, 5200, 150, 9500, 1800, Frame1);
  Shape2->setBorderColor(kInk);
  {
    Row row(14300);
    const double top = 330;
    Line1 = AddBar("Line1", row.Next(250) + 125, top, 1350, kDarkRed, 6, Frame1);
    Text10 = AddBox("Text10", "2", row.Next(1200), top, 1200, kRowHeight, Frame1);
    Label2 = AddLabel("Label2", U8("س"), row.Next(900), top, 900, kRowHeight, Frame1);
    Label3 = AddSign("Label3", "+", row.Next(800), top, 800, kRowHeight, Frame1);
    Text1 = AddBox("Text1", "3", row.Next(1200), top, 1200, kRowHeight, Frame1);
    Line2 = AddBar("Line2", row.Next(250) + 125, top, 1350, kDarkRed, 6, Frame1);
    Label1 = AddSign("Label1", ">", row.Next(1000), top, 1000, kRowHeight, Frame1);
    Line7 = AddStroke("Line7", Label1, kInk, Frame1);
    Text2 = AddBox("Text2", "1", row.Next(1200), top, 1200, kRowHeight, Frame1);
  }
  look.font = topics::ArabicBold(18);
  look.back = platform::SystemColour(platform::kButtonFace);
  look.fore = kBlack;
  Command5 = AddButton("Command5", U8("عشوائى"), 17300, 180, 2200, 780, Frame1);
  Command1 = AddButton("Command1", U8("الحل"), 17300, 1080, 2200, 780, Frame1);
  look.back = kOrange;
  look.font = topics::ArabicBold(9.75, QStringLiteral("MS Sans Serif"));
  Command4 = AddButton("Command4", U8("عودة"), 150, 1500, 1000, 420, Frame1);

  // The worked solution.
  look.back = kBlack;
  look.font = topics::ArabicBold(48);
  {
    Row row(16500);
    look.fore = kMagenta;
    Text3 = Hidden(AddBox("Text3", "2", row.Next(1900), kStep1Top, 1900, kRowHeight));
    Label4 = Hidden(AddSign("Label4", ">", row.Next(1000), kStep1Top, 1000, kRowHeight));
    Line11 = Hidden(AddStroke("Line11", Label4, kMagenta));
    look.fore = kGreen;
    Text11 = Hidden(AddBox("Text11", "2", row.Next(1400), kStep1Top, 1400, kRowHeight));
    Label5 = Hidden(AddLabel("Label5", U8("س"), row.Next(900), kStep1Top, 900, kRowHeight));
    Label6 = Hidden(AddSign("Label6", "+", row.Next(800), kStep1Top, 800, kRowHeight));
    Text4 = Hidden(AddBox("Text4", "3", row.Next(1400), kStep1Top, 1400, kRowHeight));
    Label7 = Hidden(AddSign("Label7", ">", row.Next(1000), kStep1Top, 1000, kRowHeight));
    Line8 = Hidden(AddStroke("Line8", Label7, kGreen));
    look.fore = kRed;
    Text5 = Hidden(AddBox("Text5", "2", row.Next(1900), kStep1Top, 1900, kRowHeight));
  }
  {
    Row row(16500);
    look.fore = kMagenta;
    Text7 = Hidden(AddBox("Text7", "2", row.Next(1900), kStep2Top, 1900, kRowHeight));
    Label10 = Hidden(AddSign("Label10", ">", row.Next(1000), kStep2Top, 1000, kRowHeight));
    Line12 = Hidden(AddStroke("Line12", Label10, kMagenta));
    look.fore = kGreen;
    Text12 = Hidden(AddBox("Text12", "2", row.Next(1400), kStep2Top, 1400, kRowHeight));
    Label8 = Hidden(AddLabel("Label8", U8("س"), row.Next(900), kStep2Top, 900, kRowHeight));
    Label9 = Hidden(AddSign("Label9", ">", row.Next(1000), kStep2Top, 1000, kRowHeight));
    Line9 = Hidden(AddStroke("Line9", Label9, kGreen));
    look.fore = kRed;
    Text6 = Hidden(AddBox("Text6", "2", row.Next(1900), kStep2Top, 1900, kRowHeight));
  }
  look.font = topics::ArabicBold(39.75);
  const double middle = kStep3Top + kEndBox + 45 - kRowHeight / 2;  // the bar's height
  {
    Row row(16500, 100);
    look.fore = kMagenta;
    lower = AddFractionBoxes("Text14", "Line4", "Text16", "Text18", row.Next(kEndWidth), kStep3Top, kEndWidth,
                             kEndBox, kWhite);
    Label16 = Hidden(AddSign("Label16", ">", row.Next(900), middle, 900, kRowHeight));
    Line13 = Hidden(AddStroke("Line13", Label16, kMagenta));
    look.fore = kGreen;
    Label15 = Hidden(AddLabel("Label15", U8("س"), row.Next(800), middle, 800, kRowHeight));
    Label17 = Hidden(AddSign("Label17", ">", row.Next(900), middle, 900, kRowHeight));
    Line10 = Hidden(AddStroke("Line10", Label17, kGreen));
    look.fore = kRed;
    upper = AddFractionBoxes("Text13", "Line3", "Text15", "Text17", row.Next(kEndWidth), kStep3Top, kEndWidth,
                             kEndBox, kWhite);
  }

  // The solution set, in its yellow box.
  Shape1 = Hidden(AddShape("Shape1", forms::kShapeRectangle, 3200, kSetTop - 150, 13800, 2750));
  Shape1->setBorderColor(kYellow);
  Shape1->setBorderWidth(5);
  {
    const double setMiddle = kSetTop + kEndBox + 45 - kRowHeight / 2;
    Row row(16700, 80);
    look.fore = kWhite;
    Label18 = Hidden(AddLabel("Label18", U8("مجموعة الحل"), row.Next(4500), setMiddle, 4500, kRowHeight));
    Label13 = Hidden(AddSign("Label13", "[", row.Next(600), setMiddle, 600, kRowHeight));
    const double interval = row.Right();
    look.fore = kMagenta;
    setLower = AddFractionBoxes("Text21", "Line5", "Text19", "Text8", row.Next(kEndWidth), kSetTop, kEndWidth,
                                kEndBox, kWhite);
    look.fore = kWhite;
    Label12 = Hidden(AddSign("Label12", ",", row.Next(500), setMiddle, 500, kRowHeight));
    look.fore = kRed;
    setUpper = AddFractionBoxes("Text22", "Line6", "Text20", "Text9", row.Next(kEndWidth), kSetTop, kEndWidth,
                                kEndBox, kWhite);
    look.fore = kWhite;
    Label11 = Hidden(AddSign("Label11", "]", row.Next(600), setMiddle, 600, kRowHeight));
    // The empty set stands where the interval would.
    Label19 = Hidden(AddSign("Label19", U8("∅"), interval - 1600, setMiddle, 1600, kRowHeight));
  }
  Shape3 = AddShape("Shape3", forms::kShapeRectangle, 240, kStep1Top - 250, 19800, 8950);
  Shape3->setBorderColor(platform::SystemColour(platform::kCaptionText));

  views.buttons = {Command5, Command1, Command4};
  views.solution = {Shape1, Text3,  Text4,  Text5,   Text6,   Text7,   Text8,   Text9,   Text11,  Text12,
                    Text13, Text14, Text15, Text16,  Text17,  Text18,  Text19,  Text20,  Text21,  Text22,
                    Label4, Label5, Label6, Label7,  Label8,  Label9,  Label10, Label11, Label12, Label13,
                    Label15, Label16, Label17, Label18, Label19, Line3, Line4,  Line5,   Line6,   Line8,
                    Line9,  Line10, Line11, Line12,  Line13};

  Label1->Click = [this] { Label1_Click(); };
  Label3->Click = [this] { Label3_Click(); };
  Text1->Change = [this] { Text1_Change(); };
  Text2->Change = [this] { Text2_Change(); };
  Text10->Change = [this] { Text10_Change(); };
  Command1->Click = [this] { Command1_Click(); };
  Command5->Click = [this] { Command5_Click(); };
  Command4->Click = [this] { Command4_Click(); };
}

void asgher::Form_Load() {
  Signs().setValue(0);
  ResetQuestion();
  SetTextBoxesRightToLeft();
}

void asgher::Form_DblClick() { ResetQuestion(); }

void asgher::ResetQuestion() {
  ResetTo(topics::ResetKind::HideSolution);
  Text10->setVisible(true);
}

void asgher::Label1_Click() {
  Cls();
  ToggleOrEqual(Line7);
  ResetQuestion();
}

void asgher::Label3_Click() {
  Cls();
  StepSign(Label3);
  ResetQuestion();
}

void asgher::Text1_Change() {
  Cls();
  ResetQuestion();
}

void asgher::Text2_Change() {
  Cls();
  BlankIfNegative(Text2);
  ResetQuestion();
}

// An edit of a leaves the solution on show; Solve clears what it would not overwrite.
void asgher::Text10_Change() {}

void asgher::Command1_Click() {
  // The steps divide by a and keep their relations, which holds for a > 0 only.
  if (!(topics::ReadBox(Text10) > 0)) {
    RefuseSolve(PositiveCoefficientNotice());
    return;
  }
  // After an edit of a alone no whole number of the earlier solution may stand beside the
  // new fraction.
  HideControls({Text17, Text18, Text8, Text9, Label19});

  const bool orEqual = Line7->Visible();
  for (auto* stroke : {Line8, Line9, Line10, Line11, Line12, Line13}) stroke->setVisible(orEqual);
  Label11->setCaption(orEqual ? "[" : "]");
  Label13->setCaption(orEqual ? "]" : "[");

  ShowControls({Text3, Text4, Text5, Text11, Label4, Label5, Label6, Label7});
  topics::WriteText(Text4, Text1->Text());
  topics::WriteText(Text5, Text2->Text());
  topics::WriteText(Text11, Text10->Text());
  Label6->setCaption(Label3->Caption());
  topics::WriteBox(Text3, -topics::ReadBox(Text2));
  const bool one = Text10->Text() == QStringLiteral("1");
  if (one) Text11->setVisible(false);

  ShowControls({Text6, Text7, Text12, Label8, Label9, Label10});
  topics::WriteText(Text12, Text10->Text());
  auto secondStep = [this](const forms::Label* sign) {
    const auto ends = topics::absolute_value::EndNumerators(topics::ReadBox(Text4), IsPlus(sign),
                                                            topics::ReadBox(Text5));
    topics::WriteBox(Text6, ends.upper);
    topics::WriteBox(Text7, ends.lower);
  };
  secondStep(Label3);
  // With a = 1 the second step says nothing new.
  if (one) HideControls({Text6, Text7, Text12, Label8, Label9, Label10, Line9, Line12});

  ShowControls({Shape1, Label11, Label12, Label13, Label15, Label16, Label17, Text13, Text14, Text15, Text16,
                Line3, Line4});
  secondStep(Label6);
  topics::WriteBox(Text14, topics::ReadBox(Text7));
  topics::WriteBox(Text13, topics::ReadBox(Text6));
  topics::WriteBox(Text15, topics::ReadBox(Text10));
  topics::WriteBox(Text16, topics::ReadBox(Text10));
  ReduceEnd(upper);
  ReduceEnd(lower);

  auto copy = [](const Fraction& to, const Fraction& from) {
    for (auto [t, f] : {std::pair{to.n, from.n}, std::pair{to.d, from.d}, std::pair{to.whole, from.whole}}) {
      topics::WriteText(t, f->Text());
      t->setVisible(f->Visible());
    }
    to.bar->setVisible(from.bar->Visible());
  };
  copy(setLower, lower);
  copy(setUpper, upper);
  Label18->setVisible(true);

  // No x makes an absolute value negative: |ax ± b| < 0 has no solution.
  if (!orEqual && topics::ReadBox(Text2) == 0) {
    HideControls({Label11, Label12, Label13});
    HideControls(setLower.Parts());
    HideControls(setUpper.Parts());
    HideControls({Text8, Text9});
    Label19->setVisible(true);
  }
  HandOverNow();
}

void asgher::Command5_Click() { NewProblem(); }

void asgher::NewProblem() {
  platform::Randomize();
  do {
    topics::WriteBox(Text2, topics::DrawSingle(1, 8));
    topics::WriteBox(Text1, topics::DrawSingle(1, 6));
    topics::WriteBox(Text10, topics::DrawSingle(1, 3));
  } while (Text2->Text() == Text10->Text() && Text2->Text() == Text1->Text());
  Label3->setCaption(topics::ReadBox(Text2) >= topics::ReadBox(Text10) ? "-" : "+");
  double b = topics::ReadBox(Text1), c = topics::ReadBox(Text2), a = topics::ReadBox(Text10);
  topics::ReduceTogether(b, c, a);
  topics::WriteBox(Text1, b);
  topics::WriteBox(Text2, c);
  topics::WriteBox(Text10, a);
  // Last, since the writes above return the window to the question view and show a again.
  Text10->setVisible(Text10->Text() != QStringLiteral("1"));
}

void asgher::Command4_Click() { Unload(); }
