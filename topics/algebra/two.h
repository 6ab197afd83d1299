#pragma once

// Three numbers in arithmetic progression with the sum S become geometric when i is added
// to the first, j taken from the second and k added to the third. The worked solution
// writes them as أ - د، أ، أ + د, finds أ = S / 3 and shows the two rows, the condition on
// the middle number and the difference of the exercise drawn.

#include <QStringList>
#include <cstdint>

#include "topics/algebra/sequence_window.h"
#include "topics/common/guide_lines.h"

class two : public topics::algebra::SequenceWindow {
  Q_OBJECT

 public:
  two();

  // The question.
  forms::Label *Label1, *Label2, *Label3, *Label4, *Label5;
  forms::TextBox *Text1, *Text2, *Text3, *Text4;  // S, i, j, k
  forms::Shape* Shape5;
  forms::CommandButton *Command1, *Command2, *Command5;

  // The worked solution, row by row.
  forms::Label* Label9;
  forms::Label *Label10, *Label11, *Label13, *Label12, *Label14, *Label15;
  forms::Label *Label16, *Label17, *Label18, *Label22, *Label21, *Label23, *Label19, *Label20;
  forms::Label *Label46, *Label45, *Label44, *Label40, *Label41, *Label39, *Label43, *Label42;
  forms::Label *Label32, *Label25, *Label34, *Label36, *Label27, *Label30, *Label24, *Label26, *Label33;
  forms::Label *Label31, *Label28, *Label29, *Label35, *Label37, *Label38;
  forms::Label *Label6, *Label7, *Label8;
  forms::TextBox *Text5, *Text6, *Text7;
  forms::Shape *Shape6, *Shape1, *Shape2, *Shape3, *Shape4;
  forms::Line *Line1, *Line2, *Line3, *Line4;

  // The three numbers of the exercise last drawn.
  float Number1 = 0, Number2 = 0, Number3 = 0;
  // The first number and difference drawn last, and the triple the search found for them.
  float a = 0, d = 0;
  int16_t i = 0, j = 0, k = 0;

  static QStringList HelpLines();

  void Form_Load() override;
  void Form_DblClick() override;
  void Form_MouseDown(int Button, int Shift, float X, float Y) override;
  void Form_MouseMove(int Button, int Shift, float X, float Y) override;
  void Command1_Click();
  void Command2_Click();
  void Command5_Click();
  void Label18_MouseMove(int Button, int Shift, float X, float Y);
  void Label20_MouseMove(int Button, int Shift, float X, float Y);

  void ResetQuestion();
  void NewProblem();

 private:
  topics::GuideLines guides_;
  std::vector<forms::Control*> solution_;
};
