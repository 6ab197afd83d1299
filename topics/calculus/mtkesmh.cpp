/*
 * Builds and works the window for the average rate of change of a constant over a linear
 * expression. The constructor lays out the question and five rows of steps, keeping pointers to
 * the boxes that get values. A solve first tries the arithmetic on the question alone, then fills
 * the rows from top to bottom, where the last two rows read back what the rows before them show.
 * Label10's caption holds the sign of c throughout, and ResetQuestion brings back the bare
 * question before a new draw or a refusal.
 */
#include "topics/calculus/mtkesmh.h"

#include <cmath>

#include "platform/basic.h"
#include "platform/settings.h"
#include "topics/calculus/notices.h"
#include "topics/calculus/rate_math.h"
#include "topics/common/boxes.h"
#include "topics/common/steps.h"

using namespace topics::calculus;

namespace {

QString U8(const char* s) { return QString::fromUtf8(s); }

constexpr platform::Colour kPaleGreen = platform::RGB(192, 255, 192);
constexpr double kFirstStep = 3500, kStepGap = 1550;

}  // namespace

mtkesmh::mtkesmh()
    : WorkedRowsWindow(QStringLiteral("mtkesmh"),
                       {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label9", "Label10", "Label99",
                        "Label102", "Label104", "Text1", "Text2", "Text3", "Text28", "Text29", "Text44", "Text45", "Text46",
                        "Line1", "Line11"}) {
  setBackColor(platform::SystemColour(platform::kWindowText));
  look.back = kBlack;

  // The buttons at the top right, the function left of them, the interval below it.
  look.font = topics::ArabicBold(18);
  look.back = kOlive;
  look.fore = kWhite;
  Command2 = AddButton("Command2", U8("عشوائى"), kRight - 2200, 150, 2200, 750);
  look.back = kLightYellow;
  look.fore = kBlack;
  Command1 = AddButton("Command1", U8("الحل"), kRight - 2200, 1000, 2200, 750);
  for (auto* b : {Command2, Command1}) b->setToolTipText(platform::DedicationCaption());

  look.back = kBlack;
  look.fore = kYellow;
  const double middle = 1100, upper = middle - 60 - 800, lower = middle + 60;
  RowCursor row(kRight - 2500);
  look.font = topics::ArabicBold(24);
  Label1 = AddLabel("Label1", U8("اذا كانت "), row.Next(2300), middle - 400, 2300, 800);
  look.font = Arial(24);
  Label2 = AddLabel("Label2", U8("د"), row.Next(450), middle - 400, 450, 800);
  // The row runs from right to left, so the bracket that opens it on the right is the glyph ")"
  // and the one that closes it is "(".
  Label3 = AddTallBracket("Label3", ")", row.Next(350), middle - 500, 350, 1000);
  Label4 = AddLabel("Label4", U8("س"), row.Next(700), middle - 400, 700, 800);
  Label5 = AddTallBracket("Label5", "(", row.Next(350), middle - 500, 350, 1000);
  Label6 = AddGlyph("Label6", "=", row.Next(500), middle - 400, 500, 800);
  const double fractionRight = row.Right() - 100;
  RowCursor down(fractionRight);
  Text2 = AddBox("Text2", "2", down.Next(900), lower, 900, 800);
  Label9 = AddLabel("Label9", U8("س"), down.Next(700), lower, 700, 800);
  Label10 = AddGlyph("Label10", "-", down.Next(450), lower, 450, 800);
  Text3 = AddBox("Text3", "3", down.Next(900), lower, 900, 800);
  // Placed after the denominator because it spans the run that the cursor has covered for it.
  Text1 = AddBox("Text1", "3", down.Right(), upper, fractionRight - down.Right(), 800);
  look.fore = kRed;
  Line1 = AddLine("Line1", down.Right(), middle, fractionRight, middle);
  Line1->setBorderWidth(3);

  look.fore = kYellow;
  RowCursor line(kRight - 2500);
  const double top2 = 2050;
  look.font = topics::ArabicBold(22);
  Label102 = AddLabel("Label102", U8("احسب متوسط التغير عندما تتغير س من"), line.Next(8600), top2, 8600, 800);
  look.fore = kLightGreen;
  look.font = Arial(24);
  Text28 = AddBox("Text28", "2", line.Next(1200), top2, 1200, 800);
  look.fore = kYellow;
  look.font = topics::ArabicBold(22);
  Label104 = AddLabel("Label104", U8("الى"), line.Next(900), top2, 900, 800);
  look.fore = kLightGreen;
  look.font = Arial(24);
  Text29 = AddBox("Text29", "2.5", line.Next(1200), top2, 1200, 800);
  for (forms::TextBox* box : {Text1, Text2, Text3, Text28, Text29}) box->setRightToLeft(false);

  look.font = Arial(kSolutionSize);
  const QString x = U8("س"), h = U8("هـ"), m = U8("م");

  // m(x) = (1/h) × [f(x + h) − f(x)]
  look.fore = kWhite;
  Row r1 = StartRow(kFirstStep);
  Head(r1, m);
  AddOneOverH(r1);
  Bracket(r1, "]", true);
  Difference(r1);
  Bracket(r1, "[", true);

  // f substituted, then a(x + h) multiplied out.
  auto difference = [&](Row& r, forms::TextBox*& kFirst, Denominator& first, Shape firstShape,
                        forms::TextBox*& kSecond, Denominator& second) {
    Head(r, m);
    AddOneOverH(r);
    Bracket(r, "]", true);
    Over(r, [&](Row& n) { kFirst = Box(n, QString(), kCopyWidth); }, [&](Row& d) { first = AddDenominator(d, firstShape); });
    Sign(r, "-");
    Over(r, [&](Row& n) { kSecond = Box(n, QString(), kCopyWidth); }, [&](Row& d) { second = AddDenominator(d, Shape::Plain); });
    Bracket(r, "[", true);
  };
  look.fore = kGreen;
  Row r2 = StartRow(kFirstStep + kStepGap);
  // Rows two and three differ only in the shape of the first denominator. The pointers come back
  // through reference parameters, so the members are set as soon as the row is built.
  difference(r2, k2a, d2a, Shape::Shifted, k2b, d2b);
  look.fore = kYellow;
  Row r3 = StartRow(kFirstStep + 2 * kStepGap);
  difference(r3, k3a, d3a, Shape::Expanded, k3b, d3b);

  // Over the common denominator.
  look.fore = kMagenta;
  Row r4 = StartRow(kFirstStep + 3 * kStepGap);
  Sign(r4, "=");
  AddOneOverH(r4);
  look.fore = kPaleGreen;
  Bracket(r4, "]", true);
  look.fore = kMagenta;
  Over(
      r4,
      [&](Row& n) {
        // The first product has no sign label before it, so ka4 carries its own sign; the other
        // four boxes hold sizes behind s1 to s4.
        ka4 = Box(n, QString(), kCopyWidth);
        Word(n, x);
        s1 = Sign(n, "-");
        kc4a = Box(n, QString(), kCopyWidth);
        s2 = Sign(n, "-");
        ka4b = Box(n, QString(), kCopyWidth);
        Word(n, x);
        s3 = Sign(n, "-");
        ak4 = Box(n, QString(), kCopyWidth);
        Word(n, h);
        s4 = Sign(n, "+");
        kc4b = Box(n, QString(), kCopyWidth);
      },
      [&](Row& d) { AddProduct(d, d4a, Shape::Expanded, d4b, Shape::Plain); });
  look.fore = kPaleGreen;
  Bracket(r4, "[", true);

  // At x1 and h, and the result.
  look.fore = kWhite;
  Row r5 = StartRow(kFirstStep + 4 * kStepGap);
  h5 = Head(r5, m, "Text46");
  sign5 = Sign(r5, "-");
  Over(
      r5, [&](Row& n) { num5 = Box(n, QString(), kCopyWidth); },
      [&](Row& d) { AddProduct(d, d5a, Shape::ValuedShifted, d5b, Shape::Valued); });
  // d5a is filled while Over runs, so its h box can be taken only after that call. Fill does not
  // write this box; the solve does, through h5b.
  h5b = d5a.h;
  look.fore = kMagenta;
  Sign(r5, "=");
  look.fore = kYellow;
  Label99 = Sign(r5, "-", "Label99");
  Line11 = Over(
      r5, [&](Row& n) { Text45 = Box(n, QString(), 1500, "Text45"); },
      [&](Row& d) { Text44 = Box(d, QString(), 1500, "Text44"); }, "Line11");

  // The lists are taken as they stand, so this must follow the last control added to each row; one
  // added later would not be shown with its step.
  Steps[0] = r1.controls, Steps[1] = r2.controls, Steps[2] = r3.controls;
  Steps[3] = r4.controls, Steps[4] = r5.controls;

  views.question = {Label1, Label2, Label3, Label4, Label5, Label6, Line1, Label9, Label10, Label102, Label104,
                    Text1,  Text2,  Text3,  Text28, Text29};
  views.buttons = {Command1, Command2};

  Command1->Click = [this] { Command1_Click(); };
  Command2->Click = [this] { Command2_Click(); };
  Label10->Click = [this] { Label10_Click(); };
  Text2->Change = [this] { Text2_Change(); };
  Text3->Change = [this] { Text3_Change(); };
  ResetQuestion();
}

void mtkesmh::AddOneOverH(Row& r) {
  Over(r, [this](Row& n) { Word(n, "1"); }, [this](Row& d) { Word(d, QString::fromUtf8("هـ")); });
  Sign(r, QString::fromUtf8("×"));
}

// Lays out one denominator and returns its boxes. Members that a shape lacks stay null: x1 exists
// in the two valued shapes, plusA and absA in Expanded and ValuedShifted, h in ValuedShifted
// alone. Fill relies on those nulls to know what to write.
mtkesmh::Denominator mtkesmh::AddDenominator(Row& r, Shape shape) {
  Denominator d;
  const QString x = QString::fromUtf8("س"), h = QString::fromUtf8("هـ");
  d.a = Box(r, QString(), kCopyWidth);
  const bool valued = shape == Shape::Valued || shape == Shape::ValuedShifted;
  if (valued) {
    d.x1 = Bracketed(r, kNumberWidth);
  } else if (shape == Shape::Shifted) {
    Bracket(r, ")");
    Word(r, x);
    Sign(r, "+");
    Word(r, h);
    Bracket(r, "(");
  } else {
    Word(r, x);
  }
  if (shape == Shape::Expanded || shape == Shape::ValuedShifted) {
    d.plusA = Sign(r, "+");
    d.absA = Box(r, QString(), kCopyWidth);
    if (valued) {
      d.h = Bracketed(r, kNumberWidth);
    } else {
      Word(r, h);
    }
  }
  d.sign = Sign(r, "-");
  d.c = Box(r, QString(), kCopyWidth);
  return d;
}

void mtkesmh::AddProduct(Row& r, Denominator& first, Shape firstShape, Denominator& second, Shape secondShape) {
  Bracket(r, ")");
  first = AddDenominator(r, firstShape);
  Bracket(r, "(");
  Bracket(r, ")");
  second = AddDenominator(r, secondShape);
  Bracket(r, "(");
}

// The coefficient before س keeps its own sign, while the multiplied-out h term shows sign and size
// apart: a = −2 gives "-2" first, then "-" and 2. The h box is left to the caller.
void mtkesmh::Fill(const Denominator& d) const {
  const double a = topics::ReadBox(Text2);
  topics::WriteText(d.a, Text2->Text());
  if (d.plusA) d.plusA->setCaption(a >= 0 ? "+" : "-");
  if (d.absA) topics::WriteBox(d.absA, std::fabs(a));
  if (d.x1) topics::WriteText(d.x1, Text28->Text());
  d.sign->setCaption(Label10->Caption());
  topics::WriteText(d.c, Text3->Text());
}

void mtkesmh::ResetQuestion() { ResetTo(topics::ResetKind::HideAllShowQuestion); }

void mtkesmh::Form_Load() { ResetQuestion(); }

void mtkesmh::Form_DblClick() { ResetQuestion(); }

// The caption is the one place where the sign of c is kept; Fill and the solve both read it from
// here.
void mtkesmh::Label10_Click() { Label10->setCaption(SignCounter.StepSign()); }

// A coefficient 1 is not written; only the question view shows the box again.
void mtkesmh::Text2_Change() {
  if (topics::TextIs(Text2, "1")) Text2->setVisible(false);
}

void mtkesmh::Text3_Change() {
  // A zero c goes together with its sign, or the denominator would end in a bare sign.
  if (topics::TextIs(Text3, "0")) HideControls({Text3, Label10});
}

void mtkesmh::Command2_Click() { NewProblem(); }

// The reset comes first: a 1 that Text2_Change hides during the draw would be shown again by a
// later reset. The two boxes of the interval are not drawn.
void mtkesmh::NewProblem() {
  ResetQuestion();
  platform::Randomize();
  do {
    topics::WriteBox(Text2, topics::Draw(1, 5));
    topics::WriteBox(Text1, topics::Draw(1, 6));
  } while (topics::ReadBox(Text3) == topics::ReadBox(Text2));
  topics::WriteBox(Text3, topics::Draw(1, 3));
  HandOverNow();
}

// Resets before the notice opens, so that no half-filled steps stand behind it.
void mtkesmh::Refuse(const QString& notice) {
  ResetQuestion();
  topics::NoticeBox(notice);
}

void mtkesmh::Command1_Click() {
  bool undefined = false;
  // A trial run over the question's values, before any row is shown. It covers the products that
  // the steps form, with the factor 10 because the result is scaled by ten before it is reduced.
  // For the starting question, v = 2·2 − 3 = 1 and u = 2·2.5 − 3 = 2.
  const bool inRange = platform::TryStep([&] {
    const double k = topics::ReadBox(Text1), a = topics::ReadBox(Text2), c = topics::ReadBox(Text3);
    const double x1 = topics::ReadBox(Text28), x2 = topics::ReadBox(Text29);
    const bool plusC = Label10->Caption() == "+";
    undefined = RationalUndefinedAt(a, plusC, c, x1) || RationalUndefinedAt(a, plusC, c, x2);
    const double v = platform::Finite(platform::Finite(a * x1) + (plusC ? c : -c));
    const double u = platform::Finite(platform::Finite(a * x2) + (plusC ? c : -c));
    platform::Finite(10 * platform::Finite(u * v));
    platform::Finite(10 * platform::Finite(k * a));
    platform::Finite(k * c);
  });
  // Range is judged first: after a failed read the undefined flag may not have been set.
  if (!inRange) return Refuse(OutOfRangeNotice());
  if (undefined) return Refuse(UndefinedAtAnEndNotice());

  const std::vector<topics::BoxRef> targets{ka4, kc4a, ka4b, ak4, kc4b, h5, h5b, num5, Text45, Text44};
  const bool worked = topics::RunSteps(targets, [this] {
    ShowControls(Steps[0]);

    // Showing the row comes first, as it would undo the visibility that the two leading boxes take
    // from Text2 below.
    ShowControls(Steps[1]);
    topics::WriteText(k2a, Text1->Text());
    topics::WriteText(k2b, Text1->Text());
    Fill(d2a);
    Fill(d2b);
    // A coefficient 1 the question hides stays hidden here, and only here.
    topics::TakeVisibility(d2a.a, Text2);
    topics::TakeVisibility(d2b.a, Text2);

    ShowControls(Steps[2]);
    topics::WriteText(k3a, Text1->Text());
    topics::WriteText(k3b, Text1->Text());
    Fill(d3a);
    Fill(d3b);

    ShowControls(Steps[3]);
    // Step 4 reads what step 3 has just written, so the rows must be filled in order.
    const double k = topics::ReadBox(k3a), a = topics::ReadBox(d3a.a), c = topics::ReadBox(d3a.c);
    // For 3/(2س − 3) the five boxes get 6, 9, 6, 6 and 9, as in 6س − 9 − 6س − 6هـ + 9.
    topics::WriteBox(ka4, platform::Finite(k * a));
    topics::WriteBox(kc4a, platform::Finite(std::fabs(k) * std::fabs(c)));
    topics::WriteBox(ka4b, platform::Finite(std::fabs(k) * std::fabs(a)));
    topics::WriteBox(ak4, platform::Finite(std::fabs(a) * std::fabs(k)));
    topics::WriteBox(kc4b, platform::Finite(std::fabs(k) * std::fabs(c)));
    const RationalSigns signs =
        RationalNumeratorSigns(k, d3a.plusA->Caption() == "+", Label10->Caption() == "+");
    s1->setCaption(signs.s1 ? "+" : "-");
    s2->setCaption(signs.s2 ? "+" : "-");
    s3->setCaption(signs.s3 ? "+" : "-");
    s4->setCaption(signs.s4 ? "+" : "-");
    Fill(d4a);
    Fill(d4b);

    ShowControls(Steps[4]);
    const double hh = platform::Finite(topics::ReadBox(Text29) - topics::ReadBox(Text28));
    topics::WriteBox(h5, hh);
    topics::WriteBox(h5b, hh);
    Fill(d5a);
    Fill(d5b);
    // The س terms and the constants of step 4 cancel, which leaves the h term, and its h cancels
    // against 1/h. So the numerator is ak4 and its sign is s3.
    topics::WriteText(num5, ak4->Text());
    sign5->setCaption(s3->Caption());

    // u and v, the two denominators at x1, from the texts step 5 shows.
    const bool plusC = d5a.sign->Caption() == "+";
    // The size and sign of a·h stand in two controls and are joined here: a = −2 and h = 0.5 give
    // 1, then −1.
    double t = platform::Finite(topics::ReadBox(d5a.absA) * topics::ReadBox(h5b));
    if (d5a.plusA->Caption() == "-") t = -t;
    const double ax1 = platform::Finite(topics::ReadBox(d5a.a) * topics::ReadBox(d5a.x1));
    const double u = platform::Finite(platform::Finite(ax1 + t) + (plusC ? 1 : -1) * topics::ReadBox(d5a.c));
    const double v = platform::Finite(platform::Finite(topics::ReadBox(d5b.a) * topics::ReadBox(d5b.x1)) +
                                      (plusC ? 1 : -1) * topics::ReadBox(d5b.c));
    // The starting question gives u = 4 + 1 − 3 = 2 and v = 4 − 3 = 1, so the result is −6 over 2,
    // a rate of −3.
    topics::WriteBox(Text44, platform::Finite(v * u));
    topics::WriteText(Text45, num5->Text());
    // A zero numerator carries no sign.
    Label99->setCaption(topics::ReadBox(Text45) == 0 ? "+" : sign5->Caption());
    topics::ReduceTenfold(Text45, Text44, topics::ReadBox(Text45), topics::ReadBox(Text44));
  });
  // A failure inside the steps ends here, and the reset clears the rows that were already shown.
  if (!worked) return Refuse(OutOfRangeNotice());
  HandOverNow();
}
