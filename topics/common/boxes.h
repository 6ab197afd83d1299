#pragma once

// Reading and writing the numbers of a topic window's boxes.
//
// Numbers are written with "." and Latin digits whatever the locale, and read back with
// the lenient parse, so a value written and read again is the value written. No box ever
// shows "nan", "inf" or "-0": a value that is not finite fails the step before anything is
// written (platform::StepFailure), and a negative zero is written "0".
//
// Every write made while a guarded handler runs (steps.h) is noted, so that a failed step
// can empty the boxes it and the steps it skipped would have written.

#include <QString>
#include <initializer_list>
#include <vector>

#include "platform/forms/controls.h"
#include "topics/common/exercise.h"

namespace topics {

// A text box or a label whose text holds a number; converts from either.
class BoxRef {
 public:
  BoxRef(forms::TextBox* box) : box_(box) {}  // NOLINT: meant to convert
  BoxRef(forms::Label* label) : label_(label) {}  // NOLINT: meant to convert

  QString Text() const;
  // Writes the text (a text box runs its Change when the text differs) and notes the write.
  void SetText(const QString& text) const;
  QWidget* widget() const;
  forms::Control* control() const;
  bool operator==(const BoxRef& o) const { return box_ == o.box_ && label_ == o.label_; }

 private:
  forms::TextBox* box_ = nullptr;
  forms::Label* label_ = nullptr;
};

// Lenient read: blanks ignored, "." as decimal point, no leading number reads 0.
double ReadBox(BoxRef box);
// Strict read: the whole text must be a number; "", "abc", "1,5" fail the step.
double ReadStrict(BoxRef box);

// Decimal text, up to 15 significant digits.
void WriteBox(BoxRef box, double v);
// The value, or "" while it is empty.
void WriteBox(BoxRef box, const MaybeNumber& v);
// Writes, then reads the box back as the next step of a worked solution would.
double WriteReadBack(BoxRef box, double v);
// Rounded to `places` decimals, ties to the even digit.
void WriteRounded(BoxRef box, double v, int places);
// The first n characters of the decimal text (sign and point included), not rounded.
void WriteCut(BoxRef box, double v, int n);
// The four-place fixed-point form: 1, 0.5, -0.4938.
void WriteFixed4(BoxRef box, double v);
// Any text, noted like the number writes.
void WriteText(BoxRef box, const QString& text);
// An empty text.
void EmptyBox(BoxRef box);
// Every click on the box writes one blank " " into it, ready for typing; the box's Change
// runs as it does for typing. Keeps a Click handler bound before.
void BlankOnClick(forms::TextBox* box);

// ---------------------------------------------------------------- display rules

// The box's text is exactly `text` (not its value: " 1" and "1.0" are not "1").
bool TextIs(BoxRef box, const QString& text);
// Shows the box and its companions unless its text is exactly `text`; then hides them.
// Returns whether they are shown.
bool ShowUnlessTextIs(BoxRef box, const QString& text, const std::vector<forms::Control*>& companions = {});
// A term written as coefficient, letter and exponent: coefficient "0" hides the whole
// term, "1" hides only the coefficient; exponent "1" hides the exponent, "0" hides letter
// and exponent. Everything the rules do not hide is shown. Hidden boxes keep their texts.
void ApplyTerm(BoxRef coefficient, forms::Control* letter, BoxRef exponent);
// `to` takes the visibility of `from` (its own flag, whatever its container shows).
void TakeVisibility(forms::Control* to, const forms::Control* from);
// `to` takes the text and the visibility of `from`.
void TakeTextAndVisibility(BoxRef to, BoxRef from);

// ---------------------------------------------------------------- fractions in boxes

// One descending pass of trial divisors over the numbers in two boxes: each divisor reads
// both boxes again, and when both quotients are whole both boxes take them. Returns true
// when any divisor applied (i = 1 applies whenever both numbers are whole).
bool ReduceInBoxes(BoxRef numerator, BoxRef denominator, int top = 23);
// The same pass over the divisors given, in their order ({4, 3, 2} in one window).
bool ReduceInBoxes(BoxRef numerator, BoxRef denominator, std::initializer_list<int> divisors);

// Three boxes reduced together, descending from top: a divisor applies when all three
// numbers, read again, divide by it; the boxes are written in the order given, so their
// Change handlers run in that order.
bool ReduceTogetherInBoxes(BoxRef first, BoxRef second, BoxRef third, int top = 23);

// The tenfold form: writes 10 n and 10 d into the boxes, then reduces them there.
bool ReduceTenfold(BoxRef numerator, BoxRef denominator, double n, double d, int top = 23);

// After a reduction: when n / d is whole, hides the fraction's controls (its two boxes and
// its bar) and shows the quotient in the box prepared at their place. Returns true then;
// otherwise the fraction stays as it is.
bool ShowWholeIfExact(double n, double d, const std::vector<forms::Control*>& fraction, BoxRef whole);

// ShowWholeIfExact, and otherwise the fraction shown and the whole box hidden (n / d not
// whole, or d = 0). Returns true when the whole box shows the quotient.
bool ShowWholeOrFraction(double n, double d, const std::vector<forms::Control*>& fraction, BoxRef whole);

// The first n characters of a number's text; a cut that leaves only zeros behind a minus
// sign ("-0.0012" to 2) drops the sign, so no box shows "-0".
QString CutNumber(double v, int n);

}  // namespace topics
