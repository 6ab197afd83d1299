/*
 * Shows how f(x) = ±x² ± b·x ± c changes between two values of x, in six rows that lead from the
 * general difference down to a number. The constructor lays out the rows and keeps the controls of
 * each in Rows; Solve then shows and fills them from top to bottom. Later rows take signs and
 * numbers from controls set earlier, so the steps depend on their order. Solve checks the givens
 * before it writes, and hands over only after its steps have worked.
 */
#include "topics/calculus/dalehtgh.h"

#include "platform/basic.h"
#include "topics/calculus/notices.h"
#include "topics/calculus/rate_math.h"
#include "topics/common/boxes.h"
#include "topics/common/steps.h"

using namespace topics::calculus;

namespace {

QString U8(const char* s) { return QString::fromUtf8(s); }

// The sixth row starts at 3350 + 5 · 1300 = 9850 twips.
constexpr double kFirstRow = 3350, kRowStep = 1300;

}  // namespace

dalehtgh::dalehtgh()
    : QuadraticRateWindow(QStringLiteral("dalehtgh"), QString::fromUtf8("احسب التغير عندما تتغير س من"),
                          QStringLiteral("Command2"), QStringLiteral("Command1")) {
  Command2 = randomButton;
  Command1 = solveButton;
  const QString x = U8("س"), h = U8("هـ"), t = U8("ت");

  // t(x) = f(x + h) − f(x)
  look.fore = kWhite;
  Row r1 = StartRow(kFirstRow);
  Head(r1, t);
  Difference(r1);

  // f substituted.
  look.fore = kYellow;
  Row r2 = StartRow(kFirstRow + kRowStep);
  Head(r2, t);
  substituted = AddSubstituted(r2, kYellow, kCyan);
  Label51 = substituted.minus;

  // Multiplied out.
  look.fore = kLightYellow;
  Row r3 = StartRow(kFirstRow + 2 * kRowStep);
  Head(r3, t);
  expanded = AddExpanded(r3);

  // Cancelled: t(x) = ±2xh ± h² ± b·h.
  look.fore = kGreen;
  Row r4 = StartRow(kFirstRow + 3 * kRowStep);
  Head(r4, t);
  look.fore = kLightYellow;
  cancelledS2xh_ = Sign(r4, "+");
  Box(r4, "2", kTwoWidth);
  Word(r4, x);
  Word(r4, h);
  cancelledS2hh_ = Sign(r4, "+");
  Power(r4, Word(r4, h));
  cancelledS1_ = Sign(r4, "-");
  cancelledB_ = Box(r4, QString(), kCopyWidth);
  Word(r4, h);

  // At x1 and h: t(h) = ±2(x1)(h) ± (h)² ± b(h).
  look.fore = kLightCyan;
  Row r5 = StartRow(kFirstRow + 4 * kRowStep);
  Text30 = Head(r5, t, "Text30");
  look.fore = kLightYellow;
  valueS2xh_ = Sign(r5, "+");
  look.fore = kLightCyan;
  Box(r5, "2", kTwoWidth);
  Text27 = Bracketed(r5, kNumberWidth, "Text27");
  Text25 = Bracketed(r5, kNumberWidth, "Text25");
  look.fore = kLightYellow;
  valueS2hh_ = Sign(r5, "+");
  look.fore = kLightCyan;
  Text26 = Bracketed(r5, kNumberWidth, "Text26");
  // The exponent hangs on the control that Bracketed added last, so it squares the whole of (h).
  Power(r5, r5.controls.back());
  look.fore = kLightYellow;
  valueS1_ = Sign(r5, "-");
  Text24 = Box(r5, QString(), kCopyWidth, "Text24");
  look.fore = kLightCyan;
  Text31 = Bracketed(r5, kNumberWidth, "Text31");

  // The change.
  look.fore = kYellow;
  Row r6 = StartRow(kFirstRow + 5 * kRowStep);
  Text33 = Head(r6, t, "Text33");
  Text32 = Box(r6, QString(), 3000, "Text32");

  // Taken once the rows are complete: ShowControls works from these lists, so a control added to a
  // row after this point would be missed.
  Rows[0] = r1.controls, Rows[1] = r2.controls, Rows[2] = r3.controls;
  Rows[3] = r4.controls, Rows[4] = r5.controls, Rows[5] = r6.controls;

  Command1->Click = [this] { Command1_Click(); };
  Command2->Click = [this] { Command2_Click(); };
  ResetQuestion();
}

void dalehtgh::Command2_Click() { NewProblem(); }

void dalehtgh::Command1_Click() {
  // h goes in three times because the fifth row writes it in three boxes, each an argument of its
  // own. With +x², −b·x, x1 = 3, h = 0.5 and b = 2 the change is 2·3·0.5 + 0.25 − 2·0.5 = 2.25.
  if (!GivensInRange([](bool s2, bool s1, double x1, double hh, double b) {
        return QuadraticChange(s2, s1, x1, hh, hh, hh, b);
      }))
    return Refuse(OutOfRangeNotice());

  const std::vector<topics::BoxRef> targets{Text30, Text25, Text26, Text31, Text33, Text27, Text24, Text32};
  const bool worked = topics::RunSteps(targets, [this] {
    ShowFirstRows(Rows[0], Rows[1], Rows[2]);

    ShowControls(Rows[3]);
    const QString s2 = Label103->Caption(), s1 = Label8->Caption();
    cancelledS2xh_->setCaption(s2);
    cancelledS2hh_->setCaption(s2);
    cancelledS1_->setCaption(s1);
    topics::WriteText(cancelledB_, substituted.b->Text());

    ShowControls(Rows[4]);
    const double hh = GivenH();
    for (forms::TextBox* box : {Text30, Text25, Text26, Text31, Text33}) topics::WriteBox(box, hh);
    topics::WriteText(Text27, Text28->Text());
    topics::WriteText(Text24, Text2->Text());
    valueS2xh_->setCaption(s2);
    valueS2hh_->setCaption(s2);
    valueS1_->setCaption(s1);

    ShowControls(Rows[5]);
    // Worked from the fifth row as it stands, signs included, so that row must be filled by now;
    // the result then agrees with the figures on show.
    topics::WriteBox(Text32, QuadraticChange(valueS2xh_->Caption() == "+", valueS1_->Caption() == "+",
                                             topics::ReadBox(Text27), topics::ReadBox(Text25),
                                             topics::ReadBox(Text26), topics::ReadBox(Text31),
                                             topics::ReadBox(Text24)));
  });
  // A step can still fail after the check has passed; the refusal then takes the place of the
  // hand-over.
  if (!worked) return Refuse(OutOfRangeNotice());
  HandOverNow();
}
