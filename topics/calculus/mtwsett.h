#pragma once

// The average rate of change of f(x) = ±x² ± b·x ± c when x goes from x1 to x2:
// m(x) = (f(x + h) − f(x)) / h substituted, multiplied out, h cancelled to ±2x ± h ± b and
// evaluated at x1 and h. This window hands nothing to the board.

#include <vector>

#include "topics/calculus/quadratic_rate_window.h"

class mtwsett : public topics::calculus::QuadraticRateWindow {
  Q_OBJECT

 public:
  mtwsett();

  forms::CommandButton *Command6, *Command7;  // Random, Solve

  forms::Line *Line1, *Line2, *Line3, *Line4;  // the bars over h
  forms::Label* Label51;                       // the minus between f(x + h) and f(x)
  forms::TextBox *Text30, *Text25;             // h
  forms::TextBox* Text24;                      // x1
  forms::TextBox* Text26;                      // b
  forms::TextBox* Text27;                      // the average rate

  // Every control of each row, top to bottom.
  std::vector<forms::Control*> Rows[5];

  void Command6_Click();
  void Command7_Click();

 private:
  // The signs, coefficient and b of ±2x ± h ± b, as row 4 writes them twice and row 5 once.
  struct Cancelled {
    forms::Label *s2x, *s2h, *s1;
    forms::TextBox *two, *b;
    std::vector<forms::Control*> bTerm;
  };
  Cancelled AddCancelled(Row& r, bool bracketedValues);
  // The head m(x) = before a fraction over h whose numerator `numerator` lays out; the bar
  // spans the numerator.
  forms::Line* AddOverH(Row& r, double middle, const char* bar, const std::function<void(Row&)>& numerator);

  Cancelled factored_, cancelled_, value_;
};
