#pragma once

// The triangle from its three sides: cos A and cos B by the cosine rule, the angles in
// degrees and minutes, the third angle, the radius of the circle through the vertices and
// the area.

#include "topics/trigonometry/cosine_rule_window.h"

class hel2 : public topics::trig::CosineRuleWindow {
  Q_OBJECT

 public:
  hel2();

  // Question: c in Text3.
  forms::Label *Label47, *Label51, *Label3;
  forms::Line* Line17;
  // The figure's c beside AB.
  forms::TextBox* Text15;
  // The row of C.
  forms::Label *Label5, *Label55, *Label54;
  forms::Shape* Shape3;
  forms::TextBox *Text11, *Text12;
  forms::Line* Line23;

  topics::MaybeNumber AngleC;

  void Command1_Click();
};
