#pragma once

// |ax ± b| = c by its two cases, ax ± b = c or ax ± b = -c, each down to its root.

#include "topics/algebra/absolute_value.h"

class mkyas1 : public topics::AbsoluteValueWindow {
  Q_OBJECT

 public:
  mkyas1();

  // The question.
  forms::Frame* Frame1;
  forms::Line *Line1, *Line2;
  forms::TextBox *Text1, *Text2, *Text4, *Text5, *Text6;  // a, "س", b, "=", c
  forms::Label* Label3;                                   // the sign
  forms::Shape *Shape5, *Shape6;
  forms::CommandButton *Command2, *Command1, *Command4;

  // The first case (right) and the second (left).
  forms::Shape *Shape2, *Shape4, *Shape1, *Shape3;
  forms::Label *Label1, *Label2;
  forms::TextBox *Text7, *Text8, *Text9, *Text10, *Text11, *Text12;
  forms::TextBox *Text13, *Text14, *Text15, *Text16, *Text17, *Text18;
  forms::TextBox *Text19, *Text20, *Text21, *Text22, *Text23, *Text24, *Text25, *Text26;
  forms::TextBox *Text27, *Text28, *Text30, *Text31;
  topics::Fraction root1;  // Text29 over Text33, Line3; Text3
  topics::Fraction root2;  // Text32 over Text34, Line4; Text35
  forms::TextBox *&Text29 = root1.numerator, *&Text33 = root1.denominator, *&Text3 = root1.whole;
  forms::TextBox *&Text32 = root2.numerator, *&Text34 = root2.denominator, *&Text35 = root2.whole;
  forms::Line *&Line3 = root1.bar, *&Line4 = root2.bar;

  void Form_Load() override;
  void Form_DblClick() override;
  void Form_MouseDown(int Button, int Shift, float X, float Y) override;
  void Command1_Click();
  void Command2_Click();
  void Command4_Click();
  void Label3_Click();
  void Text1_Change();
  void Text6_Change();

  void ResetQuestion() override;
  void NewProblem();
};
