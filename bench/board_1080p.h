#pragma once

#include <QApplication>
#include <QMouseEvent>

#include "bench/bench_board.h"
#include "board/BoardState.h"
#include "platform/services/layouts.h"

// A mouse event through the widget's own event handling; position in its pixels.
inline void SendMouse(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held,
                      Qt::KeyboardModifiers keys = {}) {
  QMouseEvent e(type, at, w->mapToGlobal(at), button, held, keys);
  QApplication::sendEvent(w, &e);
}

// The full-HD board shown on the screen, with its palette; mouse events
// go through the board's own event handling to the handlers. The desktop's keyboard
// layout is left alone.
class Board1080p {
 public:
  Board1080p() {
    services::SetLayouts(&layouts_);
    ds& b = bench_board::FullHdBoard();
    b.Show();
    QApplication::processEvents();
    board_ = &b;
  }
  ~Board1080p() {
    board_->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    board::ResetState();
    services::SetLayouts(nullptr);
  }

  ds& b() { return *board_; }

  void Send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held,
            Qt::KeyboardModifiers keys = {}) {
    SendMouse(board_, type, at, button, held, keys);
  }
  void Press(QPointF at, Qt::KeyboardModifiers keys = {}) {
    Send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, keys);
  }
  void Move(QPointF at) { Send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }
  void Release(QPointF at, Qt::KeyboardModifiers keys = {}) {
    Send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, keys);
  }

 private:
  services::InProcessLayouts layouts_;
  ds* board_ = nullptr;
};

