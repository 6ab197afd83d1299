#pragma once

// Arithmetic means: m means inserted between a and l, typed or drawn. The worked solution
// writes T_n = l with n = m + 2, solves a + (n - 1)d = l for d and lists the first three
// means and the term before l.

#include <vector>

#include "topics/algebra/sequence_window.h"
#include "topics/common/boxes.h"

class five : public topics::algebra::SequenceWindow {
  Q_OBJECT

 public:
  five();

  // The question: "insert m arithmetic means between a and l".
  forms::Label *Label1, *Label2, *Label3;
  forms::TextBox *Text1, *Text2, *Text3;  // m, a, l
  forms::Shape* Shape4;
  forms::CommandButton *Command2, *Command1, *Command3;

  // The worked solution, row by row.
  forms::Label *Label4, *Label5;
  forms::TextBox* Text4;
  forms::Label *Label17, *Label6;
  forms::TextBox *Text5, *Text6;
  forms::Label *Label7, *Label8, *Label13, *Label14;
  forms::TextBox *Text9, *Text8;
  forms::Label *Label10, *Label9, *Label11;
  forms::TextBox *Text11, *Text7, *Text10;
  forms::Label *Label18, *Label12;
  forms::TextBox *Text13, *Text12;
  forms::Label *Label19, *Label20;
  forms::TextBox* Text14;
  forms::Label *Label21, *Label22, *Label23, *Label15, *Label25, *Label16, *Label26, *Label24;
  forms::TextBox *Text16, *Text15, *Text18, *Text17;
  forms::Shape *Shape1, *Shape2, *Shape3, *Shape5;

  static QStringList HelpLines();
  // What Solve says when the count of means is negative.
  static QString NegativeCountNotice();

  void Form_Load() override;
  void Form_DblClick() override;
  void Form_MouseDown(int Button, int Shift, float X, float Y) override;
  void Command2_Click();
  void Command3_Click();
  void Command1_Click();

  void ResetQuestion();
  void NewProblem();

 private:
  std::vector<topics::BoxRef> SolutionBoxes() const;
};
