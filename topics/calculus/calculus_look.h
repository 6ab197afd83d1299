#pragma once

// Colours, fonts and the right-to-left placing that the calculus windows share.

#include "platform/basic.h"
#include "platform/forms/controls.h"
#include "topics/common/colours.h"
#include "topics/common/row_cursor.h"
#include "topics/common/topic_window.h"

namespace topics::calculus {

using topics::kBlack;
using topics::kWhite;
using topics::kRed;
using topics::kYellow;
using topics::kLightYellow;
using topics::kGreen;
using topics::kCyan;
using topics::kMagenta;

inline constexpr platform::Colour kDarkRed = platform::RGB(128, 0, 0);
inline constexpr platform::Colour kLightGreen = platform::RGB(128, 255, 128);
inline constexpr platform::Colour kLightCyan = platform::RGB(192, 255, 255);
inline constexpr platform::Colour kBlue = platform::RGB(0, 0, 255);
inline constexpr platform::Colour kDarkBlue = platform::RGB(0, 0, 128);
inline constexpr platform::Colour kSilver = platform::RGB(192, 192, 192);
inline constexpr platform::Colour kPink = platform::RGB(255, 192, 224);
inline constexpr platform::Colour kOlive = platform::RGB(128, 128, 0);
inline constexpr platform::Colour kButtonFace = platform::SystemColour(platform::kButtonFace);
inline constexpr platform::Colour kMenu = platform::SystemColour(platform::kMenu);

inline forms::FontSpec Arial(double size, bool bold = true) {
  return forms::FontSpec{QStringLiteral("Arial"), size, bold, false, false, kArabicCharset};
}

// Sizes in twips of the parts of a row of 28-point figures.
inline constexpr double kRow = 1050;      // the height of a row
inline constexpr double kBracket = 400;
inline constexpr double kLetter = 820;    // "س" or "ص", with its tail, in the substituted face
inline constexpr double kSign = 500;
inline constexpr double kEquals = 600;

// The windows' content fits a 1280 x 800 screen: the question's frame and the solution's
// frame shape stand between these edges, and rows read from kRight leftwards.
inline constexpr double kFrameLeft = 300;
inline constexpr double kFrameWidth = 18600;
inline constexpr double kRight = 18300;

// The figures, and the brackets and equals signs beside them.
inline forms::FontSpec Figures() { return forms::FontSpec{QStringLiteral("Arial"), 28, true, false, false, kArabicCharset}; }
inline forms::FontSpec Thin() { return forms::FontSpec{QStringLiteral("Arial"), 26, false, false, false, kArabicCharset}; }

using topics::RowCursor;

}  // namespace topics::calculus
