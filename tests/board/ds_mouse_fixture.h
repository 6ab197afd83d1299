#pragma once

// A 200 x 200 board driven by mouse events as the system delivers them to the board's own
// surface: a press, moves with the buttons held, a release, each with its modifier keys.

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "board/BoardState.h"
#include "board/ds.h"
#include "ds_test_fixture.h"
#include "platform/basic.h"
#include "platform/services/clipboard.h"

namespace ds_mouse_test {

inline constexpr platform::Colour kWhite = 0xFFFFFF;
inline constexpr platform::Colour kBlack = 0x000000;

inline Qt::KeyboardModifiers Keys(int shift) {
  Qt::KeyboardModifiers m;
  if (shift & 1) m |= Qt::ShiftModifier;
  if (shift & 2) m |= Qt::ControlModifier;
  if (shift & 4) m |= Qt::AltModifier;
  return m;
}

inline Qt::MouseButtons Buttons(int button) {
  Qt::MouseButtons b;
  if (button & 1) b |= Qt::LeftButton;
  if (button & 2) b |= Qt::RightButton;
  return b;
}

class MouseTools : public ds_test::BoardWithFakePalette {
 protected:
  void SetUp() override {
    BoardWithFakePalette::SetUp();
    services::SetClipboard(&clip);
    ds& b = board::Board();
    b.SetClientSize(200 * 15, 200 * 15);
    board_ = &b;
    clip.calls.clear();
  }
  void TearDown() override {
    board_ = nullptr;
    BoardWithFakePalette::TearDown();
    services::SetClipboard(nullptr);
  }

  ds& b() { return *board_; }
  BoardState& s() { return board::State(); }

  void Send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held, int shift) {
    QMouseEvent e(type, at, b().mapToGlobal(at), button, held, Keys(shift));
    QApplication::sendEvent(&b(), &e);
  }
  void Press(QPointF at, int button = 1, int shift = 0) {
    Send(QEvent::MouseButtonPress, at, Qt::MouseButton(int(Buttons(button))), Buttons(button), shift);
  }
  // A move with the buttons held (0 none, 1 left, 2 right).
  void Move(QPointF at, int held = 1, int shift = 0) { Send(QEvent::MouseMove, at, Qt::NoButton, Buttons(held), shift); }
  void Release(QPointF at, int button = 1, int shift = 0) {
    Send(QEvent::MouseButtonRelease, at, Qt::MouseButton(int(Buttons(button))), Qt::NoButton, shift);
  }
  // Press, one move to the end with the button held, release there.
  void Drag(QPointF from, QPointF to, int button = 1, int releaseShift = 0) {
    Press(from, button);
    Move(to, button);
    Release(to, button, releaseShift);
  }

  platform::Colour At(int x, int y) { return b().Point(x, y); }
  // Pixels of the board that are not white.
  int InkCount() {
    int n = 0;
    for (int y = 0; y < b().PixelHeight(); ++y)
      for (int x = 0; x < b().PixelWidth(); ++x) n += At(x, y) != kWhite;
    return n;
  }

  services::FakeClipboard clip;

 private:
  ds* board_ = nullptr;
};

}  // namespace ds_mouse_test
