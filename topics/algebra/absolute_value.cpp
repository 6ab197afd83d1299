#include "topics/algebra/absolute_value.h"

#include <map>

namespace topics::absolute_value {

double Signed(bool plus, double v) { return plus ? v : -v; }

Numerators EndNumerators(double b, bool plus, double c) {
  const double beta = Signed(plus, b);
  return {c - beta, -c - beta};
}

double BoundaryNumerator(double b, bool plusB) { return -Signed(plusB, b); }

LinearCase FirstCase(double a, double b, bool plusB, double c, bool plusC, double d) {
  return {a + Signed(plusC, c), d - Signed(plusB, b)};
}

LinearCase SecondCase(double a, double b, bool plusB, double c, bool plusC, double d) {
  return {-a + Signed(plusC, c), d + Signed(plusB, b)};
}

namespace {
Verdict ZeroCoefficient(LinearCase c) { return c.right == 0 ? Verdict::EveryX : Verdict::Rejected; }
}  // namespace

Verdict FirstVerdict(LinearCase c, double root, double boundary) {
  if (c.coefficient == 0) return ZeroCoefficient(c);
  return root < boundary ? Verdict::Rejected : Verdict::Stands;
}

Verdict SecondVerdict(LinearCase c, double root, double boundary) {
  if (c.coefficient == 0) return ZeroCoefficient(c);
  return root < boundary ? Verdict::Stands : Verdict::Rejected;
}

}  // namespace topics::absolute_value

// ------------------------------------------------------------------------ the windows

#include "platform/services/msgbox.h"
#include "platform/settings.h"
#include "topics/common/hand_over.h"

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

AbsoluteValueWindow::Fraction AbsoluteValueWindow::AddFractionBoxes(
    const QString& numerator, const QString& bar, const QString& denominator, const QString& whole,
    double left, double top, double width, double boxHeight, platform::Colour barColour, QWidget* container) {
  Fraction f{};
  f.n = Hidden(AddBox(numerator, "2", left, top, width, boxHeight, container));
  const double barY = top + boxHeight + 45;
  f.bar = Hidden(AddLine(bar, left + 60, barY, left + width - 60, barY, container));
  f.bar->setBorderColor(barColour);
  f.bar->setBorderWidth(3);
  f.d = Hidden(AddBox(denominator, "2", left, barY + 45, width, boxHeight, container));
  f.whole = whole.isEmpty() ? nullptr : Hidden(AddBox(whole, "2", left, barY - boxHeight / 2, width, boxHeight, container));
  return f;
}

forms::Label* AbsoluteValueWindow::AddSign(const QString& name, const QString& caption, double left, double top,
                                           double width, double height, QWidget* container) {
  const bool rtl = look.rightToLeft;
  look.rightToLeft = false;
  auto* label = AddLabel(name, caption, left, top, width, height, container);
  look.rightToLeft = rtl;
  return label;
}

forms::Line* AbsoluteValueWindow::AddStroke(const QString& name, const forms::Label* relation,
                                            platform::Colour colour, QWidget* container) {
  const double l = relation->Left(), t = relation->Top(), w = relation->Width(), h = relation->Height();
  forms::Line* stroke = AddLine(name, l + w * 0.25, t + h * 0.78, l + w * 0.75, t + h * 0.62, container);
  stroke->setBorderColor(colour);
  stroke->setBorderWidth(3);
  return stroke;
}

void AbsoluteValueWindow::KeepSignsAcrossUnload(const QString& kind) {
  static std::map<QString, SignCounter> kept;
  signs_ = &kept[kind];
}

void AbsoluteValueWindow::StepSign(forms::Label* sign) { sign->setCaption(Signs().StepSign()); }

void AbsoluteValueWindow::ToggleOrEqual(forms::Line* stroke) { stroke->setVisible(Signs().Step() == 0); }

bool AbsoluteValueWindow::IsPlus(const forms::Label* sign) { return sign->Caption() == QStringLiteral("+"); }

void AbsoluteValueWindow::BlankIfNegative(forms::TextBox* box) {
  if (ReadBox(box) < 0) box->setText(QStringLiteral(" "));
}

QString AbsoluteValueWindow::PositiveCoefficientNotice() {
  return QString::fromUtf8("معامل س يجب ان يكون عددا موجبا");
}

void AbsoluteValueWindow::RefuseSolve(const QString& notice) {
  ResetQuestion();
  services::msgbox().MsgBox(notice, services::vbOKOnly | services::vbInformation, platform::DedicationCaption());
}

bool AbsoluteValueWindow::ReduceEnd(const Fraction& f) {
  ReduceInBoxes(f.n, f.d);
  return ShowWholeIfExact(ReadBox(f.n), ReadBox(f.d), f.Parts(), f.whole);
}

bool AbsoluteValueWindow::ShowWholeOrFraction(const Fraction& f) {
  if (ShowWholeIfExact(ReadBox(f.n), ReadBox(f.d), {f.n, f.d}, f.whole)) return true;
  ShowControls({f.n, f.d});
  f.whole->setVisible(false);
  return false;
}

void AbsoluteValueWindow::SetTextBoxesRightToLeft() {  // KIT-PENDING
  for (auto* box : findChildren<forms::TextBox*>()) box->setRightToLeft(true);
}

void AbsoluteValueWindow::HandOverNow() {
  if (board) topics::HandOver(this, *board);
  else topics::HandOver(this);
}

}  // namespace topics
