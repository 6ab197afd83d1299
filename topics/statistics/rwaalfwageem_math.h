#pragma once

// The relation r² = a c between the correlation coefficient and the two regression
// coefficients, the way its window draws and answers, without a window.

#include <QString>
#include <optional>

namespace topics::rac {

// Which value the answer computes: 1 r from a and c, 2 a from r and c, 3 c from r and a.
enum Case { kR = 1, kA = 2, kC = 3 };

struct CaseRow {
  Case answer;
  QString label1, label2;  // names of the two givens, in Text1 and Text2
};

// The row for the ticked boxes (r, a, c); nothing unless exactly two are ticked.
std::optional<CaseRow> RowOf(bool r, bool a, bool c);
CaseRow RowOf(Case answer);

// One drawing: a and c from 0 to 5, r from 0 to 1, each rounded to 3 places in single
// precision, and the sign draw s from 1 to 4.
struct Drawing {
  float a = 0, c = 0, r = 0;
  int s = 1;
};

// Draws a, c, r, s in that order from the program's generator; with `repeat`, all four
// again while √(a c) >= 1.
Drawing DrawQuestion(bool repeat);

// The two givens of a case as their boxes show them (at most 7 significant digits), both
// negated when s is 1.
struct GivenTexts {
  QString text1, text2;
};
GivenTexts GivensOf(const Drawing& d, Case answer);

// What the answer box ends up showing for the givens as typed: the value written, read
// back, rounded to 3 places, and in case 1 negated when a is negative. Nothing for a zero
// divisor, a negative a c, or a value that is not finite.
std::optional<QString> AnswerText(Case answer, const QString& text1, const QString& text2);

}  // namespace topics::rac
