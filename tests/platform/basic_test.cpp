/*
 * Pins down how numbers are read, written, rounded and converted, with tables of inputs and
 * expected results. Val reads whatever number a text starts with, while StrictNumber demands that
 * the whole text be one; NumText and its relatives write text that both can read back. A result
 * that cannot be represented or a bad argument mostly ends in a StepFailure, which TryStep turns
 * into false so that the caller can go on. The last test repeats the main checks under a locale
 * with a decimal comma, which must change nothing.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "platform/basic.h"

using namespace platform;

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

struct ValCase {
  const char16_t* text;
  double value;
};

TEST(Val, ReadsTheLeadingNumberLeniently) {
  // Blanks, tabs and line ends are skipped even inside a number, so "\t7\r\n8" is 78. Reading
  // stops at the first character that does not fit: "1.2.3" gives 1.2, "&o8" gives 0 because 8 is
  // no octal digit, and "1e+" gives 1 because its exponent has no digits. The Arabic digit U+0663
  // does not count as a digit.
  const ValCase cases[] = {
      {u" 1 2", 12},        {u"&H10", 16},      {u"&h1f", 31},      {u"&O17", 15},
      {u"&o8", 0},          {u"&H", 0},         {u"&HFFFF", 65535}, {u"& H 1 0", 16},
      {u"3.5abc", 3.5},     {u"abc", 0},        {u"", 0},           {u"   ", 0},
      {u"1e3", 1000},       {u"1E3", 1000},     {u"1d3", 1000},     {u"1D-2", 0.01},
      {u"1e", 1},           {u"1e+", 1},        {u"2.5e+2x", 250},  {u"1,5", 1},
      {u"-3", -3},          {u"+4", 4},         {u" - 3 . 5", -3.5}, {u"\t7\r\n8", 78},
      {u".5", 0.5},         {u"5.", 5},         {u"1.2.3", 1.2},    {u"--3", 0},
      {u"\u0663", 0},       {u"0.663", 0.663},  {u"1e-400", 0},     {u"00012.50", 12.5},
      {u"1.5E-07", 1.5e-7}, {u"1E+20", 1e20},   {u"-&H10", -16},    {u"x12", 0},
  };
  for (const auto& c : cases) {
    const QString text = QString::fromUtf16(c.text);
    EXPECT_EQ(Val(text), c.value) << text.toStdString();
  }
}

TEST(Val, NeverGivesNegativeZeroAndFailsOnOverflow) {
  // The table above cannot see this, because -0.0 compares equal to 0; only the sign bit tells
  // them apart.
  EXPECT_FALSE(std::signbit(Val("-0")));
  EXPECT_FALSE(std::signbit(Val("-0.0e5")));
  // This value is too small for a double and becomes zero, but the minus sign must not survive.
  EXPECT_FALSE(std::signbit(Val("-1e-400")));
  for (const char* zero : {"-&H0", "-&O0", "-&H", "- & h 0 0"}) EXPECT_FALSE(std::signbit(Val(zero))) << zero;
  EXPECT_THROW(Val("1e400"), StepFailure);
  EXPECT_THROW(Val("-1e309"), StepFailure);
  // 300 hexadecimal digits come to about 2 to the power 1200, beyond the largest double near 2 to
  // the power 1024.
  EXPECT_THROW(Val("&H" + QString(300, u'F')), StepFailure);
  EXPECT_EQ(Val("1e308"), 1e308);
}

TEST(StrictNumber, AcceptsOnlyAWholeNumber) {
  // Blanks are accepted around the number but not inside it.
  const ValCase good[] = {
      {u"12", 12},   {u" 3.5 ", 3.5}, {u"-2", -2},    {u"+2", 2},       {u".5", 0.5},
      {u"5.", 5},    {u"1e3", 1000},  {u"1E-2", 0.01}, {u"&H10", 16},   {u"\t7\r\n", 7},
      {u"1.5E-07", 1.5e-7},
  };
  for (const auto& c : good) {
    const QString text = QString::fromUtf16(c.text);
    EXPECT_EQ(StrictNumber(text), c.value) << text.toStdString();
  }
  // Several of these are texts Val does accept: it reads "1 2" as 12, "3.5abc" as 3.5 and "1e" as
  // 1. An overflow such as "1e400" fails as well instead of giving infinity.
  const char16_t* bad[] = {u"",     u"  ", u"abc", u"1,5", u"1 2",  u"3.5abc", u"1e", u".",
                           u"-",    u"+",  u"1.2.3", u"1e400", u"&H", u"&H1G",  u"--3",
                           u"\u0663", u"0x10"};
  for (const char16_t* b : bad) {
    const QString text = QString::fromUtf16(b);
    EXPECT_THROW(StrictNumber(text), StepFailure) << text.toStdString();
  }
}

struct TextCase {
  double value;
  const char* text;
};

TEST(NumText, WritesFifteenSignificantDigitsWithPoint) {
  // 8.999999999999996 has sixteen digits and rounds to 9 at fifteen. Fifteen digits before the
  // point are still written out, while 1e15 needs sixteen and switches to the exponent form. At
  // the small end 0.0001 stays plain and 0.00001 becomes 1E-05, with at least two exponent digits.
  const TextCase cases[] = {
      {1.2000000000000002, "1.2"},
      {8.999999999999996, "9"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {-0.0, "0"},
      {0.0, "0"},
      {0.1 + 0.2, "0.3"},
      {100.0 / 60, "1.66666666666667"},
      {-2, "-2"},
      {2.5, "2.5"},
      {7, "7"},
      {123456789012345.0, "123456789012345"},
      {1e15, "1E+15"},
      {1234567890123456.0, "1.23456789012346E+15"},
      {1e20, "1E+20"},
      {1e100, "1E+100"},
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
      {1.5e-7, "1.5E-07"},
      {-1.5e-7, "-1.5E-07"},
      {-0.4938, "-0.4938"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumText(c.value), QString(c.text)) << c.text;
  EXPECT_THROW(NumText(kNaN), StepFailure);
  EXPECT_THROW(NumText(kInf), StepFailure);
  EXPECT_THROW(NumText(-kInf), StepFailure);
}

TEST(NumText, IsReadBackByBothReadings) {
  const double values[] = {1.0 / 3, -2.0 / 7, 1e20, 1.5e-7, -1.5e-7, 123456789.123, 1e-300,
                           9.87654321e200, 4.9e-324, 1.7976931348623157e308, 0.0001};
  for (double v : values) {
    const QString t = NumText(v);
    const double back = Val(t);
    // Both readers must arrive at exactly the same double, not just a close one.
    EXPECT_EQ(StrictNumber(t), back) << t.toStdString();
    // Rounding to fifteen digits shifts a value by at most 5 parts in 1e15, within the tolerance
    // below. The comparison is strict, so 1e-300 is left out along with 4.9e-324, whose few
    // remaining bits make a relative error meaningless.
    if (std::fabs(v) > 1e-300) {
      EXPECT_NEAR(back / v, 1.0, 1e-14) << t.toStdString();
    }
    EXPECT_EQ(NumText(back), t);  // the written text is stable
  }
}

TEST(SingleText, WritesSevenSignificantDigits) {
  // Written with fifteen digits, 0.1f would show its binary error as 0.100000001490116. The limit
  // for the exponent form moves with the digits: 1234567 has seven and stays plain, 16777216 has
  // eight and does not.
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {2.345f, "2.345"},    {1.0f / 3, "0.3333333"},      {0.1f, "0.1"},
      {-0.0f, "0"},         {16777216.0f, "1.677722E+07"}, {1234567.0f, "1234567"},
      {-2.5f, "-2.5"},      {1e-5f, "1E-05"},
  };
  for (const auto& c : cases) EXPECT_EQ(SingleText(c.value), QString(c.text)) << c.text;
  EXPECT_THROW(SingleText(std::numeric_limits<float>::quiet_NaN()), StepFailure);
}

TEST(LeadingBlank, PrefixesValuesThatAreNotNegative) {
  EXPECT_EQ(LeadingBlank(3), " 3");
  EXPECT_EQ(LeadingBlank(0), " 0");
  // Negative zero counts as not negative, so it gets the blank and no minus sign.
  EXPECT_EQ(LeadingBlank(-0.0), " 0");
  EXPECT_EQ(LeadingBlank(-2), "-2");
  EXPECT_EQ(LeadingBlank(2.5), " 2.5");
  EXPECT_THROW(LeadingBlank(kNaN), StepFailure);
}

TEST(Cut, KeepsTheFirstCharacters) {
  // The text is cut, not rounded: 1.66666666666667 becomes "1.66". The minus sign uses up one of
  // the four characters in the next case.
  EXPECT_EQ(Cut(NumText(100.0 / 60), 4), "1.66");
  EXPECT_EQ(Cut(NumText(-100.0 / 60), 4), "-1.6");
  EXPECT_EQ(Cut("12", 4), "12");
  EXPECT_EQ(Cut("12", 0), "");
  EXPECT_EQ(Cut("\u0627\u0628\u062A", 2), "\u0627\u0628");
  EXPECT_THROW(Cut("12", -1), StepFailure);
}

TEST(Rounding, WholeNumbersGoToTheEvenNeighbourOnATie) {
  // A half goes to the even side, so 600.5 falls to 600 and 601.5 rises to 602. The last value is
  // 2 to the power 52 less a half, about the largest size at which a double can still hold a half.
  const std::pair<double, double> cases[] = {
      {600.5, 600}, {601.5, 602}, {2.5, 2},     {3.5, 4},   {-2.5, -2},  {-3.5, -4},
      {0.5, 0},     {-0.5, 0},    {1.4999, 1},  {1.5001, 2}, {-7.2, -7}, {1e300, 1e300},
      {4503599627370495.5, 4503599627370496},
  };
  for (auto [v, r] : cases) {
    EXPECT_EQ(RoundHalfEven(v), r) << v;
    // PixelRound returns an int, so the two huge values are checked with RoundHalfEven only.
    if (std::fabs(v) < 1e9) {
      EXPECT_EQ(PixelRound(v), static_cast<int>(r)) << v;
    }
  }
  EXPECT_FALSE(std::signbit(RoundHalfEven(-0.5)));
}

TEST(Rounding, PlacesAreDecidedByTheVisibleDigits) {
  // The decimal digits decide, not the binary value: 2.675 is stored slightly below the tie, yet
  // counts as a tie and goes to the even 2.68, as 2.665 goes to 2.66. Negative places round before
  // the point, so 1250 to -2 places lies between 1200 and 1300 and gives 1200.
  const struct {
    double value;
    int places;
    double result;
  } cases[] = {
      {0.8125, 3, 0.812},  {0.8135, 3, 0.814},  {-0.8125, 3, -0.812}, {2.675, 2, 2.68},
      {2.665, 2, 2.66},    {1.005, 2, 1.0},     {0.0005, 3, 0},       {0.0015, 3, 0.002},
      {9.9995, 3, 10},     {123.456, 5, 123.456}, {0.1 + 0.2, 1, 0.3}, {2.5, 0, 2},
      {3.5, 0, 4},         {0.00049, 3, 0},     {1.23456789, 4, 1.2346}, {1250, -2, 1200},
      {0.6, 0, 1},         {0.4999999999999999, 0, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RoundTo(c.value, c.places), c.result) << c.value << " to " << c.places;
  EXPECT_FALSE(std::signbit(RoundTo(-0.0001, 2)));
  // Not a number passes through here, whereas Fixed4 below throws for it.
  EXPECT_TRUE(std::isnan(RoundTo(kNaN, 2)));
}

TEST(Rounding, FourPlaceFixedPoint) {
  // 0.49375 lies between 0.4937 and 0.4938 and takes the even last digit, 8; 2.00005 falls back to
  // 2 by the same rule. The text may need sixteen digits, as in 123456789012.3457, which is one
  // more than NumText writes.
  const struct {
    double value;
    double fixed;
    const char* text;
  } cases[] = {
      {1, 1, "1"},           {0.5, 0.5, "0.5"},          {-0.4938, -0.4938, "-0.4938"},
      {0.49375, 0.4938, "0.4938"}, {-0.49385, -0.4938, "-0.4938"}, {2.00005, 2, "2"},
      {1.23456, 1.2346, "1.2346"}, {-0.00004, 0, "0"},       {0.00005, 0, "0"},
      {0.00015, 0.0002, "0.0002"}, {123456.7, 123456.7, "123456.7"},
      // From 1E+10 up the fifteen digits a box shows reach the cut or lie before it.
      {12345678901.23456, 12345678901.2346, "12345678901.2346"},
      {-98765432109.87654, -98765432109.8765, "-98765432109.8765"},
      {10000000000.00005, 1e10, "10000000000"},
      {10000000000.00015, 10000000000.0002, "10000000000.0002"},
      {123456789012.34567, 123456789012.3457, "123456789012.3457"},
      {123456789012345.6, 123456789012345.6, "123456789012345.6"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Fixed4(c.value), c.fixed) << c.value;
    EXPECT_EQ(Fixed4Text(c.value), QString(c.text)) << c.value;
  }
  // The range ends below 1e15; 123456789012345.6 in the table still passes.
  EXPECT_THROW(Fixed4(1e15), StepFailure);
  EXPECT_THROW(Fixed4(kNaN), StepFailure);
  EXPECT_THROW(Fixed4Text(kInf), StepFailure);
}

TEST(WholePart, IntRoundsDownAndFixTowardZero) {
  // The two differ only for negative values with a fraction: -2.7 gives -3 and -2, and -0.1 gives
  // -1 and 0.
  const struct {
    double v, intPart, fixPart;
  } cases[] = {{2.7, 2, 2}, {-2.7, -3, -2}, {-2, -2, -2}, {0.999999, 0, 0}, {-0.1, -1, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(Int(c.v), c.intPart) << c.v;
    EXPECT_EQ(Fix(c.v), c.fixPart) << c.v;
  }
}

TEST(Conversions, RoundHalfEvenAndFailOutsideTheRange) {
  EXPECT_EQ(CInt(2.5), 2);
  EXPECT_EQ(CInt(3.5), 4);
  EXPECT_EQ(CInt(-2.5), -2);
  // The range is checked after rounding, so 32767.4 still fits. The half at each end goes to the
  // even number: -32768.5 becomes -32768 and is accepted, while 32767.5 becomes 32768 and fails.
  // CLng behaves alike at its own limits.
  EXPECT_EQ(CInt(32767.4), 32767);
  EXPECT_EQ(CInt(-32768.5), -32768);
  EXPECT_EQ(CLng(2147483647.0), 2147483647);
  EXPECT_EQ(CLng(-2147483648.5), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(CSng(0.1), 0.1f);
  EXPECT_EQ(CSng(-1e38), -1e38f);

  const double badShort[] = {40000, 32767.5, -32769, kNaN, kInf, -kInf};
  for (double v : badShort) EXPECT_THROW(CInt(v), StepFailure) << v;
  const double badLong[] = {2147483647.5, -2147483649.0, 1e10, kNaN, kInf};
  for (double v : badLong) {
    EXPECT_THROW(CLng(v), StepFailure) << v;
    EXPECT_THROW(PixelRound(v), StepFailure) << v;
  }
  const double badSingle[] = {1e39, -1e39, kNaN, kInf};
  for (double v : badSingle) EXPECT_THROW(CSng(v), StepFailure) << v;
}

TEST(Conversions, CheckedArithmetic) {
  EXPECT_EQ(Div(1, 4), 0.25);
  EXPECT_EQ(Sqr(9), 3);
  EXPECT_EQ(Log(1), 0);
  EXPECT_THROW(Div(1, 0), StepFailure);
  EXPECT_THROW(Div(0, 0), StepFailure);
  // The divisor is not zero here, but the quotient is too large for a double, so the result needs
  // checking as well as the divisor.
  EXPECT_THROW(Div(1e308, 1e-308), StepFailure);
  EXPECT_THROW(Sqr(-1), StepFailure);
  EXPECT_THROW(Log(0), StepFailure);
  EXPECT_THROW(Log(-1), StepFailure);
  EXPECT_THROW(Finite(kNaN), StepFailure);
  EXPECT_THROW(Finite(1e308 * 10), StepFailure);
}

TEST(TryStep, SkipsAFailingStepAndTheHandlerGoesOn) {
  int done = 0;
  EXPECT_TRUE(TryStep([&] { ++done; }));
  // StrictNumber throws inside the step, so the rest of that step is dropped and TryStep reports
  // false.
  EXPECT_FALSE(TryStep([&] {
    StrictNumber("abc");
    ++done;  // not reached
  }));
  // Exceptions of the standard library are caught as well, not only StepFailure.
  EXPECT_FALSE(TryStep([] { throw std::out_of_range("x"); }));
  EXPECT_TRUE(TryStep([&] { ++done; }));
  EXPECT_EQ(done, 2);
}

// Writing and reading numbers ignores the locale: a comma locale must not turn "0.663" into
// "0,663" nor read "0.663" as 0.
TEST(NumbersUnderACommaLocale, KeepThePoint) {
  const QLocale oldDefault;
  // With a null name setlocale only asks for the current setting. The text is copied because a
  // later call may overwrite the buffer it points to.
  const std::string oldC = std::setlocale(LC_ALL, nullptr);
  // Qt's default locale and the C library's locale are separate settings, and number code may
  // depend on either, so both are switched.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  bool cLocaleSet = false;
  // Takes the first name that is installed; setlocale returns null and changes nothing for one
  // that is not.
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
    if (std::setlocale(LC_ALL, name)) {
      cLocaleSet = true;
      break;
    }
  }
  ASSERT_EQ(QLocale().decimalPoint(), ",");

  EXPECT_EQ(NumText(0.663), "0.663");
  EXPECT_EQ(NumText(1.5e-7), "1.5E-07");
  EXPECT_EQ(SingleText(2.345f), "2.345");
  EXPECT_EQ(LeadingBlank(2.5), " 2.5");
  EXPECT_EQ(Fixed4Text(-0.49375), "-0.4938");
  EXPECT_EQ(Val("0.663"), 0.663);
  // A comma still ends the number for Val, so only the 0 before it is read, while StrictNumber
  // refuses the text.
  EXPECT_EQ(Val("0,663"), 0);
  EXPECT_EQ(StrictNumber("0.663"), 0.663);
  EXPECT_THROW(StrictNumber("0,663"), StepFailure);
  EXPECT_EQ(RoundTo(0.8125, 3), 0.812);
  EXPECT_EQ(Val(NumText(2.0 / 3)), 0.666666666666667);

  // Both settings hold for the whole process and would carry over into later tests.
  std::setlocale(LC_ALL, oldC.c_str());
  QLocale::setDefault(oldDefault);
  if (!cLocaleSet) GTEST_LOG_(INFO) << "no comma C locale installed; only the Qt default locale was switched";
}

}  // namespace
