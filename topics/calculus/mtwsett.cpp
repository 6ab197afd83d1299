/*
 * Shows how the average rate of a quadratic is worked in five rows, the first four with a fraction
 * over h. The constructor builds the rows and keeps the signs and boxes of each form, while the
 * base window supplies the question and the two buttons. A solve hands signs and texts on from the
 * multiplied-out row to the last one, so the rows must be filled from top to bottom.
 */
#include "topics/calculus/mtwsett.h"

#include "platform/basic.h"
#include "topics/calculus/notices.h"
#include "topics/calculus/rate_math.h"
#include "topics/common/boxes.h"
#include "topics/common/steps.h"

using namespace topics::calculus;

namespace {

QString U8(const char* s) { return QString::fromUtf8(s); }

// Fraction rows: numerator from its top, the bar under it and h under the bar.
constexpr double kFirstRow = 3250, kFractionStep = 1600, kHalf = QuadraticRateWindow::kSolutionRow / 2;

}  // namespace

forms::Line* mtwsett::AddOverH(Row& r, double middle, const char* bar, const std::function<void(Row&)>& numerator) {
  // The callers start their rows at 0; the real top is set here, half a row above the bar, so that
  // the head is centred on it.
  r.top = middle - kHalf;
  Head(r, U8("م"));
  return Over(r, numerator, [this](Row& under) { Word(under, U8("هـ")); }, bar);
}

// With bracketedValues it also sets Text24, Text25 and Text26, so only one call may pass true. The
// signs written here are placeholders that the solve replaces.
mtwsett::Cancelled mtwsett::AddCancelled(Row& r, bool bracketedValues) {
  Cancelled c{};
  c.s2x = Sign(r, "+");
  c.two = Box(r, "2", kTwoWidth);
  if (bracketedValues) {
    Text24 = Bracketed(r, kNumberWidth, "Text24");
  } else {
    Word(r, U8("س"));
  }
  c.s2h = Sign(r, "+");
  if (bracketedValues) {
    Text25 = Bracketed(r, kNumberWidth, "Text25");
  } else {
    Word(r, U8("هـ"));
  }
  c.s1 = Sign(r, "-");
  c.b = Box(r, QString(), kCopyWidth, bracketedValues ? "Text26" : nullptr);
  if (bracketedValues) Text26 = c.b;
  c.bTerm = {c.s1, c.b};
  return c;
}

mtwsett::mtwsett()
    : QuadraticRateWindow(QStringLiteral("mtwsett"), QString::fromUtf8("احسب  متوسط التغير عندما تتغير س من"),
                          QStringLiteral("Command6"), QStringLiteral("Command7")) {
  Command6 = randomButton;
  Command7 = solveButton;
  const QString h = U8("هـ");
  // The first bar lies one row height and 60 below kFirstRow, which leaves room for the numerator.
  const double m1 = kFirstRow + 2 * kHalf + 60;

  // m(x) = (f(x + h) − f(x)) / h
  look.fore = kWhite;
  Row r1 = StartRow(0);
  Line1 = AddOverH(r1, m1, "Line1", [&](Row& n) { Difference(n); });

  // f substituted.
  look.fore = kCyan;
  Row r2 = StartRow(0);
  Line2 = AddOverH(r2, m1 + kFractionStep, "Line2", [&](Row& n) {
    Bracket(n, ")");
    substituted = AddSubstituted(n, kYellow, kCyan);
    Bracket(n, "(");
  });
  Label51 = substituted.minus;

  // Multiplied out.
  look.fore = kLightYellow;
  Row r3 = StartRow(0);
  Line3 = AddOverH(r3, m1 + 2 * kFractionStep, "Line3", [&](Row& n) {
    Bracket(n, ")");
    expanded = AddExpanded(n);
    Bracket(n, "(");
  });

  // h taken out and cancelled.
  look.fore = kGreen;
  Row r4 = StartRow(0);
  Line4 = AddOverH(r4, m1 + 3 * kFractionStep, "Line4", [&](Row& n) {
    Word(n, h);
    Bracket(n, ")");
    factored_ = AddCancelled(n, false);
    Bracket(n, "(");
  });
  // The row goes on past the fraction with the same form once more, now without h.
  Sign(r4, "=");
  cancelled_ = AddCancelled(r4, false);

  // At x1 and h.
  look.fore = kLightCyan;
  Row r5 = StartRow(m1 + 3 * kFractionStep + 1150);
  Text30 = Head(r5, U8("م"), "Text30");
  value_ = AddCancelled(r5, true);
  Sign(r5, "=");
  Text27 = Box(r5, QString(), 3000, "Text27");

  Rows[0] = r1.controls, Rows[1] = r2.controls, Rows[2] = r3.controls;
  Rows[3] = r4.controls, Rows[4] = r5.controls;

  Command6->Click = [this] { Command6_Click(); };
  Command7->Click = [this] { Command7_Click(); };
  ResetQuestion();
}

void mtwsett::Command6_Click() { NewProblem(); }

void mtwsett::Command7_Click() {
  // The range check is given the same function that works out the result below, so the two cannot
  // drift apart.
  if (!GivensInRange(QuadraticRate)) return Refuse(OutOfRangeNotice());

  const std::vector<topics::BoxRef> targets{Text30, Text25, Text24, Text26, Text27};
  const bool worked = topics::RunSteps(targets, [this] {
    ShowFirstRows(Rows[0], Rows[1], Rows[2]);

    ShowControls(Rows[3]);
    auto copy = [](const Cancelled& to, forms::Label* s2x, forms::TextBox* two, forms::Label* s2h, forms::Label* s1,
                   forms::TextBox* b) {
      to.s2x->setCaption(s2x->Caption());
      topics::WriteText(to.two, two->Text());
      to.s2h->setCaption(s2h->Caption());
      to.s1->setCaption(s1->Caption());
      topics::WriteText(to.b, b->Text());
    };
    // Row 4 copies from the expanded row, so ShowFirstRows must have run. The texts then pass from
    // factored_ to cancelled_ and on to value_.
    copy(factored_, expanded.s2xh, expanded.two, expanded.s2hh, expanded.s1h, expanded.bh);
    copy(cancelled_, factored_.s2x, factored_.two, factored_.s2h, factored_.s1, factored_.b);
    // This must follow ShowControls, which has shown these terms. Their texts are still copied to
    // value_ below.
    if (NoLinearTerm()) {
      HideControls(factored_.bTerm);
      HideControls(cancelled_.bTerm);
    }

    ShowControls(Rows[4]);
    const double hh = GivenH();
    topics::WriteBox(Text30, hh);
    topics::WriteBox(Text25, hh);
    topics::WriteText(Text24, Text28->Text());
    copy(value_, cancelled_.s2x, cancelled_.two, cancelled_.s2h, cancelled_.s1, cancelled_.b);

    // The sign of h is not passed, since 2س and h share the sign of س². For س² − 5س with x1 = 2
    // and h = 0.5 the rate is 4 + 0.5 − 5 = −0.5.
    topics::WriteBox(Text27, QuadraticRate(value_.s2x->Caption() == "+", value_.s1->Caption() == "+",
                                           topics::ReadBox(Text24), topics::ReadBox(Text25),
                                           topics::ReadBox(Text26)));
    if (NoLinearTerm()) HideControls(value_.bTerm);
  });
  if (!worked) Refuse(OutOfRangeNotice());
}
