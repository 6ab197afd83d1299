#pragma once

// What the four correlation windows share beside their arithmetic: their colours and
// fonts, emptying every box, and where their hand-overs go.

#include <QString>

#include "platform/basic.h"
#include "platform/forms/controls.h"
#include "platform/forms/window.h"
#include "topics/common/colours.h"
#include "topics/common/hand_over.h"
#include "topics/common/topic_window.h"

namespace topics::correlation {

using topics::kBlack;
using topics::kWhite;
using topics::kYellow;
using topics::kLightYellow;

inline QString U8(const char* s) { return QString::fromUtf8(s); }

inline constexpr platform::Colour kLightCyan = platform::RGB(210, 255, 255);
inline constexpr platform::Colour kNavy = platform::RGB(0, 0, 80);

inline forms::FontSpec Font(double size) {
  return forms::FontSpec{QStringLiteral("Arabic Transparent"), size, true, false, false, kArabicCharset};
}

// Every text box of the window gets the empty text, whatever its role.
inline void EmptyTextBoxes(forms::Form* window) {
  for (auto* b : window->findChildren<forms::TextBox*>()) b->setText(QString());
}

}  // namespace topics::correlation
