#pragma once

// |ax ± b| > c, or ≥ c with the or-equal stroke: the two cases side by side, each down to
// x alone, and the solution set as the real numbers less the interval between the bounds.

#include "topics/algebra/absolute_value.h"

class akber : public topics::AbsoluteValueWindow {
  Q_OBJECT

 public:
  akber();

  // The question.
  forms::Shape *Shape1, *Shape2;
  forms::Frame* Frame1;
  forms::Line *Line1, *Line2, *Line14;
  forms::TextBox *Text11, *Text1, *Text2;  // a, b, c
  forms::Label *Label2, *Label3, *Label1;  // x, the sign, the relation
  forms::CommandButton *Command4, *Command1;

  // The solution: "اما" (ax ± b > c) on the left, "او" (ax ± b < -c) on the right.
  forms::Shape* Shape3;
  forms::Line* Line3;
  forms::Label *Label15, *Label16;
  forms::TextBox *Text12, *Text4, *Text5, *Text13, *Text6;
  forms::Label *Label5, *Label6, *Label7, *Label8, *Label9, *Label25, *Label24;
  Fraction left;  // Text19 over Text17, Line5
  forms::TextBox *&Text19 = left.n, *&Text17 = left.d;
  forms::Line*& Line5 = left.bar;
  forms::TextBox *Text14, *Text8, *Text3, *Text15, *Text7;
  forms::Label *Label13, *Label12, *Label4, *Label14, *Label10, *Label22, *Label23;
  Fraction right;  // Text18 over Text16, Line4
  forms::TextBox *&Text18 = right.n, *&Text16 = right.d;
  forms::Line*& Line4 = right.bar;
  // The set row: ح less the interval from the first bound to the second.
  forms::Label *Label21, *Label19, *Label20, *Label17, *Label18, *Label11;
  Fraction first;   // Text9 over Text21, Line7; Text22
  Fraction second;  // Text10 over Text20, Line6; Text23
  forms::TextBox *&Text9 = first.n, *&Text21 = first.d, *&Text22 = first.whole;
  forms::TextBox *&Text10 = second.n, *&Text20 = second.d, *&Text23 = second.whole;
  forms::Line *&Line7 = first.bar, *&Line6 = second.bar;
  forms::Line *Line8, *Line9, *Line10, *Line11, *Line12, *Line13;

  void Form_Load() override;
  void Form_DblClick() override;
  void Form_MouseDown(int Button, int Shift, float X, float Y) override;
  void Label1_Click();
  void Label3_Click();
  void Text1_Change();
  void Text2_Change();
  void Text11_Change();
  void Command1_Click();
  void Command4_Click();

  void ResetQuestion() override;
  void NewProblem();
};
