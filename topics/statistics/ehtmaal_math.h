#pragma once

// The arithmetic of the three two-event windows, free of any window: reading the givens
// into the fraction fields, the ten answers and the exercise generator. The windows call
// these and only move texts in and out of their boxes.
//
// A failing read (a box that holds no number, a denominator of 0, a value that makes the
// arithmetic leave the finite numbers) throws platform::StepFailure; nothing returned
// ever holds "nan" or "inf".

#include <QString>
#include <array>

namespace topics::ehtmaal {

// Which third probability the window is given: P(A∩B) (ehtmaal1), P(A−B) (ehtmaal2) or
// P(A∪B) (ehtmaal3).
enum class Given { Intersection = 1, Difference = 2, Union = 3 };

// The texts of Text1(1) to Text1(6).
using GivenTexts = std::array<QString, 6>;

// A fraction field: a value, and for a field taken from a given box that box's text, so
// that writing the field back shows the text as it was typed.
struct Field {
  double value = 0;
  QString text;
  bool fromBox = false;

  static Field Number(double v) { return {v, QString(), false}; }
  // The text converted strictly: the whole text must be a number.
  static Field Box(const QString& text);
  // What writing the field into a box shows.
  QString Written() const;
};

// a/b P(A), c/d P(B), e/f P(A∩B), g/h P(A∪B), and m, the common denominator.
struct Fractions {
  Field a, b, c, d, e, f, g, h;
  double m = 0;
  // The hidden scratch boxes as the reading left them.
  QString tempmkaam, tempbast;
};

// The windows' own reduction: one descending pass of trial divisors from 37.
void ektaser(double& n, double& d);

// Sets the fraction fields from the six given boxes.
Fractions ReadGivens(Given kind, const GivenTexts& texts);

// The ten answer labels.
enum class Answer { Label13, Label12, Label15, Label26, Label28, Label52, Label67, Label20, Label79, Label88 };
inline constexpr std::array<Answer, 10> kAnswers{Answer::Label13, Answer::Label12, Answer::Label15,
                                                 Answer::Label26, Answer::Label28, Answer::Label52,
                                                 Answer::Label67, Answer::Label20, Answer::Label79,
                                                 Answer::Label88};

// Where an answer shows and what it does besides.
struct AnswerPlace {
  int circle;  // ShapeN
  int frame;   // FrameN
  int numeratorBox, denominatorBox;  // Text1(i)
  double top, left;  // twips
  bool reduced;
  bool handsOver;
};
AnswerPlace PlaceOf(Given kind, Answer answer);

// The two texts an answer writes into its frame's boxes.
struct FractionText {
  QString numerator, denominator;
};
FractionText AnswerOf(Given kind, Answer answer, const Fractions& x);

// The generator's ranges: P(A) over 1..k1, P(B) over 1..k2, P(A∩B) over 1..k3. A drawn
// b or d of 7 always becomes 4; f does where the entry says.
struct Ranges {
  int k1, k2, k3;
  bool fSevenToFour, fNineToFour;
};
// ehtmaal1's Question button.
inline constexpr Ranges kWideRanges{9, 9, 12, true, true};
// ehtmaal1's load and the Question button of the other two.
inline constexpr Ranges kNarrowRanges{6, 7, 6, false, false};

// A drawn exercise and what the window shows afterwards.
struct Exercise {
  // The fields as the generator leaves them: the drawn a to f, and g, h, m from them.
  Fractions fields;
  // The six given boxes afterwards.
  GivenTexts givens;
  // ehtmaal2's scratch boxes (empty in the others).
  QString alftemp, baatemp;
  // How many times the drawing started at P(A) after a failed condition, plus one.
  int passes = 0;
};

// Reseeds the program's generator from the clock and draws until every condition holds;
// the conditions can always be met, so the drawing has no limit.
Exercise Generate(Given kind, const Ranges& ranges);

}  // namespace topics::ehtmaal
