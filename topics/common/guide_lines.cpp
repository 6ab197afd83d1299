/*
 * Add chains a handler onto a trigger's MouseMove that calls Show for that trigger's lines, and
 * they stay visible until HideAll hides the lines of every trigger together.
 */
#include "topics/common/guide_lines.h"

namespace topics {

void GuideLines::Add(forms::Control* trigger, std::vector<forms::Control*> lines) {
  guides_.emplace_back(trigger, std::move(lines));
  auto before = trigger->MouseMove;
  // The handler keeps this, so the object must outlive the trigger's mouse events.
  trigger->MouseMove = [this, trigger, before](int Button, int Shift, float X, float Y) {
    if (before) before(Button, Shift, X, Y);
    Show(trigger);
  };
}

void GuideLines::Show(forms::Control* trigger) const {
  for (const auto& [t, lines] : guides_) {
    if (t != trigger) continue;
    for (auto* l : lines) l->setVisible(true);
  }
}

void GuideLines::HideAll() const {
  for (const auto& [t, lines] : guides_) {
    for (auto* l : lines) l->setVisible(false);
  }
}

}  // namespace topics
