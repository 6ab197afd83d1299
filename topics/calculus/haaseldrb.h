#pragma once

// The derivative by the product rule: y = (a·x^m ± b)(c·x^n ± d), each factor beside its
// own derivative, y′ written out in four terms and then with like terms combined.

#include "platform/forms/controls.h"
#include "topics/common/exercise.h"
#include "topics/common/topic_window.h"

class haaseldrb : public topics::TopicWindow {
  Q_OBJECT

 public:
  haaseldrb();

  // The question.
  forms::Shape* Shape1;
  forms::Label *Label21, *Label22, *Label1;
  forms::TextBox* Text1;  // a
  forms::Label* Label2;
  forms::TextBox* Text15;  // m
  forms::Label* Label3;    // the sign of b
  forms::TextBox* Text2;   // b
  forms::Label *Label4, *Label5;
  forms::TextBox* Text3;  // c
  forms::Label* Label6;
  forms::TextBox* Text16;  // n
  forms::Label* Label7;    // the sign of d
  forms::TextBox* Text4;   // d
  forms::Label* Label8;
  forms::CommandButton *Command1, *Command2, *Command4;

  // The solution.
  forms::Shape* Shape2;
  // The first factor and its derivative.
  forms::Label *Label14, *Label13, *Label12, *Label11, *Label23;
  forms::TextBox *Text6, *Text17, *Text5, *Text9, *Text18;
  forms::Line* Line1;
  // The second factor and its derivative.
  forms::Label *Label19, *Label18, *Label17, *Label16, *Label25;
  forms::TextBox *Text8, *Text24, *Text7, *Text10, *Text20;
  forms::Line* Line2;
  // y′ in four terms.
  forms::Label *Label36, *Label39, *Label28, *Label27, *Label31, *Label30, *Label34, *Label33, *Label37;
  forms::Line* Line3;
  forms::TextBox *Text11, *Text23, *Text12, *Text19, *Text13, *Text21, *Text14, *Text22;
  // y′ combined.
  forms::Label *Label29, *Label26, *Label20, *Label24, *Label10, *Label15, *Label9;
  forms::Line* Line4;
  forms::TextBox *Text30, *Text25, *Text29, *Text27, *Text28, *Text26;

  topics::SignCounter SignCounter;

  void Form_Load() override;
  void Form_DblClick() override;
  void Form_MouseDown(int Button, int Shift, float X, float Y) override;
  void Command1_Click();
  void Command2_Click();
  void Command4_Click();
  void Label21_Click();
  void Label3_Click();
  void Label7_Click();
  void Text1_Change();
  void Text3_Change();
  void Text15_Change();
  void Text16_Change();
  void Text2_Change();
  void Text4_Change();

 private:
  void ResetQuestion();
  // A sign label set from the counter and copied into the solution's two labels.
  void ToggleSign(forms::Label* sign, forms::Label* copy, forms::Label* secondCopy);
  // A coefficient or exponent given: back to the question, the box hidden at exactly "1".
  void HideAtOne(forms::TextBox* box);
  void Refuse(const QString& notice);
  // The solution's lines from their right ends, hidden boxes taking no room.
  void FitLines();
};
