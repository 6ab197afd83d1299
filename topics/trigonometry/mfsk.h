#pragma once

// The height of the rock under a lighthouse of known height, from the elevation angles of
// the lighthouse's top and foot seen from one point on the ground: the angle at the
// observer, the angle at the top, the line of sight to the foot by the sine rule, then the
// rock by the sine rule with the right angle at its foot.

#include "topics/trigonometry/heights_window.h"

class mfsk : public topics::trig::HeightsWindow {
  Q_OBJECT

 public:
  mfsk();

  // Question.
  forms::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label7;
  forms::TextBox *Text1, *Text2, *Text3;
  forms::Shape *Shape3, *Shape4;
  forms::CommandButton* Command4;

  // The figure: lighthouse, rock, ground and lines of sight.
  forms::Line *Line1, *Line2, *Line3, *Line4, *Line15;
  forms::Label *Label8, *Label9, *Label10, *Label11, *Label46, *Label47;
  forms::TextBox *Text4, *Text5, *Text6;

  topics::trig::DifferenceRow atD;  // ق(أ د ج) = β − α
  topics::trig::DifferenceRow atA;  // ق(أ) = 90 − β
  topics::trig::SineRow cd;         // ج د from triangle A C D
  topics::trig::SineRow rock;       // ج ب from triangle C B D
  forms::Label *Label45, *Label12, *Label54, *Label25, *Label40, *Label41;
  forms::TextBox *Text9, *Text16, *Text20, *Text27;

  // Guide lines.
  forms::Line *Line16, *Line17, *Line18, *Line19, *Line20, *Line21, *Line22, *Line23, *Line24, *Line25, *Line26,
      *Line27, *Line28, *Line29;

  void Label12_MouseMove(int Button, int Shift, float X, float Y);
  void Label45_MouseMove(int Button, int Shift, float X, float Y);
  void Label54_MouseMove(int Button, int Shift, float X, float Y);
  void Label25_MouseMove(int Button, int Shift, float X, float Y);
  void Command1_Click();
  void Command4_Click();

 private:
  void LayOutQuestion();
  void LayOutFigure();
  void LayOutGuides();
};
