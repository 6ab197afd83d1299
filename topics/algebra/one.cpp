/*
 * Poses and works an exercise on an arithmetic sequence known by two conditions: the value of one
 * term, and a second term that exceeds a third by an amount or is two or three times it.
 * NewProblem draws the first term a and the difference d, and derives the givens from the term
 * numbers in the boxes. Command1_Click then shows the first condition, the frame for the relation
 * in use, and the sum of the first terms. a and d stay in members between the two, while the
 * relation is kept only in the visibility and caption of its labels. Both run their writes through
 * RunSteps, so that a number out of range ends the run.
 */
#include "topics/algebra/one.h"

#include <cmath>

#include "platform/basic.h"
#include "topics/algebra/sequence_look.h"
#include "platform/forms/input.h"
#include "platform/settings.h"
#include "topics/algebra/sequences.h"
#include "topics/common/boxes.h"
#include "topics/common/exercise.h"
#include "topics/common/steps.h"

namespace {

using namespace topics::algebra::colours;  // NOLINT: the windows' own palette

QString U8(const char* s) { return QString::fromUtf8(s); }

using topics::algebra::ReadingRow;
namespace seq = topics::sequences;


// The question band's frame. Positions inside it are relative to the frame, while the solution
// rows outside the frames use the window's own coordinates.
constexpr double kBandLeft = 120, kBandTop = 120, kBandWidth = 18600;
constexpr double kButtonWidth = 1900;
// Rows A to C stand right of this edge, D and E left of it.
constexpr double kHalf = 9300;
constexpr double kWindowRight = 18660;
constexpr double kGap = 90;

// These captions also carry state: Command1_Click compares Label6 with kTwice to choose between
// the factors 2 and 3.
const char* kTwice = "ضعف";
const char* kThreeTimes = "ثلاثة امثال";

}  // namespace

one::one() : SequenceWindow(QStringLiteral("one")) {
  const forms::FontSpec bandFont = topics::ArabicBold(24);
  const forms::FontSpec mathFont = topics::ArabicBold(24, "Arial");
  const forms::FontSpec wordFont = topics::ArabicBold(24);
  // Sets the look that the next added controls take, so it has to run before each Add call that
  // needs another font or colour.
  auto use = [this](const forms::FontSpec& font, platform::Colour fore, platform::Colour back = kBlack) {
    look.font = font;
    look.fore = fore;
    look.back = back;
  };
  // Row distances come from measured line heights, so the layout follows the fonts.
  const double bandLine = LineHeightOf(bandFont);
  const double line = LineHeightOf(mathFont);
  const double pitch = line + kGap;

  // ---------------------------------------------------------------- the question band
  const double bandRow1 = 150, bandRow2 = bandRow1 + bandLine + 2 * kGap;
  const double bandHeight = bandRow2 + bandLine + 150;
  use(bandFont, kWhite, kBlue);
  Frame3 = AddFrame("Frame3", kBandLeft, kBandTop, kBandWidth, bandHeight);
  Frame3->setCaption("");
  Frame3->setBorderStyle(0);
  Shape5 = AddShape("Shape5", forms::kShapeRoundedRectangle, 45, 45, kBandWidth - 90, bandHeight - 90, Frame3);
  Shape5->setBorderColor(kLightYellow);
  Shape5->setBorderWidth(3);

  auto bandWord = [&](ReadingRow& row, const char* name, const char* caption, double top) {
    use(bandFont, kWhite, kBlue);
    return Word(row, name, U8(caption), top, Frame3);
  };
  // Adds the term's letter and, attached to it, the box with its term number. The box is returned
  // and the letter goes out through letterOut, because both are fields of the window.
  auto bandTerm = [&](ReadingRow& row, const char* letter, const char* index, const char* text, double top,
                      forms::Label** letterOut) {
    use(bandFont, kLightYellow, kBlue);
    *letterOut = Word(row, letter, U8("ح"), top, Frame3);
    use(bandFont, kLightGreen, kBlue);
    return IndexBox(row, *letterOut, index, text, Frame3);
  };
  // The text starts at 18600 - 1900 - 350 = 16350, which leaves 150 free before the buttons at
  // 16500.
  ReadingRow q1(kBandWidth - kButtonWidth - 350);
  Label7 = bandWord(q1, "Label7", "متتابعة حسابية فيها", bandRow1);
  Text1 = bandTerm(q1, "Label8", "Text1", "9", bandRow1, &Label8);
  Label9 = bandWord(q1, "Label9", "يساوى", bandRow1);
  use(bandFont, kLightYellow, kBlue);
  Text2 = Number(q1, "Text2", " ", 1300, bandRow1, Frame3);
  Text3 = bandTerm(q1, "Label2", "Text3", "7", bandRow1, &Label2);
  // The two wordings of the relation share one place.
  use(bandFont, kWhite, kBlue);
  // The slot is as wide as the wider of these two wordings, so the words after it keep their place
  // when the wording changes.
  const double relationWidth =
      std::max(topics::algebra::CaptionWidth(bandFont, U8("يزيد عن")), topics::algebra::CaptionWidth(bandFont, U8(kThreeTimes)));
  const double relationLeft = q1.Take(relationWidth);
  Label4 = AddLabel("Label4", U8("يزيد عن"), relationLeft, bandRow1, relationWidth, bandLine, Frame3);
  Label6 = AddLabel("Label6", U8(kThreeTimes), relationLeft, bandRow1, relationWidth, bandLine, Frame3);
  Text4 = bandTerm(q1, "Label3", "Text4", "3", bandRow1, &Label3);
  Label5 = bandWord(q1, "Label5", "بمقدار", bandRow1);
  use(bandFont, kLightYellow, kBlue);
  Text5 = Number(q1, "Text5", "", 1300, bandRow1, Frame3);

  ReadingRow q2(kBandWidth - kButtonWidth - 350);
  Label1 = bandWord(q2, "Label1", "اوجد المتتابعة ومجموع", bandRow2);
  use(bandFont, kLightGreen, kBlue);
  Text41 = Number(q2, "Text41", "20", 1000, bandRow2, Frame3);
  Label86 = bandWord(q2, "Label86", "حدا الاولى", bandRow2);

  look.font = topics::ArabicBold(20);
  look.fore = kBlack;
  look.back = kButtonFace;
  // Two buttons and three gaps of 150, above, between and below, fill the height of the band.
  const double buttonHeight = (bandHeight - 3 * 150) / 2;
  Command2 = AddButton("Command2", U8("مسألة"), kBandWidth - kButtonWidth - 200, 150, kButtonWidth, buttonHeight,
                       Frame3);
  Command1 = AddButton("Command1", U8("الحل"), kBandWidth - kButtonWidth - 200, 300 + buttonHeight, kButtonWidth,
                       buttonHeight, Frame3);
  Command1->setToolTipText(platform::DedicationCaption());
  look.font = topics::ArabicBold(14);
  look.back = kLightOrange;
  Command3 = AddButton("Command3", U8("مساعدة"), 250, bandHeight - 150 - 560, 1300, 560, Frame3);

  // ---------------------------------------------------------------- the worked solution
  auto letter = [&](ReadingRow& row, const char* name, const char* caption, double top, QWidget* in = nullptr) {
    use(mathFont, kYellow);
    return Sign(row, name, U8(caption), top, in);
  };
  auto sign = [&](ReadingRow& row, const char* name, const char* caption, double top, QWidget* in = nullptr) {
    use(mathFont, kWhite);
    return Sign(row, name, U8(caption), top, in);
  };
  // A number of the worked solution. It is locked because the program fills it in; the boxes of
  // the band are made without this helper and stay open to the user.
  auto number = [&](ReadingRow& row, const char* name, double width, double top, QWidget* in = nullptr,
                    platform::Colour fore = kLightGreen) {
    use(mathFont, fore);
    forms::TextBox* b = Number(row, name, "", width, top, in);
    b->setLocked(true);
    return b;
  };
  // Like bandTerm, but for the solution: the term number is filled in on solving and the box is
  // locked.
  auto term = [&](ReadingRow& row, const char* letterName, const char* indexName, double top, QWidget* in,
                  forms::Label** letterOut) {
    use(mathFont, kYellow);
    *letterOut = Sign(row, letterName, U8("ح"), top, in);
    use(mathFont, kWhite);
    forms::TextBox* b = IndexBox(row, *letterOut, indexName, "", in);
    b->setLocked(true);
    return b;
  };
  auto words = [&](ReadingRow& row, const char* name, const char* caption, double top, QWidget* in = nullptr) {
    use(wordFont, kWhite);
    return Word(row, name, U8(caption), top, in);
  };
  const double small = 750, wide = 1150;

  const double rowA = kBandTop + bandHeight + 300;
  // Row A says the first condition twice: as term p = v, and written out as a + (p - 1)d = v.
  ReadingRow a1(kWindowRight);
  Text12 = term(a1, "Label35", "Text12", rowA, nullptr, &Label35);
  Label34 = sign(a1, "Label34", "=", rowA);
  Text7 = number(a1, "Text7", wide, rowA, nullptr, kLightYellow);
  a1.Skip(300);
  // Remembered before the equation is placed, because the frame around it can be sized only once
  // the row's left end is known.
  const double shape2Right = a1.Right() + 150;
  Label14 = letter(a1, "Label14", "أ", rowA);
  Label33 = sign(a1, "Label33", "+", rowA);
  Text10 = number(a1, "Text10", small, rowA);
  Label27 = letter(a1, "Label27", "د", rowA);
  Label17 = sign(a1, "Label17", "=", rowA);
  Text6 = number(a1, "Text6", wide, rowA, nullptr, kLightYellow);
  Shape2 = AddShape("Shape2", forms::kShapeRectangle, a1.Right() - 90, rowA - 90, shape2Right - a1.Right() + 90,
                    line + 210);
  Shape2->setBorderColor(kLightGreen);
  Shape2->setBorderWidth(3);
  // Row A and the sum stand directly on the window, so they need lists for showing them. The
  // controls of the two cases are found through their frames.
  rowA_ = {Label35, Text12, Label34, Text7, Label14, Label33, Text10, Label27, Label17, Text6, Shape2};

  // The two cases stand in the same place below row A.
  const double casesTop = rowA + pitch + 150;
  // Both case frames cover the same rectangle, so only one may be visible at a time.
  const double casesWidth = kWindowRight - kHalf;
  const double caseRight = casesWidth - 60;
  // Rows count from 1. caseRow(7) is the top of a seventh row and so serves as the height of a
  // frame with six.
  auto caseRow = [&](int r) { return 60 + (r - 1) * pitch; };
  use(mathFont, kWhite);
  Frame1 = AddFrame("Frame1", kHalf, casesTop, casesWidth, caseRow(7));
  Frame2 = AddFrame("Frame2", kHalf, casesTop, casesWidth, caseRow(7));
  for (forms::Frame* f : {Frame1, Frame2}) {
    f->setCaption("");
    f->setBorderStyle(0);
  }

  {
    // The excess case: term q - term r = c is written out with a and d, a cancels, and (q - r)d =
    // c gives d. The first term and the first three terms of the sequence follow.
    forms::Frame* in = Frame1;
    ReadingRow b1(caseRight);
    Text14 = term(b1, "Label10", "Text14", caseRow(1), in, &Label10);
    Label11 = sign(b1, "Label11", "-", caseRow(1), in);
    Text16 = term(b1, "Label18", "Text16", caseRow(1), in, &Label18);
    Label12 = sign(b1, "Label12", "=", caseRow(1), in);
    Text17 = number(b1, "Text17", wide, caseRow(1), in, kLightYellow);

    ReadingRow b2(caseRight);
    Label37 = letter(b2, "Label37", "أ", caseRow(2), in);
    Label13 = sign(b2, "Label13", "+", caseRow(2), in);
    Text18 = number(b2, "Text18", small, caseRow(2), in);
    Label15 = letter(b2, "Label15", "د", caseRow(2), in);
    Label39 = sign(b2, "Label39", "-", caseRow(2), in);
    // Reading runs from the right, so the ")" glyph stands first and opens the bracket, and "("
    // closes it. The sum rows do the same.
    Label41 = sign(b2, "Label41", ")", caseRow(2), in);
    Label44 = letter(b2, "Label44", "أ", caseRow(2), in);
    Label42 = sign(b2, "Label42", "+", caseRow(2), in);
    Text19 = number(b2, "Text19", small, caseRow(2), in);
    Label43 = letter(b2, "Label43", "د", caseRow(2), in);
    Label40 = sign(b2, "Label40", "(", caseRow(2), in);
    Label38 = sign(b2, "Label38", "=", caseRow(2), in);
    Text20 = number(b2, "Text20", wide, caseRow(2), in, kLightYellow);

    ReadingRow b3(caseRight);
    Text28 = number(b3, "Text28", small, caseRow(3), in);
    Label60 = letter(b3, "Label60", "د", caseRow(3), in);
    Label59 = sign(b3, "Label59", "=", caseRow(3), in);
    Text27 = number(b3, "Text27", wide, caseRow(3), in, kLightYellow);
    b3.Skip(900);
    Label62 = letter(b3, "Label62", "د", caseRow(3), in);
    Label61 = sign(b3, "Label61", "=", caseRow(3), in);
    Text29 = number(b3, "Text29", wide, caseRow(3), in, kRed);

    ReadingRow b4(caseRight);
    Label16 = letter(b4, "Label16", "أ", caseRow(4), in);
    Label19 = sign(b4, "Label19", "=", caseRow(4), in);
    Text8 = number(b4, "Text8", wide, caseRow(4), in, kRed);

    ReadingRow b5(caseRight);
    Label21 = words(b5, "Label21", "المتتابعة هى", caseRow(5), in);
    Text9 = number(b5, "Text9", wide, caseRow(5), in);
    Label23 = sign(b5, "Label23", "،", caseRow(5), in);
    Text11 = number(b5, "Text11", wide, caseRow(5), in);
    Label22 = sign(b5, "Label22", "،", caseRow(5), in);
    Text13 = number(b5, "Text13", wide, caseRow(5), in);
  }

  {
    // The multiple case, with k = 2 or 3: term q = k times term r is written out, multiplied
    // through and collected to -(k - 1)a + md = 0. That equation and the one in row A are then
    // solved together.
    forms::Frame* in = Frame2;
    ReadingRow c1(caseRight);
    Text26 = term(c1, "Label58", "Text26", caseRow(1), in, &Label58);
    Label55 = sign(c1, "Label55", "=", caseRow(1), in);
    Text21 = number(c1, "Text21", small, caseRow(1), in, kLightYellow);
    Text25 = term(c1, "Label56", "Text25", caseRow(1), in, &Label56);

    ReadingRow c2(caseRight);
    Label52 = letter(c2, "Label52", "أ", caseRow(2), in);
    Label54 = sign(c2, "Label54", "+", caseRow(2), in);
    Text23 = number(c2, "Text23", small, caseRow(2), in);
    Label53 = letter(c2, "Label53", "د", caseRow(2), in);
    Label51 = sign(c2, "Label51", "=", caseRow(2), in);
    Text24 = number(c2, "Text24", small, caseRow(2), in, kLightYellow);
    Label48 = sign(c2, "Label48", ")", caseRow(2), in);
    Label45 = letter(c2, "Label45", "أ", caseRow(2), in);
    Label47 = sign(c2, "Label47", "+", caseRow(2), in);
    Text22 = number(c2, "Text22", small, caseRow(2), in);
    Label46 = letter(c2, "Label46", "د", caseRow(2), in);
    Label49 = sign(c2, "Label49", "(", caseRow(2), in);

    ReadingRow c3(caseRight);
    Label25 = letter(c3, "Label25", "أ", caseRow(3), in);
    Label20 = sign(c3, "Label20", "+", caseRow(3), in);
    Text15 = number(c3, "Text15", small, caseRow(3), in);
    Label24 = letter(c3, "Label24", "د", caseRow(3), in);
    Label26 = sign(c3, "Label26", "=", caseRow(3), in);
    Text30 = number(c3, "Text30", small, caseRow(3), in, kLightYellow);
    Label30 = letter(c3, "Label30", "أ", caseRow(3), in);
    Label28 = sign(c3, "Label28", "+", caseRow(3), in);
    Text31 = number(c3, "Text31", small, caseRow(3), in);
    Label29 = letter(c3, "Label29", "د", caseRow(3), in);

    ReadingRow c4(caseRight - 150);
    Label65 = sign(c4, "Label65", "-", caseRow(4), in);
    Text39 = number(c4, "Text39", 500, caseRow(4), in);
    Label36 = letter(c4, "Label36", "أ", caseRow(4), in);
    Label31 = sign(c4, "Label31", "+", caseRow(4), in);
    Text32 = number(c4, "Text32", small, caseRow(4), in);
    Label32 = letter(c4, "Label32", "د", caseRow(4), in);
    Label50 = sign(c4, "Label50", "=", caseRow(4), in);
    Text33 = number(c4, "Text33", 600, caseRow(4), in);
    // Boxes the collected equation, as Shape2 boxes the one in row A: these are the two equations
    // that the next row solves.
    Shape1 = AddShape("Shape1", forms::kShapeRectangle, c4.Right() - 60, caseRow(4) - 60,
                      caseRight - c4.Right() + 60, line + 150, in);
    Shape1->setBorderColor(kRed);
    Shape1->setBorderWidth(3);

    ReadingRow c5(caseRight);
    Label66 = words(c5, "Label66", "بحل المعادلتين", caseRow(5), in);
    Label67 = letter(c5, "Label67", "أ", caseRow(5), in);
    Label69 = sign(c5, "Label69", "=", caseRow(5), in);
    Text37 = number(c5, "Text37", wide, caseRow(5), in, kRed);
    c5.Skip(300);
    Label68 = letter(c5, "Label68", "د", caseRow(5), in);
    Label70 = sign(c5, "Label70", "=", caseRow(5), in);
    Text38 = number(c5, "Text38", wide, caseRow(5), in, kRed);

    ReadingRow c6(caseRight);
    Label64 = words(c6, "Label64", "المتتابعة هى", caseRow(6), in);
    Text36 = number(c6, "Text36", wide, caseRow(6), in);
    Label57 = sign(c6, "Label57", "،", caseRow(6), in);
    Text35 = number(c6, "Text35", wide, caseRow(6), in);
    Label63 = sign(c6, "Label63", "،", caseRow(6), in);
    Text34 = number(c6, "Text34", wide, caseRow(6), in);
  }

  // The sum, left of the cases. A fraction takes the row's width for its numerator over
  // its bar over its denominator.
  const double sumRight = kHalf - 150;
  // A row with a fraction needs two lines, numerator and denominator.
  const double fractionPitch = 2 * line + 2 * kGap;
  // d1, d2 and d3 are the tops of the plain text. d1 lies half a line below row A so that its
  // numerator starts level with that row; the third row has no fraction, so d3 gives half a line
  // back.
  const double d1 = rowA + line * 0.5, d2 = d1 + fractionPitch, d3 = d2 + fractionPitch - line * 0.5 + kGap;
  const double eTop = d3 + pitch + 300;
  struct Stack {
    double left, upperTop, barY, lowerTop;
  };
  // Takes one slot and places a fraction in it with the bar at the middle of the row's text. The
  // numerator ends 20 above the bar and the denominator starts 20 below it.
  auto stack = [&](ReadingRow& row, double width, double top) {
    const double left = row.Take(width);
    return Stack{left, top - line * 0.5 - 20, top + line * 0.5, top + line * 0.5 + 20};
  };

  // The general formula, n/2 (2a + (n - 1)d). It holds letters and fixed digits, so solving only
  // shows it and writes nothing into it.
  ReadingRow r1(sumRight);
  Label80 = letter(r1, "Label80", "ج", d1);
  use(mathFont, kYellow);
  Label78 = IndexLabel(r1, Label80, "Label78", U8("ن"));
  Label79 = sign(r1, "Label79", "=", d1);
  {
    const Stack s = stack(r1, 600, d1);
    use(mathFont, kYellow);
    Label82 = AddLabel("Label82", U8("ن"), s.left, s.upperTop, 600, line);
    Line2 = AddLine("Line2", s.left, s.barY, s.left + 600, s.barY);
    Label85 = AddLabel("Label85", "2", s.left, s.lowerTop, 600, line);
  }
  Label81 = sign(r1, "Label81", ")", d1);
  Label84 = letter(r1, "Label84", "2", d1);
  Label77 = letter(r1, "Label77", "أ", d1);
  Label76 = sign(r1, "Label76", "+", d1);
  Label73 = sign(r1, "Label73", ")", d1);
  Label75 = letter(r1, "Label75", "ن", d1);
  Label74 = sign(r1, "Label74", "-", d1);
  use(mathFont, kYellow);
  Text40 = Number(r1, "Text40", "1", 450, d1);
  Text40->setLocked(true);
  Label72 = sign(r1, "Label72", "(", d1);
  Label71 = letter(r1, "Label71", "د", d1);
  Label83 = sign(r1, "Label83", "(", d1);
  Shape3 = AddShape("Shape3", forms::kShapeRectangle, r1.Right() - 120, d1 - line * 0.5 - 150,
                    sumRight - r1.Right() + 240, line * 2 + 300);
  Shape3->setBorderColor(kCyan);
  Shape3->setBorderWidth(3);

  // The formula with its numbers put in: half the number of terms, 2a, and n - 1 beside d as an
  // unmultiplied product.
  ReadingRow r2(sumRight);
  Label92 = letter(r2, "Label92", "ج", d2);
  use(mathFont, kWhite);
  Label94 = IndexLabel(r2, Label92, "Label94", "");
  Label93 = sign(r2, "Label93", "=", d2);
  {
    const Stack s = stack(r2, 900, d2);
    use(mathFont, kLightGreen);
    Text43 = AddBox("Text43", "", s.left, s.upperTop, 900, line);
    Text43->setLocked(true);
    use(mathFont, kWhite);
    Line3 = AddLine("Line3", s.left, s.barY, s.left + 900, s.barY);
    Label87 = AddLabel("Label87", "2", s.left, s.lowerTop, 900, line);
  }
  Label91 = sign(r2, "Label91", ")", d2);
  Text44 = number(r2, "Text44", wide, d2);
  Label96 = sign(r2, "Label96", "+", d2);
  Label99 = sign(r2, "Label99", ")", d2);
  Text42 = number(r2, "Text42", small, d2);
  Label100 = sign(r2, "Label100", "(", d2);
  Text45 = number(r2, "Text45", small, d2);
  Label89 = sign(r2, "Label89", "(", d2);

  // The same line with n/2 and (n - 1)d worked out, which needs no fraction.
  ReadingRow r3(sumRight);
  Label97 = letter(r3, "Label97", "ج", d3);
  use(mathFont, kWhite);
  Text49 = IndexBox(r3, Label97, "Text49", "");
  Text49->setLocked(true);
  Label98 = sign(r3, "Label98", "=", d3);
  Text47 = number(r3, "Text47", wide, d3);
  Label90 = sign(r3, "Label90", ")", d3);
  Text46 = number(r3, "Text46", wide, d3);
  Label88 = sign(r3, "Label88", "+", d3);
  Text48 = number(r3, "Text48", wide, d3);
  Label95 = sign(r3, "Label95", "(", d3);

  ReadingRow e(sumRight - 150);
  Label102 = words(e, "Label102", "المجموع", eTop);
  Label101 = sign(e, "Label101", "=", eTop);
  Text50 = number(e, "Text50", 1800, eTop, nullptr, kRed);
  // The row starts 150 inside sumRight, so the frame, which ends at sumRight, has room around the
  // text.
  Shape4 = AddShape("Shape4", forms::kShapeRectangle, e.Right() - 90, eTop - 120, sumRight - e.Right() + 90,
                    line + 270);
  Shape4->setBorderColor(kYellow);
  Shape4->setBorderWidth(4);

  // The controls of all four sum rows with their frames. A control added to these rows must be
  // listed here, or solving will not show it after a reset has hidden it.
  rowsD_ = {Label80, Label78, Label79, Label82, Line2,   Label85, Label81, Label84, Label77, Label76, Label73,
            Label75, Label74, Text40,  Label72, Label71, Label83, Shape3,  Label92, Label94, Label93, Text43,
            Line3,   Label87, Label91, Text44,  Label96, Label99, Text42,  Label100, Text45, Label89, Label97,
            Text49,  Label98, Text47,  Label90, Text46,  Label88, Text48,  Label95, Label102, Label101, Text50,
            Shape4};

  // The frame is added to its own controls, because showing those alone would leave them inside a
  // hidden frame.
  views.question = ControlsIn(Frame3);
  views.question.push_back(Frame3);
  // Runs after the view list is filled, since it shows the question from that list, and puts away
  // the solution just built.
  ResetQuestion();

  Command2->Click = [this] { Command2_Click(); };
  Command1->Click = [this] { Command1_Click(); };
  Command3->Click = [this] { Command3_Click(); };
  Text1->Change = [this] { Text1_Change(); };
  Text3->Change = [this] { Text3_Change(); };
  Text4->Change = [this] { Text4_Change(); };
  Text41->Change = [this] { Text41_Change(); };
}

QStringList one::HelpLines() {
  return {U8("       هذا الرنامج لايجاد متتابعة حسابية "), U8("للاجابة على السؤال اضغط على مفتاح الحل"),
          U8("يمكنك التدخل لتغيير معاملات الحدود ")};
}

// The boxes that Command1_Click writes, for RunSteps. Label94 is among them because the number of
// terms is written into it as an index. A step that writes a further box needs that box here too.
std::vector<topics::BoxRef> one::SolutionBoxes() const {
  return {Text12, Text7,  Text6,  Text10, Text14, Text16, Text17, Text20, Text18, Text19, Text27, Text28,
          Text29, Text8,  Text9,  Text11, Text13, Text26, Text21, Text25, Text23, Text22, Text24, Text30,
          Text15, Text31, Text32, Text39, Text33, Text37, Text36, Text38, Text35, Text34, Label94, Text43,
          Text49, Text44, Text42, Text45, Text47, Text46, Text48, Text50};
}

// Every control hidden, then the band with everything in it, both wordings included.
void one::ResetQuestion() { ResetTo(topics::ResetKind::HideAllShowQuestion); }

// Switches between "exceeds ... by c" and the multiple wording. ResetQuestion shows both at once,
// so a call to this has to follow it before the question reads properly. Label4's visibility is
// what other methods read to tell the case.
void one::ShowExcessWording(bool excess) {
  Label4->setVisible(excess);
  Label5->setVisible(excess);
  Text5->setVisible(excess);
  Label6->setVisible(!excess);
}

// The term numbers and the givens live in the boxes only; a and d, T_p and T_q are kept.
bool one::NewProblem() {
  // Example: a = 3, d = 2 with term numbers 9, 7 and 3. Term 9 is 3 + 8 * 2 = 19, term 7 is 15 and
  // term 3 is 7, so posed as an excess the exercise gives v = 19 and c = 8.
  platform::Randomize();
  const seq::FirstAndDifference drawn = seq::DrawTwoConditions();
  a = drawn.a;
  d = drawn.d;
  // Only Text2 and Text5 are written here, and neither has a Change handler in this class, so
  // posing an exercise does not set off another one.
  const bool posed = topics::RunSteps({Text2, Text5}, [&] {
    const seq::TwoConditions t = seq::PoseTwoConditions(a, d, topics::ReadBox(Text1), topics::ReadBox(Text3),
                                                        topics::ReadBox(Text4));
    T_p = t.tp;
    T_q = t.tq;
    topics::WriteBox(Text2, t.v);
    switch (t.relation) {
      case seq::Relation::Twice:
        ShowExcessWording(false);
        Label6->setCaption(U8(kTwice));
        break;
      case seq::Relation::ThreeTimes:
        ShowExcessWording(false);
        Label6->setCaption(U8(kThreeTimes));
        break;
      // The one relation with an amount of its own; for the multiples Text5 stays hidden and is
      // not written.
      case seq::Relation::Excess:
        ShowExcessWording(true);
        topics::WriteBox(Text5, t.c);
        break;
    }
  });
  // Term numbers beyond the double range pose no exercise: v and c stay empty.
  if (!posed) ShowExcessWording(true);
  // False tells the caller that the term numbers could not be used.
  return posed;
}

void one::Form_Load() {
  ResetQuestion();
  NewProblem();
}

void one::Form_DblClick() {
  ResetQuestion();
  NewProblem();
}

void one::Command2_Click() {
  // Must come before NewProblem, which picks one of the two wordings that the reset shows.
  ResetQuestion();
  // A failed draw is reported only for this button. Loading, double-clicking and editing a number
  // ignore the result and leave the givens empty.
  if (!NewProblem()) {
    topics::NoticeBox(topics::OverflowNotice());
    return;
  }
  HandOverNow();
}

void one::Command3_Click() { topics::HelpBox(HelpLines()); }

// Back to the question of the exercise on show, with its own wording.
void one::Form_MouseDown(int Button, int Shift, float X, float Y) {
  if (Button != forms::kRightButton) return;
  // Read before the reset, which makes both wordings visible and so loses the case.
  const bool excess = Label4->Visible();
  ResetQuestion();
  ShowExcessWording(excess);
}

void one::Form_KeyDown(int& KeyCode, int& Shift) {
  if (KeyCode == 112) Frame3->setVisible(true);
  if (KeyCode == 113) Frame3->setVisible(false);
}

void one::Text1_Change() {
  // The givens on show belong to the old term number, so the solution is put away and a new
  // exercise is drawn for the new one. The other number boxes do the same.
  ResetQuestion();
  NewProblem();
}

void one::Text3_Change() {
  ResetQuestion();
  NewProblem();
}

void one::Text4_Change() {
  ResetQuestion();
  NewProblem();
}

// The number of terms enters only the sum, yet a change to it draws a new exercise as well.
void one::Text41_Change() {
  ResetQuestion();
  NewProblem();
}

// The case is the wording on show, even with the band hidden; a and d are the drawn ones,
// while the rows that repeat v and c show what the boxes hold.
void one::Command1_Click() {
  using topics::ReadBox;
  using topics::WriteBox;
  using topics::WriteText;
  const bool excess = Label4->Visible();
  // The whole solution runs as one guarded sequence: if a step fails, the overflow notice appears
  // and HandOverNow is not reached.
  const bool solved = topics::RunSteps(SolutionBoxes(), [&] {
    ShowControls(rowA_);
    WriteText(Text12, Text1->Text());
    WriteText(Text7, Text2->Text());
    WriteText(Text6, Text2->Text());
    // Term p is a + (p - 1)d, so term number 9 shows the factor 8.
    WriteBox(Text10, platform::Finite(ReadBox(Text1) - 1));

    // The cast and the 2.0 make these sums run in double, whatever the type of a and d.
    const double ad = platform::Finite(static_cast<double>(a) + d);
    const double a2d = platform::Finite(static_cast<double>(a) + 2.0 * d);
    if (excess) {
      // The other frame covers the same place, so it is hidden first.
      Frame2->setVisible(false);
      // A reset hides the controls inside the frame too, so showing the frame alone would leave it
      // empty.
      ShowControls(ControlsIn(Frame1));
      Frame1->setVisible(true);
      WriteText(Text14, Text3->Text());
      WriteText(Text16, Text4->Text());
      WriteText(Text17, Text5->Text());
      WriteText(Text20, Text5->Text());
      WriteBox(Text18, platform::Finite(ReadBox(Text3) - 1));
      WriteBox(Text19, platform::Finite(ReadBox(Text4) - 1));
      WriteText(Text27, Text20->Text());
      // a cancels, and the factors of d are subtracted: terms 7 and 3 give 6 - 2 = 4, so an excess
      // of 8 reads 4d = 8.
      WriteBox(Text28, platform::Finite(ReadBox(Text18) - ReadBox(Text19)));
      WriteBox(Text29, d);
      WriteBox(Text8, a);
      WriteBox(Text9, a);
      WriteBox(Text11, ad);
      WriteBox(Text13, a2d);
    } else {
      Frame1->setVisible(false);
      ShowControls(ControlsIn(Frame2));
      Frame2->setVisible(true);
      WriteText(Text26, Text3->Text());
      // The factor follows the wording on show; a caption other than kTwice counts as three times.
      WriteText(Text21, Label6->Caption() == U8(kTwice) ? "2" : "3");
      WriteText(Text25, Text4->Text());
      WriteBox(Text23, platform::Finite(ReadBox(Text3) - 1));
      WriteBox(Text22, platform::Finite(ReadBox(Text4) - 1));
      WriteText(Text24, Text21->Text());
      WriteText(Text30, Text21->Text());
      WriteText(Text15, Text23->Text());
      // The right side multiplied out: for twice term 3 this is 2 * 2 = 4, the factor of d there.
      WriteBox(Text31, platform::Finite(ReadBox(Text24) * ReadBox(Text22)));
      // The factor of d after collecting on the left. Twice, with terms 7 and 3, gives 6 - 4 = 2,
      // so the row reads -a + 2d = 0. With terms 3 and 7 it is 2 - 12 = -10.
      const double m = platform::Finite(ReadBox(Text15) - ReadBox(Text31));
      // The sign goes into Label31 and the box holds the size alone, so -10 appears as "-" and 10.
      // Zero takes the "+".
      WriteBox(Text32, std::fabs(m));
      Label31->setCaption(m >= 0 ? "+" : "-");
      // Collecting a - ka leaves -a for twice and -2a for three times. A factor of 1 is not
      // written, so the box is hidden for twice. This has to follow the ShowControls call, which
      // shows it.
      const bool threeTimes = Text30->Text() == "3";
      if (threeTimes) WriteText(Text39, "2");
      Text39->setVisible(threeTimes);
      WriteText(Text33, "0");
      WriteBox(Text37, a);
      WriteBox(Text36, a);
      WriteBox(Text38, d);
      WriteBox(Text35, ad);
      WriteBox(Text34, a2d);
    }

    // These rows are shared by both cases and need only a, d and the number of terms.
    ShowControls(rowsD_);
    WriteText(Label94, Text41->Text());
    WriteText(Text43, Text41->Text());
    WriteText(Text49, Text41->Text());
    WriteBox(Text44, 2.0 * a);
    WriteBox(Text42, platform::Finite(ReadBox(Text41) - 1));
    WriteBox(Text45, d);
    // Halving cannot overflow, so the result needs no Finite. An odd number of terms gives a half
    // here.
    WriteBox(Text47, ReadBox(Text43) / 2);
    WriteText(Text46, Text44->Text());
    WriteBox(Text48, platform::Finite(ReadBox(Text42) * d));
    // With a = 3, d = 2 and 20 terms: 2a = 6, 19 * 2 = 38, and 10 * (38 + 6) = 440. The inner sum
    // is checked before it is multiplied, and the product once more.
    WriteBox(Text50, platform::Finite(ReadBox(Text47) * platform::Finite(ReadBox(Text48) + ReadBox(Text46))));
  });
  if (!solved) {
    topics::NoticeBox(topics::OverflowNotice());
    return;
  }
  HandOverNow();
}
