#pragma once

// Stand-ins for the program's board in window tests.

#include <QImage>

#include "platform/forms/picture.h"
#include "platform/forms/surface.h"
#include "topics/common/hand_over.h"

// Counts the hand-overs and keeps the last picture.
struct FakeBoard : topics::BoardSink {
  int handOvers = 0;
  forms::Picture last;

  void Receive(const forms::Picture& picture) override {
    ++handOvers;
    last = picture;
  }
  // The last picture as the board shows it: a white 1920 x 1080 page with the picture at
  // its top-left corner.
  QImage Painted() const {
    forms::Surface page;
    page.SetPixelSize(1920, 1080);
    page.setBackColor(0xFFFFFF);
    page.setPicture(last);
    return page.image();
  }
};

// A surface that takes hand-overs the way the board does: as its background picture.
struct SurfaceBoard : forms::Surface, topics::BoardSink {
  void Receive(const forms::Picture& picture) override { setPicture(picture); }
};
