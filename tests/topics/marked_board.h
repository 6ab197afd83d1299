#pragma once

// A stand-in board for window tests. It starts on a 1-pixel marker picture, so a
// hand-over shows as a picture of another size.

#include <QImage>

#include "platform/forms/picture.h"
#include "platform/forms/surface.h"
#include "topics/common/hand_over.h"

struct MarkedBoard : topics::BoardSink {
  forms::Surface surface;

  MarkedBoard() { Mark(); }
  void Mark() {
    QImage marker(1, 1, QImage::Format_RGB32);
    marker.fill(Qt::red);
    surface.setPicture(forms::Picture::FromImage(marker));
  }
  bool HandedOver() const { return surface.picture().width() != 1; }
  void Receive(const forms::Picture& picture) override { surface.setPicture(picture); }
};

// A loaded, shown window whose hand-overs go to a marked board.
template <class Window>
struct WindowOnMarkedBoard {
  Window w;
  MarkedBoard board;

  WindowOnMarkedBoard() {
    w.board = &board;
    w.Load();
    w.show();
  }
  void Mark() { board.Mark(); }
  bool HandedOver() const { return board.HandedOver(); }
};
