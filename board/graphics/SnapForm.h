#pragma once

// Pictures of windows, the way windows hand themselves to the board: the caller assigns
// SnapForm(window) to the board's Picture. The capture is taken at once, from what the
// display shows, so windows lying over the client area are in it.

#include <cstdint>

#include "platform/forms/picture.h"

class QWidget;

namespace forms {
class Form;
}

// The rectangle (left, top, width, height; pixels) of the window's client area (client
// true) or of the whole window with its frame (client false).
forms::Picture SnapWindow(QWidget* window, bool client, int32_t left, int32_t top, int32_t width,
                          int32_t height);

// A picture that takes over the bitmap and the palette (0 for none): both handles are
// released here, the picture keeping the pixels. A bitmap that is no bitmap gives the empty
// picture.
forms::Picture WrapBitmapAsPicture(intptr_t bitmap, intptr_t palette);

// The window's whole client area.
forms::Picture SnapForm(forms::Form& window);
