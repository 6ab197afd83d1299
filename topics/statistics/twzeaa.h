#pragma once

// The discrete random variable window: the values x and their probabilities f(x) in 4 to
// 8 columns, typed or drawn; the table button builds x, f(x), x·f(x), x²·f(x) with their
// sums and gives the mean, variance, standard deviation and coefficient of variation.

#include "platform/forms/control_array.h"
#include "topics/common/topic_window.h"

class twzeaa : public topics::TopicWindow {
  Q_OBJECT

 public:
  twzeaa();

  forms::CommandButton *Command5, *Command2, *Command3, *Command6;
  forms::ControlArray<forms::TextBox> text1{"text1"};  // x
  forms::ControlArray<forms::TextBox> text2{"text2"};  // f(x)
  forms::Label *Label21, *Label22;
  forms::Shape* Shape1;

  forms::Frame* Frame1;
  forms::Label *Label1, *Label2, *Label3, *Label4;
  forms::ControlArray<forms::TextBox> Text3{"Text3"};  // x
  forms::ControlArray<forms::TextBox> Text4{"Text4"};  // f(x)
  forms::ControlArray<forms::TextBox> Text5{"Text5"};  // x·f(x)
  forms::ControlArray<forms::TextBox> Text6{"Text6"};  // x²·f(x)
  forms::Label *Label6, *Label5;  // the sums of x·f(x) and x²·f(x)
  forms::Line *Line1, *Line2, *Line3, *Line4;
  forms::ControlArray<forms::Label> Label7{"Label7"}, Label8{"Label8"}, Label9{"Label9"}, Label10{"Label10"};
  forms::TextBox *Text8, *Text9, *Text11, *Text12;  // mean, variance, deviation, variation
  forms::CommandButton* Command1;

  // The last column in use (N) and the column button's counter.
  int LastColumnIndex = 0;
  int ColumnStep = 0;


  void Form_Load() override;

  void Command2_Click();
  void Command3_Click();
  void Command6_Click();
  void Command1_Click();
  void Frame1_DblClick();
  void Command5_Click();

 private:
  void EmptyEveryBox();
};
