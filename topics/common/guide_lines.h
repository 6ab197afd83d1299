#pragma once

// Guide lines of a worked solution: lines that show only while the pointer rests on the
// label or box they explain. A move over a trigger shows its lines; a move that the window
// receives itself (over its background, a line or a shape, which let the mouse through)
// hides them all, so the window's Form_MouseMove calls HideAll.

#include <utility>
#include <vector>

#include "platform/forms/control.h"

namespace topics {

class GuideLines {
 public:
  GuideLines() = default;
  GuideLines(const GuideLines&) = delete;
  GuideLines& operator=(const GuideLines&) = delete;

  // Binds the trigger's MouseMove (a handler bound before is kept and runs first).
  void Add(forms::Control* trigger, std::vector<forms::Control*> lines);
  void Show(forms::Control* trigger) const;
  void HideAll() const;

 private:
  std::vector<std::pair<forms::Control*, std::vector<forms::Control*>>> guides_;
};

}  // namespace topics
