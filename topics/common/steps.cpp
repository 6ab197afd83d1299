#include "topics/common/steps.h"

#include <QPointer>
#include <algorithm>
#include <exception>

#include "platform/basic.h"
#include "platform/forms/window.h"
#include "topics/common/hand_over.h"

namespace topics {

namespace {

struct Run {
  Run* outer = nullptr;
  std::vector<BoxRef> written;
};

// The guarded run in progress; handlers run one at a time on the one UI thread, but a
// handler may set a box whose Change runs another guarded handler, so runs nest.
Run* g_run = nullptr;

}  // namespace

namespace detail {
void NoteWrite(const BoxRef& box) {
  for (Run* r = g_run; r; r = r->outer) r->written.push_back(box);
}
}  // namespace detail

bool RunSteps(std::vector<BoxRef> targets, const std::function<void()>& steps) {
  // A step may close the window and with it the boxes; they are widgets, so watch them.
  std::vector<QPointer<QWidget>> alive;
  for (const auto& t : targets) alive.emplace_back(t.widget());
  Run run;
  run.outer = g_run;
  g_run = &run;
  bool ok = true;
  try {
    steps();
  } catch (const std::exception&) {
    ok = false;
  }
  g_run = run.outer;
  if (ok) return true;
  for (size_t i = 0; i < targets.size(); ++i) {
    if (!alive[i]) continue;
    const bool writtenNow = std::find(run.written.begin(), run.written.end(), targets[i]) != run.written.end();
    if (!writtenNow) EmptyBox(targets[i]);
  }
  return false;
}

bool RunEmptyingWrites(const std::function<void()>& handler, std::vector<BoxRef>* written,
                       const std::vector<BoxRef>& alsoEmpty) {
  Run run;
  run.outer = g_run;
  g_run = &run;
  bool ok = true;
  try {
    handler();
  } catch (const platform::StepFailure&) {
    ok = false;
  } catch (...) {
    g_run = run.outer;
    throw;
  }
  g_run = run.outer;
  std::vector<BoxRef> boxes;
  for (const auto& b : run.written) {
    if (std::find(boxes.begin(), boxes.end(), b) == boxes.end()) boxes.push_back(b);
  }
  if (written) *written = boxes;
  if (ok) return true;
  for (const auto& b : alsoEmpty) {
    if (std::find(boxes.begin(), boxes.end(), b) == boxes.end()) boxes.push_back(b);
  }
  std::vector<QPointer<QWidget>> alive;
  for (const auto& b : boxes) alive.emplace_back(b.widget());
  for (size_t i = 0; i < boxes.size(); ++i) {
    // Emptying runs the box's Change, which may fail in turn; that failure is skipped.
    if (alive[i]) platform::TryStep([&] { EmptyBox(boxes[i]); });
  }
  return false;
}

bool RunStepsThenHandOver(forms::Form* window, std::vector<BoxRef> targets,
                          const std::function<void()>& steps) {
  QPointer<forms::Form> self(window);
  const bool ok = RunSteps(std::move(targets), steps);
  if (self) HandOver(self);
  return ok;
}

}  // namespace topics
