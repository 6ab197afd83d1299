#pragma once

// The points of a parabola where the tangent has a given slope: f(x) = a·x² ± b·x ± c with
// f′(x) = m, worked as the derivative, the equation 2a·x ± b = m, x, y and the point. A
// move over the window raises m until x comes out whole.

#include <vector>

#include "platform/forms/controls.h"
#include "topics/common/topic_window.h"

class anm : public topics::TopicWindow {
  Q_OBJECT

 public:
  anm();

  // The question.
  forms::Label *Label1, *Label9, *Label10, *Label11, *Label12, *Label13;
  forms::TextBox* Text1;  // a
  forms::Label *Label2, *Label6;
  forms::Label* Label3;  // the sign of b
  forms::TextBox* Text2;  // b, by its size
  forms::Label* Label4;
  forms::Label* Label5;  // the sign of c
  forms::TextBox* Text3;  // c, by its size
  forms::Label* Label7;   // the wording of the slope line
  forms::TextBox* Text4;  // m
  forms::CommandButton *Command1, *Command2;

  // The derivative.
  forms::Label *Label18, *Label16, *Label20, *Label17, *Label19, *Label15, *Label14;
  forms::Line* Line1;
  forms::TextBox *Text6, *Text5;
  // The slope equals m.
  forms::TextBox *Text7, *Text8, *Text9;
  forms::Label *Label21, *Label22, *Label8;
  // 2a·x alone.
  forms::TextBox *Text11, *Text10;
  forms::Label *Label23, *Label24;
  // x and y.
  forms::Label *Label26, *Label25, *Label27, *Label28;
  forms::TextBox *Text12, *Text13;
  // The point.
  forms::Label *Label29, *Label31, *Label32, *Label30;
  forms::TextBox *Text15, *Text14;
  forms::Shape* Shape1;

  // The last draw.
  float a = 0, b = 0, c = 0, m = 0;

  void Form_Load() override;
  void Form_DblClick() override;
  void Form_MouseDown(int Button, int Shift, float X, float Y) override;
  void Form_MouseMove(int Button, int Shift, float X, float Y) override;
  void Command1_Click();
  void Command2_Click();
  void Text1_Change();

 private:
  enum class Kind { Load, DoubleClick };
  void ResetQuestion();
  void NewProblem(Kind form);
  // The slope line's wording and m's box as m reads: parallel to the x-axis for 0.
  void SetSlopeWording();
  void Refuse(const QString& notice);
  // Each solution line from its right end, its boxes as wide as their numbers, and the
  // frame around the point.
  void FitRows();
  std::vector<std::vector<forms::Control*>> rows_;
  std::vector<forms::Control*> point_;
};
