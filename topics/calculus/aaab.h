#pragma once

// a and b of f(x) = a·x² + b·x from a point on the curve and the derivative's value at a
// second x: the point turned into one linear equation in a and b, the derivative into the
// other, and the pair that solves both.

#include "platform/forms/controls.h"
#include "topics/common/guide_lines.h"
#include "topics/common/topic_window.h"

class aaab : public topics::TopicWindow {
  Q_OBJECT

 public:
  aaab();

  // The question.
  forms::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label10, *Label8, *Label9, *Label11;
  forms::Label *Label12, *Label14, *Label13, *Label15, *Label16, *Label17, *Label18, *Label19;
  forms::Line* Line1;
  forms::TextBox* Text1;  // x1
  forms::TextBox* Text2;  // y1
  forms::TextBox* Text3;  // x2
  forms::TextBox* Text4;  // s
  forms::CommandButton* Command1;

  // The right panel: the point in the curve's equation.
  forms::Shape* Shape2;
  forms::Label *Label34, *Label32, *Label33, *Label31;
  forms::TextBox *Text8, *Text7;
  forms::Label *Label26, *Label25, *Label30, *Label29, *Label24, *Label28, *Label35, *Label36, *Label27;
  forms::TextBox *Text10, *Text9, *Text11;
  forms::Label *Label39, *Label40, *Label38, *Label37;
  forms::TextBox *Text12, *Text14, *Text13;

  // The left panel: the derivative at x2.
  forms::Shape* Shape1;
  forms::Line *Line2, *Line8;
  forms::Label *Label44, *Label43, *Label42, *Label41;
  forms::TextBox *Text16, *Text15;
  forms::Label *Label50, *Label49, *Label48, *Label47, *Label46, *Label45;
  forms::TextBox* Text17;
  forms::Label *Label51, *Label52, *Label58, *Label57, *Label54, *Label55, *Label56;
  forms::TextBox *Text19, *Text18;
  forms::Label *Label61, *Label60, *Label59, *Label53;
  forms::TextBox *Text21, *Text20;

  // The answer.
  forms::Label *Label20, *Label21, *Label22, *Label23;
  forms::TextBox *Text5, *Text6;

  // The guide lines from the question's formula to the panel.
  forms::Line *Line3, *Line4, *Line5, *Line6, *Line7;

  // The last draw.
  double a = 0, b = 0, x1 = 0, x2 = 0;

  void Form_Load() override;
  void Form_DblClick() override;
  void Form_MouseMove(int Button, int Shift, float X, float Y) override;
  void Command1_Click();
  void Text9_MouseMove(int Button, int Shift, float X, float Y);
  void Text10_MouseMove(int Button, int Shift, float X, float Y);
  void Label26_MouseMove(int Button, int Shift, float X, float Y);
  void Label28_MouseMove(int Button, int Shift, float X, float Y);
  void Text11_MouseMove(int Button, int Shift, float X, float Y);

 private:
  enum class Kind { Load, DoubleClick };
  void ResetQuestion();
  void NewProblem(Kind form);
  void Refuse(const QString& notice);
  // The solution's lines from their right ends, as wide as their numbers, and the guide
  // lines joined to the boxes where they now stand.
  void FitLines();
  topics::GuideLines guides_;
};
