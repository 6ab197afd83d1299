#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace services {

// Letting pending window events run inside a handler, and keystrokes sent to the program.
class Events {
 public:
  virtual ~Events() = default;
  // Runs the pending events; may run again from inside them.
  virtual void DoEvents() = 0;
  // Keys in the "{TAB}" notation, delivered to the focused control after the current
  // handler returns. Returns false for keys it does not know, which are not sent.
  virtual bool SendKeys(const QString& keys) = 0;
};

class QtEvents : public Events {
 public:
  void DoEvents() override;
  bool SendKeys(const QString& keys) override;
};

// Counts DoEvents and runs `onDoEvents` each time (a test puts the events it wants to
// happen during the wait there); records the keys sent without sending them.
class FakeEvents : public Events {
 public:
  int doEvents = 0;
  std::function<void()> onDoEvents;
  QStringList sent;
  void DoEvents() override {
    ++doEvents;
    if (onDoEvents) onDoEvents();
  }
  bool SendKeys(const QString& keys) override {
    sent << keys;
    return true;
  }
};

Events& events();
// nullptr brings the real one back.
void SetEvents(Events* e);

}  // namespace services
