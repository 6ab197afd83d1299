#pragma once

#include "topics/statistics/normal_window.h"

// Drill "find k": the mean, the standard deviation, a lower bound x1 and P(x1 < X < k)
// are shown; k is revealed on request. The lower bound can be switched off.
class awgegkaaf : public topics::NormalDrill {
  Q_OBJECT

 public:
  awgegkaaf();

  forms::Label *Label13, *Label14;
  forms::TextBox* Text7;

  // k of the current exercise, standardised.
  double UpperZ = 0;

  void Form_Load() override;
  void Command3_Click() override;
  void Command1_Click() override;
  void Label7_Click();
  void Label11_DblClick();

 private:
  void Ask(bool checks);
};
