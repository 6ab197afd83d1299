#include <QLocale>
#include <clocale>
#include <gtest/gtest.h>
#include <limits>
#include <string>

#include "platform/basic.h"

namespace {

using platform::FiveDecimalBlank;

struct Case {
  double v;
  const char* text;
};

// The values are the exact fractions; the texts round them to five places, ties to even.
const Case kCases[] = {
    {2, " 2"},
    {-1, "-1"},
    {1.0 / 2, " .5"},
    {10.0 / 3, " 3.33333"},
    {-2.0 / 3, "-.66667"},
    {0, " 0"},
    {-0.000001, " 0"},  // negative only before the rounding
    {-0.125, "-.125"},
    {1234.567891, " 1234.56789"},
    {123456.123456, " 123456.12346"},
    {0.00001, " 1E-05"},     // the number writer's exponent form stays
    {0.000015, " 2E-05"},    // a tie at the fifth place goes to the even digit
    {0.000025, " 2E-05"},
    {-0.000035, "-4E-05"},
};

void ExpectAll(const char* where) {
  for (const Case& c : kCases) EXPECT_EQ(FiveDecimalBlank(c.v), QString::fromLatin1(c.text)) << where << " " << c.v;
}

TEST(FiveDecimalBlank, RoundsToFivePlacesWithoutTheLeadingZero) { ExpectAll("C"); }

TEST(FiveDecimalBlank, IgnoresTheLocale) {
  const QLocale oldDefault;
  const std::string oldC = std::setlocale(LC_ALL, nullptr);
  struct Setting {
    QLocale qt;
    std::initializer_list<const char*> c;
  };
  const Setting settings[] = {
      {QLocale(QLocale::German, QLocale::Germany), {"de_DE.UTF-8", "de_DE.utf8"}},
      {QLocale(QLocale::Arabic, QLocale::Egypt), {"ar_EG.UTF-8", "ar_EG.utf8"}},
  };
  for (const Setting& s : settings) {
    QLocale::setDefault(s.qt);
    for (const char* name : s.c) {
      if (std::setlocale(LC_ALL, name)) break;
    }
    ExpectAll(s.qt.name().toLatin1().constData());
  }
  std::setlocale(LC_ALL, oldC.c_str());
  QLocale::setDefault(oldDefault);
}

TEST(FiveDecimalBlank, ValuesThatAreNoNumberFailTheStep) {
  EXPECT_THROW(FiveDecimalBlank(std::numeric_limits<double>::infinity()), platform::StepFailure);
  EXPECT_THROW(FiveDecimalBlank(std::numeric_limits<double>::quiet_NaN()), platform::StepFailure);
}

}  // namespace
