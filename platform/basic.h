#pragma once

// The runtime rules every window relies on: reading and writing numbers, rounding,
// checked conversions, the Arabic code page, colours, the shared random generator,
// the clock, and skipping a failing step.
//
// Numbers are written and read with "." as the decimal point and Latin digits whatever
// the locale: a write-then-read chain in a comma locale would otherwise read "0,663"
// back as 0.

#include <QByteArray>
#include <QChar>
#include <QColor>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

namespace platform {

// ---------------------------------------------------------------- failures

// The one error a failing step throws: a strict conversion of a text that is no number,
// an overflowing conversion, a division by zero, an argument out of range.
struct StepFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Runs one step of a handler that ignores errors: a failure is swallowed and the caller
// goes on with its next step. Returns false when the step failed.
template <class F>
bool TryStep(F&& f) {
  try {
    std::forward<F>(f)();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// ---------------------------------------------------------------- reading numbers

// Lenient parse of a box's text. Blanks, tabs, CR and LF anywhere are dropped first; then
// an optional sign and either a decimal number ("." as decimal point, exponent introduced
// by E or D in either case) or &H hex / &O octal digits (their plain value: &HFFFF is
// 65535). Reading stops at the first other character; no leading number reads 0.
// Throws StepFailure when the number is too large for a double.
double Val(const QString& text);

// Strict conversion: the whole text, apart from blanks at either end, must be one number
// in the grammar of Val. Throws StepFailure otherwise ("", "abc", "1,5", "1 2", "1e").
double StrictNumber(const QString& text);

// ---------------------------------------------------------------- writing numbers

// Decimal text with up to 15 significant digits, no trailing zeros, never "-0".
// Values from 1E+15 up and below 1E-04 in size take the exponent form "1.5E-07",
// which Val reads back. Throws StepFailure for NaN and infinity.
QString NumText(double v);

// The same for a single-precision value: at most 7 significant digits (exponent form
// from 1E+07 up and below 1E-04).
QString SingleText(float v);

// NumText with one leading blank for values that are not negative: 3 -> " 3", -2 -> "-2".
QString LeadingBlank(double v);
// Rounded to five places (ties to even), then NumText without the "0" before the point and
// with one leading blank for values that are not negative once rounded: 0.5 -> " .5",
// -2/3 -> "-.66667", -0.000001 -> " 0", 0.00001 -> " 1E-05".
QString FiveDecimalBlank(double v);

// First n characters of a text (the whole text when shorter). Throws for n < 0.
QString Cut(const QString& text, int n);

// ---------------------------------------------------------------- rounding

// Nearest whole number, a value exactly halfway going to the even neighbour.
double RoundHalfEven(double v);

// Rounds to `places` decimal places, ties to the even digit. The tie is decided on the
// 15-digit decimal text of the value (what a box would show), so 2.675 counts as a tie
// although its binary value lies a little below; where all 15 digits stand before the cut
// (large values), on the shortest text that reads back as the value. Non-finite values
// come back unchanged.
double RoundTo(double v, int places);

// Four-place fixed-point value: rounded to 4 places, ties to even. Throws StepFailure for
// NaN, infinity and values beyond +-922337203685477.5807.
double Fixed4(double v);

// Fixed4 written with at most four decimals and no trailing zeros: 1, 0.5, -0.4938.
QString Fixed4Text(double v);

// Whole part toward minus infinity (Int) and toward zero (Fix).
double Int(double v);
double Fix(double v);

// Checked conversions. Integer ones round half to even first; all throw StepFailure on
// NaN, infinity or a value outside the target's range.
int16_t CInt(double v);
int32_t CLng(double v);
float CSng(double v);

// A fractional coordinate or size to whole pixels: nearest, ties to even, checked.
int PixelRound(double v);

// Checked arithmetic for computations on givens: a result that is not finite, a division
// by zero, the root of a negative number and the logarithm of a number not above zero
// throw StepFailure.
double Finite(double v);
double Div(double a, double b);
double Sqr(double v);
double Log(double v);

// ---------------------------------------------------------------- code page 1256

// Character of an Arabic code page code: 0..127 are ASCII, 128..255 the Arabic letters,
// marks and punctuation of the page. Throws StepFailure outside 0..255.
QChar FromCodePage1256(int code);
// Code of a character, or -1 when the page has no such character.
int ToCodePage1256(QChar ch);
QString FromCodePage1256(const QByteArray& bytes);

// ---------------------------------------------------------------- colours

// &H00BBGGRR, red in the low byte. System colours are &H80000000 + a system colour index.
using Colour = uint32_t;

constexpr Colour kSystemColourBase = 0x80000000u;

// Components outside 0..255 are clamped.
constexpr Colour RGB(int r, int g, int b) {
  auto c = [](int v) { return static_cast<Colour>(v < 0 ? 0 : v > 255 ? 255 : v); };
  return c(r) | (c(g) << 8) | (c(b) << 16);
}

constexpr int RedOf(Colour c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }

// The 16 classic colours 0..15 (0 black, 7 light grey, 15 white, ...). Throws otherwise.
Colour QBColor(int n);

// System colour indices in use.
enum SystemColourIndex : int {
  kScrollBar = 0,
  kDesktop = 1,
  kActiveCaption = 2,
  kInactiveCaption = 3,
  kMenu = 4,
  kWindowBackground = 5,
  kWindowFrame = 6,
  kMenuText = 7,
  kWindowText = 8,
  kCaptionText = 9,
  kActiveBorder = 10,
  kInactiveBorder = 11,
  kAppWorkspace = 12,
  kHighlight = 13,
  kHighlightText = 14,
  kButtonFace = 15,
  kButtonShadow = 16,
  kGrayText = 17,
  kButtonText = 18,
  kInactiveCaptionText = 19,
  kButtonHighlight = 20,
  kButtonDarkShadow = 21,
  kButtonLight = 22,
  kInfoText = 23,
  kInfoBackground = 24,
};

constexpr Colour SystemColour(int index) { return kSystemColourBase + static_cast<Colour>(index); }

// A colour as drawn: a plain colour stays as it is (only its low 24 bits count, so the
// palette-relative form &H02BBGGRR is accepted too); a system colour comes from a fixed
// light-grey scheme. Throws StepFailure for an unknown system index or other encodings.
Colour ResolveColour(Colour c);

// Resolves first.
QColor ToQColor(Colour c);
Colour FromQColor(const QColor& c);

// ---------------------------------------------------------------- random numbers

// One generator shared by the whole program (splitmix64).

// Reseeds from the high-resolution clock. Scripted values stay scripted.
void Randomize();
// Reseeds from a given value: the same seed gives the same sequence.
void Randomize(double seed);

// Next value, 0 <= r < 1, from the top 53 bits of the generator's next output.
double Rnd();
// Next value in single precision, 0 <= r < 1, from the top 24 bits of the next output.
float RndSingle();

// For tests: the next Rnd() / RndSingle() calls return these values in order, then the
// generator takes over again. Each value must lie in [0, 1).
void ScriptRnd(std::vector<double> values);
void ClearScriptedRnd();

// ---------------------------------------------------------------- clock

class Clock {
 public:
  virtual ~Clock() = default;
  // Local date and time.
  virtual QDateTime Now() const;
  // Monotonic milliseconds from an arbitrary start, for waits and animations.
  virtual qint64 Msecs() const;
};

Clock& CurrentClock();
// nullptr restores the real clock. The caller keeps ownership.
void SetClock(Clock* clock);

class FakeClock : public Clock {
 public:
  explicit FakeClock(QDateTime now = QDateTime(QDate(2024, 1, 1), QTime(8, 0)), qint64 msecs = 0)
      : now_(std::move(now)), msecs_(msecs) {}
  QDateTime Now() const override { return now_; }
  qint64 Msecs() const override { return msecs_; }
  void SetNow(const QDateTime& now) { now_ = now; }
  void SetMsecs(qint64 msecs) { msecs_ = msecs; }
  // Moves both the time of day and the milliseconds on.
  void Advance(qint64 ms) {
    now_ = now_.addMSecs(ms);
    msecs_ += ms;
  }

 private:
  QDateTime now_;
  qint64 msecs_;
};

}  // namespace platform
