/*
 * Lays out a geometric sequence exercise, draws its numbers and reveals the solution in two button
 * steps. The constructor places the controls row by row from right to left and sorts them into
 * lists that the click handlers later show. NewProblem fills a, r, p and q and writes the two
 * given terms. Command1_Click then builds the quotient of the two equations, and Command2_Click
 * the first terms and the sum. The two buttons hide each other, so the second step follows the
 * first, and both steps use the drawn a and r as well as what stands in the question's boxes.
 */
#include "topics/algebra/hnd1.h"

#include <algorithm>
#include <cmath>

#include "platform/basic.h"
#include "platform/settings.h"
#include "topics/algebra/sequence_look.h"
#include "topics/common/boxes.h"
#include "topics/common/exercise.h"

namespace topics::algebra {

// Index n - 1 turns the one-based term number into a table place, so 4 gives the fourth word. The
// range test comes before the table is touched.
QString OrdinalWord(int n) {
  static const char* const words[] = {"الاول",  "الثانى", "الثالث", "الرابع", "الخامس",
                                      "السادس", "السابع", "الثامن", "التاسع", "العاشر"};
  return n >= 1 && n <= 10 ? QString::fromUtf8(words[n - 1]) : QString();
}

// With a = 3, r = 2 and n = 9 this is (512 - 1) * 3 / 1 = 1533. The product with a is formed
// before the division, so it can overflow even where r^n alone is still finite; callers test the
// result with std::isfinite. For r = 1 it is 0 / 0, which is NaN and fails the same test.
double GeometricSum(double a, double r, double n) { return (std::pow(r, n) - 1) * a / (r - 1); }

QString SumTooLargeNotice() { return QString::fromUtf8("عدد الحدود كبير جدا فلا يمكن حساب المجموع"); }

}  // namespace topics::algebra

namespace {

using namespace topics::algebra::colours;  // NOLINT: the windows' own palette
using topics::algebra::ReadingRow;

QString U8(const char* s) { return QString::fromUtf8(s); }

constexpr platform::Colour kAqua = platform::RGB(0, 255, 255);
constexpr double kRight = 18900;
constexpr double kGap = 150;

}  // namespace

// Positions are computed from the measured line heights and from where the previous row ended, so
// the order of the statements is the order on the board. Moving a placement changes the place of
// whatever follows it in the same row.
hnd1::hnd1() : SequenceWindow(QStringLiteral("hnd1")) {
  // Arabic words in the Arabic face: the face standing in for Arial shapes them poorly.
  const forms::FontSpec wordFont = topics::ArabicBold(21.75);
  const forms::FontSpec mathFont = topics::ArabicBold(27, "Arial");
  const forms::FontSpec letterFont = topics::ArabicBold(27);  // "ر" and "ن"
  // The look is a member that stays in force after the call, so each helper below sets it again
  // before adding a control. A control added without that takes the look of the one before it.
  auto use = [this](const forms::FontSpec& font, platform::Colour fore, platform::Colour back = kBlack) {
    look.font = font;
    look.fore = fore;
    look.back = back;
  };
  const double wordLine = LineHeightOf(wordFont);
  const double line = LineHeightOf(mathFont);
  // Fraction rows leave room between them for the bar above the denominator's exponent.
  const double pitch = line * 1.3;

  auto word = [&](ReadingRow& row, const char* name, const char* caption, double top, platform::Colour fore) {
    use(wordFont, fore);
    return Word(row, name, U8(caption), top);
  };
  // The givens stay open to typing, unlike the boxes made by the box helper; the steps read them
  // again when clicked.
  auto given = [&](ReadingRow& row, const char* name, const char* text, double width, double top) {
    use(wordFont, kGreen);
    return Number(row, name, text, width, top);
  };
  // The string_view comparison looks at the characters, not at the pointers. The two Arabic
  // letters get their own face, everything else the Arial one.
  auto sign = [&](ReadingRow& row, const char* name, const char* caption, double top,
                  platform::Colour fore = kWhite) {
    use(caption == std::string_view("ر") || caption == std::string_view("ن") ? letterFont : mathFont, fore);
    return Sign(row, name, U8(caption), top);
  };
  // The caption is still empty here, so the width cannot be measured and must be passed in, wide
  // enough for the largest value a step will write.
  auto number = [&](ReadingRow& row, const char* name, double width, double top, platform::Colour fore) {
    use(mathFont, fore);
    return AddLabel(name, "", row.Take(width), top, width, line);
  };
  // The place comes from the base control, not from the row, so the row has to skip the exponent's
  // width afterwards or the next sign would cover it. Call it directly after placing its base.
  auto exponent = [&](ReadingRow& row, forms::Control* base, const char* name) {
    use(mathFont, kAqua);
    forms::TextBox* e = AddExponent(base, name, "");
    e->setLocked(true);
    e->setFocusPolicy(Qt::NoFocus);
    row.Skip(e->Width());
    return e;
  };
  auto box = [&](ReadingRow& row, const char* name, double width, double top) {
    use(mathFont, kGreen);
    forms::TextBox* b = Number(row, name, "", width, top);
    b->setLocked(true);
    // Written only by the steps: focus left there would show a selected number on the board.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
  };

  // ---------------------------------------------------------------- the question
  const double q1 = 150, q2 = q1 + wordLine + kGap;
  ReadingRow r1(kRight);
  Label1 = word(r1, "Label1", "متتابعة هندسية حدها", q1, kWhite);
  // The ordinal words change with each draw: their places are as wide as the widest.
  double ordinalWidth = 0;
  for (int n = 1; n <= 10; ++n)
    ordinalWidth = std::max(ordinalWidth, topics::algebra::CaptionWidth(wordFont, topics::algebra::OrdinalWord(n)));
  // Takes its place from r1, so the calls must stand in reading order among the words of that row.
  auto ordinal = [&](const char* name, const char* caption) {
    use(wordFont, kYellow);
    return AddLabel(name, U8(caption), r1.Take(ordinalWidth), q1, ordinalWidth, wordLine);
  };
  // The captions and numbers written here fit together: 24 = 3 * 2^3 is the fourth term and 384 =
  // 3 * 2^7 the eighth. NewProblem overwrites both words and both terms.
  Label2 = ordinal("Label2", "الرابع");
  Label3 = word(r1, "Label3", "يساوى", q1, kWhite);
  Text1 = given(r1, "Text1", "24", 2300, q1);
  Label7 = word(r1, "Label7", "وحدها", q1, kWhite);
  Label6 = ordinal("Label6", "الثامن");
  Label8 = word(r1, "Label8", "يساوى", q1, kWhite);
  Text2 = given(r1, "Text2", "384", 2600, q1);

  ReadingRow r2(kRight);
  Label9 = word(r2, "Label9", "اوجد المتتابعة ومجموع", q2, kWhite);
  // NewProblem does not write n; Command2_Click reads whatever this box holds at that moment.
  Text3 = given(r2, "Text3", "9", 1300, q2);
  Label10 = word(r2, "Label10", "حدود الاولى منها", q2, kWhite);

  use(topics::ArabicBold(18, "Arial"), kBlack, kButtonFace);
  Command1 = AddButton("Command1", U8("اولا"), 400, q2 - 60, 2000, wordLine + 120);
  Command1->setToolTipText(platform::DedicationCaption());
  Command1->Click = [this] { Command1_Click(); };

  // ---------------------------------------------------------------- step 1
  const double s1 = q2 + wordLine + 300;
  // The first row's exponents stand clear of the frame's top.
  const double rowA = s1 + 330, rowB = rowA + pitch, rowD = rowB + pitch + 200;
  ReadingRow a1(kRight - 200);
  Label82 = sign(a1, "Label82", "أ", rowA, kYellow);
  Label78 = sign(a1, "Label78", "ر", rowA, kYellow);
  Label5 = exponent(a1, Label78, "Label5");
  Label79 = sign(a1, "Label79", "=", rowA);
  Label15 = number(a1, "Label15", 2300, rowA, kLightYellow);

  ReadingRow b1(kRight - 200);
  Label16 = sign(b1, "Label16", "أ", rowB, kYellow);
  Label19 = sign(b1, "Label19", "ر", rowB, kYellow);
  Label20 = exponent(b1, Label19, "Label20");
  Label18 = sign(b1, "Label18", "=", rowB);
  Label17 = number(b1, "Label17", 2600, rowB, kLightYellow);

  // The second equation over the first, beside them: the letters' quotient = the terms'.
  const double middle = (rowA + rowB) / 2;
  // Rows run leftwards, so the smaller Right() belongs to the longer of the two equations.
  // Starting 500 beyond it keeps the fraction clear of both.
  ReadingRow top(std::min(a1.Right(), b1.Right()) - 500);
  const double fractionRight = top.Right();
  Label22 = sign(top, "Label22", "أ", rowA, kYellow);
  Label26 = sign(top, "Label26", "ر", rowA, kYellow);
  Label27 = exponent(top, Label26, "Label27");
  ReadingRow bottom(fractionRight);
  Label29 = sign(bottom, "Label29", "أ", rowB, kYellow);
  Label32 = sign(bottom, "Label32", "ر", rowB, kYellow);
  Label33 = exponent(bottom, Label32, "Label33");
  // The bar has to cover the wider of numerator and denominator, hence the smaller left end of the
  // two rows.
  const double fractionLeft = std::min(top.Right(), bottom.Right()) + 60;
  // Both bars share this height, so the letters' fraction and the numbers' fraction stand level.
  // It depends on Label33, which must already be placed.
  const double barY = Label33->Top() - 40;
  use(mathFont, kWhite);
  Line2 = AddLine("Line2", fractionLeft, barY, fractionRight, barY);
  Line2->setBorderWidth(2);
  ReadingRow mid(fractionLeft - 100);
  Label31 = sign(mid, "Label31", "=", middle);
  const double quotientRight = mid.Right();
  const double quotientWidth = 2600;
  // Two rows opened at the same right edge put the numerator Label28 exactly above the denominator
  // Label21.
  ReadingRow qn(quotientRight), qd(quotientRight);
  Label28 = number(qn, "Label28", quotientWidth, rowA, kLightYellow);
  Label21 = number(qd, "Label21", quotientWidth, rowB, kLightYellow);
  use(mathFont, kWhite);
  Line1 = AddLine("Line1", quotientRight - quotientWidth, barY, quotientRight, barY);
  Line1->setBorderWidth(2);

  ReadingRow d1(kRight - 200);
  Label13 = sign(d1, "Label13", "ر", rowD, kYellow);
  Label34 = exponent(d1, Label13, "Label34");
  Label14 = sign(d1, "Label14", "=", rowD);
  Label35 = number(d1, "Label35", 3400, rowD, kLightYellow);
  d1.Skip(400);
  Label36 = sign(d1, "Label36", "ر", rowD, kYellow);
  Label37 = sign(d1, "Label37", "=", rowD);
  Label38 = number(d1, "Label38", 900, rowD, kAqua);
  d1.Skip(400);
  Label23 = sign(d1, "Label23", "أ", rowD, kYellow);
  Label25 = sign(d1, "Label25", "=", rowD);
  Label30 = number(d1, "Label30", 900, rowD, kAqua);

  const double s1Bottom = rowD + line + 150;
  use(mathFont, kLightBlue);
  // The frame is sized after its rows, because its height follows from the last row's bottom.
  Shape3 = Hidden(AddShape("Shape3", forms::kShapeRectangle, 200, s1, kRight - 150, s1Bottom - s1));
  Shape3->setBorderColor(kLightBlue);
  Shape3->setBorderWidth(3);
  use(topics::ArabicBold(18, "Arial"), kBlack, kButtonFace);
  Command2 = Hidden(AddButton("Command2", U8("ثانيا"), 400, rowD - 60, 2000, wordLine + 120));
  Command2->setToolTipText(platform::DedicationCaption());
  Command2->Click = [this] { Command2_Click(); };

  // ---------------------------------------------------------------- step 2
  const double s2 = s1Bottom + 250, row2a = s2 + 120;
  ReadingRow t(kRight - 200);
  use(wordFont, kWhite);
  // Adding half the difference of the two line heights centres the smaller word on the taller line
  // of numbers.
  Label11 = Word(t, "Label11", U8("المتتابعة"), row2a + (line - wordLine) / 2);
  Text4 = box(t, "Text4", 1100, row2a);
  Label24 = sign(t, "Label24", "،", row2a);
  Text5 = box(t, "Text5", 1300, row2a);
  Label12 = sign(t, "Label12", "،", row2a);
  Text6 = box(t, "Text6", 1500, row2a);
  use(mathFont, kAqua);
  // The left edge follows the end of the row, and the width is chosen so that the right edge stays
  // at kRight - 50 however long the row becomes.
  Shape2 = Hidden(AddShape("Shape2", forms::kShapeRectangle, t.Right() - 100, s2, kRight - 50 - t.Right() + 100,
                           line + 240));
  Shape2->setBorderColor(kAqua);
  Shape2->setBorderWidth(3);

  const double s3 = s2 + line + 240 + 250;
  const double numTop = s3 + 120, denTop = numTop + pitch, sumMiddle = (numTop + denTop) / 2;
  // The bar lies in the middle of the gap between the two lines, raised by 20. For a line of 1000
  // the denominator starts 1300 below the numerator's top and the bar falls at 1300 - 150 - 20 =
  // 1130.
  const double sumBar = denTop - (denTop - numTop - line) / 2 - 20;
  ReadingRow m(kRight - 200);
  use(wordFont, kWhite);
  Label4 = Word(m, "Label4", U8("المجموع"), sumMiddle + (line - wordLine) / 2);
  Label39 = sign(m, "Label39", "=", sumMiddle);
  ReadingRow n1(m.Right());
  // Taken before the numerator is placed, since n1.Right() moves left with every sign.
  const double sumRight = n1.Right() + 60;
  Label41 = sign(n1, "Label41", "أ", numTop, kYellow);
  Label40 = sign(n1, "Label40", ")", numTop);
  Label42 = sign(n1, "Label42", "ر", numTop, kYellow);
  {
    use(letterFont, kAqua);
    // Shrinks the font in the shared look only for this letter; the next sign call puts the full
    // size back.
    look.font.size = letterFont.size * 0.6;
    const QRectF place = topics::ExponentPlace(Label42);
    Label44 = AddLabel("Label44", U8("ن"), place.left(), place.top(), place.width(), place.height());
    n1.Skip(place.width());
  }
  Label45 = sign(n1, "Label45", "-", numTop);
  Label47 = sign(n1, "Label47", "1", numTop, kLightYellow);
  Label43 = sign(n1, "Label43", "(", numTop);
  const double sumLeft = n1.Right();
  // The denominator stands in the middle under the bar.
  const double denWidth = topics::algebra::CaptionWidth(letterFont, U8("ر")) +
                          topics::algebra::CaptionWidth(mathFont, "-") + topics::algebra::CaptionWidth(mathFont, "1") +
                          120;
  // Half the estimated width right of the bar's centre is where a row running leftwards must begin
  // to end up centred.
  ReadingRow d2((sumLeft + sumRight) / 2 + denWidth / 2);
  Label46 = sign(d2, "Label46", "ر", denTop, kYellow);
  Label48 = sign(d2, "Label48", "-", denTop);
  Label49 = sign(d2, "Label49", "1", denTop, kLightYellow);
  use(mathFont, kWhite);
  Line3 = AddLine("Line3", sumLeft, sumBar, sumRight, sumBar);
  Line3->setBorderWidth(2);
  ReadingRow e(sumLeft - 60);
  Label50 = sign(e, "Label50", "=", sumMiddle);
  Text7 = box(e, "Text7", 6600, sumMiddle);
  use(mathFont, kRed);
  Shape1 = Hidden(AddShape("Shape1", forms::kShapeRectangle, e.Right() - 100, s3, kRight - 50 - e.Right() + 100,
                           denTop + line + 120 - s3));
  Shape1->setBorderColor(kRed);
  Shape1->setBorderWidth(3);

  views.question = {Label1, Label2, Label3, Label6, Label7, Label8, Label9, Label10, Text1, Text2, Text3};
  views.buttons = {Command1};
  // Label5 and Label33, the exponents p - 1, are left out on purpose: Command1_Click decides by
  // their text whether they appear.
  step1_ = {Shape3, Label82, Label78, Label79, Label15, Label16, Label19, Label18, Label17, Label20,
            Label22, Label26, Label27, Line2, Label29, Label32, Label31, Label28, Line1, Label21,
            Label13, Label34, Label14, Label35, Label36, Label37, Label38, Label23, Label25, Label30};
  step2Terms_ = {Label11, Text4, Label24, Text5, Label12, Text6};
  // Label4 and the two frames are not in these lists; Command2_Click shows them by name between
  // the terms and the formula.
  step2Formula_ = {Label39, Label41, Label40, Label42, Label44, Label45, Label47, Label43,
                   Line3,   Label46, Label48, Label49, Label50, Text7};
}

void hnd1::ResetQuestion() { ResetTo(topics::ResetKind::HideAllShowQuestion); }

// Drawing the distance k instead of q puts the second term after the first as long as k is
// positive. The ordinal table ends at 10, so p + k must not pass 10 or Label6 would be blank; keep
// this in mind when changing the bounds.
void hnd1::NewProblem() {
  platform::Randomize();
  a = static_cast<float>(topics::DrawSingle(1, 5));
  r = static_cast<float>(topics::DrawSingle(2, 6));
  p = static_cast<float>(topics::DrawSingle(2, 5));
  Label2->setCaption(topics::algebra::OrdinalWord(static_cast<int>(p)));
  k = static_cast<float>(topics::DrawSingle(1, 5));
  q = p + k;
  Label6->setCaption(topics::algebra::OrdinalWord(static_cast<int>(q)));
  // The exponent is one less than the position because the first term is a itself. The casts
  // choose the double version of pow over the float one.
  topics::WriteBox(Text1, static_cast<double>(a) * std::pow(static_cast<double>(r), static_cast<double>(p) - 1));
  topics::WriteBox(Text2, static_cast<double>(a) * std::pow(static_cast<double>(r), static_cast<double>(q) - 1));
}

void hnd1::Form_Load() {
  ResetQuestion();
  NewProblem();
}

// Resetting comes first so that no step of the previous exercise stays beside the new numbers.
void hnd1::Form_DblClick() {
  ResetQuestion();
  NewProblem();
  HandOverNow();
}

// The terms are the boxes' as typed, r and a the drawn ones: a typed-over term shows its
// own quotient beside them.
void hnd1::Command1_Click() {
  using topics::ReadBox;
  using topics::WriteBox;
  using topics::WriteText;
  ShowControls(step1_);
  // For p = 2 the exponent is 1, and it is hidden after being written, so the board shows a plain
  // letter. Its text stays readable for the subtraction further down.
  WriteBox(Label5, static_cast<double>(p) - 1);
  topics::ShowUnlessTextIs(Label5, "1");
  WriteBox(Label20, static_cast<double>(q) - 1);
  WriteText(Label27, Label20->Text());
  WriteText(Label33, Label5->Text());
  topics::ShowUnlessTextIs(Label33, "1");
  // Dividing the equations cancels a and subtracts the exponents: for positions 4 and 8 this is 7
  // - 3 = 4, which goes with the quotient 384 / 24 = 16 = 2^4.
  WriteBox(Label34, ReadBox(Label27) - ReadBox(Label33));
  WriteText(Label15, Text1->Text());
  WriteText(Label21, Text1->Text());
  WriteText(Label17, Text2->Text());
  WriteText(Label28, Text2->Text());
  // A first term that reads 0 leaves the quotient without a value.
  const double divisor = ReadBox(Label21);
  // The 0 only stands in for a quotient that cannot be formed; the next test checks the divisor
  // again, so it is not written.
  const double quotient = divisor != 0 ? ReadBox(Label28) / divisor : 0;
  if (divisor != 0 && std::isfinite(quotient))
    WriteBox(Label35, quotient);
  else
    topics::EmptyBox(Label35);
  WriteBox(Label38, r);
  WriteBox(Label30, a);
  // Swapping the buttons leaves step 2 as the one step on offer, so it follows a shown step 1.
  Command1->setVisible(false);
  Command2->setVisible(true);
}

// The terms and the sum use the drawn a and r, so typing over the given terms does not change
// them; n alone is read from its box.
void hnd1::Command2_Click() {
  using topics::WriteBox;
  ShowControls(step2Terms_);
  WriteBox(Text4, a);
  WriteBox(Text5, static_cast<double>(r * a));
  WriteBox(Text6, static_cast<double>(r) * static_cast<double>(r) * static_cast<double>(a));
  ShowControls({Shape2, Shape1, Label4});
  // r^n beyond the double range leaves the sum without a value.
  const double sum = topics::algebra::GeometricSum(a, r, topics::ReadBox(Text3));
  const bool summed = std::isfinite(sum);
  if (summed)
    WriteBox(Text7, sum);
  else
    topics::EmptyBox(Text7);
  ShowControls(step2Formula_);
  // The buttons swap before the notice, so an n that is too large still leaves a way on: correct
  // it and run both steps again. That path returns without handing over.
  Command2->setVisible(false);
  Command1->setVisible(true);
  if (!summed) {
    topics::NoticeBox(topics::algebra::SumTooLargeNotice());
    return;
  }
  HandOverNow();
}
