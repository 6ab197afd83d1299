#pragma once

// The parallelogram from a side and the angles its diagonals make with that side: in the
// triangle A M B the angle at M, the half-diagonals by the sine rule, the diagonals as
// twice the half-diagonals shown, and the area as four triangles A M B.

#include "topics/trigonometry/solver_window.h"

class atkmwm : public topics::trig::SolverWindow {
  Q_OBJECT

 public:
  atkmwm();

  // Question.
  forms::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7;
  forms::TextBox *Text1, *Text2, *Text3;
  forms::Shape* Shape4;
  forms::CommandButton* Command4;

  // The parallelogram, its diagonals and the values written on it.
  forms::Line *Line1, *Line2, *Line4, *Line15, *Line3, *Line30;
  forms::Label *Label8, *Label9, *Label10, *Label11, *Label26;
  forms::TextBox *Text4, *Text5, *Text6;
  forms::Shape* Shape5;

  // "فى المثلث أ م ب" ق(أ م ب) = 180 − (BAC + ABD) = AMB.
  forms::Label *Label45, *Label50, *Label48, *Label54, *Label49, *Label53, *Label52, *Label13, *Label14, *Label12,
      *Label15;
  forms::TextBox *Text29, *Text7, *Text8, *Text9;

  // The ratios أ م / جا ABD = AB / جا AMB = ب م / جا BAC.
  forms::Label *Label19, *Label18, *Label17, *Label16, *Label28, *Label29, *Label27;
  forms::TextBox *Text12, *Text10, *Text11, *Text17;
  forms::Line *Line5, *Line6, *Line24;

  // AM and BM.
  forms::Label *Label23, *Label21, *Label22, *Label20, *Label24;
  forms::Shape* Shape1;
  forms::TextBox *Text15, *Text14, *Text13, *Text16;
  forms::Line *Line8, *Line9, *Line7;
  forms::Label *Label31, *Label33, *Label32, *Label34, *Label35;
  forms::Shape* Shape2;
  forms::TextBox *Text21, *Text22, *Text23, *Text20;
  forms::Line *Line10, *Line11, *Line12;

  // The diagonals, black on light green in a blue frame.
  forms::Shape* Shape3;
  forms::Label *Label25, *Label36, *Label30, *Label37;
  forms::TextBox *Text18, *Text19;

  // The area: 4 × ½ × BM × AM × جا AMB.
  topics::trig::AreaRow area;
  forms::TextBox *Text24, *Text25, *Text26, *Text27, *Text28, *Text30;

  // Guide lines.
  forms::Line *Line18, *Line19, *Line20, *Line21, *Line22, *Line23, *Line32, *Line16;

  void Label45_MouseMove(int Button, int Shift, float X, float Y);
  void Text24_MouseMove(int Button, int Shift, float X, float Y);
  void Label54_MouseMove(int Button, int Shift, float X, float Y);
  void Label19_MouseDown(int Button, int Shift, float X, float Y);
  void Label29_MouseDown(int Button, int Shift, float X, float Y);
  void Command1_Click();
  void Command4_Click();

 private:
  void LayOutQuestion();
  void LayOutFigure();
  void LayOutAngleRows(double top);
  void LayOutDiagonals(double top);
  void LayOutGuides();
};
