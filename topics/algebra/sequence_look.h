/*
 * Names the colours as inline compile-time constants, so any number of source files can include
 * them and share one definition of each. The arguments of platform::RGB run red, green, blue.
 */
#pragma once

// The colours of the arithmetic-sequence windows: light text on black, a blue question
// band, light-yellow buttons and the light-orange help button.

#include "platform/basic.h"

namespace topics::algebra::colours {

// SequenceWindow paints its background with its own RGB(0, 0, 0), so a change here does not reach
// that background.
inline constexpr platform::Colour kBlack = platform::RGB(0, 0, 0);
inline constexpr platform::Colour kWhite = platform::RGB(255, 255, 255);
inline constexpr platform::Colour kBlue = platform::RGB(0, 0, 170);
inline constexpr platform::Colour kYellow = platform::RGB(255, 255, 0);
inline constexpr platform::Colour kLightYellow = platform::RGB(255, 255, 170);
// Differs from kLightYellow only in the blue part, 192 against 170.
inline constexpr platform::Colour kButtonFace = platform::RGB(255, 255, 192);
inline constexpr platform::Colour kGreen = platform::RGB(0, 255, 0);
inline constexpr platform::Colour kLightGreen = platform::RGB(140, 255, 140);
inline constexpr platform::Colour kCyan = platform::RGB(0, 230, 255);
inline constexpr platform::Colour kLightCyan = platform::RGB(180, 255, 255);
inline constexpr platform::Colour kLightBlue = platform::RGB(128, 192, 255);
inline constexpr platform::Colour kRed = platform::RGB(255, 70, 70);
inline constexpr platform::Colour kPink = platform::RGB(255, 160, 200);
inline constexpr platform::Colour kMagenta = platform::RGB(255, 0, 255);
inline constexpr platform::Colour kLightOrange = platform::RGB(255, 200, 128);

}  // namespace topics::algebra::colours
