#pragma once

// Places the controls of one row of an algebra window from its right end leftwards, in
// the order the row reads, each as wide as it needs: words as wide as their text in the
// label's font, so a caption never runs into its neighbour whatever face the font
// substitution picks.

#include <QString>

#include "platform/forms/layout.h"

namespace topics::algebra {

// The width in twips that a caption needs in a font, with a small margin on each side.
double CaptionWidth(const forms::FontSpec& font, const QString& caption);

class ReadingRow {
 public:
  // right: the row's right end in its container's twips; gap: the space between controls.
  explicit ReadingRow(double right, double gap = 60) : next_(right), gap_(gap) {}

  // The left edge of the next control of that width; the row moves on past it.
  double Take(double width) {
    next_ -= width;
    const double left = next_;
    next_ -= gap_;
    return left;
  }
  // Leaves an empty stretch (the place of a control laid over another one).
  void Skip(double width) { next_ -= width + gap_; }
  // Where the next control would end on its right.
  double Right() const { return next_; }

 private:
  double next_;
  double gap_;
};

}  // namespace topics::algebra
