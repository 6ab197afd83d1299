// The triangle from two sides and the included angle, driven through its handlers.

#include <gtest/gtest.h>

#include "tests/topics/trig_fixture.h"
#include "topics/trigonometry/hel3.h"
#include "topics/trigonometry/refusals.h"

namespace {

using Fixture = SolverOnFakes<hel3>;

// Two sides, the angle between them and the texts of the solution. c is the third side cut short,
// cFull the same side to 15 significant digits, and angle is the included angle in decimal
// degrees.
struct Case {
  const char *a, *b, *deg, *min;
  const char *c, *cFull, *cosA, *cosB, *degA, *minA, *degB, *minB, *angle, *area, *radius;  // "" unchecked
};

// For 5, 8 and 120° the third side is √(25 + 64 + 40) = 11.357, shown as 11.3. The cosines are cut
// to six characters with the minus sign counted, so -0.43423 keeps one decimal fewer, "-0.434".
// The third case has B just above 90°, which gives a small negative cosine.
const Case kCases[] = {
    {"12", "13", "66", "25", "13.7", "13.7176628318726", "0.5976", "0.4956", "53", "17", "60", "17", "66.4", "71.49",
     "7.48"},
    {"5", "8", "120", "0", "11.3", "", "0.9244", "0.7924", "22", "24", "37", "35", "120", "17.32", "6.55"},
    {"7", "10", "45", "30", "7.13", "7.13251028727059", "0.7141", "-0.001", "44", "25", "90", "4", "45.5", "24.96",
     "5.00"},
    {"8", "5", "30", "0", "4.44", "", "-0.434", "", "115", "44", "34", "15", "", "10", "4.44"},
    // Minutes have no upper limit: 66 degrees 90 minutes is 67 degrees 30 minutes.
    {"12", "13", "66", "90", "", "", "", "", "", "", "", "", "67.5", "", ""},
};

TEST(Hel3, SolvesTheTableAndAgreesWithTheTextbook) {
  for (const Case& k : kCases) {
    SCOPED_TRACE(std::string(k.a) + " " + k.b + " " + k.deg + " " + k.min);
    Fixture f;
    f.Mark();
    f.Type({{"Text2", k.a}, {"Text1", k.b}, {"Text3", k.deg}, {"Text16", k.min}});
    f.Solve();
    const std::pair<const char*, const char*> expected[] = {
        {"Text17", k.c},  {"Label14", k.cFull}, {"Label21", k.cFull}, {"Label27", k.cFull}, {"Label36", k.cFull},
        {"Text4", k.cosA}, {"Text5", k.cosB},   {"Text7", k.degA},    {"Text8", k.minA},    {"Text9", k.degB},
        {"Text10", k.minB}, {"Text28", k.angle}, {"Text30", k.area},  {"Text13", k.radius}};
    // The full third side has to appear in four labels, so each of them is checked against the
    // same text.
    for (auto [box, text] : expected) {
      if (*text) {
        EXPECT_EQ(f.TextOf(box), QString::fromUtf8(text)) << box;
      }
    }
    const double a = std::atof(k.a), b = std::atof(k.b);
    const double C = std::atof(k.deg) + std::atof(k.min) / 60;
    // The cosine rule gives the third side, and A and B then follow from all three sides in full
    // precision, not from the cut texts.
    const double c = std::sqrt(a * a + b * b - 2 * a * b * std::cos(textbook::Rad(C)));
    const double A = textbook::AngleOpposite(a, b, c), B = textbook::AngleOpposite(b, c, a);
    ExpectShown(f.TextOf("Text17"), c, "c");
    // The label holds the side to many digits, so it can be compared far more closely than the cut
    // text in Text17.
    EXPECT_NEAR(f.TextOf("Label14").toDouble(), c, 1e-9);
    ExpectShown(f.TextOf("Text4"), std::cos(textbook::Rad(A)), "cos A");
    ExpectShown(f.TextOf("Text5"), std::cos(textbook::Rad(B)), "cos B");
    ExpectDegMin(f.TextOf("Text7"), f.TextOf("Text8"), A, "A");
    ExpectDegMin(f.TextOf("Text9"), f.TextOf("Text10"), B, "B");
    ExpectShown(f.TextOf("Text30"), 0.5 * a * b * std::sin(textbook::Rad(C)), "area");
    // The included angle lies opposite c, so this pair gives the radius straight from the givens
    // and the third side.
    ExpectShown(f.TextOf("Text13"), c / (2 * std::sin(textbook::Rad(C))), "radius");
    EXPECT_EQ(f.TextOf("Text6"), k.a);
    EXPECT_EQ(f.TextOf("Text14"), k.b);
    EXPECT_EQ(f.TextOf("Label71"), k.a);
    EXPECT_EQ(f.TextOf("Label72"), k.b);
    EXPECT_TRUE(f.w.Text17->isVisible());
    EXPECT_TRUE(f.w.Text13->isVisible());
    EXPECT_EQ(f.HandOvers(), 1);
    EXPECT_TRUE(f.notices.calls.empty());
    for (const char* step : {"Command2", "Command3", "Command4"})
      EXPECT_FALSE(f.w.template findChild<forms::CommandButton*>(step)->isVisible()) << step;
  }
}

TEST(Hel3, RefusesAnAngleOutsideTheTriangleAndASideOfZero) {
  Fixture f;
  f.Solve();
  // The loop reuses this one window, so each refusal in turn has to leave the third side of the
  // good solve as it was.
  const double goodC = f.w.SideC.Value();
  // The minutes count towards the limit: 179°60' is exactly 180° and is refused like 180°0'. Both
  // ends are shut out, since at 0° or 180° the two sides lie on one line.
  struct Refused {
    const char *a, *b, *deg, *min;
    bool blankB;
    QString notice;
  } cases[] = {
      {"12", "13", "0", "0", false, topics::trig::IncludedAngleOutOfRange()},
      {"12", "13", "180", "0", false, topics::trig::IncludedAngleOutOfRange()},
      {"12", "13", "179", "60", false, topics::trig::IncludedAngleOutOfRange()},
      {"12", "13", "200", "0", false, topics::trig::IncludedAngleOutOfRange()},
      {"12", "13", "-10", "0", false, topics::trig::IncludedAngleOutOfRange()},
      {"12", "13", "66", "25", true, topics::trig::SideNotPositive()},
      {"-12", "13", "66", "25", false, topics::trig::SideNotPositive()},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.a) + " " + k.b + " " + k.deg + " " + k.min);
    f.Type({{"Text2", k.a}, {"Text1", k.b}, {"Text3", k.deg}, {"Text16", k.min}});
    if (k.blankB) f.ClickBox("Text1");
    f.Mark();
    f.Solve();
    f.ExpectNotice(k.notice);
    EXPECT_FALSE(f.HandedOver());
    // The result is hidden and the question's boxes are back, with the typed angle kept for
    // correction.
    EXPECT_FALSE(f.w.Text17->isVisible());
    EXPECT_TRUE(f.w.Text16->isVisible());
    EXPECT_EQ(f.TextOf("Text3"), k.deg);
    EXPECT_EQ(f.w.SideC.Value(), goodC);
  }
}

}  // namespace
