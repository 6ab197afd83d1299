/*
 * Builds rows of labels, signs and number boxes for the sequence windows. Each row helper measures
 * or receives a width, takes that much from the ReadingRow cursor and creates the control there,
 * so the order of calls is the order on screen. The font comes from the shared look, which must be
 * set before a helper is called, because both the measured width and the line height depend on it.
 * Indexes are placed from their letter instead, and the cursor is moved past them afterwards.
 */
#include "topics/algebra/sequence_window.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "platform/forms/controls.h"
#include "platform/forms/twips.h"
#include "platform/settings.h"

namespace topics::algebra {

namespace {
// The least label height in twips per point of font size.
constexpr double kLineTwipsPerPoint = 27.5;
// An index label's font against its letter's, as the index boxes have it.
constexpr double kIndexScale = 0.6;
// The share of the line height by which a number box starts lower; its height shrinks by the same
// amount, so its bottom stays level with the row's. A line of 550 twips gives a drop of 110 and a
// box 440 high.
constexpr double kBoxDrop = 0.2;
}  // namespace

SequenceWindow::SequenceWindow(const QString& name) : TopicWindow(name, platform::DedicationCaption()) {
  setBackColor(platform::RGB(0, 0, 0));
}

double SequenceWindow::LineHeightOf(const forms::FontSpec& font) {
  // The ascent leaves room above the tallest letters; below the line the lowest dots and
  // tails reach about half the descent.
  const QFontMetricsF metrics(forms::QtFontOf(font));
  const double pixels = std::ceil(metrics.ascent() + metrics.descent() * 0.6);
  // A 20 point font gets at least 550 twips; a face whose measured height is greater gets that
  // instead.
  return std::max(font.size * kLineTwipsPerPoint, forms::PixelsToTwips(pixels));
}

QString SequenceWindow::EqualTermsNotice() {
  return QString::fromUtf8("الحدان الاول والثانى متساويان: اساس المتتابعة صفر");
}

forms::Label* SequenceWindow::Word(ReadingRow& row, const QString& name, const QString& caption, double top,
                                   QWidget* container) {
  const double width = CaptionWidth(look.font, caption);
  return AddLabel(name, caption, row.Take(width), top, width, LineHeight(), container);
}

forms::Label* SequenceWindow::Sign(ReadingRow& row, const QString& name, const QString& caption, double top,
                                   QWidget* container) {
  const double width = CaptionWidth(look.font, caption);
  return AddGlyph(name, caption, row.Take(width), top, width, LineHeight(), container);
}

forms::TextBox* SequenceWindow::Number(ReadingRow& row, const QString& name, const QString& text, double width,
                                       double top, QWidget* container) {
  // A box centres its digits in its height, while a label's letters stand on the line
  // its ascent sets: the box starts a little lower, so the two share their line.
  const double drop = LineHeight() * kBoxDrop;
  return AddBox(name, text, row.Take(width), top + drop, width, LineHeight() - drop, container);
}

// The box is placed from the letter, not from the cursor, so call this straight after taking the
// letter from the same row. Skipping the box's width keeps the next control off it.
forms::TextBox* SequenceWindow::IndexBox(ReadingRow& row, forms::Label* letter, const QString& name,
                                         const QString& text, QWidget* container) {
  forms::TextBox* box = AddIndex(letter, name, text, container);
  row.Skip(box->Width());
  return box;
}

forms::Label* SequenceWindow::IndexLabel(ReadingRow& row, forms::Label* letter, const QString& name,
                                         const QString& caption, QWidget* container) {
  const QRectF place = IndexPlace(letter);
  // AddLabel reads the shared look, so the font is shrunk for this one label, 20 points to 12, and
  // then put back for the caller.
  const Look kept = look;
  look.font.size = kept.font.size * kIndexScale;
  forms::Label* label = AddLabel(name, caption, place.left(), place.top(), place.width(), place.height(), container);
  look = kept;
  row.Skip(place.width());
  return label;
}

// Leaves look changed: white on black, with signFont as its font after the last sign. Fewer than
// three texts leave the remaining boxes empty, since QStringList::value returns an empty string
// past the end.
void SequenceWindow::AddBracketedTerms(BracketedTerms& t, ReadingRow& row, double top,
                                       const forms::FontSpec& signFont, const forms::FontSpec& boxFont,
                                       double boxWidth, const QStringList& texts) {
  look.fore = platform::RGB(255, 255, 255);
  look.back = platform::RGB(0, 0, 0);
  auto sign = [&](const char* name, const char* caption) {
    look.font = signFont;
    return Sign(row, name, QString::fromUtf8(caption), top);
  };
  auto box = [&](const char* name, const QString& text) {
    look.font = boxFont;
    return Number(row, name, text, boxWidth, top);
  };
  t.Label3 = sign("Label3", ")");
  t.Text1 = box("Text1", texts.value(0));
  t.Label2 = sign("Label2", ",");
  t.Text2 = box("Text2", texts.value(1));
  t.Label4 = sign("Label4", ",");
  t.Text3 = box("Text3", texts.value(2));
  t.Label5 = sign("Label5", ",");
  t.Label6 = sign("Label6", ".");
  t.Label7 = sign("Label7", ".");
  t.Label8 = sign("Label8", ".");
  t.Label9 = sign("Label9", ".");
  t.Label10 = sign("Label10", "(");
}

// Includes controls nested deeper, since isAncestorOf looks through all levels, but not the
// container itself. The container must not be null.
std::vector<forms::Control*> SequenceWindow::ControlsIn(const QWidget* container) const {
  std::vector<forms::Control*> out;
  for (forms::Control* c : AllControls()) {
    if (c->widget() != container && container->isAncestorOf(c->widget())) out.push_back(c);
  }
  return out;
}

}  // namespace topics::algebra
