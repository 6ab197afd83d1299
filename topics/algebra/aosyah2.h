#pragma once

// The second group of exponential-equation drills.

#include "topics/algebra/exponential_drill.h"

class aosyah2 : public topics::algebra::ExponentialDrill {
  Q_OBJECT

 public:
  aosyah2();

  forms::Label* Label70;  // the question number

  // Back to the first group, always to aosyah1.
  void Command3_Click() override;
};
