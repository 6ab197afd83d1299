#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTest>
#include <QWindow>
#include <ostream>

// Readable failures for Qt strings.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace forms_test {

// Mouse input through the window, as the system delivers it, finished before returning.
inline void Press(QWindow* w, Qt::MouseButton b, QPoint p, Qt::KeyboardModifiers m = {}) {
  QTest::mousePress(w, b, m, p);
  QCoreApplication::processEvents();
}
inline void Release(QWindow* w, Qt::MouseButton b, QPoint p, Qt::KeyboardModifiers m = {}) {
  QTest::mouseRelease(w, b, m, p);
  QCoreApplication::processEvents();
}
inline void Move(QWindow* w, QPoint p) {
  QTest::mouseMove(w, p);
  QCoreApplication::processEvents();
}
inline void Click(QWindow* w, Qt::MouseButton b, QPoint p, Qt::KeyboardModifiers m = {}) {
  QTest::mouseClick(w, b, m, p);
  QCoreApplication::processEvents();
}
inline void DoubleClick(QWindow* w, Qt::MouseButton b, QPoint p) {
  QTest::mouseDClick(w, b, {}, p);
  QCoreApplication::processEvents();
}

}  // namespace forms_test
