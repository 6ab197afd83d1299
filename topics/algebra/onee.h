#pragma once

// The first group of exponential-equation drills, handing every new question to the board.

#include "topics/algebra/exponential_drill.h"

class onee : public topics::algebra::ExponentialDrill {
  Q_OBJECT

 public:
  onee();

  forms::Label* Label1;  // the question number

  // Over to the second group.
  void Command3_Click() override;
};
