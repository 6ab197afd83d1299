#pragma once

#include <QApplication>
#include <QMouseEvent>

#include "board/BoardState.h"
#include "board/ds.h"
#include "palette/palko.h"
#include "platform/services/layouts.h"
#include "platform/services/paths.h"

// A mouse event through the widget's own event handling; position in its pixels.
inline void SendMouse(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held,
                      Qt::KeyboardModifiers keys = {}) {
  QMouseEvent e(type, at, w->mapToGlobal(at), button, held, keys);
  QApplication::sendEvent(w, &e);
}

// The program's board, maximised on a 1920 x 1080 screen, with its palette; mouse events
// go through the board's own event handling to the handlers. The desktop's keyboard
// layout is left alone.
class Board1080p {
 public:
  Board1080p() {
    services::desktopPaths().SetProgramFolder(QStringLiteral(SABBURA_SOURCE_DIR));
    services::SetLayouts(&layouts_);
    palette::Install();
    ds& b = board::Board();
    b.setWindowState(forms::kWindowNormal);
    b.resize(1920, 1080);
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

