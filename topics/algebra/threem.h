#pragma once

// Three linear equations in the three unknowns x, y, z ("س", "ص", "ع"), typed as nine
// coefficients and three right sides and solved at one click by elimination with row
// exchanges and back substitution. A small red window of its own, centred on the screen.

#include <array>

#include "topics/common/topic_window.h"

namespace topics::algebra {

// Indexed from 1, as the window's arrays are; member 0 is unused.
using Matrix3 = std::array<std::array<double, 4>, 4>;
using Vector3 = std::array<double, 4>;

// Gaussian elimination with partial pivoting, then back substitution: Coefficients and
// RightSides are reduced in place, Multipliers holds the factor that cleared each entry,
// Unknowns takes x, y and z. A pivot no larger than 1e-10 times its equation's largest
// coefficient as given counts as zero, so a system singular only up to rounding is
// refused like an exactly singular one; so is one whose arithmetic overflows. Returns
// false then, with Unknowns not to be used.
bool SolveByElimination(Matrix3& Coefficients, Vector3& RightSides, Matrix3& Multipliers, Vector3& Unknowns);

// The message of a system without a single solution.
QString InvalidSystemMessage();  // "Invalid or Inconplete set of equations"

}  // namespace topics::algebra

class threem : public topics::TopicWindow {
  Q_OBJECT

 public:
  threem();

  forms::Label* Label19;  // the title
  forms::Line* Line1;
  // Coefficient boxes: members 1 to 3, 5 to 7 and 9 to 11; 0, 4 and 8 stay null.
  std::array<forms::TextBox*, 12> Text1{};
  std::array<forms::TextBox*, 4> b{};    // right sides, 1 to 3
  std::array<forms::TextBox*, 4> ans{};  // results, 1 to 3
  forms::Label *Label4, *Label7, *Label11, *Label1;
  forms::Label *Label5, *Label8, *Label12, *Label3;
  forms::Label *Label6, *Label9, *Label13, *Label2;
  forms::Label *Label10, *Label14, *Label15, *Label16, *Label17, *Label18;
  forms::CommandButton* Command1;

  topics::algebra::Matrix3 Coefficients{};
  topics::algebra::Vector3 RightSides{};
  topics::algebra::Matrix3 Multipliers{};
  topics::algebra::Vector3 Unknowns{};
  int16_t BoxIndex = 0;

  void Command1_Click();
};
