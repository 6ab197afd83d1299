#pragma once

// Places the controls of one row of an algebra window from its right end leftwards, in
// the order the row reads, each as wide as it needs: words as wide as their text in the
// label's font, so a caption never runs into its neighbour whatever face the font
// substitution picks.

#include <QString>

#include "platform/forms/layout.h"
#include "topics/common/row_cursor.h"

namespace topics::algebra {

// The width in twips that a caption needs in a font, with a small margin on each side.
double CaptionWidth(const forms::FontSpec& font, const QString& caption);

// The common row cursor with the algebra windows' usual gap, in their words: an empty
// stretch leaves its gap after it as a control would.
class ReadingRow : public topics::RowCursor {
 public:
  // right: the row's right end in its container's twips; gap: the space between controls.
  explicit ReadingRow(double right, double gap = 60) : RowCursor(right, gap) {}

  // The left edge of the next control of that width; the row moves on past it.
  double Take(double width) { return Next(width); }
  // Leaves an empty stretch (the place of a control laid over another one).
  void Skip(double width) { RowCursor::Skip(width + Gap()); }
};

}  // namespace topics::algebra
