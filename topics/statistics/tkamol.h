#pragma once

#include "topics/statistics/normal_window.h"

// P(z1 < Z < z2) for the standard normal variable; either bound can be made infinite.
class tkamol : public topics::NormalCalculator {
  Q_OBJECT

 public:
  tkamol();

  void Label6_Click() override;
  void Label7_Click() override;
  void Form_Click() override;

 protected:
  std::pair<double, double> StandardBounds() override;
};
