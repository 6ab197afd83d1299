#pragma once

// Pearson's r from five ready sums and the number of values, with the kind of correlation.

#include "platform/forms/controls.h"
#include "topics/common/topic_window.h"
#include "topics/statistics/berson2_math.h"

namespace forms {
class Surface;
}

class berson2 : public topics::TopicWindow {
  Q_OBJECT

 public:
  berson2();

  forms::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
  forms::TextBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text6;
  forms::TextBox* Text8;
  forms::Label* Label13;
  forms::CommandButton *Command1, *Command3, *Command2;
  // The fixed formula.
  forms::Shape* Shape1;
  forms::Label *Label7, *Label8, *Label9, *Label10, *Label12;
  forms::Line *Line1, *Line2, *Line3, *Line4, *Line5, *Line6, *Line7;

  double SumX = 0, SumY = 0, SumXY = 0, SumX2 = 0, SumY2 = 0, ValueCount = 0;
  double CorrelationR = 0;


  void Form_Load() override;
  void Command1_Click();
  void Command3_Click();
  void Command2_Click();

 private:
  void BlankResult();
};
