#pragma once

// The tangent slope by the power rule: the slope of y = a·x^p ± b·x^q ± c·x ± d at x0,
// from the derivative built term by term and its value at x0.

#include "platform/forms/controls.h"
#include "topics/common/exercise.h"
#include "topics/common/topic_window.h"

class mylmmaas : public topics::TopicWindow {
  Q_OBJECT

 public:
  mylmmaas();

  // The question.
  forms::Frame* Frame1;
  forms::Shape *Shape2, *Shape3;
  forms::Label *Label1, *Label2, *Label3;
  forms::TextBox* Text1;  // a
  forms::Label* Label4;
  forms::TextBox* Text2;  // p
  forms::Label* Label5;
  forms::TextBox* Text3;  // b
  forms::Label* Label6;
  forms::TextBox* Text4;  // q
  forms::Label* Label7;
  forms::TextBox* Text5;  // c
  forms::Label* Label8;
  forms::TextBox* Text6;  // the third term's exponent, always "1"
  forms::Label* Label9;
  forms::TextBox* Text7;  // d
  forms::Label *Label16, *Label17;
  forms::TextBox* Text13;  // x0
  forms::CommandButton *Command1, *Command3, *Command4;

  // The derivative.
  forms::Shape* Shape4;
  forms::Label *Label10, *Label11, *Label12, *Label13, *Label14, *Label15;
  forms::Line* Line1;
  forms::TextBox *Text8, *Text9, *Text10, *Text11, *Text12;

  // Its value at x0.
  forms::Shape* Shape1;
  forms::Label *Label26, *Label20, *Label27, *Label29, *Label28, *Label21, *Label22, *Label23, *Label19, *Label24,
      *Label25, *Label18, *Label30;
  forms::Line* Line2;
  forms::TextBox *Text19, *Text18, *Text20, *Text17, *Text16, *Text21, *Text15, *Text14, *Text22;

  topics::SignCounter SignCounter;

  void Form_Load() override;
  void Form_DblClick() override;
  void Form_MouseDown(int Button, int Shift, float X, float Y) override;
  void Command1_Click();
  void Command3_Click();
  void Command4_Click();
  void Label5_Click();
  void Label7_Click();
  void Label9_Click();
  void Text1_Change();
  void Text3_Change();
  void Text5_Change();
  void Text2_Change();
  void Text4_Change();
  void Text7_Change();

 private:
  void ResetQuestion();
  void ToggleSign(forms::Label* sign);
  void NewProblem();
  void Refuse(const QString& notice);
};
