#pragma once

// The triangle from two angles and a side: the third angle, the other two sides by the
// sine rule, the radius of the circle through the vertices, the area and the perimeter.
// The user names the given angles and the given side by clicking their letters, which
// step through A, B and C on one shared counter.

#include "topics/trigonometry/solver_window.h"

class hel1 : public topics::trig::SolverWindow {
  Q_OBJECT

 public:
  hel1();

  // Question.
  forms::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label43;
  forms::TextBox *Text1, *Text2, *Text3, *Text24, *Text31;
  forms::Line *Line15, *Line17, *Line25;
  forms::Shape* Shape8;

  // The figure, with the invisible markers where values are written.
  forms::Line *Line2, *Line3, *Line30;
  forms::Label *Label11, *Label9, *Label8;
  forms::Shape *Shape5, *Shape6, *Shape7, *Shapealf, *Shapebaa, *Shapegeem;
  forms::TextBox *Text4, *Text5, *Text6;

  // The third angle: "فى المثلث أ ب ج" ق(third) = 180 − (first + second) = third.
  forms::Label *Label45, *Label50, *Label48, *Label54, *Label49, *Label53, *Label52, *Label13, *Label14, *Label12,
      *Label15;
  forms::TextBox *Text29, *Text7, *Text8, *Text9;

  // The ratios X / جا X = given / جا G = Y / جا Y.
  forms::Label *Label19, *Label18, *Label17, *Label16, *Label28, *Label29, *Label27;
  forms::TextBox *Text12, *Text10, *Text11, *Text17;
  forms::Line *Line5, *Line6, *Line24, *Line33, *Line34;

  // Side X = given × جا X / جا G.
  forms::Label *Label23, *Label21, *Label22, *Label20, *Label24;
  forms::Shape* Shape1;
  forms::TextBox *Text15, *Text14, *Text13, *Text16;
  forms::Line *Line35, *Line8, *Line9, *Line7;

  // Side Y = given × جا Y / جا G.
  forms::Label *Label31, *Label33, *Label32, *Label34, *Label35;
  forms::Shape* Shape2;
  forms::TextBox *Text21, *Text22, *Text23, *Text20;
  forms::Line *Line36, *Line10, *Line11, *Line12;

  // Radius, area, perimeter and the solution's frame.
  forms::Label *Label25, *Label26, *Label37, *Label36;
  forms::Shape *Shape3, *Shape4, *Shape9;
  forms::TextBox *Text18, *Text19;
  topics::trig::AreaRow area;

  // Guide lines.
  forms::Line *Line18, *Line19, *Line20, *Line21, *Line22, *Line23, *Line1, *Line32, *Line4, *Line16;

  topics::MaybeNumber FirstAngle, SecondAngle, A, B, C, a, b, c;
  // Shared by the three letter labels; nothing at first counts as 0.
  int LetterCounter = 0;

  void Label1_Click();
  void Label4_Click();
  void Label43_Click();
  void Label19_MouseDown(int Button, int Shift, float X, float Y);
  void Label29_MouseDown(int Button, int Shift, float X, float Y);
  void Label45_MouseMove(int Button, int Shift, float X, float Y);
  void Label38_MouseMove(int Button, int Shift, float X, float Y);
  void Label54_MouseMove(int Button, int Shift, float X, float Y);
  void Command1_Click();

 private:
  // The member that holds the angle at a vertex letter, and the one of the side opposite it.
  topics::MaybeNumber& AngleAt(const QString& letter);
  topics::MaybeNumber& SideOpposite(const QString& letter);
  // The caption of a letter label from the shared counter, which then steps on.
  QString NextLetter(bool angleName);
  void LayOutFigure();
  void LayOutThirdAngle(double top);
  void LayOutRatios(double top);
  void LayOutSides(double top);
  void LayOutLastRows(double top);
};
