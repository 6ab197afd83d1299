#pragma once

// The base of the heights-and-distances solvers: an angle found as a difference of two,
// and the sine rule written as two equal ratios followed by the side it gives.

#include <vector>

#include "topics/trigonometry/solver_window.h"

namespace topics::trig {

// ق( name ) = first − second = result, with or without a heading.
struct DifferenceNames {
  const char *heading, *q, *right, *name, *left, *equals, *first, *minus, *second, *equals2, *result;
};
struct DifferenceRow {
  forms::Label *heading = nullptr, *q, *right, *name, *left, *equals, *minus, *equals2;
  forms::TextBox *first, *second, *result;
  std::vector<forms::Control*> Controls() const;
};
enum class DifferenceLayout {
  OneRow,                   // heading (if any), name and difference on one row
  DifferenceBelow,          // heading and name, the difference on the row below
  HeadingAbove,             // the heading alone, name and difference on the row below
};
struct DifferenceLook {
  QString heading, name;
  double nameWidth = 1300;
  DifferenceLayout layout = DifferenceLayout::OneRow;
  platform::Colour headingColour = kRed, step = kCyan;
  QString first;  // a fixed first term ("90"), or none
};

// Two equal ratios, then the side they give: the numerator of either ratio a letter or a box.
struct SineRowNames {
  const char *numeratorA, *barA, *sineA, *angleA;
  bool letterA;
  const char* equals;
  const char *numeratorB, *barB, *sineB, *angleB;
  bool letterB;
  SideRowNames side;
};
struct SineRow {
  SineFraction a, b;
  forms::Label* equals;
  SideRow side;
  std::vector<forms::Control*> Controls() const;
};

class HeightsWindow : public SolverWindow {
  Q_OBJECT

 public:
  using SolverWindow::SolverWindow;

 protected:
  static constexpr double kRight = 27600;
  DifferenceRow AddDifferenceRow(const DifferenceNames& n, const DifferenceLook& how, double top);
  SineRow AddSineRow(const SineRowNames& n, double top);
};

}  // namespace topics::trig
