#pragma once

// An arithmetic sequence from the sum of its first n terms and a term T_m that is the
// geometric mean of T_i and T_j: drawn by a search over random sequences, answered with
// the first three terms of the sequence drawn.

#include <cstdint>

#include "topics/algebra/sequences.h"
#include "topics/algebra/sum_question_window.h"

class yyy : public topics::algebra::SumQuestionWindow {
  Q_OBJECT

 public:
  yyy();

  // The question's second row: "T_m is a geometric mean between T_i and T_j, find the
  // sequence".
  forms::Label *Label8, *Label2, *Label3, *Label5, *Label4, *Label6, *Label9;
  forms::TextBox *Text5, *Text4, *Text6;  // m, i, j

  float MeanRank = 0;
  int16_t LowRank = 0, HighRank = 0;
  topics::sequences::TermList Terms{}, LowerTerms{}, UpperTerms{};

  void NewProblem() override;
};
