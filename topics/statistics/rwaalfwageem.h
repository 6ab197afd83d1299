#pragma once

// The relation r² = a c: two of r, a, c given (ticked), the third worked in an answer frame.

#include "platform/forms/controls.h"
#include "topics/common/topic_window.h"
#include "topics/statistics/rwaalfwageem_math.h"

namespace forms {
class Surface;
}

class rwaalfwageem : public topics::TopicWindow {
  Q_OBJECT

 public:
  rwaalfwageem();

  forms::Frame* Frame1;
  forms::CheckBox *Check1, *Check2, *Check3;
  forms::Label *Label1, *Label2;
  forms::TextBox *Text1, *Text2;
  forms::Label *Label3, *Label4, *Label5, *Label6;
  forms::CommandButton *Command1, *Command3, *Command2;
  // The answers: a in Frame2, c in Frame3, r in Frame4.
  forms::Frame *Frame2, *Frame3, *Frame4;
  forms::TextBox *Text3, *Text4, *Text5;

  topics::rac::Case AnswerCase = topics::rac::kC;
  // The last drawing; the answer works from the boxes, not from these.
  topics::rac::Drawing drawn;


  void Form_Load() override;
  void Check1_Click() { CheckN_Click(); }
  void Check2_Click() { CheckN_Click(); }
  void Check3_Click() { CheckN_Click(); }
  void Command1_Click();
  void Command3_Click();
  void Command2_Click();
  void Text1_Change() { HideAnswers(); }
  void Text2_Change() { HideAnswers(); }

  forms::Frame* FrameOf(topics::rac::Case c) const;
  forms::TextBox* BoxOf(topics::rac::Case c) const;

 private:
  void CheckN_Click();
  void HideAnswers();
  // The case and the givens' names from the ticks; false unless exactly two are ticked.
  bool CaseFromTicks();
  void SetCase(topics::rac::Case c);
  // Steps 2 to 4 of a question: the message, or a drawing written into the givens.
  void Ask(bool repeat);

  // Pieces of the formulas, in a container's twips.
  forms::Label* Letter(QWidget* in, const char* text, double left, double top, double size = 24);
  forms::Line* Stroke(QWidget* in, double x1, double y1, double x2, double y2);
  void Times(QWidget* in, double left, double top);
  void PlusMinus(QWidget* in, double left, double top);
  // r = ± √(a × c), from its right end; returns the label of a and of c.
  std::pair<forms::Label*, forms::Label*> RootRelation(QWidget* in, double right, double top);
  // r² = a × c, from its right end.
  void SquareRelation(QWidget* in, double right, double top);
  // v = r² / d = [box], from its right end.
  forms::TextBox* Quotient(QWidget* in, const char* value, const char* divisor, const QString& box, double right,
                           double top);

  int nextLabel_ = 3;
  int nextLine_ = 1;
};
