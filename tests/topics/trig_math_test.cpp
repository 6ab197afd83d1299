// The angle arithmetic of the triangle solvers, without a window.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "topics/trigonometry/trig_math.h"

namespace trig = topics::trig;

// Holds the solvers' angle helpers to known values: degrees to radians, arc cosine, third angle,
// sine rule and the cutting of number texts. Helpers that can fail return an optional, so the
// tests check for a value before reading it.
TEST(TrigMath, RadiansUseTheDecimalPi) {
  // An error in pi moves sin 30° by about 0.144 of itself, so this bound notices one near 7e-15.
  // At 90° the sine is flat and hardly reacts.
  EXPECT_NEAR(std::sin(trig::Radians(30)), 0.5, 1e-15);
  EXPECT_NEAR(std::sin(trig::Radians(90)), 1.0, 1e-15);
  EXPECT_NEAR(std::cos(trig::Radians(60)), 0.5, 1e-14);
  EXPECT_EQ(trig::Radians(0), 0.0);
}

// The ends 1 and -1 count as outside. NaN needs its own case because it fails every ordered
// comparison.
TEST(TrigMath, ArcCosineHasNoValueFromOneOutward) {
  for (double x : {1.0, -1.0, 1.5, -2.0, std::numeric_limits<double>::quiet_NaN(),
                   std::numeric_limits<double>::infinity()}) {
    EXPECT_FALSE(trig::ArcCosDegrees(x).has_value()) << x;
  }
}

TEST(TrigMath, ArcCosineAgreesWithTheTextbookAngle) {
  for (double x : {0.0, 0.5, -0.5, 0.96875, -0.999, 0.1428571428571, 0.9999999}) {
    const auto d = trig::ArcCosDegrees(x);
    ASSERT_TRUE(d.has_value()) << x;
    EXPECT_NEAR(*d, std::acos(x) * 180 / std::numbers::pi, 1e-6) << x;
  }
  // The formula's own value, on which the minutes shown depend: 60.0000000000001, not 60.
  EXPECT_GT(*trig::ArcCosDegrees(0.5), 60.0);
}

TEST(TrigMath, ThirdAngleAndSineRule) {
  EXPECT_DOUBLE_EQ(trig::ThirdAngle(50.5, 60), 69.5);
  // Angles that already add up to 180 give 0, not a refusal.
  EXPECT_DOUBLE_EQ(trig::ThirdAngle(100, 80), 0);
  const double pi = std::numbers::pi;
  // b = c sin B / sin C in the triangle A = 50.5, B = 60, C = 69.5, c = 10.
  const auto b = trig::SineRuleSide(10, 60, 69.5);
  ASSERT_TRUE(b.has_value());
  EXPECT_NEAR(*b, 10 * std::sin(60 * pi / 180) / std::sin(69.5 * pi / 180), 1e-12);
  // The sine of a zero angle would be the divisor.
  EXPECT_FALSE(trig::SineRuleSide(10, 60, 0).has_value());
}

TEST(TrigMath, CutToCharacters) {
  struct Case {
    const char* text;
    int n;
    const char* cut;  // null: would drop a digit before the point
  } cases[] = {
      {"15.7142857142857", 5, "15.71"},
      {"-3.25", 4, "-3.2"},
      {"126", 4, "126"},
      {"2659.123", 5, "2659."},
      {"0.142857142857143", 6, "0.1428"},
      {"5.639E-05", 6, "0.0000"},
      {"-5.639E-05", 6, "0.000"},
      {"-5E-05", 1, ""},
      {"-0.0012", 4, "0.0"},
      {"-0.0012", 5, "0.00"},
      {"", 4, ""},
      {"12345.6", 4, nullptr},
      {"92450.6", 5, "92450"},
      {"1.5E+15", 6, nullptr},
  };
  // The cut drops characters without rounding. "-5.639E-05" is first written out, its six
  // characters are "-0.000", and the minus goes because only zeros remain.
  for (const auto& c : cases) {
    const auto got = trig::CutShown(QString::fromLatin1(c.text), c.n);
    if (!c.cut) {
      EXPECT_FALSE(got.has_value()) << c.text;
    } else {
      ASSERT_TRUE(got.has_value()) << c.text;
      EXPECT_EQ(*got, QString::fromLatin1(c.cut)) << c.text;
    }
  }
}
