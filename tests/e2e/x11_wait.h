#pragma once
// Waiting for the X display in the desktop checks.
#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <functional>

// Runs events until done() holds; false after ms milliseconds.
inline bool WaitUntil(const std::function<bool()>& done, int ms = 5000) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > ms) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(20);
  }
  return true;
}

// Runs events for ms milliseconds, so the window manager and the server catch up.
inline void Settle(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(10);
  }
}
