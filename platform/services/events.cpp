/*
 * Runs pending Qt events on request and turns a key text into a press and a release for the
 * focused widget. SendKeys only looks the text up and queues Deliver, which finds its target once
 * the event loop reaches it, so focus changes made by the calling handler still count.
 */
#include "platform/services/events.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace services {

namespace {

Events* g_override = nullptr;

struct KeyName {
  const char* name;
  Qt::Key key;
  const char* text;
};
constexpr KeyName kKeys[] = {
    {"{TAB}", Qt::Key_Tab, "\t"},
};

void Deliver(Qt::Key key, const QString& text) {
  QWidget* target = QApplication::focusWidget();
  if (!target) return;
  // Handling the press may delete the widget; the guard then turns null and no release is sent.
  QPointer<QWidget> guard(target);
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(target, &press);
  if (!guard) return;
  // The release goes where the focus now is, as a real key's would.
  QWidget* now = QApplication::focusWidget();
  if (!now) return;
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(now, &release);
}

}  // namespace

void QtEvents::DoEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool QtEvents::SendKeys(const QString& keys) {
  for (const KeyName& k : kKeys) {
    // The whole text must match one entry: "{tab}" is accepted, "{TAB}{TAB}" is not.
    if (keys.compare(QLatin1String(k.name), Qt::CaseInsensitive) == 0) {
      const Qt::Key key = k.key;
      const QString text = QString::fromLatin1(k.text);
      // Queued, so the handler that sends the key finishes first.
      QTimer::singleShot(0, qApp, [key, text] { Deliver(key, text); });
      return true;
    }
  }
  return false;
}

Events& events() {
  static QtEvents real;
  return g_override ? *g_override : real;
}

void SetEvents(Events* e) { g_override = e; }

}  // namespace services
