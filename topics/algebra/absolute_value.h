#pragma once

// The four absolute-value windows: |ax ± b| < c, |ax ± b| > c (each also with the or-equal
// stroke), |ax ± b| = c and |ax ± b| ± cx = d.
//
// The arithmetic of their ends and roots is plain functions here; the windows run it on
// the numbers they read back from their boxes, since every step of a worked solution reads
// what the step before it wrote.

namespace topics::absolute_value {

// The sign shown before a number: "+" keeps it, "-" negates it.
double Signed(bool plus, double v);

// The numerators of the two ends over a: c ∓ b (the upper end) and −c ∓ b (the lower end),
// b taken with the sign shown before it. The ends of |ax ± b| < c, the bounds of
// |ax ± b| > c and the roots of |ax ± b| = c alike.
struct Numerators {
  double upper;
  double lower;
};
Numerators EndNumerators(double b, bool plus, double c);

// |ax ± b| ± cx = d split at the boundary x = −β/a (β: b with its sign, γ: c with its
// sign). The first case, x ≥ −β/a, drops the bars: (a + γ) x = d − β; the second, x < −β/a,
// turns the inside around: (−a + γ) x = d + β.
struct LinearCase {
  double coefficient;
  double right;
};
double BoundaryNumerator(double b, bool plusB);
LinearCase FirstCase(double a, double b, bool plusB, double c, bool plusC, double d);
LinearCase SecondCase(double a, double b, bool plusB, double c, bool plusC, double d);

// What a case gives: its root stands or lies outside the case, or (0x = 0) every x of the
// case solves it. A zero coefficient is settled by its right side alone: no division.
enum class Verdict { Stands, Rejected, EveryX };
// The first case keeps roots at or above the boundary, the second those below it.
Verdict FirstVerdict(LinearCase c, double root, double boundary);
Verdict SecondVerdict(LinearCase c, double root, double boundary);

}  // namespace topics::absolute_value

// ------------------------------------------------------------------------ the windows

#include <QString>

#include "topics/algebra/reading_row.h"
#include "topics/common/boxes.h"
#include "topics/common/exercise.h"
#include "topics/common/relation.h"
#include "topics/common/topic_window.h"

namespace topics {

// What the four windows share: the question row between its two bars, the sign labels on
// one counter, the relations with their or-equal strokes, the fraction ends reduced in
// their boxes, and the guard on the coefficient a.
class AbsoluteValueWindow : public TopicWindow {
  Q_OBJECT

 public:
  // The counter of the sign labels (and of the inequality windows' relation label).
  SignCounter& Signs() { return *signs_; }

 protected:
  AbsoluteValueWindow(const QString& name, const QString& caption);

  // A row laid out from its right end leftwards, the way the window reads; these windows
  // give each row its gap.
  using ReadingRow = algebra::ReadingRow;

  // One bar of the absolute value: a thick upright line.
  forms::Line* AddBar(const QString& name, double x, double top, double height, platform::Colour colour,
                      int widthPixels, QWidget* container = nullptr);
  // A fraction of the worked solution, hidden until Solve; its bar in `barColour`.
  Fraction AddSolutionFraction(const QString& numerator, const QString& bar, const QString& denominator,
                               const QString& whole, double left, double top, double width, double rowHeight,
                               platform::Colour barColour, QWidget* container = nullptr);
  // A relation glyph whose stroke takes the colour given.
  Relation* AddRelationIn(platform::Colour strokeColour, const QString& name, const QString& strokeName,
                          const QString& caption, double left, double top, double width, double height,
                          QWidget* container = nullptr);

  // mkyas1's counter outlives the window; the others keep their own.
  void KeepSignsAcrossUnload(const QString& kind);
  // A click on a sign label: the caption the counter holds, then the counter steps.
  void StepSign(forms::Label* sign);
  static bool IsPlus(const forms::Label* sign);

  // The bound c never holds a negative number: a blank takes its place at once.
  static void BlankIfNegative(forms::TextBox* box);

  // Solve refused for its coefficient a: back to the question view, with the notice.
  void RefuseSolve(const QString& notice);
  static QString PositiveCoefficientNotice();

  // The fraction in its boxes reduced (one pass from 23) and, when its value is whole,
  // shown as one number in its whole box.
  static bool ReduceEnd(const Fraction& f);
  // `to` shows what `from` shows: its texts, and which of its forms.
  static void CopyFraction(const Fraction& to, const Fraction& from);

  virtual void ResetQuestion() = 0;

 private:
  SignCounter own_;
  SignCounter* signs_ = &own_;
};

}  // namespace topics
