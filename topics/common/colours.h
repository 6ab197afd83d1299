#pragma once

// The named colours the exercise windows share; a subject adds its own beside them.

#include "platform/basic.h"

namespace topics {

inline constexpr platform::Colour kBlack = platform::RGB(0, 0, 0);
inline constexpr platform::Colour kWhite = platform::RGB(255, 255, 255);
inline constexpr platform::Colour kRed = platform::RGB(255, 0, 0);
inline constexpr platform::Colour kGreen = platform::RGB(0, 255, 0);
inline constexpr platform::Colour kYellow = platform::RGB(255, 255, 0);
inline constexpr platform::Colour kLightYellow = platform::RGB(255, 255, 192);
inline constexpr platform::Colour kCyan = platform::RGB(0, 255, 255);
inline constexpr platform::Colour kMagenta = platform::RGB(255, 0, 255);

}  // namespace topics
