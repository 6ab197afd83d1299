#pragma once

// What the control kinds of controls.h share in their sources.

#include <Qt>

#include "platform/basic.h"
#include "platform/forms/controls.h"

namespace forms::detail {

// Default colours of the controls: the system's button face and text, window and text.
inline constexpr platform::Colour kButtonFace = 0x8000000Fu;
inline constexpr platform::Colour kButtonText = 0x80000012u;
inline constexpr platform::Colour kWindowBack = 0x80000005u;
inline constexpr platform::Colour kWindowText = 0x80000008u;

inline Qt::Alignment HorizontalOf(int alignment) {
  switch (alignment) {
    case kAlignRight: return Qt::AlignRight;
    case kAlignCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
  }
}

}  // namespace forms::detail
