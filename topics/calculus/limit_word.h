#pragma once

// The limit word of the limit windows: "نهـــــــــــــــــــا" with "س" beneath it, a
// three-stroke arrow from that "س" and the box of the point x tends to.

#include <QWidget>
#include <tuple>
#include <vector>

#include "platform/basic.h"
#include "platform/forms/controls.h"
#include "topics/common/topic_window.h"

namespace topics::calculus {

struct LimitWordNames {
  QString word, x, shaft, upper, lower, point;
};

struct LimitWord {
  forms::Label* word = nullptr;
  forms::Label* x = nullptr;
  forms::Line* shaft = nullptr;
  forms::Line* upper = nullptr;
  forms::Line* lower = nullptr;
  forms::TextBox* point = nullptr;

  std::vector<forms::Control*> Controls() const { return {word, x, shaft, upper, lower, point}; }
  // For std::tie into the window's members, in the order of the names.
  std::tuple<forms::Label*, forms::Label*, forms::Line*, forms::Line*, forms::Line*, forms::TextBox*> Parts() const {
    return {word, x, shaft, upper, lower, point};
  }
};

// Width of the whole piece in twips; it stands from `right` leftwards.
inline constexpr double kLimitWordWidth = 4000;
inline constexpr double kLimitWordHeight = 1900;

// The word in `wordFont`, the "س" beneath it and the point in `xFont`, all in the look's
// colours; the arrow in `arrow`. The point box starts with `point`. Made hidden when `hidden`.
LimitWord AddLimitWord(QWidget* container, const LimitWordNames& names, const TopicWindow::Look& look,
                       const forms::FontSpec& wordFont, const forms::FontSpec& xFont, platform::Colour arrow,
                       double right, double top, const QString& point, bool hidden);

}  // namespace topics::calculus
