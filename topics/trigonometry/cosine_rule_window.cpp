/*
 * Provides the shared part of windows that solve a triangle through the cosines of its angles A
 * and B. The constructor builds the start of the question, the buttons and the figure.
 * LayOutCosineRows and LayOutRadiusAndArea add the working at a height the caller chooses, and
 * have to run before the methods that list or show those controls. ShowCosARow and ShowCosBRow
 * then reveal a formula and fill in its sides. AnglesFromCosines turns the cosines already
 * standing in Text4 and Text5 into degrees and minutes.
 */
#include "topics/trigonometry/cosine_rule_window.h"

#include "topics/trigonometry/trig_math.h"

#include <algorithm>
#include <tuple>

namespace topics::trig {

std::vector<forms::Control*> AngleRow::Controls() const {
  return {letter, frame, equals, degrees, degreeMark, minutes, minuteMark};
}

// The box numbers are crossed against the letters: side a is typed in Text2 and side b in Text1.
CosineRuleWindow::CosineRuleWindow(const QString& name) : SolverWindow(name) {
  // The question's first row, read from the right.
  RowCursor q(kRight - 300);
  const double t = kQuestionTop;
  look.font = ArabicBold(22);
  look.fore = kYellow;
  Label2 = AddLabel("Label2", U8("حل المثلث أب  ج الذى فيه "), q.Next(6300), t, 6300, kRow);
  std::tie(Label43, Line25, Label60, Text2, Label6) =
      AddSideGiven(q, "Label43", U8("أ"), "Line25", "Label60", "Text2", "Label6", U8("سم"));
  Label1 = AddLabel("Label1", U8("،"), q.Next(300), t, 300, kRow);
  std::tie(Label4, Line15, Label59, Text1, Label44) =
      AddSideGiven(q, "Label4", U8("ب"), "Line15", "Label59", "Text1", "Label44", U8("سم"));
  look.fore = kWhite;
  Label46 = AddLabel("Label46", U8("،"), q.Next(300), t, 300, kRow);
  // Keeps the point where the row stopped, after the second comma, so that a further given can be
  // placed to its left.
  questionRowLeft = q.Right();

  look.fore = kWhite;
  // The question's frame ends at 1950 and the frame of the working begins at 2100; the second
  // stays hidden until it is shown with the solution.
  Shape5 = AddShape("Shape5", forms::kShapeRectangle, 300, 150, kRight, 1800);
  Shape6 = Hidden(AddShape("Shape6", forms::kShapeRectangle, 300, 2100, kRight, 12300));

  AddSolve(600, 330, 1800, 660);
  Command5 = AddErase("Command5", 600, 1140, 1800, 660);
  Command5->Click = [this] { Command5_Click(); };
  AddStepButtons(2500, 13500, 1500, 600);
  Command4 = AddFourth(600, 13500, 1500, 600);

  // The figure.
  look.fore = kWhite;
  // Fixed corners, so the drawing does not follow the given sides. Y grows downwards, which puts A
  // at the top. LayOutRadiusAndArea reads the ends of Line2 and Line3 back, so its guide lines
  // follow a corner moved here.
  const double ax = 5200, ay = 3300, bx = 9100, by = 9600, cx = 1400, cy = 9600;
  Line2 = Hidden(AddLine("Line2", ax, ay, bx, by));
  Line3 = Hidden(AddLine("Line3", ax, ay, cx, cy));
  Line30 = Hidden(AddLine("Line30", cx, cy, bx, by));
  for (auto* l : {Line2, Line3, Line30}) l->setBorderWidth(4);
  look.fore = kRed;
  Label11 = Hidden(AddLabel("Label11", U8("أ"), ax - 300, ay - 900, 600, kLetterRow));
  Label9 = Hidden(AddLabel("Label9", U8("ب"), bx + 60, by - 100, 600, kLetterRow));
  Label8 = Hidden(AddLabel("Label8", U8("ج"), cx - 650, cy - 100, 600, kLetterRow));
  look.font = ArabicBold(18, QStringLiteral("Arial"));
  look.fore = kWhite;
  // Boxes for the lengths of AC, left of its middle, and BC, below its middle. FigureControls
  // leaves them out, so they have to be shown separately.
  Text14 = Hidden(AddBox("Text14", "", (ax + cx) / 2 - 1700, (ay + cy) / 2 - 400, 1500, 600));
  Text6 = Hidden(AddBox("Text6", "", (bx + cx) / 2 - 750, by + 120, 1500, 600));

}

// Adds one given side to the row and moves the caller's cursor past it. The result is a tuple in
// the order letter, stroke, equals, box, unit, which the constructor's std::tie calls have to
// match.
std::tuple<forms::Label*, forms::Line*, forms::Label*, forms::TextBox*, forms::Label*> CosineRuleWindow::AddSideGiven(
    RowCursor& row, const char* letterName, const QString& letter, const char* strokeName, const char* equalsName,
    const char* boxName, const char* unitName, const QString& unit) {
  const double t = kQuestionTop;
  look.font = ArabicBold(22, QStringLiteral("Arial"));
  look.fore = kWhite;
  auto* l = AddLabel(letterName, letter, row.Next(600), t - 90, 600, kLetterRow);
  // A short slanted stroke at the letter's upper left sets the side apart from the vertex, which
  // carries the same letter in the figure without a stroke.
  auto* stroke = AddLine(strokeName, l->Left() + 20, t + 260, l->Left() + 170, t + 80);
  auto* equals = AddGlyph(equalsName, "=", row.Next(kSignWidth), t, kSignWidth, kRow);
  auto* box = AddGiven(boxName, "", row.Next(1300), t, 1300, kRow);
  // This colour is still in look on return, so a caller that wants another one has to set it
  // again.
  look.fore = kLightGrey;
  auto* u = AddLabel(unitName, unit, row.Next(900), t - 90, 900, kLetterRow);
  return {l, stroke, equals, box, u};
}

namespace {

// The controls of one cosine-rule row, in reading order.
struct CosRow {
  // Gathers the pointers while a row is built, so that one loop can serve both rows although the
  // window keeps them as separately named members.
  forms::Label *title, *equals, *n1, *e1, *plus, *n2, *e2, *minus, *n3, *e3;
  forms::Line* bar;
  forms::Label* two;
  forms::Line *x1a, *x1b;
  forms::Label* d1;
  forms::Line *x2a, *x2b;
  forms::Label *d2, *equals2;
  forms::TextBox* value;
};

}  // namespace

// Lays out cos A = (b² + c² - a²) / (2 × b × c), the matching row for cos B and the two angle rows
// under them. The side labels stay empty until ShowCosARow and ShowCosBRow fill them. cWidth is
// the room for side c, which the caller can make wider than the 1200 of the others. Returns the
// height just below the last row, where the next layout can start.
double CosineRuleWindow::LayOutCosineRows(double top, double cWidth) {
  struct Names {
    const char *title, *titleCaption, *equals, *n1, *e1, *plus, *n2, *e2, *minus, *n3, *e3, *bar, *two, *x1a,
        *x1b, *d1, *x2a, *x2b, *d2, *equals2, *value;
    double w1, w2, w3, wd1, wd2;
  };
  // Row A runs b, c, a over b, c and row B runs c, a, b over c, a. So cWidth is the second and
  // fifth width in the first row, and the first and fourth in the second. This order has to agree
  // with the labels that the two Show methods fill.
  const Names rows[2] = {
      {"Label19", "جتا أ", "Label17", "Label12", "Label23", "Label13", "Label14", "Label22", "Label15", "Label16",
       "Label24", "Line5", "Label18", "Line4", "Line6", "Label20", "Line1", "Line24", "Label21", "Label28", "Text4",
       1200, cWidth, 1200, 1200, cWidth},
      {"Label25", "جتا ب", "Label26", "Label27", "Label45", "Label30", "Label32", "Label39", "Label33", "Label34",
       "Label48", "Line8", "Label35", "Line10", "Line11", "Label36", "Line7", "Line9", "Label37", "Label29", "Text5",
       cWidth, 1200, 1200, cWidth, 1200},
  };
  CosRow made[2];
  for (int i = 0; i < 2; ++i) {
    const Names& n = rows[i];
    CosRow& r = made[i];
    // Centres the title, the equals signs and the result on the fraction, which is 2 × kRow + 60
    // high: half of that, less half a row, is kRow / 2 + 30.
    const double middle = top + kRow / 2 + 30;
    RowCursor c(kRight - 300);
    look.font = ArabicBold(20);
    look.fore = kWhite;
    r.title = Hidden(AddLabel(n.title, U8(n.titleCaption), c.Next(1500), middle, 1500, kRow));
    look.font = ArabicBold(20, QStringLiteral("Arial"));
    r.equals = Hidden(AddGlyph(n.equals, "=", c.Next(kSignWidth), middle, kSignWidth, kRow));
    const double numeratorRight = c.Right();
    auto exponent = [&](const char* name) { return AddSquare(name, c, top); };
    r.n1 = Hidden(AddLabel(n.n1, "", c.Next(n.w1), top, n.w1, kRow));
    r.e1 = exponent(n.e1);
    r.plus = Hidden(AddGlyph(n.plus, "+", c.Next(kSignWidth), top, kSignWidth, kRow));
    r.n2 = Hidden(AddLabel(n.n2, "", c.Next(n.w2), top, n.w2, kRow));
    r.e2 = exponent(n.e2);
    r.minus = Hidden(AddGlyph(n.minus, "-", c.Next(kSignWidth), top, kSignWidth, kRow));
    r.n3 = Hidden(AddLabel(n.n3, "", c.Next(n.w3), top, n.w3, kRow));
    r.e3 = exponent(n.e3);
    const double numeratorLeft = c.Right();
    const double barY = top + kRow + 30;
    r.bar = Hidden(AddLine(n.bar, numeratorLeft, barY, numeratorRight, barY));
    const double below = top + kRow + 60;
    // The five parts of the denominator, a 2, two crosses and two sides, with four gaps of 60
    // between them.
    const double denominatorWidth = kSignWidth + 2 * kExponentWidth + n.wd1 + n.wd2 + 4 * 60;
    // Half of the spare width is left on the right, which centres the denominator under the bar.
    RowCursor d(numeratorRight - (numeratorRight - numeratorLeft - denominatorWidth) / 2);
    r.two = Hidden(AddLabel(n.two, "2", d.Next(kSignWidth), below, kSignWidth, kRow));
    // AddCross is given the middle of the cross, so half its width is added to the left edge.
    double x = d.Next(kExponentWidth) + kExponentWidth / 2;
    std::tie(r.x1a, r.x1b) = AddCross(n.x1a, n.x1b, x, below + kRow / 2);
    r.d1 = Hidden(AddLabel(n.d1, "", d.Next(n.wd1), below, n.wd1, kRow));
    x = d.Next(kExponentWidth) + kExponentWidth / 2;
    std::tie(r.x2a, r.x2b) = AddCross(n.x2a, n.x2b, x, below + kRow / 2);
    r.d2 = Hidden(AddLabel(n.d2, "", d.Next(n.wd2), below, n.wd2, kRow));
    // Smaller values lie further left, so the minimum picks whichever of numerator and denominator
    // reaches further and keeps the second equals sign clear of both.
    RowCursor after(std::min(numeratorLeft, d.Right()));
    r.equals2 = Hidden(AddGlyph(n.equals2, "=", after.Next(kSignWidth), middle, kSignWidth, kRow));
    look.fore = kGreen;
    r.value = Hidden(AddBox(n.value, "", after.Next(2200), middle, 2200, kRow));
    // The fraction takes 2 × kRow + 60, which leaves 270 before the next row. After the loop, top
    // is where the first angle row goes.
    top += 2 * kRow + 330;
  }
  // From here on the members are the way to reach the controls; made goes out of scope when the
  // method returns.
  const CosRow& a = made[0];
  Label19 = a.title, Label17 = a.equals, Label12 = a.n1, Label23 = a.e1, Label13 = a.plus, Label14 = a.n2;
  Label22 = a.e2, Label15 = a.minus, Label16 = a.n3, Label24 = a.e3, Line5 = a.bar, Label18 = a.two;
  Line4 = a.x1a, Line6 = a.x1b, Label20 = a.d1, Line1 = a.x2a, Line24 = a.x2b, Label21 = a.d2;
  Label28 = a.equals2, Text4 = a.value;
  const CosRow& b = made[1];
  Label25 = b.title, Label26 = b.equals, Label27 = b.n1, Label45 = b.e1, Label30 = b.plus, Label32 = b.n2;
  Label39 = b.e2, Label33 = b.minus, Label34 = b.n3, Label48 = b.e3, Line8 = b.bar, Label35 = b.two;
  Line10 = b.x1a, Line11 = b.x1b, Label36 = b.d1, Line7 = b.x2a, Line9 = b.x2b, Label37 = b.d2;
  Label29 = b.equals2, Text5 = b.value;

  const AngleRow ra = AddAngleRow("Label31", U8("أ"), "Shape2", "Label49", "Text7", "Label7", "Text8", "Line12", top);
  Label31 = ra.letter, Shape2 = ra.frame, Label49 = ra.equals, Text7 = ra.degrees, Label7 = ra.degreeMark;
  Text8 = ra.minutes, Line12 = ra.minuteMark;
  top += kRow + 180;
  const AngleRow rb = AddAngleRow("Label50", U8("ب"), "Shape1", "Label53", "Text9", "Label52", "Text10", "Line16", top);
  Label50 = rb.letter, Shape1 = rb.frame, Label53 = rb.equals, Text9 = rb.degrees, Label52 = rb.degreeMark;
  Text10 = rb.minutes, Line16 = rb.minuteMark;
  return top + kRow + 180;
}

// Builds one line of the form letter = degrees and minutes, from the right. The frame extends 30
// beyond the letter on all sides, hence 760 for a width of 700.
AngleRow CosineRuleWindow::AddAngleRow(const char* letterName, const QString& letter, const char* frameName,
                                       const char* equalsName, const char* degreesName, const char* markName,
                                       const char* minutesName, const char* strokeName, double top) {
  AngleRow r;
  RowCursor c(kRight - 300);
  look.font = ArabicBold(20, QStringLiteral("Arial"));
  look.fore = kWhite;
  const double left = c.Next(700);
  r.letter = Hidden(AddLabel(letterName, letter, left, top, 700, kRow));
  r.frame = Hidden(AddShape(frameName, forms::kShapeRectangle, left - 30, top - 30, 760, kRow + 60));
  r.equals = Hidden(AddGlyph(equalsName, "=", c.Next(kSignWidth), top, kSignWidth, kRow));
  look.fore = kGreen;
  r.degrees = Hidden(AddBox(degreesName, "", c.Next(1200), top, 1200, kRow));
  look.fore = kWhite;
  {
    // The raised degree mark needs a smaller font. Restoring look afterwards gives the minutes box
    // the same font of 20 as the degrees box.
    const Look kept = look;
    look.font = ArabicBold(14);
    r.degreeMark = Hidden(AddLabel(markName, U8("ه"), c.Next(360), top - 120, 360, 540));
    look = kept;
  }
  look.fore = kGreen;
  r.minutes = Hidden(AddBox(minutesName, "", c.Next(1000), top, 1000, kRow));
  const double strokeLeft = c.Next(200);
  look.fore = kWhite;
  r.minuteMark = Hidden(AddLine(strokeName, strokeLeft + 40, top + 240, strokeLeft + 180, top + 30));
  r.minuteMark->setBorderWidth(2);
  return r;
}

// Needs the figure from the constructor, because the guide lines end on Line2 and Line3. The
// radius row comes first and the area row starts kRow + 500 below it.
void CosineRuleWindow::LayOutRadiusAndArea(double top) {
  // The radius at the top, the area below it.
  RowCursor r(kRight - 300);
  look.font = ArabicBold(20);
  look.fore = kWhite;
  double left = r.Next(900);
  Label56 = Hidden(AddLabel("Label56", U8("نق"), left, top, 900, kRow));
  Shape4 = Hidden(AddShape("Shape4", forms::kShapeRectangle, left - 30, top - 30, 960, kRow + 60));
  look.font = ArabicBold(20, QStringLiteral("Arial"));
  Label57 = Hidden(AddGlyph("Label57", "=", r.Next(kSignWidth), top, kSignWidth, kRow));
  look.fore = kGreen;
  Text13 = Hidden(AddBox("Text13", "", r.Next(1600), top, 1600, kRow));

  top += kRow + 500;
  const AreaRow area = AddAreaRow(kRight - 300, top, "Text27", "Text26", kYellow);
  Label38 = area.title, Label10 = area.equals, Text25 = area.one, Line31 = area.bar, Label41 = area.two;
  Line13 = area.cross1a, Line14 = area.cross1b, Text27 = area.first, Line28 = area.cross2a;
  Line29 = area.cross2b, Text26 = area.second, Line26 = area.cross3a, Line27 = area.cross3b;
  Label42 = area.sine, Text28 = area.angle, Label40 = area.equals2, Text30 = area.value;
  Label38->MouseMove = [this](int Button, int Shift, float X, float Y) { Label38_MouseMove(Button, Shift, X, Y); };
  const double middle = top + kRow / 2 + 30;

  // Guide lines from the area row's values to the figure.
  const double ax = Line2->X1(), ay = Line2->Y1();
  look.fore = kCyan;
  Line34 = Hidden(AddLine("Line34", Text28->Left() + 650, middle + kRow, ax, ay));
  look.fore = kMagenta;
  // The second factor points to the middle of AC, (3300, 6450), and the first to the middle of AB,
  // (7150, 6450). With the guide to A, this shows the area as half the product of two sides and
  // the sine of the angle between them.
  Line33 = Hidden(AddLine("Line33", Text26->Left() + 750, middle + kRow, (Line3->X1() + Line3->X2()) / 2,
                          (Line3->Y1() + Line3->Y2()) / 2));
  look.fore = kPink;
  Line32 = Hidden(AddLine("Line32", Text27->Left() + 750, middle + kRow, (Line2->X1() + Line2->X2()) / 2,
                          (Line2->Y1() + Line2->Y2()) / 2));
  // One entry under the row's title brings up the three guides together when the mouse moves over
  // it.
  guides.Add(Label38, {Line32, Line33, Line34});
}

std::vector<forms::Control*> CosineRuleWindow::FigureControls() const {
  return {Line2, Line3, Line30, Label11, Label9, Label8};
}

// The list is built from the members at the time of the call, so it holds usable pointers only
// after LayOutCosineRows has run. The same goes for CosBRow.
std::vector<forms::Control*> CosineRuleWindow::CosARow() const {
  return {Label19, Label17, Label12, Label23, Label13, Label14, Label22, Label15, Label16, Label24,
          Line5,   Label18, Line4,   Line6,   Label20, Line1,   Line24,  Label21, Label28, Text4};
}

std::vector<forms::Control*> CosineRuleWindow::CosBRow() const {
  return {Label25, Label26, Label27, Label45, Label30, Label32, Label39, Label33, Label34, Label48,
          Line8,   Label35, Line10,  Line11,  Label36, Line7,   Line9,   Label37, Label29, Text5};
}

std::vector<forms::Control*> CosineRuleWindow::RadiusRow() const { return {Label56, Shape4, Label57, Text13}; }

std::vector<forms::Control*> CosineRuleWindow::AreaControls() const {
  return {Label38, Label10, Text25, Line31, Label41, Line13, Line14, Text27, Line28,
          Line29,  Text26,  Line26, Line27, Label42, Text28, Label40, Text30};
}

// Text3 and Label58 are set neither by the constructor nor by the layout methods here, so they
// have to be made before this list is taken.
std::vector<forms::Control*> CosineRuleWindow::SharedQuestion() const {
  return {Text1,   Text2,   Text3,   Label2,  Label43, Label4, Line25, Line15, Label60, Label59,
          Label58, Label6,  Label44, Label1,  Label46, Shape5, Command1, Command5};
}

// The parameters follow the formula, b, c, then a, not the alphabet. The first two are each
// written twice, as a square above the bar and as a factor below it. Sides a = 3, b = 4, c = 5
// make the row read (4² + 5² - 3²) / (2 × 4 × 5), which is 0.8.
void CosineRuleWindow::ShowCosARow(const QString& b, const QString& c, const QString& a) {
  ShowControls(CosARow());
  WriteText(Label12, b);
  WriteText(Label20, b);
  WriteText(Label14, c);
  WriteText(Label21, c);
  WriteText(Label16, a);
}

// Here the order is c, a, b. The same sides give (5² + 3² - 4²) / (2 × 5 × 3) = 0.6.
void CosineRuleWindow::ShowCosBRow(const QString& c, const QString& a, const QString& b) {
  ShowControls(CosBRow());
  WriteText(Label27, c);
  WriteText(Label36, c);
  WriteText(Label32, a);
  WriteText(Label37, a);
  WriteText(Label34, b);
}

// Works from the cosines as they stand in Text4 and Text5, so both have to be written first. An
// arc cosine exists only for values from -1 to 1; notice goes to Need with each result for the
// case where there is no angle.
void CosineRuleWindow::AnglesFromCosines(const QString& notice) {
  ShowControls({Label31, Shape2, Label49, Text7, Label7, Text8, Line12});
  ShowControls({Label50, Shape1, Label53, Text9, Label52, Text10, Line16});
  // The decimal angle passes through Text7 and is kept in AngleA before the next line replaces the
  // box's content with the degrees part.
  AngleA = WriteReadBack(Text7, Need(ArcCosDegrees(ReadBox(Text4)), notice));
  WriteDegMin(Text7, Text8, AngleA.Value());
  AngleB = WriteReadBack(Text9, Need(ArcCosDegrees(ReadBox(Text5)), notice));
  // For a cosine of 0.6 the angle is about 53.13, that is 53 degrees and just under 8 minutes.
  // AngleB keeps the decimal value, which the two boxes no longer show.
  WriteDegMin(Text9, Text10, AngleB.Value());
}


void CosineRuleWindow::Label38_MouseMove(int Button, int Shift, float X, float Y) { guides.Show(Label38); }

void CosineRuleWindow::Command5_Click() { ResetQuestion(); }

}  // namespace topics::trig
