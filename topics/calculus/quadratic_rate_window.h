#pragma once

// The question that the change window and the average-rate window share: f(x) = ±x² ± b·x
// ± c from x1 to x2, its sign labels, box rules and generator; and the two worked rows
// both windows write out, f substituted and f expanded. Each window lays out its own rows.

#include <QString>
#include <functional>
#include <vector>

#include "platform/forms/controls.h"
#include "topics/calculus/calculus_look.h"
#include "topics/calculus/worked_rows.h"
#include "topics/common/exercise.h"
#include "topics/common/topic_window.h"

namespace topics::calculus {

class QuadraticRateWindow : public WorkedRowsWindow {
  Q_OBJECT

 public:
  // The question, in its frame.
  forms::Frame* Frame1;
  forms::Shape *Shape1, *Shape2;  // around the function, around the buttons
  // "اذا كانت", "د", ")", "س", "(", "=": the function's name before its rule.
  forms::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
  forms::Label* Label103;  // s2
  forms::Label* Label7;   // "س" under the exponent
  forms::TextBox* Text1;  // the exponent, always "2"
  forms::Label* Label8;   // s1
  forms::TextBox* Text2;  // b
  forms::Label* Label9;   // "س" after b
  forms::Label* Label10;  // s0
  forms::TextBox* Text3;  // c
  forms::Label *Label102, *Label104;  // the question line's wording, "الى" between x1 and x2
  forms::TextBox *Text28, *Text29;  // x1, x2
  forms::Shape* Shape3;             // around the solution

  topics::SignCounter SignCounter;

  void Form_Load() override;
  void Form_DblClick() override;
  void Label8_Click();
  void Label10_Click();
  void Label103_Click();
  void Text1_Change();
  void Text2_Change();

 protected:
  // `question` is the window's own wording of the question line; the buttons take the
  // window's names.
  QuadraticRateWindow(const QString& name, const QString& question, const QString& randomName,
                      const QString& solveName);

  forms::CommandButton *randomButton, *solveButton;

  void ResetQuestion();
  void NewProblem();
  // Back to the question and one short notice: no earlier solution stays as if current.
  void Refuse(const QString& notice);

  // f(x + h) − f(x) with f substituted, the subtracted part in brackets.
  struct Substituted {
    forms::Label *lead, *s1, *s0, *innerS2, *innerS1, *innerS0, *minus;
    forms::TextBox *b, *c, *innerB, *innerC;
    std::vector<forms::Control*> bTerms;
  };
  Substituted AddSubstituted(Row& r, platform::Colour first, platform::Colour second);
  void FillSubstituted(const Substituted& s);

  // The same multiplied out, with the subtracted terms' signs turned.
  struct Expanded {
    forms::Label *lead, *s2xh, *s2hh, *s1x, *s1h, *s0, *oppS2, *oppX, *oppS1, *oppS0;
    forms::TextBox *bx, *bh, *c, *oppPower, *oppB, *oppC, *two;
    std::vector<forms::Control*> bTerms;
  };
  Expanded AddExpanded(Row& r);
  void FillExpanded(const Expanded& e);

  // Whether `value`, computed from the givens as typed (s2 and s1 as "+", x1, h = x2 − x1,
  // b), stays in the double range, tried before anything is written.
  bool GivensInRange(const std::function<double(bool, bool, double, double, double)>& value) const;
  // x2 − x1 from the question's boxes.
  double GivenH() const;
  // The frame of the solution, the definition and the rows with f substituted and expanded.
  void ShowFirstRows(const std::vector<forms::Control*>& definition, const std::vector<forms::Control*>& substitutedRow,
                     const std::vector<forms::Control*>& expandedRow);
  Substituted substituted;
  Expanded expanded;

  // Whether b is written as "0" (then no x term is shown).
  bool NoLinearTerm() const;
  static QString Opposite(const QString& sign);

};

}  // namespace topics::calculus
