#pragma once

// An arithmetic sequence from two conditions: the value v of the term T_r, and T_p either
// exceeding T_q by c or being twice or three times T_q. The user types the term numbers
// r, p, q and n; the window draws a and d, writes v and the relation into the question,
// and shows the whole worked solution with the sum of the first n terms at one click.

#include <cstdint>
#include <vector>

#include "topics/algebra/sequence_window.h"
#include "topics/common/boxes.h"

class one : public topics::algebra::SequenceWindow {
  Q_OBJECT

 public:
  one();

  // The question band.
  forms::Frame* Frame3;
  forms::Shape* Shape5;
  forms::Label *Label7, *Label8, *Label9, *Label2, *Label4, *Label6, *Label3, *Label5, *Label1, *Label86;
  forms::TextBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text41;  // r, v, p, q, c, n
  forms::CommandButton *Command2, *Command1, *Command3;

  // Row A: T_r = v, a + (r - 1)d = v.
  forms::Label *Label35, *Label34, *Label14, *Label33, *Label27, *Label17;
  forms::TextBox *Text12, *Text7, *Text10, *Text6;
  forms::Shape* Shape2;

  // The excess case.
  forms::Frame* Frame1;
  forms::Label *Label10, *Label11, *Label18, *Label12;
  forms::TextBox *Text14, *Text16, *Text17;
  forms::Label *Label37, *Label13, *Label15, *Label39, *Label41, *Label44, *Label42, *Label43, *Label40, *Label38;
  forms::TextBox *Text18, *Text19, *Text20;
  forms::Label *Label60, *Label59, *Label62, *Label61;
  forms::TextBox *Text28, *Text27, *Text29;
  forms::Label *Label16, *Label19;
  forms::TextBox* Text8;
  forms::Label *Label21, *Label23, *Label22;
  forms::TextBox *Text9, *Text11, *Text13;

  // The ratio case.
  forms::Frame* Frame2;
  forms::Label *Label58, *Label55, *Label56;
  forms::TextBox *Text26, *Text21, *Text25;
  forms::Label *Label52, *Label54, *Label53, *Label51, *Label48, *Label45, *Label47, *Label46, *Label49;
  forms::TextBox *Text23, *Text24, *Text22;
  forms::Label *Label25, *Label20, *Label24, *Label26, *Label30, *Label28, *Label29;
  forms::TextBox *Text15, *Text30, *Text31;
  forms::Label *Label65, *Label36, *Label31, *Label32, *Label50;
  forms::TextBox *Text39, *Text32, *Text33;
  forms::Shape* Shape1;
  forms::Label *Label66, *Label67, *Label69, *Label68, *Label70;
  forms::TextBox *Text37, *Text38;
  forms::Label *Label64, *Label57, *Label63;
  forms::TextBox *Text36, *Text35, *Text34;

  // The sum.
  forms::Label *Label80, *Label78, *Label79, *Label82, *Label85, *Label81, *Label84, *Label77, *Label76, *Label73,
      *Label75, *Label74, *Label72, *Label71, *Label83;
  forms::TextBox* Text40;
  forms::Line* Line2;
  forms::Label *Label92, *Label94, *Label93, *Label87, *Label91, *Label96, *Label99, *Label100, *Label89;
  forms::TextBox *Text43, *Text44, *Text42, *Text45;
  forms::Line* Line3;
  forms::Label *Label97, *Label98, *Label90, *Label88, *Label95;
  forms::TextBox *Text49, *Text47, *Text46, *Text48;
  forms::Shape* Shape3;
  forms::Label *Label102, *Label101;
  forms::TextBox* Text50;
  forms::Shape* Shape4;

  // The exercise drawn: set by NewProblem only.
  float a = 0;
  int32_t d = 0;
  double T_p = 0;
  double T_q = 0;

  static QStringList HelpLines();

  void Form_Load() override;
  void Form_DblClick() override;
  void Form_MouseDown(int Button, int Shift, float X, float Y) override;
  void Form_KeyDown(int& KeyCode, int& Shift) override;
  void Command2_Click();
  void Command1_Click();
  void Command3_Click();
  void Text1_Change();
  void Text3_Change();
  void Text4_Change();
  void Text41_Change();

  void ResetQuestion();
  // False when the term numbers pose no exercise (beyond the double range).
  bool NewProblem();

 private:
  void ShowExcessWording(bool excess);
  std::vector<topics::BoxRef> SolutionBoxes() const;
  std::vector<forms::Control*> rowA_, rowsD_;
};
