#pragma once

// Lines of a worked solution whose numbers have any length: the line is laid out again
// from its right end once its boxes are written.

#include <vector>

#include "platform/forms/control.h"

namespace topics::calculus {

// Places the controls from `right` leftwards, in the order given, each text box as wide as
// its text and no narrower than minBox, the others at their own width; a hidden control
// takes no room. Edges fall on whole pixels, so that neighbours meet without a seam.
// Returns the left edge of the line.
double FitRow(double right, const std::vector<forms::Control*>& row, double minBox);

}  // namespace topics::calculus
