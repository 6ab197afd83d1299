/*
 * Moves numbers between a window's boxes and its arithmetic, with the box texts themselves as the
 * working state. Writes go through BoxRef::SetText, which sets the text and then notes the write.
 * The reductions read the boxes again at each divisor, so a later divisor works on what an earlier
 * one wrote, including any change made by a Change handler. The display helpers compare texts, not
 * values, when deciding what to show.
 */
#include "topics/common/boxes.h"

#include "platform/basic.h"
#include "topics/common/exercise.h"
#include "topics/common/steps.h"

namespace topics {

QString BoxRef::Text() const { return box_ ? box_->Text() : label_ ? label_->Caption() : QString(); }

void BoxRef::SetText(const QString& text) const {
  if (box_) box_->setText(text);
  else if (label_) label_->setCaption(text);
  detail::NoteWrite(*this);
}

QWidget* BoxRef::widget() const {
  if (box_) return box_;
  return label_;
}

forms::Control* BoxRef::control() const {
  if (box_) return box_;
  return label_;
}

double ReadBox(BoxRef box) { return platform::Val(box.Text()); }

double ReadStrict(BoxRef box) { return platform::StrictNumber(box.Text()); }

// Finite comes before SetText, so a value that fails the step leaves the old text in place.
void WriteBox(BoxRef box, double v) { box.SetText(platform::NumText(platform::Finite(v))); }

void WriteBox(BoxRef box, const MaybeNumber& v) {
  if (v.IsEmpty()) EmptyBox(box);
  else WriteBox(box, v.Value());
}

// The text holds up to 15 significant digits, so the steps that follow compute with the number
// shown, not with the full precision of v.
double WriteReadBack(BoxRef box, double v) {
  WriteBox(box, v);
  return ReadBox(box);
}

void WriteRounded(BoxRef box, double v, int places) {
  box.SetText(platform::NumText(platform::RoundTo(platform::Finite(v), places)));
}

QString CutNumber(double v, int n) {
  QString cut = platform::Cut(platform::NumText(platform::Finite(v)), n);
  // "-0.0012" cut to 4 is "-0.0" and becomes "0.0", while "-0.5" keeps its sign because of the 5.
  // A lone "-", from n = 1, has no digit and becomes empty.
  if (cut.startsWith('-')) {
    bool onlyZeros = true;
    for (QChar c : cut.mid(1)) {
      if (c.isDigit() && c != '0') onlyZeros = false;
    }
    if (onlyZeros) cut.remove(0, 1);
  }
  return cut;
}

void WriteCut(BoxRef box, double v, int n) { box.SetText(CutNumber(v, n)); }

void WriteFixed4(BoxRef box, double v) { box.SetText(platform::Fixed4Text(v)); }

void WriteText(BoxRef box, const QString& text) { box.SetText(text); }

void EmptyBox(BoxRef box) { box.SetText(QString()); }

void BlankOnClick(forms::TextBox* box) {
  // The earlier handler is copied and run first, so the blank is what remains in the box whatever
  // that handler wrote.
  auto before = box->Click;
  box->Click = [box, before] {
    if (before) before();
    WriteText(box, QStringLiteral(" "));
  };
}

bool TextIs(BoxRef box, const QString& text) { return box.Text() == text; }

bool ShowUnlessTextIs(BoxRef box, const QString& text, const std::vector<forms::Control*>& companions) {
  const bool shown = !TextIs(box, text);
  box.widget()->setVisible(shown);
  for (auto* c : companions) c->setVisible(shown);
  return shown;
}

// Coefficient "1" with exponent "2" shows letter and exponent alone; "3" with "1" shows
// coefficient and letter. An empty coefficient is not "0", so it counts as a term.
void ApplyTerm(BoxRef coefficient, forms::Control* letter, BoxRef exponent) {
  const bool term = !TextIs(coefficient, QStringLiteral("0"));
  const bool power = !TextIs(exponent, QStringLiteral("0"));
  coefficient.widget()->setVisible(term && !TextIs(coefficient, QStringLiteral("1")));
  letter->setVisible(term && power);
  exponent.widget()->setVisible(term && power && !TextIs(exponent, QStringLiteral("1")));
}

void TakeVisibility(forms::Control* to, const forms::Control* from) { to->setVisible(from->Visible()); }

void TakeTextAndVisibility(BoxRef to, BoxRef from) {
  WriteText(to, from.Text());
  TakeVisibility(to.control(), from.control());
}

namespace {

bool TryDivisor(BoxRef numerator, BoxRef denominator, int i) {
  if (i == 0) return false;
  // Both quotients are taken before either box is written, because writing the numerator can run
  // its Change handler while the denominator still holds its old number.
  const double n = ReadBox(numerator) / i;
  const double d = ReadBox(denominator) / i;
  if (!IsWhole(n) || !IsWhole(d)) return false;
  WriteBox(numerator, n);
  WriteBox(denominator, d);
  return true;
}

}  // namespace

bool ReduceInBoxes(BoxRef numerator, BoxRef denominator, int top) {
  bool applied = false;
  // TryDivisor stands left of || so that it still runs once a divisor has applied; the other way
  // round the pass would stop at the first success. 12/18 becomes 2/3 at 6, then 1 writes 2/3
  // again.
  for (int i = top; i >= 1; --i) applied = TryDivisor(numerator, denominator, i) || applied;
  return applied;
}

bool ReduceInBoxes(BoxRef numerator, BoxRef denominator, std::initializer_list<int> divisors) {
  bool applied = false;
  for (int i : divisors) applied = TryDivisor(numerator, denominator, i) || applied;
  return applied;
}

bool ReduceTogetherInBoxes(BoxRef first, BoxRef second, BoxRef third, int top) {
  bool applied = false;
  for (int i = top; i >= 1; --i) {
    const double a = ReadBox(first) / i;
    const double b = ReadBox(second) / i;
    const double c = ReadBox(third) / i;
    if (!IsWhole(a) || !IsWhole(b) || !IsWhole(c)) continue;
    WriteBox(first, a);
    WriteBox(second, b);
    WriteBox(third, c);
    applied = true;
  }
  return applied;
}

bool ReduceTenfold(BoxRef numerator, BoxRef denominator, double n, double d, int top) {
  WriteBox(numerator, n * 10);
  WriteBox(denominator, d * 10);
  return ReduceInBoxes(numerator, denominator, top);
}

bool ShowWholeIfExact(double n, double d, const std::vector<forms::Control*>& fraction, BoxRef whole) {
  // The quotient comes from the n and d passed in, not from the boxes, so the caller must keep
  // them in step with what the fraction shows.
  const auto q = WholeQuotient(n, d);
  if (!q) return false;
  for (auto* c : fraction) c->widget()->setVisible(false);
  WriteBox(whole, *q);
  whole.widget()->setVisible(true);
  return true;
}

bool ShowWholeOrFraction(double n, double d, const std::vector<forms::Control*>& fraction, BoxRef whole) {
  if (ShowWholeIfExact(n, d, fraction, whole)) return true;
  for (auto* c : fraction) c->setVisible(true);
  whole.widget()->setVisible(false);
  return false;
}

}  // namespace topics
