/*
 * Replays a script by sending made-up Qt events straight to the widgets; sendEvent returns after
 * the handlers have run, so each step sees the results of the one before. RunSolveScript finds
 * each control by object name and passes it to Type or Send. Handlers may destroy widgets, so
 * QPointers are checked between events.
 */
#include "topics/common/solve_script.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

namespace topics {

namespace {

// held is the button state after the event: left for a press, none for a release.
void Send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
  QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

void Key(QWidget* w, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &release);
}

// The key a character is typed with: digits, Latin letters and the signs are their own
// codes; other letters come without a key code, as an input method sends them.
int KeyOf(QChar c) {
  const QChar up = c.toUpper();
  // Case travels in the text, not the code: "a" and "A" both give 0x41, which is Qt::Key_A.
  return up.unicode() < 0x80 ? int(up.unicode()) : int(Qt::Key_unknown);
}

void Type(QWidget* w, const QString& text) {
  // With the old text selected, the first character replaces it; an empty text has no character,
  // so Delete clears the selection instead.
  if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->selectAll();
  w->setFocus();
  QPointer<QWidget> alive(w);
  if (text.isEmpty()) Key(w, Qt::Key_Delete, {});
  for (QChar c : text) {
    if (!alive) return;
    Key(w, KeyOf(c), QString(c));
  }
}

}  // namespace

QString RunSolveScript(forms::Form* window, const SolveScript& script) {
  QPointer<forms::Form> self(window);
  for (const auto& step : script.steps) {
    // Tested before a step, so a window closed by the last step still counts as a full run.
    if (!self) return QStringLiteral("the window closed");
    if (step.kind == SolveScript::Step::Kind::DoubleClickWindow) {
      const QPoint at(1, 1);
      Send(window, QEvent::MouseButtonPress, at, Qt::LeftButton);
      if (self) Send(window, QEvent::MouseButtonRelease, at, Qt::NoButton);
      // Qt delivers the second press of a double-click as this event, between two releases.
      if (self) Send(window, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
      if (self) Send(window, QEvent::MouseButtonRelease, at, Qt::NoButton);
      continue;
    }
    QWidget* control = nullptr;
    for (QWidget* w : window->findChildren<QWidget*>(step.control)) {
      // With several visible matches the last one found is used.
      if (w->isVisible()) control = w;
    }
    if (!control) return step.control + QStringLiteral(" is missing or hidden");
    if (step.kind == SolveScript::Step::Kind::Type) {
      Type(control, step.text);
      continue;
    }
    QPointer<QWidget> alive(control);
    const QPoint at = control->rect().center();
    Send(control, QEvent::MouseButtonPress, at, Qt::LeftButton);
    if (alive) Send(control, QEvent::MouseButtonRelease, at, Qt::NoButton);
  }
  return QString();
}

}  // namespace topics
