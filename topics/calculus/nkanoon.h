#pragma once

// The limit by the power rule: the limit, as x tends to a, of (xⁿ − aⁿ)/(xᵐ − aᵐ), which
// equals (n/m)·a^(n − m). The exercises are drawn; the question's boxes take no typing.

#include "platform/forms/controls.h"
#include "topics/common/exercise.h"
#include "topics/common/topic_window.h"

class nkanoon : public topics::TopicWindow {
  Q_OBJECT

 public:
  nkanoon();

  // The question.
  forms::Frame* Frame1;
  forms::Shape *Shape2, *Shape3;
  forms::Label *Label2, *Label1;
  forms::Line *Line2, *Line3, *Line4, *Line1;
  forms::TextBox* Text1;  // a
  forms::Label* Label36;
  forms::TextBox* Text2;  // n
  forms::Label* Label35;
  forms::TextBox* Text5;  // aⁿ or its size
  forms::Label* Label79;
  forms::TextBox* Text3;  // m
  forms::Label* Label75;
  forms::TextBox* Text19;  // aᵐ or its size
  forms::CommandButton *Command1, *Command2;

  // The limit with the constants as powers, on the pink band.
  forms::Shape *Shape4, *Shape1;
  forms::Label *Label28, *Label15, *Label16;
  forms::Line *Line5, *Line6, *Line7, *Line8;
  forms::TextBox* Text7;
  forms::Label *Label4, *Label3, *Label18, *Label17;
  forms::TextBox *Text6, *Text8, *Text14;
  forms::Label *Label6, *Label5, *Label20, *Label19;
  forms::TextBox *Text4, *Text9, *Text15;

  // The rule and its value.
  forms::Label* Label27;
  forms::TextBox *Text10, *Text13;
  forms::Line* Line16;
  forms::Label *Label12, *Label11, *Label7;
  forms::TextBox *Text12, *Text11, *Text16;
  forms::Label* Label8;
  forms::TextBox *Text21, *Text17, *Text22;
  forms::Line *Line9, *Line10, *Line11;
  forms::Label *Label13, *Label14;
  forms::TextBox *Text18, *Text20;
  forms::Label* Label9;
  forms::TextBox* Text23;
  forms::Label* Label10;
  forms::TextBox *Text24, *Text25;
  forms::Line* Line12;

  topics::SignCounter SignCounter;
  // The exercise of the last draw.
  int DrawnA = 0, DrawnN = 0, DrawnM = 0;

  void Form_Load() override;
  void Form_DblClick() override;
  void Command2_Click();
  void Command1_Click();
  void Label35_Click();

 private:
  void NewProblem();
};
