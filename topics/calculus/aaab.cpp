/*
 * Sets a question about a quadratic through the origin and works its solution on two panels. The
 * constructor places the controls, then leaves just the question showing. A load or a double-click
 * draws new figures into the four question boxes, and Command1_Click reads those boxes back, so
 * the solution follows what they hold at that moment. The solution's lines are then written in
 * turn, many boxes copied from an earlier one, and FitLines closes up the rows and joins the guide
 * lines. Input that cannot be solved ends in Refuse, which returns to the bare question.
 */
#include "topics/calculus/aaab.h"

#include <cmath>

#include "platform/basic.h"
#include "platform/forms/input.h"
#include "platform/settings.h"
#include "topics/calculus/calculus_look.h"
#include "topics/calculus/derivative_math.h"
#include "topics/calculus/fit_row.h"
#include "topics/calculus/notices.h"
#include "topics/common/boxes.h"
#include "topics/common/exercise.h"
#include "topics/common/steps.h"

using namespace topics::calculus;

namespace {

QString U8(const char* s) { return QString::fromUtf8(s); }

// Rows of 22-point labels and 25-point figures.
constexpr double kLine = 900;
constexpr double kBox = 1100;
constexpr double kShortBox = 700;
constexpr double kAlef = 500;  // "أ", "ب" or "د"
constexpr double kX = 700;     // "س"
constexpr double kPair = 1300;  // "أ س"
constexpr double kPlus = 450;
constexpr double kIs = 500;  // "="
constexpr double kBrace = 350;
constexpr double kComma = 300;
constexpr double kRaised = 450;
// Labels draw from their top, boxes centre their figures: labels start lower to stand level.
constexpr double kLevel = 90;

constexpr platform::Colour kLightBlue = platform::RGB(128, 128, 255);

// The middle of a control's bottom or top edge.
QPointF BottomOf(const forms::Control* c, double along = 0.5) {
  // along is a share of the width counted from the left edge: on a label 1300 wide, 0.25 gives a
  // point 325 in.
  return {c->Left() + c->Width() * along, c->Top() + c->Height()};
}
QPointF TopOf(const forms::Control* c) { return {c->Left() + c->Width() / 2, c->Top()}; }

void Join(forms::Line* line, QPointF from, QPointF to) { line->SetPoints(from.x(), from.y(), to.x(), to.y()); }

}  // namespace

aaab::aaab() : TopicWindow(QStringLiteral("aaab"), U8("أوجد أ ، ب")) {
  setBackColor(platform::SystemColour(platform::kMenuText));
  const forms::FontSpec labels = Arial(21.75);
  const forms::FontSpec figures = topics::ArabicBold(25);
  look.back = kBlack;

  // The caption starts kLevel lower and is shorter by the same amount, so its bottom still meets
  // the row's: 90 down and 810 high end at 900, like a box. Colour and font are set on every call
  // because look is shared and keeps its last values.
  auto word = [&](const char* name, const char* caption, platform::Colour colour, RowCursor& row, double top,
                  double width) {
    look.fore = colour;
    look.font = labels;
    return AddLabel(name, U8(caption), row.Next(width), top + kLevel, width, kLine - kLevel);
  };
  auto glyph = [&](const char* name, const char* caption, platform::Colour colour, RowCursor& row, double top,
                   double width) {
    look.fore = colour;
    look.font = labels;
    return AddGlyph(name, U8(caption), row.Next(width), top + kLevel, width, kLine - kLevel);
  };
  // A raised "2" at the top of its row, on the row's black.
  auto raised = [&](const char* name, platform::Colour colour, RowCursor& row, double top) {
    look.fore = colour;
    look.font = Arial(14);
    return AddLabel(name, "2", row.Next(kRaised), top, kRaised, kLine);
  };
  auto box = [&](const char* name, const char* text, RowCursor& row, double top, double width) {
    look.fore = kWhite;
    look.font = figures;
    return AddBox(name, U8(text), row.Next(width), top, width, kLine);
  };

  // The question. Brackets are named as the rows read; the one at a group's right end has
  // the shape ")".
  const double r1 = 200, r2 = 1300;
  // A cursor starts at the right end, and each Next gives the left edge of the next piece, so the
  // calls must stay in reading order. A piece added in between pushes those after it to the left.
  RowCursor one(kRight);
  Label1 = word("Label1", "اذا كانت", kYellow, one, r1, 1900);
  Label2 = word("Label2", " د", kYellow, one, r1, kAlef);
  Label3 = glyph("Label3", ")", kYellow, one, r1, kBrace);
  Label4 = word("Label4", "س", kYellow, one, r1, kX);
  Label5 = glyph("Label5", "(", kYellow, one, r1, kBrace);
  Label6 = glyph("Label6", "=", kYellow, one, r1, kIs);
  Label7 = word("Label7", "أ س", kYellow, one, r1, kPair);
  Label10 = raised("Label10", kYellow, one, r1);
  Label8 = glyph("Label8", "+", kYellow, one, r1, kPlus);
  Label9 = word("Label9", "ب س", kYellow, one, r1, kPair);
  one.Skip(200);
  Label11 = word("Label11", "أوجد قيمتى أ ، ب اذا كانت النقطة", kYellow, one, r1, 6600);

  RowCursor two(kRight);
  Label12 = glyph("Label12", ")", kYellow, two, r2, kBrace);
  Text1 = box("Text1", "1", two, r2, kBox);
  Label14 = glyph("Label14", "،", kYellow, two, r2, kComma);
  Text2 = box("Text2", "4", two, r2, kBox);
  Label13 = glyph("Label13", "(", kYellow, two, r2, kBrace);
  two.Skip(150);
  Label15 = word("Label15", "تحقق معادلة المنحنى ،", kYellow, two, r2, 4900);
  Label16 = word("Label16", " د", kYellow, two, r2, kAlef);
  look.fore = kWhite;
  // The mark of the derivative is a short stroke placed by hand over the letter; it reads
  // Label16's position, so the label has to exist first.
  Line1 = AddLine("Line1", Label16->Left() + 40, r2 + 120, Label16->Left() + 140, r2 + 300);
  Line1->setBorderWidth(3);
  Label17 = glyph("Label17", ")", kYellow, two, r2, kBrace);
  Text3 = box("Text3", "0", two, r2, kBox);
  Label18 = glyph("Label18", "(", kYellow, two, r2, kBrace);
  Label19 = glyph("Label19", "=", kYellow, two, r2, kIs);
  Text4 = box("Text4", "4", two, r2, kBox);

  look.back = kLightYellow;
  look.fore = kBlack;
  look.font = topics::ArabicBold(18);
  Command1 = AddButton("Command1", U8("الحل"), 700, r2, 2000, 900);
  // Black again, since the labels and boxes below take their background from look without setting
  // it.
  look.back = kBlack;

  // The two panels side by side, the right one for the point, the left one for the
  // derivative, with the green separator between them.
  const double panelTop = 2500, panelHeight = 4750;
  const double rightPanel = 9800, leftPanel = 500, panelWidth = 8800;
  look.fore = kOlive;
  Shape2 = AddShape("Shape2", forms::kShapeRectangle, rightPanel, panelTop, panelWidth, panelHeight);
  Shape2->setBorderWidth(8);
  Shape1 = AddShape("Shape1", forms::kShapeRectangle, leftPanel, panelTop, panelWidth, panelHeight);
  Shape1->setBorderWidth(8);
  look.fore = kGreen;
  Line2 = AddLine("Line2", 9500, panelTop, 9500, panelTop + panelHeight);
  Line2->setBorderWidth(3);

  // The rows start at 2800, 3900, 5000 and 6100; the last ends at 7000, inside the panels' bottom
  // edge at 7250.
  const double p1 = panelTop + 300, p2 = p1 + 1100, p3 = p2 + 1100, p4 = p3 + 1100;
  // Rows start 300 inside the right border of their panel, at 18300 and 9000. FitLines works out
  // the same two edges again from the shapes, so the inset has to change in both places.
  const double rightEdge = rightPanel + panelWidth - 300, leftEdge = leftPanel + panelWidth - 300;

  RowCursor right1(rightEdge);
  Label34 = glyph("Label34", ")", kYellow, right1, p1, kBrace);
  Text8 = box("Text8", "", right1, p1, kBox);
  Label32 = glyph("Label32", "،", kYellow, right1, p1, kComma);
  Text7 = box("Text7", "", right1, p1, kBox);
  Label33 = glyph("Label33", "(", kYellow, right1, p1, kBrace);
  Label31 = word("Label31", "تحقق", kYellow, right1, p1, 1300);

  RowCursor right2(rightEdge);
  Label26 = word("Label26", "أ", kYellow, right2, p2, kAlef);
  Label25 = glyph("Label25", ")", kYellow, right2, p2, kBrace);
  Text10 = box("Text10", "", right2, p2, kBox);
  Label30 = glyph("Label30", "(", kYellow, right2, p2, kBrace);
  Label29 = raised("Label29", kYellow, right2, p2);
  Label24 = glyph("Label24", "+", kYellow, right2, p2, kPlus);
  Label28 = word("Label28", "ب", kYellow, right2, p2, kAlef);
  Label35 = glyph("Label35", ")", kYellow, right2, p2, kBrace);
  Text9 = box("Text9", "", right2, p2, kBox);
  Label36 = glyph("Label36", "(", kYellow, right2, p2, kBrace);
  Label27 = glyph("Label27", "=", kYellow, right2, p2, kIs);
  Text11 = box("Text11", "", right2, p2, kBox);

  RowCursor right3(rightEdge);
  Text12 = box("Text12", "", right3, p3, kBox);
  Label39 = word("Label39", "أ", kGreen, right3, p3, kAlef);
  Label40 = glyph("Label40", "+", kGreen, right3, p3, kPlus);
  Text14 = box("Text14", "", right3, p3, kBox);
  Label38 = word("Label38", "ب", kGreen, right3, p3, kAlef);
  Label37 = glyph("Label37", "=", kGreen, right3, p3, kIs);
  Text13 = box("Text13", "", right3, p3, kBox);

  RowCursor left1(leftEdge);
  Label44 = word("Label44", " د", kYellow, left1, p1, kAlef);
  look.fore = kMagenta;
  Line8 = AddLine("Line8", Label44->Left() + 40, p1 + 120, Label44->Left() + 140, p1 + 300);
  Line8->setBorderWidth(3);
  Label43 = glyph("Label43", ")", kYellow, left1, p1, kBrace);
  Text16 = box("Text16", "", left1, p1, kBox);
  Label42 = glyph("Label42", "(", kYellow, left1, p1, kBrace);
  Label41 = glyph("Label41", "=", kYellow, left1, p1, kIs);
  Text15 = box("Text15", "", left1, p1, kBox);

  RowCursor left2(leftEdge);
  Label50 = glyph("Label50", "2", kYellow, left2, p2, kPlus);
  Label49 = word("Label49", "أ", kYellow, left2, p2, kAlef);
  Label48 = word("Label48", "س", kYellow, left2, p2, kX);
  Label47 = glyph("Label47", "+", kYellow, left2, p2, kPlus);
  Label46 = word("Label46", "ب", kYellow, left2, p2, kAlef);
  Label45 = glyph("Label45", "=", kYellow, left2, p2, kIs);
  Text17 = box("Text17", "", left2, p2, kBox);

  RowCursor left3(leftEdge);
  Label51 = glyph("Label51", "2", kYellow, left3, p3, kPlus);
  Label52 = word("Label52", "أ", kYellow, left3, p3, kAlef);
  Label58 = glyph("Label58", ")", kYellow, left3, p3, kBrace);
  Text19 = box("Text19", "", left3, p3, kBox);
  Label57 = glyph("Label57", "(", kYellow, left3, p3, kBrace);
  Label54 = glyph("Label54", "+", kYellow, left3, p3, kPlus);
  Label55 = word("Label55", "ب", kYellow, left3, p3, kAlef);
  Label56 = glyph("Label56", "=", kYellow, left3, p3, kIs);
  Text18 = box("Text18", "", left3, p3, kBox);

  RowCursor left4(leftEdge);
  Text21 = box("Text21", "", left4, p4, kBox);
  Label61 = word("Label61", "أ", kGreen, left4, p4, kAlef);
  Label60 = glyph("Label60", "+", kGreen, left4, p4, kPlus);
  Label59 = word("Label59", "ب", kGreen, left4, p4, kAlef);
  Label53 = glyph("Label53", "=", kGreen, left4, p4, kIs);
  Text20 = box("Text20", "", left4, p4, kBox);

  // The answer under the panels.
  const double answer = panelTop + panelHeight + 300;
  RowCursor five(kRight);
  Label20 = word("Label20", "أ", kYellow, five, answer, kAlef);
  Label21 = glyph("Label21", "=", kYellow, five, answer, kIs);
  Text5 = box("Text5", "", five, answer, kBox);
  five.Skip(800);
  Label22 = word("Label22", "ب", kYellow, five, answer, kAlef);
  Label23 = glyph("Label23", "=", kYellow, five, answer, kIs);
  Text6 = box("Text6", "", five, answer, kBox);

  // The guide lines; Solve joins their ends once the panel's boxes have their widths.
  look.fore = kRed;
  Line3 = AddLine("Line3", 0, 0, 0, 0);
  Line4 = AddLine("Line4", 0, 0, 0, 0);
  look.fore = kLightCyan;
  Line5 = AddLine("Line5", 0, 0, 0, 0);
  Line6 = AddLine("Line6", 0, 0, 0, 0);
  look.fore = kLightBlue;
  Line7 = AddLine("Line7", 0, 0, 0, 0);
  for (forms::Line* l : {Line3, Line4, Line5, Line6, Line7}) l->setBorderWidth(2);
  // A box that holds x1 in the substituted equation brings up both lines from the letter x, a
  // coefficient both lines from the coefficients, and Text11 the single line from y1.
  guides_.Add(Text9, {Line3, Line4});
  guides_.Add(Text10, {Line3, Line4});
  guides_.Add(Label26, {Line5, Line6});
  guides_.Add(Label28, {Line5, Line6});
  guides_.Add(Text11, {Line7});
  // The moves reach the named handlers, which show the lines GuideLines keeps for them.
  Text9->MouseMove = [this](int B, int S, float X, float Y) { Text9_MouseMove(B, S, X, Y); };
  Text10->MouseMove = [this](int B, int S, float X, float Y) { Text10_MouseMove(B, S, X, Y); };
  Label26->MouseMove = [this](int B, int S, float X, float Y) { Label26_MouseMove(B, S, X, Y); };
  Label28->MouseMove = [this](int B, int S, float X, float Y) { Label28_MouseMove(B, S, X, Y); };
  Text11->MouseMove = [this](int B, int S, float X, float Y) { Text11_MouseMove(B, S, X, Y); };

  views.question = {Text1,   Text2,   Text3,   Text4,   Label1,  Label2,  Label3,  Label4,  Label5,  Label6, Label7,
                    Label8,  Label9,  Label10, Label11, Label12, Label13, Label14, Label15, Label16, Label17,
                    Label18, Label19, Line1};
  views.buttons = {Command1};
  // Comes after the lists are filled, as they tell it what to show; the solution's controls stay
  // hidden from here until Command1 is pressed.
  ResetQuestion();

  Command1->Click = [this] { Command1_Click(); };
}

void aaab::ResetQuestion() { ResetTo(topics::ResetKind::HideAllShowQuestion); }

void aaab::Form_Load() { NewProblem(Kind::Load); }

void aaab::Form_DblClick() { NewProblem(Kind::DoubleClick); }

// Draws the coefficients first and works the question's figures out from them, so a pair that fits
// both conditions exists. With a = 2, b = 3, x1 = 1 and x2 = -1 the boxes get 1, 2 + 3 = 5, -1 and
// 3 - 4 = -1. The drawn a and b themselves are not written to the question.
void aaab::NewProblem(Kind form) {
  ResetQuestion();
  platform::Randomize();
  // A point at x1 = 0, or at x1 = 2·x2, gives one equation for the two unknowns.
  do {
    // A zero a or b is replaced, not drawn again, so both terms of the formula stay. The loop
    // repeats the whole draw when the equations would depend on each other: x1 = 4 and x2 = 2 give
    // 16a + 4b and 4a + b, the first being four times the second.
    a = topics::Draw(-3, 4);
    if (a == 0) a = 1;
    b = topics::Draw(-4, 4);
    if (b == 0) b = 3;
    x1 = topics::Draw(-5, 4);
    // On a double-click a zero x1 becomes 2, so only the second test can send the loop round
    // again; on load a zero x1 is drawn anew.
    if (form == Kind::DoubleClick && x1 == 0) x1 = 2;
    x2 = form == Kind::Load ? topics::Draw(-4, 5) : topics::Draw(-4, 7);
  } while (x1 == 0 || x1 == 2 * x2);
  topics::WriteBox(Text1, x1);
  topics::WriteBox(Text2, a * x1 * x1 + b * x1);
  topics::WriteBox(Text3, x2);
  topics::WriteBox(Text4, b + 2 * a * x2);
}

void aaab::Form_MouseMove(int, int, float, float) { guides_.HideAll(); }
void aaab::Text9_MouseMove(int, int, float, float) { guides_.Show(Text9); }
void aaab::Text10_MouseMove(int, int, float, float) { guides_.Show(Text10); }
void aaab::Label26_MouseMove(int, int, float, float) { guides_.Show(Label26); }
void aaab::Label28_MouseMove(int, int, float, float) { guides_.Show(Label28); }
void aaab::Text11_MouseMove(int, int, float, float) { guides_.Show(Text11); }

// The reset comes first, so no half-written solution stands behind the notice.
void aaab::Refuse(const QString& notice) {
  ResetQuestion();
  topics::NoticeBox(notice);
}

// The system is solved before any line of the solution is shown. The read can fail on a box
// without a number, and then answer was never filled, so read is tested ahead of the verdict.
// OutOfRange and Undefined both stop here, each with its own notice.
void aaab::Command1_Click() {
  Coefficients answer;
  const bool read = platform::TryStep([&] {
    answer = CoefficientsFrom(topics::ReadBox(Text1), topics::ReadBox(Text2), topics::ReadBox(Text3),
                              topics::ReadBox(Text4));
  });
  if (!read || answer.verdict == Verdict::OutOfRange) return Refuse(OutOfRangeNotice());
  if (answer.verdict == Verdict::Undefined) return Refuse(UndeterminedCoefficientsNotice());
  x1 = topics::ReadBox(Text1);
  x2 = topics::ReadBox(Text3);

  // Names each box that the steps below write; a step that fills another box has to add it here as
  // well.
  const std::vector<topics::BoxRef> targets{Text16, Text15, Text17, Text19, Text18, Text20, Text21, Text8, Text10,
                                            Text9,  Text11, Text7,  Text12, Text14, Text13, Text5,  Text6};
  const bool worked = topics::RunSteps(targets, [&] {
    using topics::ReadBox;
    using topics::WriteText;
    // Each line is shown before it is filled, and later lines copy from earlier boxes, so the
    // order of the blocks matters: Text17 takes its value from Text15, Text20 from Text18.
    ShowControls({Shape1, Shape2, Line2, Line8, Label41, Label42, Label43, Label44, Text16, Text15});
    WriteText(Text16, Text3->Text());
    WriteText(Text15, Text4->Text());

    ShowControls({Label45, Label46, Label47, Label48, Label49, Label50, Text17});
    WriteText(Text17, Text15->Text());

    ShowControls({Label51, Label52, Label54, Label55, Label56, Label57, Label58, Text19, Text18});
    WriteText(Text19, Text3->Text());
    WriteText(Text18, Text4->Text());

    ShowControls({Label53, Label59, Label60, Label61, Text20, Text21});
    WriteText(Text20, Text18->Text());
    // The factor 2 times x2, taken as a sum: x2 = -3 gives -6, the number in front of a in the
    // finished equation.
    topics::WriteBox(Text21, ReadBox(Text19) + ReadBox(Text19));

    ShowControls({Label24, Label25, Label26, Label27, Label28, Label29, Label30, Label31, Label32, Label33, Label34,
                  Label35, Label36, Text8, Text10, Text9, Text11, Text7});
    for (forms::TextBox* copy : {Text8, Text10, Text9}) WriteText(copy, Text1->Text());
    WriteText(Text11, Text2->Text());
    WriteText(Text7, Text2->Text());

    ShowControls({Text12, Text14, Text13, Label37, Label38, Label39, Label40});
    const double square = ReadBox(Text10);
    topics::WriteBox(Text12, square * square);
    // The size alone is written, because the sign stands in Label40: x1 = -3 gives 9 and 3 with a
    // minus between, so the line reads 9a - 3b = y1.
    topics::WriteBox(Text14, std::fabs(ReadBox(Text9)));
    WriteText(Text13, Text11->Text());
    Label40->setCaption(ReadBox(Text9) >= 0 ? "+" : "-");
    // A coefficient 1 before "أ" or "ب" is not written.
    if (topics::TextIs(Text12, "1")) Text12->setVisible(false);
    // At x1 = -1 both boxes hold 1 and are hidden, and the line reads a - b = y1.
    if (topics::TextIs(Text14, "1")) Text14->setVisible(false);

    // The pair that solves both equations, found once.
    ShowControls({Label20, Label21, Label22, Label23, Text5, Text6});
    topics::WriteBox(Text5, answer.a);
    topics::WriteBox(Text6, answer.b);
    FitLines();
  });
  // A step that fails part way clears the whole solution; HandOverNow is reached only when the
  // steps have worked.
  if (!worked) return Refuse(OutOfRangeNotice());
  HandOverNow();
}

// Lays out each solution line again from its right end. The lists name the controls from right to
// left, as the constructor placed them, so a control added there belongs here at the same place.
// The guide lines are joined after the rows, because they end on controls that the rows have just
// moved.
void aaab::FitLines() {
  const double rightEdge = Shape2->Left() + Shape2->Width() - 300, leftEdge = Shape1->Left() + Shape1->Width() - 300;
  FitRow(rightEdge, {Label34, Text8, Label32, Text7, Label33, Label31}, kShortBox);
  FitRow(rightEdge,
         {Label26, Label25, Text10, Label30, Label29, Label24, Label28, Label35, Text9, Label36, Label27, Text11},
         kShortBox);
  FitRow(rightEdge, {Text12, Label39, Label40, Text14, Label38, Label37, Text13}, kShortBox);
  FitRow(leftEdge, {Label44, Label43, Text16, Label42, Label41, Text15}, kShortBox);
  FitRow(leftEdge, {Label50, Label49, Label48, Label47, Label46, Label45, Text17}, kShortBox);
  FitRow(leftEdge, {Label51, Label52, Label58, Text19, Label57, Label54, Label55, Label56, Text18}, kShortBox);
  FitRow(leftEdge, {Text21, Label61, Label60, Label59, Label53, Text20}, kShortBox);
  // FitRow returns where the first half ends on the left, and the second half starts 800 beyond
  // that, however wide the first number is.
  const double answerLeft = FitRow(kRight, {Label20, Label21, Text5}, kShortBox);
  FitRow(answerLeft - 800, {Label22, Label23, Text6}, kShortBox);

  // From the letters of the formula: "أ" at the right of its label, "س" at the left.
  Join(Line3, BottomOf(Label7, 0.25), TopOf(Text10));
  Join(Line4, BottomOf(Label9, 0.25), TopOf(Text9));
  Join(Line5, BottomOf(Label7, 0.75), TopOf(Label26));
  Join(Line6, BottomOf(Label9, 0.75), TopOf(Label28));
  // Links y1 in the point's pair to the right side of the equation below it.
  Join(Line7, BottomOf(Text7), TopOf(Text11));
}
