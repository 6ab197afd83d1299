/*
 * Lays out and solves a triangle given by two angles and one side, whose letters the user picks.
 * The constructor builds the question and the hidden solution rows, then wires the events. Clicks
 * on letters change captions, and those captions tell the solver which vertex an angle or side
 * belongs to. Command1_Click checks the input, then fills the rows from top to bottom and maps the
 * letters to the members A, B, C, a, b and c. Later rows read boxes written by earlier ones, so
 * the order of writes and cuts decides the numbers.
 */
#include "topics/trigonometry/hel1.h"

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

// These letters are both captions and keys: VertexOf, AngleAt, SideOpposite and Label54_MouseMove
// compare label text with them, so labels must be filled from these constants and not from other
// spellings.
const QString kAlef = U8("أ"), kBaa = U8("ب"), kGeem = U8("ج");

// "ق( ب )=" names the angle at the vertex ب.
QString AngleName(const QString& letter) { return U8("ق( ") + letter + U8(" )="); }
// Inverts AngleName by building the name of each letter and comparing, so a change to the spacing
// there carries over by itself. Text that is no angle name gives a null string.
QString VertexOf(const QString& angleName) {
  for (const QString& l : {kAlef, kBaa, kGeem}) {
    if (angleName == AngleName(l)) return l;
  }
  return {};
}
// The letter that neither given angle names.
QString ThirdVertex(const QString& first, const QString& second) {
  // With أ and ب given, ج is the first letter that equals neither. Two equal letters would leave
  // two candidates and return the earlier one, which is why the guard in Command1_Click refuses a
  // shared vertex.
  for (const QString& l : {kAlef, kBaa, kGeem}) {
    if (l != first && l != second) return l;
  }
  return {};
}

constexpr double kRight = 27600;
constexpr double kQuestionTop = 330;
constexpr double kBox = 1500;
// The figure's vertices.
constexpr double kAx = 5200, kAy = 3300, kBx = 9100, kBy = 9600, kCx = 1400, kCy = 9600;

}  // namespace

hel1::hel1() : SolverWindow(QStringLiteral("hel1")) {
  const double t = kQuestionTop;
  // The row is filled from right to left: Next takes a width and gives the left edge for it, so
  // the order of the calls is the order of the controls.
  trig::RowCursor q(kRight);
  // look passes its font and colour to the controls added after it, so a change must stand before
  // the control it is meant for.
  look.font = topics::ArabicBold(22);
  look.fore = trig::kYellow;
  Label2 = AddLabel("Label2", U8("حل المثلث أب  ج الذى فيه "), q.Next(6300), t, 6300, kRow);
  look.font = topics::ArabicBold(22, QStringLiteral("Arial"));
  Label43 = AddLabel("Label43", kGeem, q.Next(450), t - 90, 450, kLetterRow);
  look.fore = trig::kCyan;
  Line25 = AddLine("Line25", Label43->Left() + 20, t + 260, Label43->Left() + 170, t + 80);
  Text2 = AddGiven("Text2", "14", q.Next(1300), t, 1300, kRow);
  look.font = topics::ArabicBold(22);
  look.fore = trig::kWhite;
  Label3 = AddLabel("Label3", U8("سم"), q.Next(700), t, 700, kRow);
  // An angle as its name, a minutes box with its stroke and a degrees box with its mark.
  auto angle = [&](const char* nameLabel, const QString& letter, const char* minutesName, const char* minutes,
                   const char* strokeName, const char* degreesName, const char* degrees, const char* markName,
                   forms::Label** name, forms::TextBox** minutesBox, forms::Line** strokeLine,
                   forms::TextBox** degreesBox, forms::Label** mark) {
    // Leaves a gap before the group: the width is used up with no control placed in it.
    q.Next(200);
    look.font = topics::ArabicBold(22);
    look.fore = trig::kYellow;
    *name = AddLabel(nameLabel, AngleName(letter), q.Next(1600), t, 1600, kRow);
    *minutesBox = AddGiven(minutesName, minutes, q.Next(800), t, 800, kRow, trig::kLightGreen);
    const double stroke = q.Next(200);
    look.fore = trig::kCyan;
    *strokeLine = AddLine(strokeName, stroke + 20, t + 200, stroke + 160, t + 20);
    *degreesBox = AddGiven(degreesName, degrees, q.Next(1000), t, 1000, kRow);
    look.font = topics::ArabicBold(14);
    look.fore = trig::kWhite;
    *mark = AddLabel(markName, U8("ه"), q.Next(360), t - 120, 360, 540);
  };
  // The addresses of the members let the lambda set them. Text3 and Text24 go with Label1, Text1
  // and Text31 with Label4, and Command1_Click relies on that pairing.
  angle("Label1", kAlef, "Text24", "0", "Line15", "Text3", "20", "Label5", &Label1, &Text24, &Line15, &Text3, &Label5);
  angle("Label4", kBaa, "Text31", "0", "Line17", "Text1", "34", "Label6", &Label4, &Text31, &Line17, &Text1, &Label6);
  look.font = topics::ArabicBold(22);
  look.fore = trig::kYellow;
  Label7 = AddLabel("Label7", U8("اوجد طول نصف قطر الدائرة الماررة برؤسه ومساحته ومحيطه"), kRight - 13500, 1140,
                    13500, kRow);
  look.fore = trig::kWhite;
  Shape8 = AddShape("Shape8", forms::kShapeRectangle, 300, 150, kRight, 1800);
  AddSolve(600, 330, 1800, 660);
  AddStepButtons(600, 12300, 1500, 600);

  LayOutFigure();
  LayOutThirdAngle(2400);
  LayOutRatios(3700);
  LayOutSides(5600);
  LayOutLastRows(9300);
  look.fore = trig::kWhite;
  // Starts at 2100, just below the question's frame, which ends at 150 + 1800 = 1950. A solve
  // shows it as its last step.
  Shape9 = Hidden(AddShape("Shape9", forms::kShapeRectangle, 300, 2100, kRight, 11100));

  views.question = {Text1,  Text2,  Text3,  Text24, Text31, Label1, Label2, Label3, Label4,  Label5,
                    Label6, Label7, Label43, Line15, Line17, Line25, Shape8, Command1};

  // The handlers are attached after the layout calls because Label19, Label29, Label45, Label54
  // and area.title are pointers that those calls fill in.
  Label1->Click = [this] { Label1_Click(); };
  Label4->Click = [this] { Label4_Click(); };
  Label43->Click = [this] { Label43_Click(); };
  Label19->MouseDown = [this](int Button, int Shift, float X, float Y) { Label19_MouseDown(Button, Shift, X, Y); };
  Label29->MouseDown = [this](int Button, int Shift, float X, float Y) { Label29_MouseDown(Button, Shift, X, Y); };
  Label45->MouseMove = [this](int Button, int Shift, float X, float Y) { Label45_MouseMove(Button, Shift, X, Y); };
  area.title->MouseMove = [this](int Button, int Shift, float X, float Y) { Label38_MouseMove(Button, Shift, X, Y); };
  Label54->MouseMove = [this](int Button, int Shift, float X, float Y) { Label54_MouseMove(Button, Shift, X, Y); };
  Command1->Click = [this] { Command1_Click(); };
}

void hel1::LayOutFigure() {
  look.fore = trig::kWhite;
  Line2 = Hidden(AddLine("Line2", kAx, kAy, kBx, kBy));
  Line3 = Hidden(AddLine("Line3", kAx, kAy, kCx, kCy));
  Line30 = Hidden(AddLine("Line30", kCx, kCy, kBx, kBy));
  for (auto* l : {Line2, Line3, Line30}) l->setBorderWidth(4);
  look.font = topics::ArabicBold(22, QStringLiteral("Arial"));
  look.fore = trig::kRed;
  Label11 = Hidden(AddLabel("Label11", kAlef, kAx - 300, kAy - 900, 600, kLetterRow));
  Label9 = Hidden(AddLabel("Label9", kBaa, kBx + 60, kBy - 100, 600, kLetterRow));
  Label8 = Hidden(AddLabel("Label8", kGeem, kCx - 650, kCy - 100, 600, kLetterRow));

  // Never shown: they only hold the places where Solve writes the given values.
  auto marker = [this](const char* name, double left, double top) {
    return Hidden(AddShape(name, forms::kShapeRectangle, left, top, kBox, 600));
  };
  // Angle markers lie inside the triangle near their vertices: Shape5 for أ, Shape6 for ب, Shape7
  // for ج. Shape5 gets left 5200 - 750 = 4450 and top 3300 + 1700 = 5000.
  Shape5 = marker("Shape5", kAx - kBox / 2, kAy + 1700);
  Shape6 = marker("Shape6", kBx - 2700, kBy - 850);
  Shape7 = marker("Shape7", kCx + 1200, kCy - 850);
  // Side markers go by the opposite vertex: Shapealf lies under the base ب ج, Shapebaa left of أ ج
  // and Shapegeem right of أ ب. Shapealf gets left (9100 + 1400) / 2 - 750 = 4500.
  Shapealf = marker("Shapealf", (kBx + kCx) / 2 - kBox / 2, kBy + 150);
  Shapebaa = marker("Shapebaa", (kAx + kCx) / 2 - kBox - 300, (kAy + kCy) / 2 - 400);
  Shapegeem = marker("Shapegeem", (kAx + kBx) / 2 + 300, (kAy + kBy) / 2 - 400);

  look.font = topics::ArabicBold(18, QStringLiteral("Arial"));
  look.fore = trig::kLightGreen;
  // These are starting places only: a solve moves Text4 and Text5 to the markers of the named
  // vertices and Text6 to that of the given side.
  Text4 = Hidden(AddBox("Text4", "", Shape6->Left(), Shape6->Top(), kBox, 600));
  Text5 = Hidden(AddBox("Text5", "", Shape5->Left(), Shape5->Top(), kBox, 600));
  look.fore = trig::kWhite;
  Text6 = Hidden(AddBox("Text6", "", Shapegeem->Left(), Shapegeem->Top(), kBox, 600));
}

void hel1::LayOutThirdAngle(double top) {
  trig::ThirdAngleLook how;
  how.heading = U8("فى المثلث أ ب ج");
  const trig::ThirdAngleRow t = AddThirdAngleRow(kRight - 300, top, how);
  Label45 = t.Label45, Label50 = t.Label50, Label48 = t.Label48, Label54 = t.Label54, Label49 = t.Label49;
  Label53 = t.Label53, Label52 = t.Label52, Label13 = t.Label13, Label14 = t.Label14, Label12 = t.Label12;
  Label15 = t.Label15, Text29 = t.Text29, Text7 = t.Text7, Text8 = t.Text8, Text9 = t.Text9;

  // Pink strokes across the triangle and a light-blue line from this row down to it.
  look.fore = trig::kPink;
  // The strokes lie at sixths of the height, from y = 4350 to 8550, and share is the fraction of
  // the way from apex to base. The third has share 0.5 and runs from 5200 - 1900 + 60 = 3360 to
  // 5200 + 1950 - 60 = 7090, which keeps 60 units clear of both sides.
  forms::Line** strokes[] = {&Line18, &Line19, &Line20, &Line21, &Line22};
  for (int i = 0; i < 5; ++i) {
    const double y = kAy + (kCy - kAy) * (i + 1) / 6.0;
    const double share = (y - kAy) / (kCy - kAy);
    *strokes[i] = Hidden(AddLine(QStringLiteral("Line%1").arg(18 + i), kAx + (kCx - kAx) * share + 60, y,
                                 kAx + (kBx - kAx) * share - 60, y));
  }
  look.fore = trig::kLightBlue;
  Line23 = Hidden(AddLine("Line23", Label45->Left(), top + kRow, kAx + 200, kAy + 500));
  guides.Add(Label45, {Line18, Line19, Line20, Line21, Line22, Line23});

  look.fore = trig::kWhite;
  // Ends at the apex only until Label54_MouseMove moves the end to the vertex whose angle was
  // found.
  Line16 = Hidden(AddLine("Line16", Label54->Left() + 225, top + kRow, kAx, kAy));
  guides.Add(Label54, {Line16});
}

void hel1::LayOutRatios(double top) {
  const trig::RatioRow r = AddRatioRow(kRight - 300, top);
  Label19 = r.Label19, Label18 = r.Label18, Label17 = r.Label17, Label16 = r.Label16, Label28 = r.Label28;
  Label29 = r.Label29, Label27 = r.Label27, Text12 = r.Text12, Text10 = r.Text10, Text11 = r.Text11;
  Text17 = r.Text17, Line5 = r.Line5, Line6 = r.Line6, Line24 = r.Line24;
  look.fore = trig::kCyan;
  Line33 = Hidden(AddLine("Line33", Label19->Left() + 60, top + 260, Label19->Left() + 210, top + 80));
  Line34 = Hidden(AddLine("Line34", Label29->Left() + 60, top + 260, Label29->Left() + 210, top + 80));
}

void hel1::LayOutSides(double top) {
  // The two ties are matched by position alone. Swapping two entries of the same type still
  // compiles, but puts a value in the wrong place of the row, so change both lists together.
  const trig::SideRow x = AddSideRow(trig::kFirstSideRow, kRight - 300, top);
  std::tie(Label23, Shape1, Line35, Label21, Text15, Line8, Line9, Label22, Text14, Line7, Label20, Text13, Label24,
           Text16) = std::tie(x.letter, x.frame, x.stroke, x.equals, x.given, x.crossA, x.crossB, x.sineUp, x.angleUp,
                              x.bar, x.sineDown, x.angleDown, x.equals2, x.value);
  const trig::SideRow y = AddSideRow(trig::kSecondSideRow, kRight - 300, top + 2 * kRow + 400);
  std::tie(Label31, Shape2, Line36, Label33, Text21, Line10, Line11, Label32, Text22, Line12, Label34, Text23, Label35,
           Text20) = std::tie(y.letter, y.frame, y.stroke, y.equals, y.given, y.crossA, y.crossB, y.sineUp, y.angleUp,
                              y.bar, y.sineDown, y.angleDown, y.equals2, y.value);
}

void hel1::LayOutLastRows(double top) {
  // The radius.
  trig::RowCursor r(kRight - 300);
  look.font = topics::ArabicBold(20);
  look.fore = trig::kWhite;
  double left = r.Next(900);
  Label25 = Hidden(AddLabel("Label25", U8("نق"), left, top, 900, kRow));
  Shape3 = Hidden(AddShape("Shape3", forms::kShapeRectangle, left - 30, top - 30, 960, kRow + 60));
  look.font = topics::ArabicBold(20, QStringLiteral("Arial"));
  Label26 = Hidden(AddGlyph("Label26", "=", r.Next(kSignWidth), top, kSignWidth, kRow));
  look.fore = trig::kYellow;
  Text18 = Hidden(AddBox("Text18", "", r.Next(1500), top, 1500, kRow));

  // The area: ½ × a × b × جا C.
  top += kRow + 300;
  area = AddAreaRow(kRight - 300, top, "Text26", "Text27", trig::kWhite);
  const double areaBottom = top + kRow / 2 + 30 + kRow;
  look.fore = trig::kMagenta;
  // Each guide runs from under a factor to its place in the figure: a at the middle of the base, b
  // at the middle of أ ج, and the angle at ج, which those two sides enclose.
  Line1 = Hidden(AddLine("Line1", area.first->Left() + 750, areaBottom, (kBx + kCx) / 2, kBy));
  Line32 = Hidden(AddLine("Line32", area.second->Left() + 750, areaBottom, (kAx + kCx) / 2, (kAy + kCy) / 2));
  look.fore = trig::kCyan;
  Line4 = Hidden(AddLine("Line4", area.angle->Left() + 650, areaBottom, kCx, kCy));
  guides.Add(area.title, {Line1, Line32, Line4});

  // The perimeter.
  top += 2 * kRow + 300;
  trig::RowCursor p(kRight - 300);
  look.font = topics::ArabicBold(20);
  look.fore = trig::kWhite;
  left = p.Next(1500);
  Label37 = Hidden(AddLabel("Label37", U8("المحيط"), left, top, 1500, kRow));
  Shape4 = Hidden(AddShape("Shape4", forms::kShapeRectangle, left - 30, top - 30, 1560, kRow + 60));
  look.font = topics::ArabicBold(20, QStringLiteral("Arial"));
  Label36 = Hidden(AddGlyph("Label36", "=", p.Next(kSignWidth), top, kSignWidth, kRow));
  look.fore = trig::kYellow;
  Text19 = Hidden(AddBox("Text19", "", p.Next(1500), top, 1500, kRow));
}

// Angle labels and the side label read different tables at the same counter, so a click on one
// label also changes what the others show next. From 0, a click on Label1 gives ب, then Label43
// gives its own entry 1, also ب, and then Label4 gives أ and the counter is back at 0.
QString hel1::NextLetter(bool angleName) {
  static const QString kLetters[3] = {kBaa, kGeem, kAlef};
  static const QString kSides[3] = {kAlef, kBaa, kGeem};
  const QString caption = angleName ? AngleName(kLetters[LetterCounter]) : kSides[LetterCounter];
  LetterCounter = (LetterCounter + 1) % 3;
  return caption;
}

// Nothing here keeps the two angles on different vertices. At the start Label4 names ب, and the
// first click on Label1 gives ب too; the guard refuses that pair until another click separates
// them.
void hel1::Label1_Click() {
  Label1->setCaption(NextLetter(true));
  ResetQuestion();
}

void hel1::Label4_Click() {
  Label4->setCaption(NextLetter(true));
  ResetQuestion();
}

void hel1::Label43_Click() {
  // The side's caption is the bare letter, so SideOpposite can take it directly, while the angle
  // captions must go through VertexOf.
  Label43->setCaption(NextLetter(false));
  ResetQuestion();
}

void hel1::Label19_MouseDown(int Button, int Shift, float X, float Y) {
  // The first group holds what is multiplied, the given side and the sine of X, in both the ratio
  // row and the side row; the second holds the divisor, the sine of G. The colours thus show how
  // the ratios turn into the formula for the side.
  trig::ColourRatios({{Label18, Text12, Text10, Label22, Text15, Text14}, {Label16, Text11, Label20, Text13}}, Button);
}

void hel1::Label29_MouseDown(int Button, int Shift, float X, float Y) {
  trig::ColourRatios({{Label27, Text17, Text10, Label32, Text21, Text22}, {Label16, Text11, Label34, Text23}}, Button);
}

void hel1::Label45_MouseMove(int Button, int Shift, float X, float Y) { guides.Show(Label45); }

void hel1::Label38_MouseMove(int Button, int Shift, float X, float Y) { guides.Show(area.title); }

void hel1::Label54_MouseMove(int Button, int Shift, float X, float Y) {
  guides.Show(Label54);
  const QString letter = Label54->Caption();
  // The third letter changes with the given angles, so the line's end is set on each move. For أ
  // it becomes 4450 + 300 = 4750 across and 5000 down. Before a solve writes a letter here, no
  // branch may match and the end stays as it was.
  if (letter == kAlef) {
    Line16->setX2(Shape5->Left() + 300);
    Line16->setY2(Shape5->Top());
  } else if (letter == kBaa) {
    Line16->setX2(Shape6->Left() + 500);
    Line16->setY2(Shape6->Top() + 200);
  } else if (letter == kGeem) {
    Line16->setX2(Shape7->Left());
    Line16->setY2(Shape7->Top() + 200);
  }
}


// Returns a reference so that callers can assign through it. Anything other than أ or ب falls to
// C, so a letter must be valid before it gets here.
topics::MaybeNumber& hel1::AngleAt(const QString& letter) { return letter == kAlef ? A : letter == kBaa ? B : C; }

topics::MaybeNumber& hel1::SideOpposite(const QString& letter) {
  return letter == kAlef ? a : letter == kBaa ? b : c;
}

void hel1::Command1_Click() {
  // Returns the refusal to show, or nullopt when the triangle can be solved. The comparisons are
  // written as negations so that NaN is refused as well. With 20 and 34 the sum 54 passes; 100 and
  // 80 make 180 and leave nothing for the third angle.
  auto guard = [this]() -> std::optional<QString> {
    if (!(ReadBox(Text2) > 0)) return trig::SideNotPositive();
    const double first = topics::DegMin(ReadBox(Text3), ReadBox(Text24));
    const double second = topics::DegMin(ReadBox(Text1), ReadBox(Text31));
    if (!(first > 0 && second > 0)) return trig::AngleNotPositive();
    if (!(first + second < 180)) return trig::AnglesTooLarge();
    if (VertexOf(Label1->Caption()) == VertexOf(Label4->Caption())) return trig::SameVertex();
    return std::nullopt;
  };
  auto steps = [this] {
    SideOpposite(Label43->Caption()) = ReadBox(Text2);
    FirstAngle = topics::DegMin(ReadBox(Text3), ReadBox(Text24));
    SecondAngle = topics::DegMin(ReadBox(Text1), ReadBox(Text31));
    ShowControls({Line30, Line2, Line3});

    // Minutes, a blank and degrees: the box reads right to left, so the degrees show at the left.
    ShowControls({Text4, Text5});
    // The minutes are compared as text: "0" is left out and 20 degrees show as "20", while 30
    // minutes give "30 20" and "00" would still be written.
    WriteText(Text5, Text24->Text() == "0" ? Text3->Text() : Text24->Text() + " " + Text3->Text());
    WriteText(Text4, Text31->Text() == "0" ? Text1->Text() : Text31->Text() + " " + Text1->Text());
    Text6->setVisible(true);
    WriteText(Text6, Text2->Text());
    const QString given = Label43->Caption();
    forms::Shape* sideMarker = given == kAlef ? Shapealf : given == kBaa ? Shapebaa : Shapegeem;
    Text6->Move(sideMarker->Left(), sideMarker->Top());

    ShowControls({Text7, Text8, Text29, Label11, Label9, Label8, Label45, Label50, Label48, Label54, Label49,
                  Label53, Label52, Label13, Label14, Label12, Label15, Text9});
    WriteBox(Text7, FirstAngle.Value());
    WriteBox(Text8, SecondAngle.Value());
    // Read before the cuts below, so the third angle comes from the full values: 180 - (20 + 34) =
    // 126. AngleAt also receives it uncut.
    WriteBox(Text9, trig::ThirdAngle(ReadBox(Text7), ReadBox(Text8)));
    const QString first = VertexOf(Label1->Caption()), second = VertexOf(Label4->Caption());
    WriteText(Label54, ThirdVertex(first, second));
    AngleAt(Label54->Caption()) = ReadBox(Text9);
    trig::CutBox(Text7, 4);
    trig::CutBox(Text8, 4);
    trig::CutBox(Text9, 5);

    auto markerOf = [this](const QString& vertex) { return vertex == kAlef ? Shape5 : vertex == kBaa ? Shape6 : Shape7; };
    Text4->Move(markerOf(second)->Left(), markerOf(second)->Top());
    // Taken from the question's boxes again, because Text8 has been cut by now and the stored
    // angle must keep its minutes in full.
    AngleAt(second) = topics::DegMin(ReadBox(Text1), ReadBox(Text31));
    Text5->Move(markerOf(first)->Left(), markerOf(first)->Top());
    AngleAt(first) = topics::DegMin(ReadBox(Text3), ReadBox(Text24));

    // The sine rule around the given side's letter G; X and Y are the other two.
    const QString x = given == kBaa ? kAlef : kBaa;
    // Together with the given letter, x and y cover all three: ج gives ب and أ, ب gives أ and ج, أ
    // gives ب and ج. So a, b and c are all set by the time the area needs them.
    const QString y = given == kGeem ? kAlef : kGeem;
    WriteBox(Text11, AngleAt(given).Value());
    WriteText(Label19, x);
    WriteBox(Text12, AngleAt(x).Value());
    WriteText(Label29, y);
    WriteBox(Text17, AngleAt(y).Value());

    ShowControls({Label19, Label18, Text12, Line5, Label17, Text10, Line6, Label16, Text11, Label28, Label29,
                  Label27, Text17, Line24, Line33, Line34});
    WriteText(Text10, Text6->Text());
    WriteText(Text15, Text6->Text());
    WriteText(Text14, Text12->Text());
    WriteText(Text13, Text11->Text());
    // With the starting values this is 14 × sin 34 / sin 126, about 9.68. Text14 and Text13 are
    // still uncut copies here, so the cuts must stay below this line.
    WriteBox(Text16, trig::SineRule(ReadBox(Text15), ReadBox(Text14), ReadBox(Text13)));

    ShowControls({Label23, Shape1, Line35, Label21, Text15, Line8, Line9, Label22, Text14, Line7, Label20, Text13,
                  Label24, Text16});
    WriteText(Label23, Label19->Caption());
    Command2->setVisible(false);
    Command3->setVisible(true);
    trig::CutBox(Text16, 5);
    // Stored after the cut, so this member holds the shortened side that the box shows, and the
    // radius or the area works with that number when the letter is أ or ب.
    SideOpposite(Label23->Caption()) = ReadBox(Text16);
    for (auto* box : {Text11, Text17, Text13, Text12, Text16}) trig::CutBox(box, 4);
    trig::CutBox(Text14, 5);

    ShowControls({Shape3, Label25, Label26, Text18, Text21, Text22, Text23, Shape2, Line12, Line36, Line10, Line11});
    WriteText(Text21, Text10->Text());
    WriteText(Text22, Text17->Text());
    WriteText(Text23, Text11->Text());
    // Text17 and Text11 were cut above, so the second side is worked out from the angles as
    // displayed. With 20 and 126 it is 14 × sin 20 / sin 126, about 5.92.
    WriteBox(Text20, trig::SineRule(ReadBox(Text10), ReadBox(Text17), ReadBox(Text11)));

    ShowControls({Label31, Label33, Label32, Label34, Label35, Text20});
    WriteText(Label31, Label29->Caption());
    ShowControls(area.Controls());
    // Stored before Text20 is cut at the end, so this member keeps the digits that the box later
    // loses.
    SideOpposite(Label31->Caption()) = ReadBox(Text20);

    // The radius and the area always from a, A, b and C.
    WriteText(area.first, a.Text());
    WriteText(area.second, b.Text());
    WriteText(area.angle, C.Text());
    // Twice the radius is a / sin A: about 5.92 / 0.342 / 2 = 8.65. The guard keeps each angle
    // strictly between 0 and 180, so the sine is not zero.
    WriteBox(Text18, trig::Quotient(a.Value(), std::sin(trig::Radians(A.Value()))) / 2);
    trig::CutBox(Text18, 4);
    // Half the product of two sides and the sine of the angle between them: 0.5 × 5.92 × 9.68 ×
    // sin 126, about 23.2.
    WriteBox(area.value, std::sin(trig::Radians(C.Value())) * (b.Value() * (a.Value() * 0.5)));
    trig::CutBox(area.value, 6);

    ShowControls({Label37, Shape4, Label36, Text19});
    // Must come before the cut of Text20, which would shorten the sum too; Text16 is already cut
    // here. The starting values give about 14 + 5.92 + 9.68 = 29.6.
    WriteBox(Text19, ReadBox(Text2) + ReadBox(Text20) + ReadBox(Text16));
    trig::CutBox(Text19, 4);
    trig::CutBox(Text20, 5);
    trig::CutBox(area.first, 4);
    trig::CutBox(area.second, 5);
    Shape9->setVisible(true);
  };
  // The list names the boxes that the steps write; a box newly filled by a step belongs in it too.
  SolveFrame(guard,
             {Text5, Text4, Text6, Text7, Text8, Text9, Text11, Text12, Text17, Text10, Text15, Text14, Text13, Text16,
              Text21, Text22, Text23, Text20, area.first, area.second, area.angle, Text18, area.value, Text19},
             steps);
}
