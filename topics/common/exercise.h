#pragma once

// Exercise arithmetic shared by the topic windows: fraction reduction, the whole-quotient
// test, random draws, the sign toggle of the sign labels and the text of a help box. None
// of it needs a window.

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>

namespace topics {

// ---------------------------------------------------------------- fractions

// The top divisor most windows start from.
inline constexpr int kReduceTop = 23;

// One descending pass of trial divisors top, top - 1, ..., 1, each tried once: when n / i
// and d / i are both whole, both are replaced by their quotients. The pass stops short of
// lowest terms when the common divisor exceeds top (49/98 gives 7/14 with top 23); signs
// stay where they are; a denominator of 0 is reduced like any other number.
void ReduceFraction(double& n, double& d, int top = kReduceTop);

// The same pass over a fixed list of divisors, in the order given (4, 3, 2 in one window).
void ReduceByDivisors(double& n, double& d, std::initializer_list<int> divisors);

// Three numbers reduced together: a divisor applies only when it divides all three.
void ReduceTogether(double& a, double& b, double& c, int top = kReduceTop);

// n / d when it is a whole number; nothing for a fraction, a zero denominator or a
// quotient that is not finite.
std::optional<double> WholeQuotient(double n, double d);

// True when v equals its whole part (and is finite).
bool IsWhole(double v);

// ---------------------------------------------------------------- angles

// An angle given in degrees and minutes, in decimal degrees: deg + min / 60, unrounded.
double DegMin(double degrees, double minutes);

struct DegreesMinutes {
  double degrees = 0;
  double minutes = 0;
};
// Decimal degrees shown as whole degrees and whole minutes, both floored on the double as
// it stands (40.999 gives 40 and 59; 12.1 gives 12 and 5, since 12.1 - 12 lies just
// below a tenth). A value that is not finite fails the step.
DegreesMinutes DegMinSplit(double d);

// ---------------------------------------------------------------- window-level values

// A window-level number that starts empty: it computes as 0 and writes as "" until a
// value is set.
class MaybeNumber {
 public:
  MaybeNumber() = default;
  MaybeNumber& operator=(double v) {
    value_ = v;
    has_ = true;
    return *this;
  }
  void Clear() { has_ = false; value_ = 0; }
  bool IsEmpty() const { return !has_; }
  double Value() const { return value_; }
  operator double() const { return value_; }  // NOLINT: empty computes as 0
  // NumText of the value, or "" while empty.
  QString Text() const;

 private:
  double value_ = 0;
  bool has_ = false;
};

// ---------------------------------------------------------------- random draws

// A whole number from lo to hi, both included: Int(Rnd * (hi - lo + 1)) + lo on the
// program's one generator. Never hi + 1, since Rnd stays below 1.
int Draw(int lo, int hi);

// The same draw in single precision (RndSingle, the product rounded to a float), for the
// windows that draw that way. A product that rounds up to the range's width stays hi.
int DrawSingle(int lo, int hi);

// ---------------------------------------------------------------- sign labels

// One counter per window, shared by all its sign labels: the label clicked gets the sign
// the counter holds, not the opposite of its own.
class SignCounter {
 public:
  enum class Order {
    SetThenAdvance,  // 0 gives "+", 1 gives "-"; then +1, and 2 becomes 0
    AdvanceThenSet,  // +1, and 3 becomes 1; then 1 gives "+", 2 gives "-"
  };

  explicit SignCounter(Order order = Order::SetThenAdvance) : order_(order) {}

  // One click: the counter value that decides this click (0/1, or 1/2 when advancing
  // first), with the counter stepped as its order says.
  int Step();
  // One click on a sign label: "+" or "-".
  QString StepSign();

  int Value() const { return value_; }
  void setValue(int v) { value_ = v; }
  Order order() const { return order_; }

 private:
  Order order_;
  int value_ = 0;
};

// The counter of a window kind whose counter outlives the window: one program-wide counter
// per kind, made at first use with the given order and kept across unloads. Every other
// window keeps its own SignCounter member.
SignCounter& KeptSignCounter(const QString& kind,
                             SignCounter::Order order = SignCounter::Order::SetThenAdvance);

// ---------------------------------------------------------------- help

// The hint lines of a help box as one text, joined by a carriage return and line feed.
QString HelpText(const QStringList& lines);

// Shows the hint lines in a message box with the information icon and an OK button,
// titled with the dedication caption.
void HelpBox(const QStringList& lines);

// A short notice (a division by zero, numbers out of range): the information icon, an OK
// button, titled with the dedication caption like the help boxes.
void NoticeBox(const QString& text);

// The notice of a Solve or Random whose numbers went beyond what a double holds.
QString OverflowNotice();  // "الاعداد كبيرة جدا او صغيرة جدا"

}  // namespace topics
