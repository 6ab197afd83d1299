#pragma once

// The linear density window: f(x) = (k / c)(±a x ± b) on lo < x < hi, asking for
// P(p1 < X < p2). Step 1 tabulates the density at the interval's ends and at the asked
// bounds, step 2 gives the probability as the trapezoid under the line, reduced.

#include "platform/forms/control_array.h"
#include "topics/common/exercise.h"
#include "topics/common/topic_window.h"

class dalehksafh : public topics::TopicWindow {
  Q_OBJECT

 public:
  dalehksafh();

  // The givens: k over c, the coefficient a, the constant b, the interval lo..hi and the
  // asked bounds p1, p2.
  forms::TextBox *Text4, *Text3, *Text1, *Text2, *Text6, *Text5, *Text7, *Text8;
  // (1) the sign of the x term, (0) the sign of the constant.
  forms::ControlArray<forms::Label> Label11{"Label11"};
  forms::Frame* Frame1;
  forms::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10;
  forms::Label *Label12, *Label13, *Label14, *Label15, *Label16;
  forms::Label *Label17, *Label18, *Label19, *Label20, *Label21, *Label22;
  forms::CommandButton *Command5, *Command1;

  // The values frame: f(lo), f(hi), f(p1), f(p2), each x = numerator over denominator.
  forms::Frame *Frame2, *Frame3, *Frame4, *Frame5, *Frame6;
  forms::TextBox *Text9, *Text10, *Text11;   // f(lo)
  forms::TextBox *Text15, *Text14, *Text17;  // f(hi)
  forms::TextBox *Text12, *Text13, *Text16;  // f(p1)
  forms::TextBox *Text18, *Text19, *Text20;  // f(p2)
  forms::CommandButton* Command2;

  // The step-2 frame.
  forms::Frame* Frame7;
  forms::Label* Label45;
  forms::TextBox *Text22, *Text21, *Text26, *Text23, *Text27, *Text24, *Text28, *Text25, *Text29;
  forms::TextBox *Text31, *Text30, *Text32;
  forms::Label *Label60, *Label61;
  forms::CommandButton *Command4, *Command3;

  topics::SignCounter signs{topics::SignCounter::Order::AdvanceThenSet};


  // The full height of the values frame, in twips.
  static constexpr double kFrame2Height = 4485;

  void Form_Load() override;
  void Form_DblClick() override;

  void Command5_Click();
  void Command1_Click();
  void Command2_Click();
  void Command4_Click();
  void Command3_Click();
  void Label11_Click(int Index);
  void Label11_Change(int Index);
  void Label11_DblClick(int Index);
  void Label17_Click();
  void Label18_Click();
  void Label19_MouseDown(int Button, int Shift, float X, float Y);
  void Text_Change(forms::TextBox* box);

 private:
  void BuildQuestion();
  void BuildValues();
  void BuildStep2();
  // One small frame of the values frame: f ( x ) = numerator over denominator.
  struct Boxes {
    int x, numerator, denominator;
  };
  forms::Frame* ValueFrame(const char* name, double left, double top, Boxes boxes, forms::TextBox*& x,
                           forms::TextBox*& numerator, forms::TextBox*& denominator, int firstLabel);
};
