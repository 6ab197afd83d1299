#pragma once

// What the arithmetic-sequence windows share: a maximised black window read right to
// left under the dedication caption, whose rows are laid out from the right in reading
// order, with the term letter "ح" carrying its number as a lowered index.

#include <QString>
#include <QStringList>
#include <vector>

#include "topics/algebra/reading_row.h"
#include "topics/common/topic_window.h"

namespace topics::algebra {

// The controls of a question that writes its sequence as the first three terms in brackets;
// the windows that do so take them as their own members.
struct BracketedTerms {
  forms::Label *Label3 = nullptr, *Label2 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr,
               *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr;
  forms::TextBox *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr;
};

class SequenceWindow : public TopicWindow {
  Q_OBJECT

 public:
  explicit SequenceWindow(const QString& name);

  // The height of a row of text in a font, and in the look's font.
  static double LineHeightOf(const forms::FontSpec& font);

  // What a solve says when the first two terms are equal: the difference is 0.
  static QString EqualTermsNotice();

 protected:
  double LineHeight() const { return LineHeightOf(look.font); }

  // A label as wide as its caption, next in the row.
  forms::Label* Word(ReadingRow& row, const QString& name, const QString& caption, double top,
                     QWidget* container = nullptr);
  // A single sign or bracket, drawn as written whatever the reading order.
  forms::Label* Sign(ReadingRow& row, const QString& name, const QString& caption, double top,
                     QWidget* container = nullptr);
  // A number box of the given width, next in the row.
  forms::TextBox* Number(ReadingRow& row, const QString& name, const QString& text, double width, double top,
                         QWidget* container = nullptr);
  // A term's number set lower and smaller at the left of its letter, next in the row: a
  // box, or a label where the number is a letter or is never typed.
  forms::TextBox* IndexBox(ReadingRow& row, forms::Label* letter, const QString& name, const QString& text,
                           QWidget* container = nullptr);
  forms::Label* IndexLabel(ReadingRow& row, forms::Label* letter, const QString& name, const QString& caption,
                           QWidget* container = nullptr);

  // A question's sequence, next in the row: its first three terms (texts) in brackets and
  // four dots, ")" Text1 "," Text2 "," Text3 "," "." "." "." "." "(", in white.
  void AddBracketedTerms(BracketedTerms& into, ReadingRow& row, double top, const forms::FontSpec& signFont,
                         const forms::FontSpec& boxFont, double boxWidth, const QStringList& texts);

  // The controls that a container holds, in creation order.
  std::vector<forms::Control*> ControlsIn(const QWidget* container) const;
};

}  // namespace topics::algebra
