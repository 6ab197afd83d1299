#pragma once

// A geometric sequence from two of its terms: T_p and T_q are drawn and named by their
// ordinal words; the first step finds r from their quotient and a, the second shows the
// first three terms and the sum of the first n terms.

#include <QString>

#include "topics/algebra/sequence_window.h"

namespace topics::algebra {

// The ordinal word of a term's number, 1 to 10 ("الاول" .. "العاشر"); "" beyond.
QString OrdinalWord(int n);

// S_n = a (r^n - 1) / (r - 1), n any real number; not finite when r^n leaves the double
// range (or r is 1).
double GeometricSum(double a, double r, double n);

// The notice of a sum too large to compute.
QString SumTooLargeNotice();  // "عدد الحدود كبير جدا فلا يمكن حساب المجموع"

}  // namespace topics::algebra

class hnd1 : public topics::algebra::SequenceWindow {
  Q_OBJECT

 public:
  hnd1();

  // The question.
  forms::Label *Label1, *Label2, *Label3, *Label7, *Label6, *Label8, *Label9, *Label10;
  forms::TextBox *Text1, *Text2, *Text3;  // T_p, T_q, n
  forms::CommandButton *Command1, *Command2;

  // Step 1: the two equations, their quotient, r and a.
  forms::Shape* Shape3;
  forms::Label *Label82, *Label78, *Label79, *Label15;
  forms::Label *Label16, *Label19, *Label18, *Label17;
  forms::Label *Label22, *Label26, *Label29, *Label32, *Label31, *Label28, *Label21;
  forms::Line *Line1, *Line2;
  forms::Label *Label13, *Label14, *Label35, *Label36, *Label37, *Label38, *Label23, *Label25, *Label30;
  forms::TextBox *Label5, *Label20, *Label27, *Label33, *Label34;  // exponents

  // Step 2: the first three terms and the sum.
  forms::Shape *Shape2, *Shape1;
  forms::Label *Label11, *Label24, *Label12;
  forms::TextBox *Text4, *Text5, *Text6, *Text7;
  forms::Label *Label4, *Label39, *Label41, *Label40, *Label42, *Label44, *Label45, *Label47, *Label43, *Label46,
      *Label48, *Label49, *Label50;
  forms::Line* Line3;

  // The exercise drawn: set by NewProblem only.
  float a = 0, r = 0, p = 0, k = 0, q = 0;

  void Form_Load() override;
  void Form_DblClick() override;
  void Command1_Click();
  void Command2_Click();

  void ResetQuestion();
  void NewProblem();

 private:
  std::vector<forms::Control*> step1_, step2Terms_, step2Formula_;
};
