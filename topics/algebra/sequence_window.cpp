#include "topics/algebra/sequence_window.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "platform/forms/controls.h"
#include "platform/forms/twips.h"
#include "platform/settings.h"
#include "topics/common/hand_over.h"

namespace topics::algebra {

namespace {
// The least label height in twips per point of font size.
constexpr double kLineTwipsPerPoint = 27.5;
// The index's font against its letter's.
constexpr double kIndexScale = 0.65;
constexpr double kIndexWidthPerPoint = 26;
constexpr double kBoxDrop = 0.1;
}  // namespace

SequenceWindow::SequenceWindow(const QString& name) : TopicWindow(name, platform::DedicationCaption()) {
  setBackColor(platform::RGB(0, 0, 0));
}

double SequenceWindow::LineHeightOf(const forms::FontSpec& font) {
  // The ascent leaves room above the tallest letters; below the line the lowest dots and
  // tails reach about half the descent.
  const QFontMetricsF metrics(forms::QtFontOf(font));
  const double pixels = std::ceil(metrics.ascent() + metrics.descent() * 0.6);
  return std::max(font.size * kLineTwipsPerPoint, forms::PixelsToTwips(pixels));
}

forms::Label* SequenceWindow::Word(ReadingRow& row, const QString& name, const QString& caption, double top,
                                   QWidget* container) {
  const double width = CaptionWidth(look.font, caption);
  return AddLabel(name, caption, row.Take(width), top, width, LineHeight(), container);
}

forms::Label* SequenceWindow::Sign(ReadingRow& row, const QString& name, const QString& caption, double top,
                                   QWidget* container) {
  forms::Label* l = Word(row, name, caption, top, container);
  l->setRightToLeft(false);
  return l;
}

forms::TextBox* SequenceWindow::Number(ReadingRow& row, const QString& name, const QString& text, double width,
                                       double top, QWidget* container) {
  // A box centres its digits in its height, while a label's letters stand on the line
  // its ascent sets: the box sits a little lower, so the two share their line.
  return AddBox(name, text, row.Take(width), top + LineHeight() * kBoxDrop, width, LineHeight(), container);
}

forms::TextBox* SequenceWindow::IndexBox(ReadingRow& row, forms::Label* letter, const QString& name,
                                         const QString& text, QWidget* container) {
  const Look kept = look;
  look.font.size = kept.font.size * kIndexScale;
  const double width = look.font.size * kIndexWidthPerPoint * 1.4;
  const double top = letter->Top() + letter->Height() * 0.45;
  forms::TextBox* box = AddBox(name, text, row.Take(width), top, width, LineHeight(), container);
  look = kept;
  return box;
}

forms::Label* SequenceWindow::IndexLabel(ReadingRow& row, forms::Label* letter, const QString& name,
                                         const QString& caption, QWidget* container) {
  const Look kept = look;
  look.font.size = kept.font.size * kIndexScale;
  const double width = look.font.size * kIndexWidthPerPoint * 1.4;
  const double top = letter->Top() + letter->Height() * 0.45;
  forms::Label* label = AddLabel(name, caption, row.Take(width), top, width, LineHeight(), container);
  look = kept;
  return label;
}

std::vector<forms::Control*> SequenceWindow::ControlsIn(const QWidget* container) const {
  std::vector<forms::Control*> out;
  for (forms::Control* c : AllControls()) {
    if (c->widget() != container && container->isAncestorOf(c->widget())) out.push_back(c);
  }
  return out;
}

void SequenceWindow::HandOverNow() {
  if (board) topics::HandOver(this, *board);
  else topics::HandOver(this);
}

}  // namespace topics::algebra
