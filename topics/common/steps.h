#pragma once

// How a topic window's handler meets a failing step: a division by zero, the root of a
// negative number, a strict conversion of a text that is no number, or any value that is
// not finite. The handler never crashes. Either it ends there, or it goes on at its
// hand-over to the board, as the window's own error handling says. In both cases the
// boxes that the failed step and the steps it skipped would have written are emptied, so
// no box keeps the previous exercise's numbers beside the new ones.
//
//   void Command1_Click() {
//     topics::RunSteps({Text5, Text6, Label9}, [&] {
//       topics::WriteBox(Text5, platform::Div(topics::ReadBox(Text1), topics::ReadBox(Text2)));
//       ...
//     });
//     topics::HandOver(this);            // or RunStepsThenHandOver(this, {...}, [&] { ... })
//   }

#include <functional>
#include <initializer_list>
#include <vector>

#include "topics/common/boxes.h"

namespace forms {
class Form;
}

namespace topics {

// Runs the handler's steps. A failed step ends them; the targets not written by this run
// are emptied. Returns true when every step ran.
bool RunSteps(std::vector<BoxRef> targets, const std::function<void()>& steps);

// The same, then the hand-over in either case (a handler with an error trap that resumes
// at its hand-over).
bool RunStepsThenHandOver(forms::Form* window, std::vector<BoxRef> targets,
                          const std::function<void()>& steps);

// Runs one event handler and notes in *written (when given) the boxes it wrote. A
// StepFailure that escapes it empties every box it wrote and every box of alsoEmpty, so no
// half-written result stays, and gives false. Other errors pass on.
bool RunEmptyingWrites(const std::function<void()>& handler, std::vector<BoxRef>* written = nullptr,
                       const std::vector<BoxRef>& alsoEmpty = {});

namespace detail {
// Called by the box writes: notes a write for the guarded run in progress, if any.
void NoteWrite(const BoxRef& box);
}  // namespace detail

}  // namespace topics
