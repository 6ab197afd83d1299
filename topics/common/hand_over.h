#pragma once

// The hand-over of a topic window's picture to the board: the board's background picture
// becomes the window's client area as it stands now, which erases what was drawn on the
// board. Nothing is read back from the board.

#include "platform/forms/picture.h"

namespace forms {
class Form;
class Surface;
}  // namespace forms

namespace topics {

// Where a window's hand-overs go: the program's board, or a stand-in a test or a
// benchmark sets.
class BoardSink {
 public:
  virtual ~BoardSink() = default;
  virtual void Receive(const forms::Picture& picture) = 0;
};

// A sink that makes the picture a surface's background, as the board does with it.
class SurfaceSink : public BoardSink {
 public:
  explicit SurfaceSink(forms::Surface& surface) : surface_(surface) {}
  void Receive(const forms::Picture& picture) override;

 private:
  forms::Surface& surface_;
};

// The window's client area with what its handler just revealed, as the window renders it,
// shown or hidden: nothing that lies over it on the screen.
forms::Picture Snapshot(forms::Form* window);

// Sets the snapshot as the background picture of the board.
void HandOver(forms::Form* window, forms::Surface& board);
// The same to a sink; the program's board when the sink is null. A hand-over that cannot
// be made leaves the board as it was.
void HandOver(forms::Form* window, BoardSink* sink);
// The same to the program's board window.
void HandOver(forms::Form* window);

}  // namespace topics
