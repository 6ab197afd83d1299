#include "topics/common/hand_over.h"

#include "platform/forms/window.h"
#include "platform/services/capture.h"

namespace topics {

forms::Picture Snapshot(forms::Form* window) {
  if (!window->isVisible()) return forms::Picture::FromImage(services::RenderClient(window, {}));
  // The handler's changes are only scheduled for painting; paint them now so the copy
  // shows them.
  window->repaint();
  return forms::Picture::FromImage(services::capture().Capture(window));
}

void HandOver(forms::Form* window, forms::Surface& board) { board.setPicture(Snapshot(window)); }

// The board window is not part of the program yet: until it is, the picture goes to a
// surface that nobody shows.
void HandOver(forms::Form* window) {
  static forms::Surface* pending = new forms::Surface;
  HandOver(window, *pending);
}

}  // namespace topics
