#pragma once

// The limit word of the limit windows: "نهـــــــــــــــــــا" with "س" beneath it and a
// three-stroke arrow from that "س" to the point x tends to. The window makes the point's
// box itself, at the place this piece leaves for it.

#include <QWidget>
#include <vector>

#include "platform/basic.h"
#include "platform/forms/controls.h"
#include "topics/common/topic_window.h"

namespace topics::calculus {

struct LimitWordNames {
  QString word, x, shaft, upper, lower;
};

struct LimitWord {
  forms::Label* word = nullptr;
  forms::Label* x = nullptr;
  forms::Line* shaft = nullptr;
  forms::Line* upper = nullptr;
  forms::Line* lower = nullptr;
  // The place of the point's box, in the container's twips.
  double pointLeft = 0, pointTop = 0, pointWidth = 0, pointHeight = 0;

  std::vector<forms::Control*> Controls() const { return {word, x, shaft, upper, lower}; }
};

// Width of the whole piece in twips; it stands from `right` leftwards.
inline constexpr double kLimitWordWidth = 4500;
inline constexpr double kLimitWordHeight = 2200;

// The word in `wordFont`, the "س" beneath it in `xFont`, both in the look's colours; the
// arrow in `arrow`. Made hidden when `hidden`.
LimitWord AddLimitWord(QWidget* container, const LimitWordNames& names, const TopicWindow::Look& look,
                       const forms::FontSpec& wordFont, const forms::FontSpec& xFont, platform::Colour arrow,
                       double right, double top, bool hidden);

}  // namespace topics::calculus
