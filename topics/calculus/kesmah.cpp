/*
 * Builds the window for the slope of a linear fraction at a given point and fills in the worked
 * solution on request. The constructor lays out the question in a frame and three solution rows
 * below it, wires the handlers and hides the solution. Solving first checks the givens without
 * touching the rows. It then writes them top to bottom, each taking most of its values from the
 * boxes and sign labels of the row above, so the steps must keep their order. A refusal at either
 * stage goes back to the bare question. Signs of the two constants live in label captions and
 * their sizes in boxes, and the two must be read together.
 */
#include "topics/calculus/kesmah.h"

#include <cmath>
#include <tuple>

#include "platform/basic.h"
#include "platform/forms/input.h"
#include "platform/settings.h"
#include "topics/calculus/calculus_look.h"
#include "topics/calculus/notices.h"
#include "topics/calculus/slope_math.h"
#include "topics/common/boxes.h"
#include "topics/common/steps.h"

using namespace topics::calculus;

namespace {

// The Arabic captions are UTF-8 bytes in the source and are decoded here before they reach a
// control. Plain ASCII captions such as "+" are passed directly.
QString U8(const char* s) { return QString::fromUtf8(s); }

// The width of a number box. The bar and bracket widths below are sums that include it, so the
// rows stay aligned if it changes.
constexpr double kNumber = 1100;
constexpr platform::Colour kPaleGreen = platform::RGB(192, 255, 192);

// The size of a typed constant whose sign is its label; a text that is not negative is
// copied as it stands.
QString SizeText(forms::TextBox* box) {
  // "-5" gives "5", with the minus left to the sign label. "5" comes back exactly as typed,
  // without a round trip through a number.
  const double v = topics::ReadBox(box);
  return v < 0 ? platform::NumText(-v) : box->Text();
}

}  // namespace

// Rows run right to left. RowCursor::Next takes a width and gives the left edge of the next piece,
// and Right() gives the edge reached so far. The order of the Next calls is therefore the reading
// order, and a piece inserted in a row shifts everything after it to the left.
kesmah::kesmah() : TopicWindow(QStringLiteral("kesmah"), platform::DedicationCaption()) {
  const forms::FontSpec figures = Figures();
  // "د(س) =" from `right`, centred on the bar at `middle`; the derivative's stroke when asked.
  struct Head {
    // `stroke` stays null when no stroke name is passed, as for the question's own f(x).
    forms::Label *f, *right, *x, *left, *equals;
    forms::Line* stroke;
  };
  auto head = [&](const char* f, const char* stroke, const char* right, const char* x, const char* left,
                  const char* equals, double rightEdge, double middle, double xWidth, QWidget* in) {
    RowCursor row(rightEdge);
    Head h{};
    // The text is centred on the bar. The brackets start 150 higher and are 300 taller, so they
    // share the same centre.
    const double top = middle - kRow / 2;
    h.f = AddLabel(f, U8("د"), row.Next(500), top, 500, kRow, in);
    if (stroke) {
      h.stroke = AddLine(stroke, h.f->Left() + 80, top + 200, h.f->Left() + 200, top + 400, in);
      h.stroke->setBorderWidth(3);
    }
    h.right = AddTallBracket(right, ")", row.Next(kBracket), top - 150, kBracket, kRow + 300, in);
    h.x = AddLabel(x, U8("س"), row.Next(xWidth), top, xWidth, kRow, in);
    h.left = AddTallBracket(left, "(", row.Next(kBracket), top - 150, kBracket, kRow + 300, in);
    h.equals = AddGlyph(equals, "=", row.Next(kSign), top, kSign, kRow, in);
    return h;
  };

  // The question, in the light green frame.
  look.back = kPaleGreen;
  // `look` holds the colours and font for the controls added after it, so these assignments must
  // stay in place between the Add calls. The font goes back to `figures` after each heading that
  // changes it.
  look.fore = kBlue;
  look.font = figures;
  Frame1 = AddFrame("Frame1", kFrameLeft, 100, kFrameWidth, 3500);
  look.font = Arial(26);
  Label34 = AddLabel("Label34", U8("اوجد ميل المماس لمنحنى الدالة"), kRight - 8200, 60, 8200, 950, Frame1);
  Shape3 = AddShape("Shape3", forms::kShapeRectangle, 11700, 1000, 6800, 2450, Frame1);
  look.font = figures;
  const double middle = 2200;
  const Head q = head("Label29", nullptr, "Label30", "Label31", "Label32", "Label28", kRight - 100, middle, kLetter, Frame1);
  Label29 = q.f, Label30 = q.right, Label31 = q.x, Label32 = q.left, Label28 = q.equals;
  const double fractionRight = Label28->Left() - 100;
  // Numerator and denominator start at the same right edge and use the same widths, so either
  // cursor's end could give the bar's left end. Line2 takes it from `up`.
  RowCursor up(fractionRight), down(fractionRight);
  const double upper = middle - 100 - kRow, lower = middle + 100;
  Text8 = AddBox("Text8", "3", up.Next(kNumber), upper, kNumber, kRow, Frame1);
  Label46 = AddLabel("Label46", U8("س"), up.Next(kLetter), upper, kLetter, kRow, Frame1);
  Label35 = AddGlyph("Label35", "+", up.Next(kSign), upper, kSign, kRow, Frame1);
  Text5 = AddBox("Text5", "1", up.Next(kNumber), upper, kNumber, kRow, Frame1);
  Text1 = AddBox("Text1", "2", down.Next(kNumber), lower, kNumber, kRow, Frame1);
  Label1 = AddLabel("Label1", U8("س"), down.Next(kLetter), lower, kLetter, kRow, Frame1);
  Label3 = AddGlyph("Label3", "-", down.Next(kSign), lower, kSign, kRow, Frame1);
  Text2 = AddBox("Text2", "5", down.Next(kNumber), lower, kNumber, kRow, Frame1);
  Line2 = AddLine("Line2", up.Right(), middle, fractionRight, middle, Frame1);
  Line2->setBorderWidth(3);
  Shape4 = AddShape("Shape4", forms::kShapeRectangle, 6200, 1450, 5300, 1300, Frame1);
  look.fore = kMagenta;
  look.font = Arial(24);
  Label4 = AddLabel("Label4", U8("عندما س تساوى"), 7600, 1580, 3800, kRow, Frame1);
  look.fore = kDarkRed;
  look.font = figures;
  Text3 = AddBox("Text3", "2", 6300, 1580, 1200, kRow, Frame1);
  look.back = kLightYellow;
  look.fore = kBlack;
  look.font = topics::ArabicBold(18);
  Command1 = AddButton("Command1", U8("الحل"), 4200, 1650, 1800, 900, Frame1);
  Command5 = AddButton("Command5", U8("عشوائى"), 2300, 1650, 1800, 900, Frame1);
  Command4 = AddButton("Command4", U8("مساعدة"), 400, 1650, 1800, 900, Frame1);
  for (auto* b : {Command1, Command5, Command4}) b->setToolTipText(platform::DedicationCaption());

  // The solution, in black boxes below the frame.
  look.back = kBlack;
  look.fore = kWhite;
  // The frame ends at 100 + 3500 = 3600, so the box starts 100 below it. The bars of the three
  // rows lie 2350 apart, at 5100, 7450 and 9800.
  Shape5 = AddShape("Shape5", forms::kShapeRectangle, kFrameLeft, 3700, kFrameWidth, 7800);
  Shape5->setBorderWidth(2);
  look.font = figures;
  const double right = kRight - 100;

  // Row 1.
  const double m1 = 5100;
  look.fore = kYellow;
  const Head h1 = head("Label7", "Line3", "Label8", "Label9", "Label10", "Label6", right, m1, kLetter, nullptr);
  Label7 = h1.f, Line3 = h1.stroke, Label8 = h1.right, Label9 = h1.x, Label10 = h1.left, Label6 = h1.equals;
  const double r1 = Label6->Left() - 100, top1 = m1 - 100 - kRow, under1 = m1 + 100;
  look.fore = kWhite;
  RowCursor n1(r1);
  // ")" number "س" sign number "(", as the row reads.
  auto group = [&](RowCursor& at, double y, const char* rb, const char* first, const char* x, const char* sign,
                   const char* second, const char* lb) {
    // Each Next has a statement of its own, except the last, which is the only one inside
    // make_tuple. C++ leaves the order of function arguments open, so several calls there could
    // scramble the row.
    forms::Label* r = AddTallBracket(rb, ")", at.Next(kBracket), y - 150, kBracket, kRow + 300);
    forms::TextBox* a = AddBox(first, "", at.Next(kNumber), y, kNumber, kRow);
    forms::Label* l = AddLabel(x, U8("س"), at.Next(kLetter), y, kLetter, kRow);
    forms::Label* g = AddGlyph(sign, "-", at.Next(kSign), y, kSign, kRow);
    forms::TextBox* b = AddBox(second, "", at.Next(kNumber), y, kNumber, kRow);
    return std::make_tuple(r, a, l, g, b, AddTallBracket(lb, "(", at.Next(kBracket), y - 150, kBracket, kRow + 300));
  };
  Text4 = AddBox("Text4", "", n1.Next(kNumber), top1, kNumber, kRow);
  std::tie(Label14, Text6, Label15, Label16, Text7, Label13) =
      group(n1, top1, "Label14", "Text6", "Label15", "Label16", "Text7", "Label13");
  look.fore = kYellow;
  Label17 = AddGlyph("Label17", "-", n1.Next(kSign), top1, kSign, kRow);
  look.fore = kWhite;
  Text12 = AddBox("Text12", "", n1.Next(kNumber), top1, kNumber, kRow);
  std::tie(Label19, Text13, Label20, Label21, Text14, Label18) =
      group(n1, top1, "Label19", "Text13", "Label20", "Label21", "Text14", "Label18");
  // Must follow the whole numerator, since n1.Right() is its left end only once both groups are
  // placed.
  Line1 = AddLine("Line1", n1.Right(), m1, r1, m1);
  Line1->setBorderWidth(3);
  // The width of one group plus 960 beyond its last bracket.
  const double squareWidth = 2 * kBracket + 2 * kNumber + kLetter + kSign + 960;
  auto square = [&](const char* rb, const char* r, const char* x, const char* sign, const char* s, const char* lb,
                    const char* power, double rightEdge, double top, forms::Label*& rbL, forms::TextBox*& rT,
                    forms::Label*& xL, forms::Label*& signL, forms::TextBox*& sT, forms::Label*& lbL,
                    forms::TextBox*& powerT) {
    // The names and the member references are two parallel lists, and both must keep the order of
    // the tuple from `group`. Otherwise a member would point at another control.
    RowCursor row(rightEdge);
    std::tie(rbL, rT, xL, signL, sT, lbL) = group(row, top, rb, r, x, sign, s, lb);
    powerT = AddExponent(lbL, power, "2");
  };
  // Centres the square under the longer numerator. With a bar 10000 wide and a square of 6000, the
  // right edge moves in by (10000 - 6000) / 2 = 2000, leaving 2000 on each side.
  square("Label11", "Text10", "Label5", "Label2", "Text9", "Label12", "Text11",
         r1 - (r1 - n1.Right() - squareWidth) / 2, under1 + 200, Label11, Text10, Label5, Label2, Text9, Label12,
         Text11);
  Text4->setToolTipText(U8("مشتقة البسط"));
  // The element type is spelled out because a braced list mixing TextBox and Label pointers has no
  // type the loop could deduce.
  for (forms::Control* c : std::initializer_list<forms::Control*>{Text6, Label15, Label16, Text7})
    c->setToolTipText(U8("المقام"));
  Label17->setToolTipText(U8("ناقص"));
  Text12->setToolTipText(U8("مشتقة المقام"));
  for (forms::Control* c : std::initializer_list<forms::Control*>{Text13, Text14, Label20, Label21})
    c->setToolTipText(U8("البسط"));
  for (forms::Control* c : std::initializer_list<forms::Control*>{Text10, Text9, Label5, Label2})
    c->setToolTipText(U8("مربع المقام"));
  Label9->setToolTipText(U8("المشتقة تساوى"));

  // Row 2.
  const double m2 = m1 + 2350;
  look.fore = kYellow;
  const Head h2 = head("Label27", "Line4", "Label26", "Label25", "Label24", "Label33", right, m2, kLetter, nullptr);
  Label27 = h2.f, Line4 = h2.stroke, Label26 = h2.right, Label25 = h2.x, Label24 = h2.left, Label33 = h2.equals;
  Label25->setToolTipText(U8("المشتقة تساوى"));
  const double r2 = Label33->Left() - 100;
  look.fore = kWhite;
  Text15 = AddBox("Text15", "", r2 - squareWidth, m2 - 100 - kRow, squareWidth, kRow);
  Line5 = AddLine("Line5", r2 - squareWidth, m2, r2, m2);
  Line5->setBorderWidth(3);
  square("Label23", "Text17", "Label36", "Label37", "Text18", "Label22", "Text16", r2, m2 + 300, Label23, Text17,
         Label36, Label37, Text18, Label22, Text16);

  // Row 3.
  const double m3 = m2 + 2350;
  look.fore = kYellow;
  // The argument is x0 here and not the letter, so it gets the width of a number.
  const Head h3 = head("Label41", "Line7", "Label47", "Label42", "Label43", "Label40", right, m3, kNumber, nullptr);
  Label41 = h3.f, Line7 = h3.stroke, Label47 = h3.right, Label42 = h3.x, Label43 = h3.left, Label40 = h3.equals;
  Label42->setToolTipText(U8("قيمة س"));
  const double r3 = Label40->Left() - 100;
  // Row 2's square with the letter taken out and a bracketed number put in: two more brackets and
  // one number, less one letter.
  const double width3 = squareWidth + 2 * kBracket + kNumber - kLetter;
  look.fore = kWhite;
  Text22 = AddBox("Text22", "", r3 - width3, m3 - 100 - kRow, width3, kRow);
  Line6 = AddLine("Line6", r3 - width3, m3, r3, m3);
  Line6->setBorderWidth(3);
  {
    RowCursor row(r3);
    const double top = m3 + 300;
    Label44 = AddTallBracket("Label44", ")", row.Next(kBracket), top - 150, kBracket, kRow + 300);
    Text20 = AddBox("Text20", "", row.Next(kNumber), top, kNumber, kRow);
    Label48 = AddTallBracket("Label48", ")", row.Next(kBracket), top - 150, kBracket, kRow + 300);
    Label39 = AddLabel("Label39", "", row.Next(kNumber), top, kNumber, kRow);
    Label49 = AddTallBracket("Label49", "(", row.Next(kBracket), top - 150, kBracket, kRow + 300);
    Label38 = AddGlyph("Label38", "-", row.Next(kSign), top, kSign, kRow);
    Text19 = AddBox("Text19", "", row.Next(kNumber), top, kNumber, kRow);
    Label45 = AddTallBracket("Label45", "(", row.Next(kBracket), top - 150, kBracket, kRow + 300);
    Text21 = AddExponent(Label45, "Text21", "2");
  }
  RowCursor slope(r3 - width3 - 100);
  look.fore = kYellow;
  Label50 = AddGlyph("Label50", "=", slope.Next(kSign), m3 - kRow / 2, kSign, kRow);
  const double slopeLeft = slope.Next(2400);
  Text23 = AddBox("Text23", "", slopeLeft, m3 - 100 - kRow, 2400, kRow);
  Line8 = AddLine("Line8", slopeLeft, m3, slopeLeft + 2400, m3);
  Line8->setBorderWidth(3);
  Text24 = AddBox("Text24", "", slopeLeft, m3 + 100, 2400, kRow);

  // Text1 and Text8 belong to this list although a "1" can hide them, so that a reset brings them
  // back. The solution's controls are in neither list.
  views.question = {Frame1, Shape3, Shape4, Label34, Label29, Label30, Label31, Label32, Label28, Label46,
                    Label35, Label1,  Label3, Label4,  Line2,   Text1,   Text2,   Text3,   Text5,   Text8};
  views.buttons = {Command5, Command1, Command4};

  Command1->Click = [this] { Command1_Click(); };
  Command5->Click = [this] { Command5_Click(); };
  Command4->Click = [this] { Command4_Click(); };
  Label35->Click = [this] { Label35_Click(); };
  Label3->Click = [this] { Label3_Click(); };
  Label2->Click = [this] { Label2_Click(); };
  Text1->Change = [this] { Text1_Change(); };
  Text8->Change = [this] { Text8_Change(); };
  // The solution starts hidden.
  ResetTo(topics::ResetKind::HideAllShowQuestion);
}

// Also shows a given box that a "1" had hidden.
void kesmah::ResetQuestion() { ResetTo(topics::ResetKind::HideAllShowQuestion); }

void kesmah::Form_Load() { ResetQuestion(); }

void kesmah::Form_DblClick() {
  ResetQuestion();
  HandOverNow();
}

void kesmah::Form_MouseDown(int Button, int, float, float) {
  if (Button == forms::kRightButton) ResetQuestion();
}

// This label and Label3 step one shared counter. The new sign comes from that counter and not from
// the caption on show.
void kesmah::Label35_Click() { Label35->setCaption(SignCounter.StepSign()); }

void kesmah::Label3_Click() { Label3->setCaption(SignCounter.StepSign()); }

void kesmah::Label2_Click() {
  if (Label2->Caption() == "+") Label2->setVisible(false);
}

// A coefficient 1 is not written.
void kesmah::Text1_Change() { topics::ShowUnlessTextIs(Text1, "1"); }

// Only the display changes: the hidden box keeps its text, and Command1_Click still reads 1 from
// it. The constants and x0 have no such handler, since a 1 there has to stay visible.
void kesmah::Text8_Change() { topics::ShowUnlessTextIs(Text8, "1"); }

void kesmah::Command4_Click() {
  topics::HelpBox(SlopeHelpLines());
}

// The reset comes first, so the notice appears over the bare question and not over a half-filled
// solution.
void kesmah::Refuse(const QString& notice) {
  ResetQuestion();
  topics::NoticeBox(notice);
}

void kesmah::Command1_Click() {
  QuotientSlope check;
  // A trial run on the givens, of which only the verdict is used. The signs go in as true for "+",
  // and any other caption counts as minus.
  const bool read = platform::TryStep([&] {
    check = QuotientSlopeAt(topics::ReadBox(Text8), Label35->Caption() == "+", topics::ReadBox(Text5),
                            topics::ReadBox(Text1), Label3->Caption() == "+", topics::ReadBox(Text2),
                            topics::ReadBox(Text3));
  });
  // A failed read is tested first, because `check` then holds no computed verdict.
  if (!read || check.verdict == Verdict::OutOfRange) return Refuse(OutOfRangeNotice());
  if (check.verdict == Verdict::Undefined) return Refuse(UndefinedFunctionNotice());

  // Lists every control the steps write through WriteText or WriteBox, including the two labels
  // showing x0. Sign labels, set by setCaption, are not in it.
  const std::vector<topics::BoxRef> targets{Text6, Text10, Text12, Text7, Text9, Text4, Text13, Text14, Text17,
                                            Text18, Text15, Text22, Text20, Text19, Label42, Label39, Text23, Text24};
  const bool worked = topics::RunSteps(targets, [this] {
    ShowControls({Shape5, Label2, Label5, Label6, Label7, Label8, Label9, Label10, Label11, Label12, Label13,
                  Label14, Label15, Label16, Label17, Label18, Label19, Label20, Label21, Line1, Line3, Text4, Text6,
                  Text7, Text9, Text10, Text11, Text12, Text13, Text14});
    // Set on every run, because an earlier solution with a negative r leaves "+" here.
    Label17->setCaption("-");
    topics::WriteText(Text6, Text1->Text());
    topics::WriteText(Text10, Text1->Text());
    topics::WriteText(Text12, Text1->Text());
    // q and s are sizes; their signs are the labels.
    topics::WriteText(Text7, SizeText(Text2));
    topics::WriteText(Text9, SizeText(Text2));
    topics::WriteText(Text4, Text8->Text());
    topics::WriteText(Text13, Text8->Text());
    topics::WriteText(Text14, SizeText(Text5));
    Label16->setCaption(Label3->Caption());
    Label2->setCaption(Label3->Caption());
    Label21->setCaption(Label35->Caption());
    // A plus and the size of r in place of a minus before a negative r.
    const double r = topics::ReadBox(Text1);
    // With r = -2 the second term reads "+ 2(...)" instead of "- -2(...)". Text6 and Text10 keep
    // the signed -2, since there r stands inside the denominator.
    if (r < 0) {
      Label17->setCaption("+");
      topics::WriteBox(Text12, -r);
    }

    ShowControls({Label22, Label23, Label24, Label25, Label26, Label27, Label33, Label36, Label37, Line4, Line5,
                  Text15, Text16, Text17, Text18});
    topics::WriteText(Text17, Text10->Text());
    topics::WriteText(Text18, Text9->Text());
    Label37->setCaption(Label2->Caption());
    const double p = topics::ReadBox(Text4), s = topics::ReadBox(Text7);
    // The x terms of the two products cancel, so only the constants count. For p = 3 and s = 5
    // with a minus this is -15. A zero p gives plain 0, where -p * s would give negative zero.
    const double first = p == 0 ? 0 : platform::Finite(Label16->Caption() == "+" ? p * s : -p * s);
    const double rq = platform::Finite(topics::ReadBox(Text12) * topics::ReadBox(Text14));
    // Equal signs before and inside the bracket multiply to plus, unequal ones to minus. With "-"
    // before 2(3x + 1) the term is -2, and the numerator becomes -15 - 2 = -17.
    const double second = Label21->Caption() == Label17->Caption() ? rq : -rq;
    topics::WriteBox(Text15, platform::Finite(first + second));

    ShowControls({Label38, Label39, Label40, Label41, Label42, Label43, Label44, Label45, Label47, Label48, Label49,
                  Label50, Line6, Line7, Line8, Text16, Text19, Text20, Text21, Text22, Text23, Text24});
    topics::WriteText(Text22, Text15->Text());
    topics::WriteText(Text20, Text17->Text());
    topics::WriteText(Text19, Text18->Text());
    Label38->setCaption(Label37->Caption());
    topics::WriteText(Label42, Text3->Text());
    topics::WriteText(Label39, Text3->Text());
    topics::WriteText(Text23, Text22->Text());
    const double rx0 = platform::Finite(topics::ReadBox(Text20) * topics::ReadBox(Text3));
    // With r = 2, x0 = 2 and s = 5 under a minus, the base is 4 - 5 = -1 and the denominator 1, so
    // the slope reads -17 over 1. The base needs no check of its own, because if it overflows its
    // square does too.
    const double base = Label38->Caption() == "+" ? rx0 + topics::ReadBox(Text19) : rx0 - topics::ReadBox(Text19);
    topics::WriteBox(Text24, platform::Finite(base * base));
  });
  // The steps can fail after some rows are already written and shown, and Refuse then clears them.
  if (!worked) Refuse(OutOfRangeNotice());
}

void kesmah::Command5_Click() { NewProblem(); }

// The draws have a lower bound of 1, so the signs of the two constants come only from the labels
// set afterwards.
void kesmah::NewProblem() {
  ResetQuestion();
  platform::Randomize();
  topics::WriteBox(Text1, topics::Draw(1, 8));
  topics::WriteBox(Text2, topics::Draw(1, 9));
  topics::WriteBox(Text3, topics::Draw(1, 3));
  topics::WriteBox(Text5, topics::Draw(1, 9));
  topics::WriteBox(Text8, topics::Draw(1, 5));
  platform::TryStep([this] {
    const double x0 = topics::ReadBox(Text3);
    // The signs depend on the numbers just drawn, so this must follow the draws. With x0 = 2, s =
    // 5 and q = 1, neither 2 >= 5 nor 1 >= 2 holds and both signs are "+". A tie gives "-".
    Label35->setCaption(x0 >= topics::ReadBox(Text2) ? "-" : "+");
    Label3->setCaption(topics::ReadBox(Text5) >= x0 ? "-" : "+");
  });
  HandOverNow();
}
