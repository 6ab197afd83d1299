#pragma once

// |ax ± b| < c, or ≤ c with the or-equal stroke under the relation: the three steps down
// to lo < x < hi and the solution set as an interval (or the empty set).

#include "topics/algebra/absolute_value.h"

class asgher : public topics::AbsoluteValueWindow {
  Q_OBJECT

 public:
  asgher();

  // The question.
  forms::Frame* Frame1;
  forms::Line *Line1, *Line2;
  forms::TextBox *Text10, *Text1, *Text2;  // a, b, c
  forms::Label *Label2, *Label3;           // x, the sign
  topics::Relation* Relation1;             // Label1 with its or-equal stroke Line7
  forms::Label* Label1;
  forms::Line* Line7;
  forms::Shape* Shape2;
  forms::CommandButton *Command5, *Command1, *Command4;

  // Step 1: -c < ax ± b < c.
  forms::TextBox *Text3, *Text11, *Text4, *Text5;
  forms::Label *Label5, *Label6;
  topics::Relation *Relation4, *Relation7;  // Label4 with Line11, Label7 with Line8
  // Step 2: -c ∓ b < ax < c ∓ b.
  forms::TextBox *Text7, *Text12, *Text6;
  forms::Label* Label8;
  topics::Relation *Relation10, *Relation9;  // Label10 with Line12, Label9 with Line9
  // Step 3: lo < x < hi.
  topics::Fraction lower;  // Text14 over Text16, Line4; Text18
  topics::Fraction upper;  // Text13 over Text15, Line3; Text17
  forms::TextBox *&Text13 = upper.numerator, *&Text15 = upper.denominator, *&Text17 = upper.whole;
  forms::TextBox *&Text14 = lower.numerator, *&Text16 = lower.denominator, *&Text18 = lower.whole;
  forms::Line *&Line3 = upper.bar, *&Line4 = lower.bar;
  forms::Label* Label15;
  topics::Relation *Relation16, *Relation17;  // Label16 with Line13, Label17 with Line10
  // The solution set.
  forms::Shape* Shape1;
  forms::Label *Label18, *Label13, *Label12, *Label11, *Label19;
  topics::Fraction setLower;  // Text21 over Text19, Line5; Text8
  topics::Fraction setUpper;  // Text22 over Text20, Line6; Text9
  forms::TextBox *&Text21 = setLower.numerator, *&Text19 = setLower.denominator, *&Text8 = setLower.whole;
  forms::TextBox *&Text22 = setUpper.numerator, *&Text20 = setUpper.denominator, *&Text9 = setUpper.whole;
  forms::Line *&Line5 = setLower.bar, *&Line6 = setUpper.bar;
  forms::Shape* Shape3;

  void Form_Load() override;
  void Form_DblClick() override;
  void Label1_Click();
  void Label3_Click();
  void Text1_Change();
  void Text2_Change();
  void Text10_Change();
  void Command1_Click();
  void Command5_Click();
  void Command4_Click();

  void ResetQuestion() override;
  void NewProblem();
};
