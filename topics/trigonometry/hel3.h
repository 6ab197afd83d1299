#pragma once

// The triangle from two sides and the included angle: the third side by the cosine rule,
// cos A and cos B, the angles in degrees and minutes, the area and the radius of the
// circle through the vertices.

#include "topics/trigonometry/cosine_rule_window.h"

class hel3 : public topics::trig::CosineRuleWindow {
  Q_OBJECT

 public:
  hel3();

  // Question: the angle C in Text3 (degrees) and Text16 (minutes).
  forms::TextBox* Text16;
  forms::Label *Label61, *Label63, *Label47, *Label62, *Label51;

  // The third side: "ج"² = a² + b² − 2 × a × b, then the framed "ج" = c.
  forms::Label *Label3, *Label76, *Label64, *Label71, *Label65, *Label70, *Label69, *Label66, *Label68, *Label67;
  forms::Label *Label73, *Label72, *Label75, *Label74;
  forms::Line *Line17, *Line35, *Line36, *Line37, *Line38, *Line39;
  forms::Shape* Shape3;
  forms::TextBox* Text17;

  topics::MaybeNumber SideC;

  void Command1_Click();

 private:
  std::vector<forms::Control*> ThirdSideRow() const;
};
