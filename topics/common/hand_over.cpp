#include "topics/common/hand_over.h"

#include "board/ds.h"
#include "platform/forms/window.h"
#include "platform/services/capture.h"

namespace topics {

forms::Picture Snapshot(forms::Form* window) {
  // The window's own rendering, never the screen: the palette floats over every window and
  // a dialog may lie over this one, and the board would keep a dead copy of either.
  return forms::Picture::FromImage(services::RenderClient(window, {}));
}

void SurfaceSink::Receive(const forms::Picture& picture) { surface_.setPicture(picture); }

void HandOver(forms::Form* window, forms::Surface& board) { board.setPicture(Snapshot(window)); }

void HandOver(forms::Form* window, BoardSink* sink) {
  if (!sink) {
    HandOver(window);
    return;
  }
  platform::TryStep([window, sink] { sink->Receive(Snapshot(window)); });
}

void HandOver(forms::Form* window) {
  // A hand-over that cannot be made leaves the board as it was; the handler goes on.
  platform::TryStep([window] {
    // Taken before the board is touched: a first use of the board makes and loads it, and
    // its start-up floats the palette, which must not be in the picture.
    const forms::Picture picture = Snapshot(window);
    board::Board().setPicture(picture);
  });
}

}  // namespace topics
