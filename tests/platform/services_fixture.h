#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

// A fake put in place of a service for one test, and taken out again.
template <class Fake, auto Set>
struct Installed : Fake {
  Installed() { Set(this); }
  ~Installed() { Set(nullptr); }
  Installed(const Installed&) = delete;
  Installed& operator=(const Installed&) = delete;
};

// Runs `act` on the next modal dialog of type D once it is open, as a user at the screen would.
template <class D>
void WhenModal(std::function<void(D*)> act) {
  auto* timer = new QTimer(qApp);
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
    if (auto* d = qobject_cast<D*>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
      act(d);
    }
  });
  timer->start();
}
