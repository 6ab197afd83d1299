#pragma once

// Places the controls of one row from its right edge leftwards, as a right-to-left row reads.

namespace topics {

class RowCursor {
 public:
  // `gap` is left free after every control.
  explicit RowCursor(double right, double gap = 0) : right_(right), gap_(gap) {}
  // The left edge of the next control of that width.
  double Next(double width) {
    right_ -= width;
    const double left = right_;
    right_ -= gap_;
    return left;
  }
  void Skip(double width) { right_ -= width; }
  double Right() const { return right_; }
  double Gap() const { return gap_; }

 private:
  double right_;
  double gap_;
};

}  // namespace topics
