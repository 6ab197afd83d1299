/*
 * Works the question through from layout to answer: the constructor builds the question, the
 * figure and the working rows, and Command1_Click checks the givens and fills the rows in order.
 * The boxes themselves carry the calculation, since later steps read what earlier ones wrote, so
 * the order of the steps is part of the method. The path runs from the two given angles to the
 * angle at د, the angle at أ, the side ج د and last the rock ج ب. The guide lines stand apart from
 * this and only answer the mouse.
 */
#include "topics/trigonometry/mfsk.h"

#include <cmath>

#include "topics/trigonometry/refusals.h"
#include "topics/trigonometry/trig_math.h"

namespace trig = topics::trig;
using topics::ReadBox;
using topics::WriteBox;
using topics::WriteText;
using trig::U8;

namespace {

constexpr platform::Colour kDarkBlue = platform::RGB(0, 0, 64);
constexpr platform::Colour kLightCyan = platform::RGB(128, 255, 255);
// The lighthouse's top A and foot C, the rock's foot B and the observer D.
constexpr double kAx = 8200, kAy = 2700, kCy = 6300, kBy = 9600, kDx = 1500;
constexpr double kValueWidth = 900;

// Across the triangle whose right side is the lighthouse's line x = kAx, from the line
// through (x0, y0) and (x1, y1) on the left.
double LeftEdge(double y, double x0, double y0, double x1, double y1) { return x0 + (x1 - x0) * (y - y0) / (y1 - y0); }

}  // namespace

mfsk::mfsk() : HeightsWindow(QStringLiteral("mfsk")) {
  LayOutQuestion();
  LayOutFigure();

  trig::DifferenceLook d;
  d.heading = U8("فى المثلث أ ج د");
  d.name = U8("أ د ج");
  d.layout = trig::DifferenceLayout::DifferenceBelow;
  atD = AddDifferenceRow({"Label45", "Label39", "Label40", "Label12", "Label41", "Label13", "Text7", "Label14", "Text8",
                          "Label15", "Text9"},
                         d, 2500);
  trig::DifferenceLook a;
  a.name = U8("أ");
  a.nameWidth = 600;
  // The first term is the constant 90, since the angle at أ and the top's elevation share the
  // right triangle أ ب د. With 55 given, the row comes to 35.
  a.first = "90";
  atA = AddDifferenceRow({nullptr, "Label50", "Label49", "Label54", "Label48", "Label53", "Text29", "Label52", "Text28",
                          "Label51", "Text27"},
                         a, 4300);
  cd = AddSineRow({"Label19", "Line5", "Label18", "Text12", true, "Label17", "Text10", "Line6", "Label16", "Text11",
                   false,
                   {"Label23", "Shape1", nullptr, "Label21", "Text15", "Line8", "Line9", "Label22", "Text14", "Line7",
                    "Label20", "Text13", "Label24", "Text16"}},
                  5400);
  // look is shared by the Add calls and the row builders may change it, so font and colour are
  // chosen again for this heading.
  look.font = topics::ArabicBold(20);
  look.fore = trig::kRed;
  Label25 = Hidden(AddLabel("Label25", U8("فى المثلث ج ب د"), kRight - 300 - 3800, 7400, 3800, kRow));
  rock = AddSineRow({"Text26", "Line14", "Label36", "Text24", false, "Label37", "Label30", "Line13", "Label38", "Text25",
                     true,
                     {"Label31", "Shape2", nullptr, "Label33", "Text21", "Line10", "Line11", "Label32", "Text22",
                      "Line12", "Label34", "Text23", "Label35", "Text20"}},
                    8300);
  // The sought side is named twice in each row, in the ratio and in the line that solves for it: ج
  // د in cd, ج ب in rock.
  cd.a.letter->setCaption(U8("ج د"));
  cd.side.letter->setCaption(U8("ج د"));
  rock.b.letter->setCaption(U8("ج ب"));
  rock.side.letter->setCaption(U8("ج ب"));
  // The right angle at ب never changes, so its two boxes are filled once here. Command1_Click
  // neither writes them nor lists them as targets.
  WriteText(rock.a.angle, "90");
  WriteText(rock.side.angleDown, "90");
  // These members are second names for controls the rows already hold, not new controls: writing
  // Text9 writes atD.result.
  Label45 = atD.heading, Label12 = atD.name, Label40 = atD.right, Label41 = atD.left, Text9 = atD.result;
  Label54 = atA.name, Text27 = atA.result, Text16 = cd.side.value, Text20 = rock.side.value;

  look.fore = trig::kWhite;
  Shape4 = Hidden(AddShape("Shape4", forms::kShapeRoundedRectangle, 300, 2200, kRight, 8200));
  // The pointer lines start from the positions of Label12, Label45, Label54 and Label25, so this
  // call has to follow the rows and the assignments above.
  LayOutGuides();
  AddStepButtons(600, 10600, 1500, 600);

  views.question = {Text1, Text2, Text3, Label1, Label2, Label3, Label4, Label5, Label7, Shape3, Command1, Command4};

  Label12->MouseMove = [this](int Button, int Shift, float X, float Y) { Label12_MouseMove(Button, Shift, X, Y); };
  Label45->MouseMove = [this](int Button, int Shift, float X, float Y) { Label45_MouseMove(Button, Shift, X, Y); };
  Label54->MouseMove = [this](int Button, int Shift, float X, float Y) { Label54_MouseMove(Button, Shift, X, Y); };
  Label25->MouseMove = [this](int Button, int Shift, float X, float Y) { Label25_MouseMove(Button, Shift, X, Y); };
  // Both buttons exist by now: LayOutQuestion set Command4, and AddSolve stored Command1 on the
  // way.
  Command1->Click = [this] { Command1_Click(); };
  Command4->Click = [this] { Command4_Click(); };
  // A right press on the window keeps the solution here.
  rightPressResets = false;
}

// Fills two lines of text from the right edge. A RowCursor hands out the left position of the next
// slot and moves on by its width, so the order of the calls is the reading order.
void mfsk::LayOutQuestion() {
  constexpr double t1 = 330, t2 = 1140;
  trig::RowCursor q(kRight);
  look.font = topics::ArabicBold(22);
  look.fore = trig::kYellow;
  Label1 = AddLabel("Label1", U8("منارة ارتفاعها"), q.Next(2900), t1, 2900, kRow);
  // The cursor comes in by reference, so placing a box also moves the caller's position along the
  // line.
  auto given = [&](const char* name, const char* text, trig::RowCursor& row, double top) {
    look.font = topics::ArabicBold(22);
    return AddGiven(name, text, row.Next(1200), top, 1200, kRow, trig::kWhite, kDarkBlue);
  };
  Text2 = given("Text2", "12", q, t1);
  look.fore = trig::kYellow;
  Label2 = AddLabel("Label2",
                    U8("مقامة فوق صخرة من نقطة على سطح الارض قيست زاويتا ارتفاع قمة وقاعدة المنارة فكانتا"),
                    q.Next(17000), t1, 17000, kRow);
  trig::RowCursor q2(kRight);
  // Text3 takes the angle of the lighthouse's top and Text1 that of its foot, against their number
  // order. With 55 and 40 exchanged the guard would refuse the question.
  Text3 = given("Text3", "55", q2, t2);
  Label7 = AddDegreeMark("Label7", q2, t2);
  look.font = topics::ArabicBold(22);
  look.fore = trig::kWhite;
  Label3 = AddLabel("Label3", U8("،"), q2.Next(400), t2, 400, kRow);
  Text1 = given("Text1", "40", q2, t2);
  Label5 = AddDegreeMark("Label5", q2, t2);
  q2.Next(300);
  look.font = topics::ArabicBold(22);
  look.fore = trig::kYellow;
  Label4 = AddLabel("Label4", U8("اوجد ارتفاع الصخرة"), q2.Next(4600), t2, 4600, kRow);
  look.fore = trig::kWhite;
  Shape3 = AddShape("Shape3", forms::kShapeRoundedRectangle, 300, 150, kRight, 1850);
  Command4 = AddSolveAndErase("Command4");
}

// Draws the figure from the fixed corner points, so its slopes do not follow the angles typed in.
// The vertical is split at ج into Line2 for the lighthouse and Line15 for the rock, which lets the
// two have different colours.
void mfsk::LayOutFigure() {
  look.fore = trig::kYellow;
  Line2 = Hidden(AddLine("Line2", kAx, kAy, kAx, kCy));
  Line4 = Hidden(AddLine("Line4", kAx, kBy, kDx, kBy));
  Line1 = Hidden(AddLine("Line1", kDx, kBy, kAx, kAy));
  Line3 = Hidden(AddLine("Line3", kDx, kBy, kAx, kCy));
  look.fore = kLightCyan;
  Line15 = Hidden(AddLine("Line15", kAx, kCy, kAx, kBy));
  for (auto* l : {Line1, Line2, Line3, Line4, Line15}) l->setBorderWidth(4);
  look.font = topics::ArabicBold(22, QStringLiteral("Arial"));
  look.fore = trig::kGreen;
  Label11 = Hidden(AddLabel("Label11", U8("أ"), kAx + 100, kAy - 600, 600, kLetterRow));
  Label8 = Hidden(AddLabel("Label8", U8("ج"), kAx + 100, kCy - 450, 600, kLetterRow));
  Label9 = Hidden(AddLabel("Label9", U8("ب"), kAx + 100, kBy - 200, 600, kLetterRow));
  Label10 = Hidden(AddLabel("Label10", U8("د"), kDx - 700, kBy - 200, 600, kLetterRow));
  look.font = topics::ArabicBold(18, QStringLiteral("Arial"));
  // Centred on the lighthouse's height: its middle is at 4500, so a box 600 high starts at 4200.
  Text6 = Hidden(AddBox("Text6", "", kAx + 150, (kAy + kCy) / 2 - 300, kValueWidth, 600));
  // Inside their angles, where the wedges are wide enough to hold a box clear of the lines.
  Text5 = Hidden(AddBox("Text5", "", 6000, 5500, kValueWidth, 600));
  Text4 = Hidden(AddBox("Text4", "", 4500, 8600, kValueWidth, 600));
  // The arcs of the two angles at the observer.
  look.font = topics::ArabicBold(26, QStringLiteral("Arial"));
  Label47 = Hidden(AddGlyph("Label47", ")", kDx + 1000, kBy - 1500, 300, 800));
  Label46 = Hidden(AddGlyph("Label46", ")", kDx + 1500, kBy - 800, 300, 800));
  // The arcs lie across the lines they join.
  Label47->setBackStyle(0);
  Label46->setBackStyle(0);
}

// Hatches the two triangles and draws one pointer line for each label that has guides, then
// registers the groups under those labels.
void mfsk::LayOutGuides() {
  forms::Line** acd[] = {&Line18, &Line19, &Line20, &Line21, &Line22};
  forms::Line** cbd[] = {&Line24, &Line25, &Line26, &Line27, &Line28};
  look.fore = trig::kLightBlue;
  for (int i = 0; i < 5; ++i) {
    // Dividing by 6 keeps the five lines off the top vertex, where the triangle has no width. They
    // stop above ج because below it the right side is no longer x = kAx. For i = 0, y is 3300 and
    // the left edge about 7617, so the line runs from about 7697 to 8120.
    const double y = kAy + (kCy - kAy) * (i + 1) / 6.0;
    *acd[i] = Hidden(AddLine(QStringLiteral("Line%1").arg(18 + i), LeftEdge(y, kDx, kBy, kAx, kAy) + 80, y, kAx - 80, y));
  }
  look.fore = trig::kLightGreen;
  for (int i = 0; i < 5; ++i) {
    // The same spacing between ج and ب, with the sight line to the foot as the left edge. For i =
    // 0, y is 6850 and the line starts at about 7163.
    const double y = kCy + (kBy - kCy) * (i + 1) / 6.0;
    *cbd[i] = Hidden(AddLine(QStringLiteral("Line%1").arg(24 + i), LeftEdge(y, kDx, kBy, kAx, kCy) + 80, y, kAx - 80, y));
  }
  // End points for the pointer lines, chosen to fall inside the triangle each one refers to. They
  // depend on the corner constants and must be checked again if those move.
  const double inAcdX = kAx - 600, inAcdY = kCy - 600, inCbdX = kAx - 900, inCbdY = kBy - 600;
  look.fore = trig::kWhite;
  Line17 = Hidden(AddLine("Line17", Label12->Left(), Label12->Top() + kLetterRow / 2, inAcdX, inAcdY));
  Line16 = Hidden(AddLine("Line16", kAx, kAy, Label54->Left(), Label54->Top() + kLetterRow / 2));
  look.fore = trig::kLightBlue;
  Line23 = Hidden(AddLine("Line23", Label45->Left(), Label45->Top() + kRow / 2, inAcdX, inAcdY - 400));
  look.fore = trig::kLightGreen;
  Line29 = Hidden(AddLine("Line29", Label25->Left(), Label25->Top() + kRow / 2, inCbdX, inCbdY));
  const std::vector<forms::Control*> hatch{Line18, Line19, Line20, Line21, Line22};
  auto with = [&](std::vector<forms::Control*> extra) {
    extra.insert(extra.end(), hatch.begin(), hatch.end());
    return extra;
  };
  // Three labels belong to the upper triangle, so they share its hatching and differ only in the
  // pointer line; Label25 has the lower triangle to itself.
  guides.Add(Label12, with({Line17}));
  guides.Add(Label45, with({Line23}));
  guides.Add(Label54, with({Line16}));
  guides.Add(Label25, {Line24, Line25, Line26, Line27, Line28, Line29});
}

void mfsk::Label12_MouseMove(int Button, int Shift, float X, float Y) { guides.Show(Label12); }

void mfsk::Label45_MouseMove(int Button, int Shift, float X, float Y) { guides.Show(Label45); }

void mfsk::Label54_MouseMove(int Button, int Shift, float X, float Y) { guides.Show(Label54); }

void mfsk::Label25_MouseMove(int Button, int Shift, float X, float Y) { guides.Show(Label25); }

void mfsk::Command4_Click() { ResetQuestion(); }

void mfsk::Command1_Click() {
  // Together the tests give 0 <= alpha < beta < 90, so the angle at the observer lies strictly
  // between 0 and 90 and its sine is not zero. The negated comparisons also turn away a NaN. A
  // foot angle of 0 passes and gives a rock of height 0.
  auto guard = [this]() -> std::optional<QString> {
    if (!(ReadBox(Text2) > 0)) return trig::LighthouseNotPositive();
    const double alpha = ReadBox(Text1), beta = ReadBox(Text3);
    if (alpha < 0 || !(beta < 90)) return trig::ElevationOutOfRange();
    if (!(alpha < beta)) return trig::FootNotBelowTop();
    return std::nullopt;
  };
  auto steps = [this] {
    Shape4->setVisible(true);

    ShowControls({Line15, Line1, Line2, Line3, Line4, Text4, Text5, Text6});
    WriteText(Text4, Text1->Text());
    WriteText(Text5, Text3->Text());
    WriteText(Text6, Text2->Text());

    ShowControls(atD.Controls());
    ShowControls({Label8, Label9, Label10, Label11, Label46, Label47});
    WriteText(atD.first, Text5->Text());
    WriteText(atD.second, Text4->Text());
    // Top angle less foot angle, read back from the boxes just filled: 55 - 40 = 15. It is the
    // divisor's angle in the sine rule below.
    WriteBox(Text9, ReadBox(atD.first) - ReadBox(atD.second));

    ShowControls(atA.Controls());
    WriteText(atA.second, Text3->Text());
    WriteBox(Text27, ReadBox(atA.first) - ReadBox(Text3));

    ShowControls(cd.Controls());
    WriteText(cd.b.box, Text6->Text());
    WriteText(cd.side.given, Text6->Text());
    WriteText(cd.a.angle, Text27->Text());
    WriteText(cd.b.angle, Text9->Text());
    WriteText(cd.side.angleDown, Text9->Text());
    WriteText(cd.side.angleUp, cd.a.angle->Text());
    // The lighthouse is opposite the angle at د and ج د is opposite the angle at أ, so the givens
    // 12, 55 and 40 lead to 12 × sin 35 / sin 15, about 26.59.
    WriteBox(Text16, trig::SineRule(ReadBox(cd.side.given), ReadBox(cd.side.angleUp), ReadBox(Text9)));
    trig::CutBox(Text16, 5);

    // The division by جا 90 stays on show and is not carried out.
    ShowControls(rock.Controls());
    Label25->setVisible(true);
    // Copied after the cut, so the rock is worked out from the value on show and not from the
    // longer one.
    WriteText(rock.a.box, Text16->Text());
    WriteText(rock.side.given, Text16->Text());
    WriteText(rock.b.angle, Text1->Text());
    WriteText(rock.side.angleUp, Text1->Text());
    // With the right angle at ب the sine rule comes down to a product: about 26.59 × sin 40, or
    // 17.09.
    WriteBox(Text20, ReadBox(rock.side.given) * std::sin(trig::Radians(ReadBox(Text1))));
    trig::CutBox(Text20, 5);
  };
  // The targets are the boxes that steps writes; a step that fills a further box needs it added
  // here too.
  SolveFrame(guard,
             {Text4, Text5, Text6, atD.first, atD.second, Text9, atA.second, Text27, cd.b.box, cd.side.given,
              cd.a.angle, cd.b.angle, cd.side.angleDown, cd.side.angleUp, Text16, rock.a.box, rock.side.given,
              rock.b.angle, rock.side.angleUp, Text20},
             steps);
}
