#pragma once

// The first group of exponential-equation drills, the window the second group returns to.

#include "topics/algebra/exponential_drill.h"

class aosyah1 : public topics::algebra::ExponentialDrill {
  Q_OBJECT

 public:
  aosyah1();

  forms::Label* Label1;  // the question number

  // Over to the second group.
  void Command3_Click() override;
};
