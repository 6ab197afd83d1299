/*
 * Gives Qt's combo box a Change handler for its text and a Click for its chosen entry. Style 2 is
 * a pure list without a line edit, so the tests for lineEdit() also tell the styles apart. Qt's
 * signals used here report only what the user does, so the setters run Change or FireClick
 * themselves. The methods that alter the list block the box's signals and put the edited text back
 * afterwards.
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

ComboBox::ComboBox(QWidget* container, const QString& name, int style, int index)
    : ControlWidget<QComboBox>(container), TextLook(kWindowBack, kWindowText), style_(style) {
  SetName(name, index);
  setEditable(style_ != 2);
  setInsertPolicy(QComboBox::NoInsert);
  setClickOnRelease(false);
  if (lineEdit()) {
    lineEdit()->setText(name);
    // textEdited comes from typing and not from a setText on the line edit, so setting text in
    // code does not run Change twice.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
      if (Change) Change();
    });
  }
  connect(this, &QComboBox::activated, this, [this] { FireClick(); });
  LookChanged();
}

void ComboBox::setText(const QString& t) {
  if (style_ == 2) {
    // This match ignores case, so "red" finds an entry "Red". The choice then goes through
    // setListIndex and runs Click, not Change.
    const int i = findText(t, Qt::MatchFixedString);
    if (i < 0) throw platform::StepFailure("no such entry");
    setListIndex(i);
    return;
  }
  if (t == currentText()) return;
  lineEdit()->setText(t);
  if (Change) Change();
}

int ComboBox::SelStart() const {
  if (!lineEdit()) return 0;
  return lineEdit()->hasSelectedText() ? lineEdit()->selectionStart() : lineEdit()->cursorPosition();
}

void ComboBox::setSelStart(int pos) {
  if (!lineEdit()) return;
  lineEdit()->deselect();
  lineEdit()->setCursorPosition(std::clamp(pos, 0, int(lineEdit()->text().size())));
}

int ComboBox::SelLength() const {
  return lineEdit() && lineEdit()->hasSelectedText() ? int(lineEdit()->selectedText().size()) : 0;
}

void ComboBox::setSelLength(int length) {
  if (!lineEdit()) return;
  const int start = SelStart();
  // The length is cut to what follows the start: with 5 characters and start 3, a length of 10
  // selects 2.
  lineEdit()->setSelection(start, std::clamp(length, 0, int(lineEdit()->text().size()) - start));
}

QString ComboBox::SelText() const { return lineEdit() ? lineEdit()->selectedText() : QString(); }

void ComboBox::setSelText(const QString& t) {
  if (!lineEdit()) return;
  const QString before = lineEdit()->text();
  // The insertion replaces the selection, or goes in at the cursor when there is none. Replacing
  // text by the same text runs no Change.
  lineEdit()->insert(t);
  if (lineEdit()->text() != before && Change) Change();
}

void ComboBox::setRightToLeft(bool on) {
  const Qt::LayoutDirection d = on ? Qt::RightToLeft : Qt::LeftToRight;
  setLayoutDirection(d);
  // The drop-down list sits in a window of its own, which does not inherit the direction of the
  // box.
  view()->setLayoutDirection(d);
}

void ComboBox::AddItem(const QString& item, int at) {
  if (at > count()) throw platform::StepFailure("list index");
  // Adding to an editable box keeps the text being edited.
  const QString keep = lineEdit() ? lineEdit()->text() : QString();
  const int current = currentIndex();
  QSignalBlocker block(this);
  insertItem(at < 0 ? count() : at, item);
  if (lineEdit()) {
    // Qt makes the first entry put into an empty box the current one; an editable box with nothing
    // chosen goes back to -1.
    if (current < 0) setCurrentIndex(-1);
    lineEdit()->setText(keep);
  }
}

void ComboBox::RemoveItem(int at) {
  if (at < 0 || at >= count()) throw platform::StepFailure("list index");
  const QString keep = lineEdit() ? lineEdit()->text() : QString();
  QSignalBlocker block(this);
  removeItem(at);
  // Removing the current entry makes Qt choose another and write its text into the line edit, so
  // the old text is put back.
  if (lineEdit()) lineEdit()->setText(keep);
}

void ComboBox::Clear() {
  const QString keep = lineEdit() ? lineEdit()->text() : QString();
  QSignalBlocker block(this);
  clear();
  if (lineEdit()) lineEdit()->setText(keep);
}

void ComboBox::setListIndex(int i) {
  if (i < -1 || i >= count()) throw platform::StepFailure("list index");
  if (i == currentIndex()) return;
  {
    // The block ends before FireClick, so that a Click handler works with the box's signals live
    // again.
    QSignalBlocker block(this);
    setCurrentIndex(i);
  }
  FireClick();
}

void ComboBox::LookChanged() {
  ApplyTo(this, QPalette::Base, QPalette::Text);
  if (lineEdit()) ApplyTo(lineEdit(), QPalette::Base, QPalette::Text);
}

}  // namespace forms
