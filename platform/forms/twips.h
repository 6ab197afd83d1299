#pragma once

#include "platform/basic.h"
#include "platform/forms/surface.h"  // kTwipsPerPixel

namespace forms {

// Stored layouts are in twips; the screen always counts kTwipsPerPixel (15) of them to a
// pixel, whatever its real density (Qt's device-pixel ratio scales the pixels themselves on
// dense screens).

// Whole pixels for a length in twips; a value exactly halfway goes to the even neighbour.
// NaN or infinity is a failed step.
inline int TwipsToPixels(double twips) {
  return platform::PixelRound(twips / kTwipsPerPixel);
}

inline double PixelsToTwips(double pixels) { return pixels * kTwipsPerPixel; }

}  // namespace forms
