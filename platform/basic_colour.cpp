#include "platform/basic.h"

#include <array>

namespace platform {

namespace {

constexpr std::array<Colour, 16> kClassic = {
    RGB(0, 0, 0),       RGB(0, 0, 128),   RGB(0, 128, 0),   RGB(0, 128, 128),
    RGB(128, 0, 0),     RGB(128, 0, 128), RGB(128, 128, 0), RGB(192, 192, 192),
    RGB(128, 128, 128), RGB(0, 0, 255),   RGB(0, 255, 0),   RGB(0, 255, 255),
    RGB(255, 0, 0),     RGB(255, 0, 255), RGB(255, 255, 0), RGB(255, 255, 255),
};

// A fixed light-grey scheme, so that drawings and pixel tests do not depend on the desktop theme.
constexpr Colour kFace = RGB(212, 208, 200);
constexpr std::array<Colour, 25> kSystem = {
    kFace,                // scroll bar
    RGB(58, 110, 165),    // desktop
    RGB(10, 36, 106),     // active caption
    RGB(128, 128, 128),   // inactive caption
    kFace,                // menu
    RGB(255, 255, 255),   // window background
    RGB(0, 0, 0),         // window frame
    RGB(0, 0, 0),         // menu text
    RGB(0, 0, 0),         // window text
    RGB(255, 255, 255),   // caption text
    kFace,                // active border
    kFace,                // inactive border
    RGB(128, 128, 128),   // application workspace
    RGB(10, 36, 106),     // highlight
    RGB(255, 255, 255),   // highlighted text
    kFace,                // button face
    RGB(128, 128, 128),   // button shadow
    RGB(128, 128, 128),   // grey text
    RGB(0, 0, 0),         // button text
    kFace,                // inactive caption text
    RGB(255, 255, 255),   // button highlight
    RGB(64, 64, 64),      // 3-D dark shadow
    kFace,                // 3-D light
    RGB(0, 0, 0),         // tooltip text
    RGB(255, 255, 225),   // tooltip background
};

}  // namespace

Colour QBColor(int n) {
  if (n < 0 || n > 15) throw StepFailure("colour number out of range");
  return kClassic[static_cast<size_t>(n)];
}

Colour ResolveColour(Colour c) {
  const uint32_t kind = c >> 24;
  if (kind == 0x00 || kind == 0x02) return c & 0xFFFFFFu;
  if (kind == 0x80) {
    const uint32_t index = c & 0xFFFFFFu;
    if (index < kSystem.size()) return kSystem[index];
  }
  throw StepFailure("unknown colour");
}

QColor ToQColor(Colour c) {
  const Colour r = ResolveColour(c);
  return QColor(RedOf(r), GreenOf(r), BlueOf(r));
}

Colour FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

}  // namespace platform
