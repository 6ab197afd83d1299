#pragma once

// Runs a window's solve script (registry.h) through the window's own event handling, as
// the teacher's typing and clicks would reach it: key events into the boxes, a press and
// a release on the controls, a double-click on the window. The window must be shown.

#include <QString>

#include "topics/common/registry.h"

namespace topics {

// Empty when every step ran; otherwise what stopped the script (a control that is missing
// or hidden, or the window gone).
QString RunSolveScript(forms::Form* window, const SolveScript& script);

}  // namespace topics
