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
  forms::Line *Line1, *Line2;
  forms::TextBox *Text11, *Text1, *Text2;  // a, b, c
  forms::Label *Label2, *Label3;           // x, the sign
  topics::Relation* Relation1;             // Label1 with its or-equal stroke Line14
  forms::Label* Label1;
  forms::Line* Line14;
  forms::CommandButton *Command4, *Command1;

  // The solution: "اما" (ax ± b > c) on the left, "او" (ax ± b < -c) on the right.
  forms::Shape* Shape3;
  forms::Line* Line3;
  forms::Label *Label15, *Label16;
  forms::TextBox *Text12, *Text4, *Text5, *Text13, *Text6;
  forms::Label *Label5, *Label6, *Label8, *Label25;
  topics::Relation *Relation7, *Relation9, *Relation24;  // with Line8, Line9, Line10
  forms::TextBox *Text19, *Text17;                       // (c ∓ b) over a
  forms::Line* Line5;
  forms::TextBox *Text14, *Text8, *Text3, *Text15, *Text7;
  forms::Label *Label13, *Label12, *Label14, *Label22;
  topics::Relation *Relation4, *Relation10, *Relation23;  // with Line11, Line12, Line13
  forms::TextBox *Text18, *Text16;                        // (-c ∓ b) over a
  forms::Line* Line4;
  // The set row: ح less the interval from the first bound to the second.
  forms::Label *Label21, *Label19, *Label20, *Label17, *Label18, *Label11;
  topics::Fraction first;   // Text9 over Text21, Line7; Text22
  topics::Fraction second;  // Text10 over Text20, Line6; Text23
  forms::TextBox *&Text9 = first.numerator, *&Text21 = first.denominator, *&Text22 = first.whole;
  forms::TextBox *&Text10 = second.numerator, *&Text20 = second.denominator, *&Text23 = second.whole;
  forms::Line *&Line7 = first.bar, *&Line6 = second.bar;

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
