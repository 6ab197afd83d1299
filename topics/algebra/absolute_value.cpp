/*
 * Works out the ends, cases and verdicts of absolute-value relations as plain arithmetic, then
 * supplies the building blocks the topic windows share. The arithmetic part never divides: a
 * caller forms the root or the boundary itself and hands it to the verdicts, which look at the
 * coefficient before they look at the root. The window part adds controls, steps the signs and
 * rewrites fractions in their boxes.
 */
#include "topics/algebra/absolute_value.h"

namespace topics::absolute_value {

double Signed(bool plus, double v) { return plus ? v : -v; }

// With b = 3 shown after "-" and c = 5, beta is -3 and the ends are 5 + 3 = 8 and -5 + 3 = -2.
Numerators EndNumerators(double b, bool plus, double c) {
  const double beta = Signed(plus, b);
  return {c - beta, -c - beta};
}

double BoundaryNumerator(double b, bool plusB) { return -Signed(plusB, b); }

// |3x + 2| + x = 10 gives (3 + 1)x = 10 - 2, so 4x = 8.
LinearCase FirstCase(double a, double b, bool plusB, double c, bool plusC, double d) {
  return {a + Signed(plusC, c), d - Signed(plusB, b)};
}

// The same equation gives (-3 + 1)x = 10 + 2, so -2x = 12; its root -6 lies below the boundary
// -2/3 and stands.
LinearCase SecondCase(double a, double b, bool plusB, double c, bool plusC, double d) {
  return {-a + Signed(plusC, c), d + Signed(plusB, b)};
}

namespace {
Verdict ZeroCoefficient(LinearCase c) { return c.right == 0 ? Verdict::EveryX : Verdict::Rejected; }
}  // namespace

Verdict FirstVerdict(LinearCase c, double root, double boundary) {
  // Tested first because a root divided by this zero would mean nothing; 0x = 0 holds for every x
  // of the case, 0x = 5 for none.
  if (c.coefficient == 0) return ZeroCoefficient(c);
  return root < boundary ? Verdict::Rejected : Verdict::Stands;
}

Verdict SecondVerdict(LinearCase c, double root, double boundary) {
  if (c.coefficient == 0) return ZeroCoefficient(c);
  // A root equal to the boundary is rejected here and kept by FirstVerdict, so it counts once.
  return root < boundary ? Verdict::Stands : Verdict::Rejected;
}

}  // namespace topics::absolute_value

// ------------------------------------------------------------------------ the windows

namespace topics {

AbsoluteValueWindow::AbsoluteValueWindow(const QString& name, const QString& caption)
    : TopicWindow(name, caption) {}

forms::Line* AbsoluteValueWindow::AddBar(const QString& name, double x, double top, double height,
                                         platform::Colour colour, int widthPixels, QWidget* container) {
  auto* bar = AddLine(name, x, top, x, top + height, container);
  bar->setBorderColor(colour);
  bar->setBorderWidth(widthPixels);
  return bar;
}

Fraction AbsoluteValueWindow::AddSolutionFraction(const QString& numerator, const QString& bar,
                                                  const QString& denominator, const QString& whole, double left,
                                                  double top, double width, double rowHeight,
                                                  platform::Colour barColour, QWidget* container) {
  const Fraction f = AddFraction(numerator, bar, denominator, whole, left, top, width, rowHeight, container);
  f.bar->setBorderColor(barColour);
  f.bar->setBorderWidth(3);
  HideControls(f.Controls());
  return f;
}

Relation* AbsoluteValueWindow::AddRelationIn(platform::Colour strokeColour, const QString& name,
                                             const QString& strokeName, const QString& caption, double left,
                                             double top, double width, double height, QWidget* container) {
  Relation* r = AddRelation(name, strokeName, caption, left, top, width, height, container);
  r->stroke()->setBorderColor(strokeColour);
  r->stroke()->setBorderWidth(3);
  return r;
}

// Later reads and steps go to the kept counter, and own_ is no longer used.
void AbsoluteValueWindow::KeepSignsAcrossUnload(const QString& kind) { signs_ = &KeptSignCounter(kind); }

void AbsoluteValueWindow::StepSign(forms::Label* sign) { sign->setCaption(Signs().StepSign()); }

bool AbsoluteValueWindow::IsPlus(const forms::Label* sign) { return sign->Caption() == QStringLiteral("+"); }

void AbsoluteValueWindow::BlankIfNegative(forms::TextBox* box) {
  if (ReadBox(box) < 0) box->setText(QStringLiteral(" "));
}

QString AbsoluteValueWindow::PositiveCoefficientNotice() {
  return QString::fromUtf8("معامل س يجب ان يكون عددا موجبا");
}

void AbsoluteValueWindow::RefuseSolve(const QString& notice) {
  ResetQuestion();
  NoticeBox(notice);
}

bool AbsoluteValueWindow::ReduceEnd(const Fraction& f) {
  // The reduced numbers are written back, so the reads below see them: 6/3 becomes 2/1 and shows
  // as 2, while 6/4 becomes 3/2 and returns false.
  ReduceInBoxes(f.numerator, f.denominator);
  return ShowWholeIfExact(ReadBox(f.numerator), ReadBox(f.denominator), f.Controls(), f.whole);
}

void AbsoluteValueWindow::CopyFraction(const Fraction& to, const Fraction& from) {
  TakeTextAndVisibility(to.numerator, from.numerator);
  TakeTextAndVisibility(to.denominator, from.denominator);
  TakeTextAndVisibility(to.whole, from.whole);
  TakeVisibility(to.bar, from.bar);
}

}  // namespace topics
