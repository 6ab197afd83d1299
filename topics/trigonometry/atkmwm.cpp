/*
 * Builds a window that works out a parallelogram's diagonals and area, and runs the calculation
 * when Command1 is clicked. The constructor places the controls through the LayOut methods and row
 * helpers, then connects the handlers. Command1_Click hands SolveFrame a guard for the three given
 * values, a list of boxes and the steps. The steps use the text boxes as their working store: a
 * box is written, then read by a later step, so the order of the writes is part of the
 * calculation. Moving the mouse over certain controls brings up guide lines on the figure.
 */
#include "topics/trigonometry/atkmwm.h"

#include <cmath>
#include <tuple>

#include "topics/trigonometry/refusals.h"
#include "topics/trigonometry/trig_math.h"

namespace trig = topics::trig;
using topics::ReadBox;
using topics::WriteBox;
using topics::WriteText;
using trig::U8;

namespace {

// Right edge for the rows: each RowCursor starts at or just inside it and moves left, as the text
// reads from the right.
constexpr double kRight = 27600;
// The parallelogram's vertices, A at the upper right, and the meeting point of its diagonals.
constexpr double kAx = 9600, kAy = 3000, kBx = 8600, kBy = 9000, kCx = 1600, kCy = 9000, kDx = 2600, kDy = 3000;
// Midpoint of AC, (5600, 6000). BD has the same midpoint, so both diagonals pass through M; a
// moved vertex has to keep A + C equal to B + D.
constexpr double kMx = (kAx + kCx) / 2, kMy = (kAy + kCy) / 2;
constexpr double kValueWidth = 900;

}  // namespace

// The order of the calls matters: LayOutGuides reads the positions of Label45, Label54 and Text24,
// so the angle rows and the area row have to exist first. The handlers are connected last, once
// their controls have been made.
atkmwm::atkmwm() : SolverWindow(QStringLiteral("atkmwm")) {
  LayOutQuestion();
  LayOutFigure();
  LayOutAngleRows(2300);

  const trig::RatioRow r = AddRatioRow(kRight - 300, 4100, 1000, kLetterRow);
  Label19 = r.Label19, Label18 = r.Label18, Label17 = r.Label17, Label16 = r.Label16, Label28 = r.Label28;
  Label29 = r.Label29, Label27 = r.Label27, Text12 = r.Text12, Text10 = r.Text10, Text11 = r.Text11;
  Text17 = r.Text17, Line5 = r.Line5, Line6 = r.Line6, Line24 = r.Line24;
  Label19->setCaption(U8("أ م"));
  Label29->setCaption(U8("ب م"));

  // am and bm are copies of the shared name sets, so clearing the stroke name changes this window
  // alone.
  trig::SideRowNames am = trig::kFirstSideRow, bm = trig::kSecondSideRow;
  am.stroke = bm.stroke = nullptr;
  const trig::SideRow x = AddSideRow(am, kRight - 300, 5900, 1000, kLetterRow);
  // std::tie assigns by position, and several members share a type, so a swapped pair would still
  // compile and put a value in the wrong box.
  std::tie(Label23, Shape1, Label21, Text15, Line8, Line9, Label22, Text14, Line7, Label20, Text13, Label24, Text16) =
      std::tie(x.letter, x.frame, x.equals, x.given, x.crossA, x.crossB, x.sineUp, x.angleUp, x.bar, x.sineDown,
               x.angleDown, x.equals2, x.value);
  const trig::SideRow y = AddSideRow(bm, kRight - 300, 7700, 1000, kLetterRow);
  std::tie(Label31, Shape2, Label33, Text21, Line10, Line11, Label32, Text22, Line12, Label34, Text23, Label35, Text20) =
      std::tie(y.letter, y.frame, y.equals, y.given, y.crossA, y.crossB, y.sineUp, y.angleUp, y.bar, y.sineDown,
               y.angleDown, y.equals2, y.value);
  Label23->setCaption(U8("أ م"));
  Label31->setCaption(U8("ب م"));

  LayOutDiagonals(9600);
  // The diagonals bisect each other, so they cut the parallelogram into four triangles of equal
  // area. That is why this row needs a leading four with its own cross.
  trig::AreaRowSpec spec;
  spec.title = U8("مساحة متوازى الاضلاع");
  spec.titleWidth = 4300;
  spec.equalsName = "Label39";
  spec.fourName = "Text24";
  spec.fourCrossA = "Line17";
  spec.fourCrossB = "Line25";
  area = AddAreaRow(kRight - 300, 10600, "Text26", "Text27", trig::kYellow, spec);
  Text24 = area.four, Text25 = area.one, Text26 = area.first, Text27 = area.second, Text28 = area.angle;
  Text30 = area.value;
  look.fore = trig::kWhite;
  Shape5 = Hidden(AddShape("Shape5", forms::kShapeRectangle, 300, 2100, kRight, 10300));
  LayOutGuides();
  AddStepButtons(600, 12600, 1500, 600);

  views.question = {Text1,  Text2,  Text3,  Label1, Label2,   Label3,  Label4,
                    Label5, Label6, Label7, Shape4, Command1, Command4};

  Label45->MouseMove = [this](int Button, int Shift, float X, float Y) { Label45_MouseMove(Button, Shift, X, Y); };
  Text24->MouseMove = [this](int Button, int Shift, float X, float Y) { Text24_MouseMove(Button, Shift, X, Y); };
  Label54->MouseMove = [this](int Button, int Shift, float X, float Y) { Label54_MouseMove(Button, Shift, X, Y); };
  Label19->MouseDown = [this](int Button, int Shift, float X, float Y) { Label19_MouseDown(Button, Shift, X, Y); };
  Label29->MouseDown = [this](int Button, int Shift, float X, float Y) { Label29_MouseDown(Button, Shift, X, Y); };
  Command1->Click = [this] { Command1_Click(); };
  Command4->Click = [this] { Command4_Click(); };
}

// Fills two rows from the right, one cursor for each. Next takes a width and gives the left edge
// for the control. The starting angles 82.5 and 52.5 add up to 135, which leaves 45 at M.
void atkmwm::LayOutQuestion() {
  constexpr double t1 = 330, t2 = 1140;
  trig::RowCursor q(kRight);
  look.font = topics::ArabicBold(22);
  look.fore = trig::kYellow;
  Label3 = AddLabel("Label3", U8("أب ج د متوازى أضلاع فيه أب"), q.Next(6600), t1, 6600, kRow);
  Text2 = AddGiven("Text2", "14", q.Next(1300), t1, 1300, kRow);
  look.fore = trig::kWhite;
  Label2 = AddLabel("Label2", U8("سم"), q.Next(700), t1, 700, kRow);
  q.Next(200);
  look.fore = trig::kYellow;
  Label1 = AddLabel("Label1", U8(" ق(ب أ ج)="), q.Next(2700), t1, 2700, kRow);
  Text3 = AddGiven("Text3", "82.5", q.Next(1300), t1, 1300, kRow);
  Label5 = AddDegreeMark("Label5", q, t1);

  trig::RowCursor q2(kRight);
  look.font = topics::ArabicBold(22);
  look.fore = trig::kYellow;
  Label4 = AddLabel("Label4", U8(" ق(أب د)="), q2.Next(2700), t2, 2700, kRow);
  Text1 = AddGiven("Text1", "52.5", q2.Next(1300), t2, 1300, kRow);
  Label6 = AddDegreeMark("Label6", q2, t2);
  q2.Next(300);
  look.font = topics::ArabicBold(22);
  look.fore = trig::kYellow;
  Label7 = AddLabel("Label7", U8("أوجد طول قطريه ومساحه سطحه"), q2.Next(7800), t2, 7800, kRow);
  look.fore = trig::kWhite;
  Shape4 = AddShape("Shape4", forms::kShapeRectangle, 300, 150, kRight, 1800);
  Command4 = AddSolveAndErase("Command4");
}

// Draws a fixed parallelogram; the given values are written on it but do not change its shape. Y
// grows downwards, so A and D are the upper corners.
void atkmwm::LayOutFigure() {
  look.fore = trig::kGreen;
  Line1 = Hidden(AddLine("Line1", kAx, kAy, kDx, kDy));
  Line2 = Hidden(AddLine("Line2", kAx, kAy, kBx, kBy));
  Line4 = Hidden(AddLine("Line4", kBx, kBy, kCx, kCy));
  Line15 = Hidden(AddLine("Line15", kCx, kCy, kDx, kDy));
  Line3 = Hidden(AddLine("Line3", kAx, kAy, kCx, kCy));
  Line30 = Hidden(AddLine("Line30", kBx, kBy, kDx, kDy));
  for (auto* l : {Line1, Line2, Line4, Line15, Line3, Line30}) l->setBorderWidth(4);
  look.font = topics::ArabicBold(22, QStringLiteral("Arial"));
  look.fore = trig::kRed;
  Label11 = Hidden(AddLabel("Label11", U8("أ"), kAx + 60, kAy - 800, 600, kLetterRow));
  Label9 = Hidden(AddLabel("Label9", U8("ب"), kBx + 60, kBy - 100, 600, kLetterRow));
  Label8 = Hidden(AddLabel("Label8", U8("ج"), kCx - 650, kCy - 100, 600, kLetterRow));
  Label10 = Hidden(AddLabel("Label10", U8("د"), kDx - 650, kDy - 800, 600, kLetterRow));
  // Below M between the diagonals, and the two angles' values inside their angles, clear of
  // the lines.
  Label26 = Hidden(AddLabel("Label26", U8("م"), kMx - 500, kMy + 400, 600, kLetterRow));

  look.font = topics::ArabicBold(18, QStringLiteral("Arial"));
  look.fore = trig::kLightGreen;
  // Stands inside the angle BAC, from 8400 to 9300 across and 4100 to 4700 down. AC is at about
  // 8133 at the box's top and AB at about 9317 at its bottom, so a wider box would soon meet a
  // line.
  Text5 = Hidden(AddBox("Text5", "", 8400, 4100, kValueWidth, 600));
  Text4 = Hidden(AddBox("Text4", "", 7700, 7300, kValueWidth, 600));
  look.fore = trig::kWhite;
  Text6 = Hidden(AddBox("Text6", "", (kAx + kBx) / 2 + 250, (kAy + kBy) / 2 - 300, kValueWidth, 600));
}

void atkmwm::LayOutAngleRows(double top) {
  trig::ThirdAngleLook how;
  how.heading = U8("فى المثلث أ م ب");
  how.name = U8("أ م ب");
  how.nameWidth = 1300;
  how.twoLines = true;
  how.copies = how.third = trig::kGreen;
  const trig::ThirdAngleRow t = AddThirdAngleRow(kRight - 300, top, how);
  Label45 = t.Label45, Label50 = t.Label50, Label48 = t.Label48, Label54 = t.Label54, Label49 = t.Label49;
  Label53 = t.Label53, Label52 = t.Label52, Label13 = t.Label13, Label14 = t.Label14, Label12 = t.Label12;
  Label15 = t.Label15, Text29 = t.Text29, Text7 = t.Text7, Text8 = t.Text8, Text9 = t.Text9;
}

// Puts both diagonals on one row and then frames them. The frame comes last because its width
// depends on how far left the cursor has moved.
void atkmwm::LayOutDiagonals(double top) {
  trig::RowCursor r(kRight - 600);
  look.font = topics::ArabicBold(20, QStringLiteral("Arial"));
  look.fore = trig::kBlack;
  look.back = trig::kLightGreen;
  Label25 = Hidden(AddLabel("Label25", U8(" أ ج "), r.Next(900), top, 900, kRow));
  Label36 = Hidden(AddGlyph("Label36", "=", r.Next(kSignWidth), top, kSignWidth, kRow));
  Text18 = Hidden(AddBox("Text18", "", r.Next(1500), top, 1500, kRow));
  r.Next(600);
  Label30 = Hidden(AddLabel("Label30", U8(" ب د"), r.Next(900), top, 900, kRow));
  Label37 = Hidden(AddGlyph("Label37", "=", r.Next(kSignWidth), top, kSignWidth, kRow));
  Text19 = Hidden(AddBox("Text19", "", r.Next(1500), top, 1500, kRow));
  look.back = trig::kBlack;
  look.fore = trig::kLightBlue;
  // The left edge lies 150 beyond the cursor, and the width brings the right edge back to kRight -
  // 600 = 27000, where the row began.
  Shape3 = Hidden(AddShape("Shape3", forms::kShapeRectangle, r.Right() - 150, top - 120,
                           kRight - 450 - r.Right(), kRow + 240));
  Shape3->setBorderColor(platform::RGB(0, 0, 255));
  Shape3->setBorderWidth(3);
}

void atkmwm::LayOutGuides() {
  // Pink strokes across the triangle A M B, between A M or M B on the left and A B on the right.
  look.fore = trig::kPink;
  forms::Line** strokes[] = {&Line18, &Line19, &Line20, &Line21, &Line22};
  for (int i = 0; i < 5; ++i) {
    // Dividing by 6 puts five strokes at 4000, 5000, 6000, 7000 and 8000, and none at A or B,
    // where the triangle has no width.
    const double y = kAy + (kBy - kAy) * (i + 1) / 6.0;
    // The left end follows AM down to M and MB below it; at M both formulas give 5600. For y =
    // 4000 the edges are at about 8267 and 9433, and the stroke stops 80 short of each.
    const double left = y <= kMy ? kAx + (kMx - kAx) * (y - kAy) / (kMy - kAy) : kMx + (kBx - kMx) * (y - kMy) / (kBy - kMy);
    const double right = kAx + (kBx - kAx) * (y - kAy) / (kBy - kAy);
    *strokes[i] = Hidden(AddLine(QStringLiteral("Line%1").arg(18 + i), left + 80, y, right - 80, y));
  }
  const std::vector<forms::Control*> shade{Line18, Line19, Line20, Line21, Line22};
  look.fore = trig::kLightBlue;
  // Ends at the centroid of triangle AMB, about (7933, 6000); the mean height of its three corners
  // equals kMy.
  Line23 = Hidden(AddLine("Line23", Label45->Left(), Label45->Top() + kRow, (kAx + kMx + kBx) / 3, kMy));
  look.fore = trig::kMagenta;
  Line32 = Hidden(AddLine("Line32", Text24->Left() + 250, Text24->Top() + kRow, (kAx + kMx + kBx) / 3, kMy + 600));
  look.fore = trig::kWhite;
  Line16 = Hidden(AddLine("Line16", Label54->Left() + 650, Label54->Top() + kRow, kMx, kMy));
  // Takes extra by value and puts the strokes in front of it, so shade stays unchanged for the
  // next call.
  auto with = [&](std::vector<forms::Control*> extra) {
    extra.insert(extra.begin(), shade.begin(), shade.end());
    return extra;
  };
  guides.Add(Label45, with({Line23}));
  guides.Add(Text24, with({Line32}));
  guides.Add(Label54, {Line16});
}

void atkmwm::Label45_MouseMove(int Button, int Shift, float X, float Y) { guides.Show(Label45); }

void atkmwm::Text24_MouseMove(int Button, int Shift, float X, float Y) { guides.Show(Text24); }

void atkmwm::Label54_MouseMove(int Button, int Shift, float X, float Y) { guides.Show(Label54); }

// The first group holds what stands above the line for AM, the second what stands below it. Both
// take in the ratio row and the AM row, so a term can be followed from one to the other.
void atkmwm::Label19_MouseDown(int Button, int Shift, float X, float Y) {
  trig::ColourRatios({{Label18, Text12, Text10, Label22, Text15, Text14}, {Label16, Text11, Label20, Text13}}, Button);
}

// Text10, Label16 and Text11 appear here as well as for AM, because AB / sin AMB is the ratio that
// both half-diagonals share.
void atkmwm::Label29_MouseDown(int Button, int Shift, float X, float Y) {
  trig::ColourRatios({{Label27, Text17, Text10, Label32, Text21, Text22}, {Label16, Text11, Label34, Text23}}, Button);
}

void atkmwm::Command4_Click() { ResetQuestion(); }

void atkmwm::Command1_Click() {
  // Returns the refusal to show, or nullopt when the values can be solved. Writing the tests as
  // !(x > 0) refuses a NaN along with zero and negative numbers.
  auto guard = [this]() -> std::optional<QString> {
    if (!(ReadBox(Text2) > 0)) return trig::SideNotPositive();
    const double bac = ReadBox(Text3), abd = ReadBox(Text1);
    if (!(bac > 0 && abd > 0)) return trig::AngleNotPositive();
    // Below 180 the angle at M lies between 0 and 180, so the sine that the later steps divide by
    // is above zero.
    if (!(bac + abd < 180)) return trig::AnglesTooLarge();
    return std::nullopt;
  };
  auto steps = [this] {
    ShowControls({Shape5, Line30, Line15, Line1, Line2, Line3, Line4});

    ShowControls({Text4, Text5, Text6});
    WriteText(Text4, Text1->Text());
    WriteText(Text5, Text3->Text());
    WriteText(Text6, Text2->Text());

    ShowControls({Text7, Text8, Text29, Label8, Label9, Label10, Label11, Label52, Label13, Label14, Label12, Label15,
                  Label45, Text9});
    WriteText(Text7, Text3->Text());
    WriteText(Text8, Text1->Text());
    // Reads the copies written just above, so they have to come first: 180 - (52.5 + 82.5) = 45.
    WriteBox(Text9, 180 - (ReadBox(Text8) + ReadBox(Text7)));

    ShowControls({Label26, Label50, Label48, Label54, Label49, Label53});

    ShowControls({Label19, Label18, Text12, Line5, Label17, Text10, Line6, Label16, Text11, Label28, Label29, Label27,
                  Text17, Line24});
    // Each half-diagonal is paired with the angle opposite it in triangle AMB: BM with BAC, AM
    // with ABD. These boxes feed the side rows, so they are filled before those.
    WriteText(Text17, Text3->Text());
    WriteText(Text12, Text1->Text());
    WriteText(Text10, Text2->Text());
    WriteText(Text11, Text9->Text());
    WriteText(Text15, Text2->Text());
    WriteText(Text14, Text12->Text());
    WriteText(Text13, Text9->Text());
    // With the starting values, 14 × sin 52.5° / sin 45° is about 15.71 before the cut.
    WriteBox(Text16, trig::SineRule(ReadBox(Text15), ReadBox(Text14), ReadBox(Text9)));
    trig::CutBox(Text16, 5);

    ShowControls({Label23, Shape1, Label21, Text15, Line8, Line9, Label22, Text14, Line7, Label20, Text13, Label24,
                  Text16, Label31, Shape2, Label33, Text21, Line10, Line11, Label32, Text22, Line12, Label34, Text23,
                  Label35, Text20});
    WriteText(Text21, Text10->Text());
    WriteText(Text22, Text17->Text());
    WriteText(Text23, Text11->Text());
    // Takes the ratio row's boxes, which hold the same values as Text21 to Text23. The starting
    // values give about 19.63 before the cut.
    WriteBox(Text20, trig::SineRule(ReadBox(Text10), ReadBox(Text17), ReadBox(Text11)));
    trig::CutBox(Text20, 5);

    // The diagonals double the half-diagonals as shown, cut.
    ShowControls({Shape3, Label25, Label36, Text18, Label30, Label37, Text19});
    WriteBox(Text18, ReadBox(Text16) + ReadBox(Text16));
    WriteBox(Text19, ReadBox(Text20) + ReadBox(Text20));

    ShowControls(area.Controls());
    // The half-diagonals are copied after their cut, so the area follows from the figures on the
    // screen.
    WriteText(Text26, Text20->Text());
    WriteText(Text27, Text16->Text());
    WriteText(Text28, Text9->Text());
    // The 2 is 4 × ½, fixed here and not read from Text24 and Text25. The starting values give
    // about 436.
    WriteBox(Text30, 2 * ReadBox(Text26) * ReadBox(Text27) * std::sin(trig::Radians(ReadBox(Text28))));
    topics::WriteRounded(Text30, ReadBox(Text30), 2);
  };
  // The list names the same boxes that the steps write, so a box added to the steps belongs here
  // too.
  SolveFrame(guard,
             {Text4, Text5, Text6, Text7, Text8, Text9, Text17, Text12, Text10, Text11, Text15, Text14, Text13, Text16,
              Text21, Text22, Text23, Text20, Text18, Text19, Text26, Text27, Text28, Text30},
             steps);
}
