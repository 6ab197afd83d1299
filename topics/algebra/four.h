#pragma once

// A typed arithmetic sequence: its n-th term, and the rank of the term whose value is v.
// The worked solution states a and d, the general term a + (n - 1)d and T_n, then solves
// a + (n - 1)d = v for n. Mouse moves over the window raise v by ones until it is a term.

#include <QStringList>

#include "topics/algebra/sequence_window.h"
#include "topics/common/exercise.h"

class four : public topics::algebra::SequenceWindow, public topics::algebra::BracketedTerms {
  Q_OBJECT

 public:
  four();

  // The question.
  // The sequence's terms (a, b, 2b - a) and brackets are the BracketedTerms members.
  forms::Label* Label1;
  forms::Label *Label12, *Label13, *Label11;
  forms::TextBox *Text5, *Text4;  // n, v
  forms::Shape* Shape3;
  forms::CommandButton *Command2, *Command1, *Command6;
  forms::Line *Line1, *Line2, *Line3;

  // The worked solution, rows 1 to 10.
  forms::Label *Label14, *Label15, *Label16, *Label17;
  forms::TextBox *Text6, *Text7;
  forms::Label *Label18, *Label20, *Label19, *Label21, *Label22, *Label25, *Label23, *Label24, *Label26, *Label27;
  forms::TextBox* Text8;
  forms::Label *Label32, *Label31, *Label30, *Label29, *Label28;
  forms::TextBox *Text10, *Text9;
  forms::Label *Label35, *Label34, *Label33, *Label36;
  forms::TextBox *Text12, *Text13, *Text11, *Text15;
  forms::Label *Label39, *Label37, *Label38;
  forms::TextBox* Text14;
  forms::Label *Label46, *Label45, *Label42, *Label44, *Label43, *Label41, *Label40, *Label47;
  forms::TextBox *Text16, *Text17;
  forms::Label *Label48, *Label50, *Label52, *Label51, *Label49, *Label62, *Label63, *Label53;
  forms::TextBox *Text18, *Text19, *Text20, *Text21;
  forms::Label *Label54, *Label55, *Label56, *Label57;
  forms::TextBox *Text22, *Text23, *Text24, *Text25;
  forms::Label *Label58, *Label59, *Label60, *Label61;
  forms::TextBox *Text26, *Text27, *Text28;
  forms::Shape *Shape4, *Shape1, *Shape2;

  // The sequence as the last move (or Solve) read it, the value sought, and a - d.
  topics::MaybeNumber a, d;
  double v = 0;
  double k = 0;

  static QStringList HelpLines();

  void Form_Load() override;
  void Form_DblClick() override;
  void Form_MouseMove(int Button, int Shift, float X, float Y) override;
  void Command2_Click();
  void Command6_Click();
  void Command1_Click();
  void Text7_MouseMove(int Button, int Shift, float X, float Y);
  void Label28_MouseMove(int Button, int Shift, float X, float Y);
  void Text2_Change();
  void Text4_Change();

  void ResetQuestion();

 private:
  // a and d from the first two terms on show.
  void ReadSequence();
  std::vector<forms::Control*> solution_;
};
