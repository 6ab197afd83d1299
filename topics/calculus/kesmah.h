#pragma once

// The tangent slope by the quotient rule: the slope of f(x) = (p·x ± q)/(r·x ± s) at x0,
// from the rule written out with the givens, the derivative k/(r·x ± s)² and its value at
// x0, left as an unreduced fraction.

#include "platform/forms/controls.h"
#include "topics/common/exercise.h"
#include "topics/common/topic_window.h"

class kesmah : public topics::TopicWindow {
  Q_OBJECT

 public:
  kesmah();

  // The question.
  forms::Frame* Frame1;
  forms::Shape *Shape3, *Shape4;
  forms::Label *Label34, *Label29, *Label30, *Label31, *Label32, *Label28;
  forms::TextBox* Text8;  // p
  forms::Label *Label46, *Label35;
  forms::TextBox* Text5;  // q, by its size
  forms::Line* Line2;
  forms::TextBox* Text1;  // r
  forms::Label *Label1, *Label3;
  forms::TextBox* Text2;  // s, by its size
  forms::Label* Label4;
  forms::TextBox* Text3;  // x0
  forms::CommandButton *Command5, *Command1, *Command4;

  // Row 1: the quotient rule.
  forms::Shape* Shape5;
  forms::Label *Label7, *Label8, *Label9, *Label10, *Label6;
  forms::Line *Line3, *Line1;
  forms::TextBox *Text4, *Text6, *Text7, *Text12, *Text13, *Text14, *Text10, *Text9, *Text11;
  forms::Label *Label14, *Label15, *Label16, *Label13, *Label17, *Label19, *Label20, *Label21, *Label18, *Label11,
      *Label5, *Label2, *Label12;

  // Row 2: the collapsed derivative.
  forms::Label *Label27, *Label26, *Label25, *Label24, *Label33, *Label23, *Label36, *Label37, *Label22;
  forms::Line *Line4, *Line5;
  forms::TextBox *Text15, *Text17, *Text18, *Text16;

  // Row 3: the value at x0.
  forms::Label *Label41, *Label47, *Label42, *Label43, *Label40, *Label44, *Label48, *Label39, *Label49, *Label38,
      *Label45, *Label50;
  forms::Line *Line7, *Line6, *Line8;
  forms::TextBox *Text22, *Text20, *Text19, *Text21, *Text23, *Text24;

  topics::SignCounter SignCounter;

  void Form_Load() override;
  void Form_DblClick() override;
  void Form_MouseDown(int Button, int Shift, float X, float Y) override;
  void Command1_Click();
  void Command5_Click();
  void Command4_Click();
  void Label35_Click();
  void Label3_Click();
  void Label2_Click();
  void Text1_Change();
  void Text8_Change();

 private:
  void ResetQuestion();
  void NewProblem();
  void Refuse(const QString& notice);
};
