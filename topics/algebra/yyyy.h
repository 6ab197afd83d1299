#pragma once

// An arithmetic sequence from the sum of its first n terms and its k-th term: drawn at
// random, answered with the first three terms of the sequence drawn.

#include "topics/algebra/sum_question_window.h"

class yyyy : public topics::algebra::SumQuestionWindow {
  Q_OBJECT

 public:
  yyyy();

  // The question's second row: ", T_k = v, find the sequence".
  forms::Label *Label8, *Label2, *Label3, *Label9;
  forms::TextBox *Text5, *Text4;  // k, v

  float KnownRank = 0;

  void NewProblem() override;
};
