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

double ReadBox(BoxRef box) { return platform::Val(box.Text()); }

double ReadStrict(BoxRef box) { return platform::StrictNumber(box.Text()); }

void WriteBox(BoxRef box, double v) { box.SetText(platform::NumText(platform::Finite(v))); }

double WriteReadBack(BoxRef box, double v) {
  WriteBox(box, v);
  return ReadBox(box);
}

void WriteRounded(BoxRef box, double v, int places) {
  box.SetText(platform::NumText(platform::RoundTo(platform::Finite(v), places)));
}

QString CutNumber(double v, int n) {
  QString cut = platform::Cut(platform::NumText(platform::Finite(v)), n);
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

bool ReduceInBoxes(BoxRef numerator, BoxRef denominator, int top) {
  bool applied = false;
  for (int i = top; i >= 1; --i) {
    const double n = ReadBox(numerator) / i;
    const double d = ReadBox(denominator) / i;
    if (IsWhole(n) && IsWhole(d)) {
      WriteBox(numerator, n);
      WriteBox(denominator, d);
      applied = true;
    }
  }
  return applied;
}

bool ReduceTenfold(BoxRef numerator, BoxRef denominator, double n, double d, int top) {
  WriteBox(numerator, n * 10);
  WriteBox(denominator, d * 10);
  return ReduceInBoxes(numerator, denominator, top);
}

bool ShowWholeIfExact(double n, double d, const std::vector<forms::Control*>& fraction, BoxRef whole) {
  const auto q = WholeQuotient(n, d);
  if (!q) return false;
  for (auto* c : fraction) c->widget()->setVisible(false);
  WriteBox(whole, *q);
  whole.widget()->setVisible(true);
  return true;
}

}  // namespace topics
