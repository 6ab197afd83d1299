/*
 * A single-line text field on top of QLineEdit. Font and colours live in the TextLook base, whose
 * setters call LookChanged to push them onto the widget. Selection state is read from the line
 * edit itself, and its textChanged signal feeds Change.
 */
#include "platform/forms/controls.h"

#include <QAbstractItemView>
#include <QMetaObject>
#include <QPainter>
#include <QPointer>
#include <QPaintEvent>
#include <algorithm>
#include <cmath>

#include "platform/fonts.h"
#include "platform/forms/controls_internal.h"
#include "platform/forms/twips.h"

namespace forms {

using namespace detail;

TextBox::TextBox(QWidget* container, const QString& name, int index)
    : ControlWidget<QLineEdit>(container), TextLook(kWindowBack, kWindowText) {
  SetName(name, index);
  QLineEdit::setText(name);
  LookChanged();
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (Change) Change();
  });
}

// Assigning the same text returns early, because QLineEdit::setText would still drop the selection
// and move the cursor.
void TextBox::setText(const QString& t) {
  if (t == text()) return;
  QLineEdit::setText(t);
}

int TextBox::SelStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

void TextBox::setSelStart(int pos) {
  deselect();
  setCursorPosition(std::clamp(pos, 0, int(text().size())));
}

int TextBox::SelLength() const { return hasSelectedText() ? int(selectedText().size()) : 0; }

void TextBox::setSelLength(int length) {
  const int start = SelStart();
  // Clamped to the text after the start: with 5 characters and start 3, a length of 10 selects 2.
  setSelection(start, std::clamp(length, 0, int(text().size()) - start));
}

void TextBox::setSelText(const QString& t) { insert(t); }

void TextBox::setAlignment(int a) {
  alignment_ = a;
  QLineEdit::setAlignment(HorizontalOf(a) | Qt::AlignVCenter);
}

void TextBox::setRightToLeft(bool on) { setLayoutDirection(on ? Qt::RightToLeft : Qt::LeftToRight); }

void TextBox::LookChanged() { ApplyTo(this, QPalette::Base, QPalette::Text); }

}  // namespace forms
