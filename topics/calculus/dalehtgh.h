#pragma once

// The change of f(x) = ±x² ± b·x ± c when x goes from x1 to x2: t(x) = f(x + h) − f(x)
// substituted, multiplied out, cancelled to ±2xh ± h² ± b·h and evaluated at x1 and h.

#include <vector>

#include "topics/calculus/quadratic_rate_window.h"

class dalehtgh : public topics::calculus::QuadraticRateWindow {
  Q_OBJECT

 public:
  dalehtgh();

  forms::CommandButton *Command2, *Command1;  // Random, Solve

  forms::Label* Label51;  // the minus between f(x + h) and f(x)
  // The values of the fifth and sixth rows.
  forms::TextBox *Text30, *Text25, *Text26, *Text31, *Text33;  // h
  forms::TextBox* Text27;                                      // x1
  forms::TextBox* Text24;                                      // b
  forms::TextBox* Text32;                                      // the change

  // Every control of each row, top to bottom.
  std::vector<forms::Control*> Rows[6];

  void Command1_Click();
  void Command2_Click();

 private:
  forms::Label *cancelledS2xh_, *cancelledS2hh_, *cancelledS1_;
  forms::TextBox* cancelledB_;
  forms::Label *valueS2xh_, *valueS2hh_, *valueS1_;
};
