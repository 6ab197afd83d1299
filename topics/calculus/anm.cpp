/*
 * Sets a quadratic and a slope, and finds the point of the curve where the tangent has that slope.
 * NewProblem draws the figures and writes the second and third coefficients as a size in a box and
 * a sign in the label before it, so code that reads them has to put the two together. Moving the
 * mouse over the window raises the slope step by step until x is whole. Command1_Click checks the
 * boxes and writes the derivative, x and y line by line, and FitRows closes up the rows; a failure
 * goes to Refuse, which leaves the bare question.
 */
#include "topics/calculus/anm.h"

#include <algorithm>
#include <cmath>
#include <optional>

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

QString SlopeWording() { return U8("والتى عندها ميل المماس يساوى"); }
QString ParallelWording() { return U8("والتى عندها المماس يوازى محمو السينات"); }

constexpr double kNumber = 1200;
constexpr double kShortNumber = 800;  // boxes are as wide as their numbers, and no narrower
constexpr double kF = 500;      // "د"
constexpr double kWording = 900;

// The text of a box as a number, or nothing while it holds none (empty, "-", "2x").
std::optional<double> NumberIn(forms::TextBox* box) {
  double v = 0;
  // The conversion fails on such text and TryStep turns the failure into false, so callers can
  // tell an empty box from one that holds 0.
  if (!platform::TryStep([&] { v = platform::StrictNumber(box->Text()); })) return std::nullopt;
  return v;
}

}  // namespace

anm::anm() : TopicWindow(QStringLiteral("anm"), U8("اوجد النقط الواقعة على ... ميل المماس معلوم")) {
  setBackColor(platform::SystemColour(platform::kDesktop));
  setLayoutDirection(Qt::LeftToRight);
  const forms::FontSpec figures = Arial(27.75);
  const forms::FontSpec wording = topics::ArabicBold(20.25);
  const platform::Colour black = platform::SystemColour(platform::kWindowText);
  look.rightToLeft = false;
  look.back = kBlack;

  // Boxes read right to left, the symbol labels as they stand.
  auto box = [&](const char* name, platform::Colour colour, double left, double top, double width) {
    look.fore = colour;
    look.back = black;
    look.font = figures;
    forms::TextBox* t = AddBox(name, "", left, top, width, kRow);
    t->setRightToLeft(true);
    return t;
  };
  auto symbol = [&](const char* name, const char* caption, platform::Colour colour, double left, double top,
                    double width) {
    look.fore = colour;
    look.back = kBlack;
    look.font = figures;
    return AddGlyph(name, U8(caption), left, top, width, kRow);
  };
  auto words = [&](const char* name, const QString& caption, double left, double top, double width) {
    look.fore = kWhite;
    look.back = platform::SystemColour(platform::kMenuText);
    look.font = wording;
    forms::Label* l = AddLabel(name, caption, left, top, width, kWording);
    l->setRightToLeft(true);
    return l;
  };

  // The question.
  Label1 = words("Label1", U8("اوجد النقط الواقعة على منحنى الدالة"), kRight - 7400, 200, 7400);
  const double q = 1300;
  RowCursor row(kRight - 200);
  Label9 = symbol("Label9", "د", kCyan, row.Next(kF), q, kF);
  Label10 = symbol("Label10", ")", kCyan, row.Next(kBracket), q, kBracket);
  Label11 = symbol("Label11", "س", kCyan, row.Next(kLetter), q, kLetter);
  Label12 = symbol("Label12", "(", kCyan, row.Next(kBracket), q, kBracket);
  Label13 = symbol("Label13", "=", kCyan, row.Next(kEquals), q, kEquals);
  Text1 = box("Text1", kGreen, row.Next(kNumber), q, kNumber);
  Label2 = symbol("Label2", "س", kCyan, row.Next(kLetter), q, kLetter);
  {
    // Raised by its smaller figure at the top of the row, whose black it keeps.
    const QRectF r = topics::ExponentPlace(Label2);
    look.font = Arial(16);
    Label6 = AddLabel("Label6", "2", r.left(), q, r.width(), kRow);
    Label6->setRightToLeft(true);
    // The exponent was placed from Label2 and not by the cursor, which has to be moved past it or
    // the plus sign would cover it.
    row.Skip(r.width());
  }
  Label3 = symbol("Label3", "+", kCyan, row.Next(kSign), q, kSign);
  Text2 = box("Text2", kGreen, row.Next(kNumber), q, kNumber);
  Label4 = symbol("Label4", "س", kCyan, row.Next(kLetter), q, kLetter);
  Label5 = symbol("Label5", "+", kCyan, row.Next(kSign), q, kSign);
  Text3 = box("Text3", kGreen, row.Next(kNumber), q, kNumber);
  Text1->setText("34");
  Text2->setText("2");
  Text3->setText("34");

  const double s = 2500;
  Label7 = words("Label7", SlopeWording(), kRight - 7400, s + 75, 7400);
  Text4 = box("Text4", kMagenta, kRight - 7400 - 100 - kNumber, s, kNumber);
  Text4->setText("5");

  look.back = kLightYellow;
  look.fore = kBlack;
  look.font = topics::ArabicBold(18);
  Command1 = AddButton("Command1", U8("اولا"), 2900, s + 50, 2000, 900);
  Command2 = AddButton("Command2", U8("مساعدة"), 700, s + 50, 2000, 900);
  Command1->setToolTipText(platform::DedicationCaption());

  // The worked solution, a line under the other.
  const double step = 1150;
  const double t1 = 3850, t2 = t1 + step, t3 = t2 + step, t4 = t3 + step, t5 = t4 + step, t6 = t5 + step;

  RowCursor first(kRight - 200);
  Label18 = symbol("Label18", "د", kCyan, first.Next(kF), t1, kF);
  look.fore = kCyan;
  Line1 = AddLine("Line1", Label18->Left() + 20, t1 + 150, Label18->Left() + 140, t1 + 350);
  Line1->setBorderWidth(3);
  // The bracket at the right end of the group has the shape ")".
  Label16 = symbol("Label16", ")", kCyan, first.Next(kBracket), t1, kBracket);
  Label20 = symbol("Label20", "س", kCyan, first.Next(kLetter), t1, kLetter);
  Label17 = symbol("Label17", "(", kCyan, first.Next(kBracket), t1, kBracket);
  Label19 = symbol("Label19", "=", kCyan, first.Next(kEquals), t1, kEquals);
  Text6 = box("Text6", kGreen, first.Next(kNumber), t1, kNumber);
  Label15 = symbol("Label15", "س", kCyan, first.Next(kLetter), t1, kLetter);
  Label14 = symbol("Label14", "+", kCyan, first.Next(kSign), t1, kSign);
  Text5 = box("Text5", kGreen, first.Next(kNumber), t1, kNumber);

  RowCursor second(kRight - 200);
  Text7 = box("Text7", kGreen, second.Next(kNumber), t2, kNumber);
  Label21 = symbol("Label21", "س", kCyan, second.Next(kLetter), t2, kLetter);
  Label22 = symbol("Label22", "+", kCyan, second.Next(kSign), t2, kSign);
  Text8 = box("Text8", kGreen, second.Next(kNumber), t2, kNumber);
  Label8 = symbol("Label8", "=", kCyan, second.Next(kEquals), t2, kEquals);
  Text9 = box("Text9", kMagenta, second.Next(kNumber), t2, kNumber);

  RowCursor third(kRight - 200);
  Text11 = box("Text11", kGreen, third.Next(kNumber), t3, kNumber);
  Label23 = symbol("Label23", "س", kCyan, third.Next(kLetter), t3, kLetter);
  Label24 = symbol("Label24", "=", kCyan, third.Next(kEquals), t3, kEquals);
  Text10 = box("Text10", kMagenta, third.Next(kNumber), t3, kNumber);

  RowCursor fourth(kRight - 200);
  Label26 = symbol("Label26", "س", kCyan, fourth.Next(kLetter), t4, kLetter);
  Label25 = symbol("Label25", "=", kCyan, fourth.Next(kEquals), t4, kEquals);
  Text12 = box("Text12", kMagenta, fourth.Next(kNumber), t4, kNumber);

  RowCursor fifth(kRight - 200);
  Label27 = symbol("Label27", "ص", kCyan, fifth.Next(kLetter), t5, kLetter);
  Label28 = symbol("Label28", "=", kCyan, fifth.Next(kEquals), t5, kEquals);
  Text13 = box("Text13", kMagenta, fifth.Next(kNumber), t5, kNumber);

  RowCursor sixth(kRight - 200);
  look.fore = kYellow;
  look.back = kBlack;
  look.font = Arial(22);
  Label29 = AddLabel("Label29", U8("النقطة هى"), sixth.Next(2600), t6, 2600, kRow);
  sixth.Skip(200);
  look.fore = kRed;
  Shape1 = AddShape("Shape1", forms::kShapeRectangle, 0, t6 - 150, 0, kRow + 300);
  Shape1->setBorderWidth(5);
  Shape1->setFillStyle(2);  // horizontal lines
  Shape1->setFillColor(kLightCyan);
  sixth.Skip(200);
  Label31 = symbol("Label31", ")", kYellow, sixth.Next(kBracket), t6, kBracket);
  Text15 = box("Text15", kYellow, sixth.Next(kNumber), t6, kNumber);
  Label32 = symbol("Label32", "،", kYellow, sixth.Next(300), t6, 300);
  Text14 = box("Text14", kYellow, sixth.Next(kNumber), t6, kNumber);
  Label30 = symbol("Label30", "(", kYellow, sixth.Next(kBracket), t6, kBracket);
  // The pieces in each list go from right to left, as the cursors placed them. The point has a
  // list of its own because it starts beside Label29 and not at the right margin.
  rows_ = {{Label18, Label16, Label20, Label17, Label19, Text6, Label15, Label14, Text5},
           {Text7, Label21, Label22, Text8, Label8, Text9},
           {Text11, Label23, Label24, Text10},
           {Label26, Label25, Text12},
           {Label27, Label28, Text13}};
  point_ = {Label31, Text15, Label32, Text14, Label30};
  // Whole pixels for the question's row too, so that its black pieces meet without a seam.
  FitRow(kRight - 200, {Label9, Label10, Label11, Label12, Label13, Text1, Label2, Label6, Label3, Text2, Label4,
                        Label5, Text3},
         kNumber);
  FitRows();

  // Label8 is left out because it is the equals sign of the second worked line, not part of the
  // question.
  views.question = {Text1, Text2, Text3, Text4, Label1, Label2, Label3, Label4, Label5, Label6, Label7,
                    Label9, Label10, Label11, Label12, Label13};
  views.buttons = {Command2, Command1};
  ResetQuestion();

  Command1->Click = [this] { Command1_Click(); };
  Command2->Click = [this] { Command2_Click(); };
  Text1->Change = [this] { Text1_Change(); };
}

// Every control hidden, then the question and the buttons: a box that a display rule hid
// shows again.
void anm::ResetQuestion() { ResetTo(topics::ResetKind::HideAllShowQuestion); }

void anm::Form_Load() { NewProblem(Kind::Load); }

void anm::Form_DblClick() { NewProblem(Kind::DoubleClick); }

void anm::Form_MouseDown(int Button, int, float, float) {
  if (Button == forms::kRightButton) ResetQuestion();
}

// Load draws a small slope, a double-click one from a wider range; neither looks at whether x
// comes out whole, which is left to Form_MouseMove. A zero b becomes 5, so the formula keeps its
// middle term.
void anm::NewProblem(Kind form) {
  ResetQuestion();
  platform::Randomize();
  a = static_cast<float>(topics::Draw(1, 10));
  b = static_cast<float>(topics::Draw(-4, 5));
  if (b == 0) b = 5;
  c = static_cast<float>(topics::Draw(-10, 9));
  m = static_cast<float>(form == Kind::Load ? topics::Draw(0, 5) : topics::Draw(0, 39));

  // Goes first because SetSlopeWording reads the slope back from this box.
  topics::WriteBox(Text4, m);
  // The double-click keeps the wording until the next move sets it.
  if (form == Kind::Load) SetSlopeWording();
  topics::WriteBox(Text1, a);
  topics::WriteBox(Text2, b);
  topics::WriteBox(Text3, c);

  // A negative draw shows as its sign and its size.
  const auto split = [](forms::TextBox* box, forms::Label* sign) {
    // A drawn -3 leaves "3" in the box and "-" in the label. Command1_Click and Form_MouseMove
    // rebuild the signed value from both.
    const double v = topics::ReadBox(box);
    if (v < 0) {
      sign->setCaption("-");
      topics::WriteBox(box, -v);
    } else {
      sign->setCaption("+");
    }
  };
  split(Text2, Label3);
  split(Text3, Label5);
  // A constant 0 vanishes together with its sign; the hidden box still holds 0, which the solution
  // adds without effect.
  const bool constant = topics::ReadBox(Text3) != 0;
  Text3->setVisible(constant);
  Label5->setVisible(constant);
  // After the split, because only then does -1 read "1" and get hidden, leaving just the minus
  // before the x.
  topics::ShowUnlessTextIs(Text2, "1");
  topics::ShowUnlessTextIs(Text1, "1");
}

// With slope 0 the question speaks of a tangent parallel to the x axis and needs no number, so the
// box is hidden. It still holds the 0 that Command1_Click reads.
void anm::SetSlopeWording() {
  // A box that holds no number, as while the teacher retypes it, counts as not 0.
  const std::optional<double> slope = NumberIn(Text4);
  const bool parallel = slope && *slope == 0;
  Label7->setCaption(parallel ? ParallelWording() : SlopeWording());
  Text4->setVisible(!parallel);
}

void anm::Form_MouseMove(int, int, float, float) {
  // Only whole a, b and m with a not 0: then x becomes whole after at most 2|a| − 1 rises,
  // so the slope never climbs without end, and a fraction or a half-typed box stays as it is.
  const std::optional<double> coefficient = NumberIn(Text1), size = NumberIn(Text2), slope = NumberIn(Text4);
  if (coefficient && size && slope && *coefficient != 0 && topics::IsWhole(*coefficient) &&
      topics::IsWhole(*size) && topics::IsWhole(*slope)) {
    // x = (m - b) / 2a, where a minus in Label3 turns the subtraction into an addition. With a =
    // 3, b = 2 and m = 5, x is 3/6, and the slope goes to 6, 7 and 8, one step a move, until 6/6
    // is whole.
    const double rest = Label3->Caption() == "-" ? *slope + *size : *slope - *size;
    const double x = rest / (2 * *coefficient);
    if (std::isfinite(x) && std::floor(x) < x) platform::TryStep([&] { topics::WriteBox(Text4, *slope + 1); });
  }
  // Follows the rise, so the wording fits the new slope: m = 0 with a = 1 and b = 3 gives x =
  // -1.5, the slope becomes 1 and the box has to show again.
  SetSlopeWording();
}

void anm::Text1_Change() {
  const std::optional<double> v = NumberIn(Text1);
  // This only hides; showing the box again is left to ResetQuestion and NewProblem.
  if (v && *v == 1) Text1->setVisible(false);
}

void anm::Command2_Click() {
  // The texts tell the user what the mouse handlers and Command1 do, so a change to one of these
  // needs a change here.
  topics::HelpBox({U8(" الضغط بزر الماوس الايمن يمسح الحل "), U8("الضغط المزدوج على النافذة يعطى قيم جديدة "),
                   U8("للاجابة على السؤال اضغط على مفتاح اولا "),
                   U8("يمكنك التدخل لتغيير المعاملات  قبل الضغط على اولا "),
                   U8("الحركة على الشاشة يزيد الميل للحصول على اعداد صحيحة  ")});
}

void anm::Refuse(const QString& notice) {
  ResetQuestion();
  topics::NoticeBox(notice);
}

// PointWithSlope gets the signed coefficients and is asked for its verdict alone; the steps work
// the numbers out again from the boxes, so that each line follows from the one above it. A read
// that fails leaves check unfilled, which is why read is tested first.
void anm::Command1_Click() {
  TangentPoint check;
  const bool read = platform::TryStep([&] {
    const double size = topics::ReadBox(Text2), constant = topics::ReadBox(Text3);
    check = PointWithSlope(topics::ReadBox(Text1), Label3->Caption() == "-" ? -size : size,
                           Label5->Caption() == "-" ? -constant : constant, topics::ReadBox(Text4));
  });
  if (!read || check.verdict == Verdict::OutOfRange) return Refuse(OutOfRangeNotice());
  if (check.verdict == Verdict::Undefined) return Refuse(LeadingCoefficientNotice());

  const std::vector<topics::BoxRef> targets{Text6, Text5, Text7, Text8, Text9, Text11,
                                            Text10, Text12, Text13, Text15, Text14};
  const bool worked = topics::RunSteps(targets, [this] {
    using topics::ReadBox;
    ShowControls({Line1, Label14, Label15, Label16, Label17, Label18, Label19, Label20, Text6, Text5});
    // The derivative 2ax + b carries b's sign, so the caption is copied down from the question to
    // this line and the next.
    Label14->setCaption(Label3->Caption());
    topics::WriteBox(Text6, 2 * ReadBox(Text1));
    topics::WriteText(Text5, Text2->Text());

    ShowControls({Label22, Label21, Label8, Text7, Text8, Text9});
    Label22->setCaption(Label14->Caption());
    topics::WriteText(Text7, Text6->Text());
    topics::WriteText(Text8, Text5->Text());
    topics::WriteText(Text9, Text4->Text());

    ShowControls({Label23, Label24, Text11, Text10});
    topics::WriteText(Text11, Text7->Text());
    // b changes sides, so its sign is turned: with a = 3, b = -2 and m = 4 the second line reads
    // 6x - 2 = 4, and Text10 gets 4 + 2 = 6. x is then 6 / 6 = 1.
    topics::WriteBox(Text10, Label22->Caption() == "-" ? ReadBox(Text9) + ReadBox(Text8)
                                                       : ReadBox(Text9) - ReadBox(Text8));

    ShowControls({Label26, Label25, Text12});
    topics::WriteBox(Text12, platform::Div(ReadBox(Text10), ReadBox(Text11)));

    // y from the x as written.
    ShowControls({Label27, Label28, Text13});
    // Going on with a = 3, b = -2, x = 1 and c = 5: bx is the size 2 times 1, ax2 is 3, the minus
    // in Label3 gives 3 - 2 = 1, and y is 1 + 5 = 6.
    const double x = ReadBox(Text12), bx = platform::Finite(ReadBox(Text2) * x);
    const double ax2 = platform::Finite(ReadBox(Text1) * platform::Finite(x * x));
    const double withB = Label3->Caption() == "-" ? ax2 - bx : ax2 + bx;
    topics::WriteBox(Text13, Label5->Caption() == "-" ? withB - ReadBox(Text3) : withB + ReadBox(Text3));

    ShowControls({Label29, Label30, Label31, Label32, Text15, Text14, Shape1});
    // The pair reads from the right, so Text15 holds x and Text14, to its left, holds y.
    topics::WriteText(Text15, Text12->Text());
    topics::WriteText(Text14, Text13->Text());
    FitRows();
  });
  if (!worked) return Refuse(OutOfRangeNotice());
  HandOverNow();
}

// Closes up the worked lines once their texts are known, and runs in the constructor as well to
// give Shape1 its first width. The point starts 400 left of Label29, which matches the two gaps of
// 200 in the constructor, and the frame reaches 200 beyond each bracket, so 200 stay free beside
// Label29.
void anm::FitRows() {
  for (const auto& row : rows_) FitRow(kRight - 200, row, kShortNumber);
  FitRow(Label29->Left() - 400, point_, kShortNumber);
  const double right = Label31->Left() + Label31->Width() + 200, left = Label30->Left() - 200;
  Shape1->Move(left, Label31->Top() - 150, right - left, kRow + 300);
}
