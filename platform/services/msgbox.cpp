/*
 * Asks modal questions with Arabic buttons, or answers them from a script. A style holds three
 * fields, each taken out with a mask: the button set, the icon and the position of the default
 * button. ButtonsOf and DefaultAnswer serve both the Qt box and the fake, so a question without a
 * scripted answer gets the result of the button that would have been the default.
 */
#include "platform/services/msgbox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include "platform/settings.h"

namespace services {

namespace {

MessageBoxes* g_override = nullptr;

QString TitleOrProgram(const QString& title) { return title.isEmpty() ? platform::ProgramTitle() : title; }

// The window manager cuts a title wider than its window; a short question under a long
// title would lose most of the title. The box is made wide enough for the title, the
// title bar's buttons beside it.
void RoomForTitle(QMessageBox& box) {
  constexpr int kTitleBarButtons = 140;
  QFont bold = box.font();
  bold.setBold(true);
  const int room = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + kTitleBarButtons;
  // QMessageBox works out its own size from its grid, so the width is forced by an empty row
  // across all columns rather than by resizing the box. The grid takes ownership of the spacer.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(new QSpacerItem(room, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

struct ButtonSpec {
  QString text;
  int result;
  QMessageBox::ButtonRole role;
};

// The order matters: DefaultAnswer counts positions in this list, and MsgBox falls back to its
// last entry.
QVector<ButtonSpec> ButtonsOf(int style) {
  const ButtonSpec ok{QString::fromUtf8("موافق"), vbOK, QMessageBox::AcceptRole};
  const ButtonSpec cancel{QString::fromUtf8("إلغاء"), vbCancel, QMessageBox::RejectRole};
  const ButtonSpec yes{QString::fromUtf8("نعم"), vbYes, QMessageBox::YesRole};
  const ButtonSpec no{QString::fromUtf8("لا"), vbNo, QMessageBox::NoRole};
  // vbYesNo + vbQuestion is 36, and 36 & 7 is 4, so yes and no are shown. Values without a case
  // get a lone OK button.
  switch (style & 7) {
    case vbOKCancel: return {ok, cancel};
    case vbYesNoCancel: return {yes, no, cancel};
    case vbYesNo: return {yes, no};
    default: return {ok};
  }
}

}  // namespace

int DefaultAnswer(int style) {
  const auto buttons = ButtonsOf(style);
  // Gives a 0-based position: 256 becomes 1 and 512 becomes 2. A position beyond the set falls
  // back to the first button, so 512 with yes and no answers vbYes.
  const int index = (style & 0xF00) / vbDefaultButton2;
  return buttons[index < buttons.size() ? index : 0].result;
}

int QtMessageBoxes::MsgBox(const QString& prompt, int style, const QString& title) {
  QMessageBox box(QApplication::activeWindow());
  box.setObjectName("MsgBox");
  box.setLayoutDirection(Qt::RightToLeft);
  box.setWindowTitle(TitleOrProgram(title));
  box.setText(prompt);
  // The icon field is compared as a whole, not bit by bit: vbExclamation (48) is also vbCritical +
  // vbQuestion.
  switch (style & 0x70) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
  }
  const auto specs = ButtonsOf(style);
  const int def = DefaultAnswer(style);
  // Filled in the order of specs, so the index of the clicked button also finds its result.
  QVector<QPushButton*> buttons;
  for (const auto& s : specs) {
    QPushButton* b = box.addButton(s.text, s.role);
    buttons.push_back(b);
    if (s.result == def) box.setDefaultButton(b);
    // Yes and no alone get no escape button here; Qt then uses the single button with the No role.
    if (s.result == vbCancel || (specs.size() == 1)) box.setEscapeButton(b);
  }
  // Measures the window title, so the title must be set before this.
  RoomForTitle(box);
  box.exec();
  for (int i = 0; i < buttons.size(); ++i) {
    // For custom buttons the value exec() returns is opaque, so the clicked button is identified
    // by its pointer.
    if (box.clickedButton() == buttons[i]) return specs[i].result;
  }
  // Closed without a button: the dialog's own escape answer, else the last button.
  return specs.size() == 1 ? specs[0].result : specs.back().result;
}

QString QtMessageBoxes::InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
  QInputDialog dlg(QApplication::activeWindow());
  dlg.setObjectName("InputBox");
  dlg.setLayoutDirection(Qt::RightToLeft);
  dlg.setWindowTitle(TitleOrProgram(title));
  dlg.setLabelText(prompt);
  dlg.setTextValue(defaultText);
  dlg.setOkButtonText(QString::fromUtf8("موافق"));
  dlg.setCancelButtonText(QString::fromUtf8("إلغاء"));
  // A cancel gives the same empty text as confirming an empty field; the caller cannot tell them
  // apart.
  if (dlg.exec() != QDialog::Accepted) return {};
  return dlg.textValue();
}

int FakeMessageBoxes::MsgBox(const QString& prompt, int style, const QString& title) {
  // Logged before an answer is picked, so unscripted questions are recorded too.
  calls.push_back({false, prompt, style, title, {}});
  if (answers.empty()) return DefaultAnswer(style);
  const int a = answers.front();
  answers.pop_front();
  return a;
}

QString FakeMessageBoxes::InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
  calls.push_back({true, prompt, 0, title, defaultText});
  // Without a script the default text is not returned, only recorded in the call.
  if (inputs.empty()) return {};
  QString a = inputs.front().value_or(QString());
  inputs.pop_front();
  return a;
}

MessageBoxes& msgbox() {
  static QtMessageBoxes real;
  return g_override ? *g_override : real;
}

void SetMsgBox(MessageBoxes* boxes) { g_override = boxes; }

}  // namespace services
