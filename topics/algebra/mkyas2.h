#pragma once

// |ax ± b| ± cx = d split at the boundary x = -b/a: each case collected into one linear
// equation, its root kept or rejected by the case's own condition.

#include "topics/algebra/absolute_value.h"

class mkyas2 : public topics::AbsoluteValueWindow {
  Q_OBJECT

 public:
  mkyas2();

  // The question.
  forms::Shape *Shape3, *Shape4;
  forms::Frame* Frame1;
  forms::CommandButton *Command2, *Command1;
  forms::Line *Line1, *Line2;
  forms::TextBox *Text1, *Text2, *Text3, *Text4;  // a, b, c, d
  forms::Label *Label1, *Label2, *Label3, *Label4, *Label5;

  // The solution: the first case (x ≥ -b/a) on the right, the second on the left.
  forms::Shape* Shape7;
  forms::CommandButton* Command6;
  forms::Line* Line3;
  forms::Shape *Shape2, *Shape1;
  forms::Label *Label16, *Label17, *Label18, *Label19;
  topics::Relation* Relation17;  // Label17 with its or-equal stroke Line4
  forms::Line* Line4;
  topics::Fraction boundary1;  // Text13 over Text14, Line5; Text25
  topics::Fraction boundary2;  // Text15 over Text16, Line6; Text26
  forms::TextBox *&Text13 = boundary1.numerator, *&Text14 = boundary1.denominator, *&Text25 = boundary1.whole;
  forms::TextBox *&Text15 = boundary2.numerator, *&Text16 = boundary2.denominator, *&Text26 = boundary2.whole;
  forms::Line *&Line5 = boundary1.bar, *&Line6 = boundary2.bar;
  forms::TextBox *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text11, *Text12;
  forms::Label *Label6, *Label7, *Label8, *Label9, *Label10, *Label11, *Label12, *Label13, *Label14, *Label15;
  forms::TextBox *Text17, *Text18, *Text19, *Text20;
  forms::Label *Label20, *Label21, *Label22, *Label23;
  forms::Shape *Shape6, *Shape5;
  forms::Label *Label24, *Label25, *Label26, *Label27;
  topics::Fraction root1;  // Text21 over Text24, Line8; Text27
  topics::Fraction root2;  // Text22 over Text23, Line7; Text28
  forms::TextBox *&Text21 = root1.numerator, *&Text24 = root1.denominator, *&Text27 = root1.whole;
  forms::TextBox *&Text22 = root2.numerator, *&Text23 = root2.denominator, *&Text28 = root2.whole;
  forms::Line *&Line8 = root1.bar, *&Line7 = root2.bar;
  forms::Label *Label28, *Label29;  // "مرفوض"
  forms::Label *Label30, *Label31;  // every x of the case solves it

  void Form_Load() override;
  void Form_DblClick() override;
  void Form_MouseDown(int Button, int Shift, float X, float Y) override;
  void Text1_Change();
  void Text2_Change();
  void Text3_Change();
  void Text4_Change();
  void Label2_Click();
  void Label3_Click();
  void Command1_Click();
  void Command2_Click();
  void Command6_Click();

  void ResetQuestion() override;
  void NewProblem();
};
