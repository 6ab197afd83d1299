#pragma once

// The average rate of change of f(x) = k / (a·x ∓ c) when x goes from x1 to x2:
// m = (1/h)·[f(x + h) − f(x)] substituted, multiplied out, over a common denominator, and
// at x1 and h the fraction −k·a over the product of the two denominators, scaled by ten
// and reduced in one pass.

#include <vector>

#include "topics/calculus/worked_rows.h"
#include "topics/common/exercise.h"

class mtkesmh : public topics::calculus::WorkedRowsWindow {
  Q_OBJECT

 public:
  mtkesmh();

  // The question.
  forms::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
  forms::TextBox* Text1;  // k
  forms::Line* Line1;
  forms::TextBox* Text2;  // a
  forms::Label* Label9;
  forms::Label* Label10;  // the sign of c
  forms::TextBox* Text3;  // c, by its size
  forms::Label *Label102, *Label104;
  forms::TextBox *Text28, *Text29;  // x1, x2
  forms::CommandButton *Command2, *Command1;  // Random, Solve

  // The result: its sign, numerator, bar and denominator.
  forms::Label* Label99;
  forms::TextBox* Text45;
  forms::Line* Line11;
  forms::TextBox* Text44;

  // Every control of each step, top to bottom.
  std::vector<forms::Control*> Steps[5];
  // Step 4's numerator: k·a, |k·c|, |k·a|, |a·k|, |k·c|, and its signs s1 to s4.
  forms::TextBox *ka4, *kc4a, *ka4b, *ak4, *kc4b;
  forms::Label *s1, *s2, *s3, *s4;
  // Step 5's values of h.
  forms::TextBox *h5, *h5b;

  topics::SignCounter SignCounter;

  void Form_Load() override;
  void Form_DblClick() override;
  void Command1_Click();
  void Command2_Click();
  void Label10_Click();
  void Text2_Change();
  void Text3_Change();

 private:
  void ResetQuestion();
  void NewProblem();
  void Refuse(const QString& notice);

  // A denominator a·x ∓ c, a·(x + h) ∓ c or a·x ± |a|·h ∓ c as the steps write it.
  struct Denominator {
    forms::TextBox *a = nullptr, *absA = nullptr, *c = nullptr, *x1 = nullptr, *h = nullptr;
    forms::Label *plusA = nullptr, *sign = nullptr;
  };
  enum class Shape { Plain, Shifted, Expanded, Valued, ValuedShifted };
  Denominator AddDenominator(Row& r, Shape shape);
  // The product of two bracketed denominators.
  void AddProduct(Row& r, Denominator& first, Shape firstShape, Denominator& second, Shape secondShape);
  // Writes the givens' copies and the signs into a denominator.
  void Fill(const Denominator& d) const;
  // The step's 1/h × before its square bracket.
  void AddOneOverH(Row& r);

  forms::TextBox *k2a, *k2b, *k3a, *k3b, *num5;
  forms::Label* sign5;
  Denominator d2a, d2b, d3a, d3b, d4a, d4b, d5a, d5b;
};
