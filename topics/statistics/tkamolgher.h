#pragma once

#include "topics/statistics/normal_window.h"

// P(x1 < X < x2) for a normal variable of a typed mean and standard deviation; either
// bound can be made infinite.
class tkamolgher : public topics::NormalCalculator {
  Q_OBJECT

 public:
  tkamolgher();

  forms::Label *Label8, *Label9, *Label10, *Label11;
  forms::TextBox *Text5, *Text6;

  void Label6_Click() override;
  void Label7_Click() override;
  void Form_Click() override;
  void Text5_Change();
  void Text6_Change();

 protected:
  std::pair<double, double> StandardBounds() override;
};
