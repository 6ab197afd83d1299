// The triangle from three sides, driven through its handlers.

#include <gtest/gtest.h>

#include "tests/topics/trig_fixture.h"
#include "topics/trigonometry/hel2.h"
#include "topics/trigonometry/refusals.h"

namespace {

using Fixture = SolverOnFakes<hel2>;

// Three sides and the texts of the solution. areaAngle is the angle A again, as decimal degrees
// for the area formula: 53°7' appears there as 53.1.
struct Case {
  const char *a, *b, *c;
  // Empty texts are not checked.
  const char *cosA, *cosB, *degA, *minA, *degB, *minB, *degC, *minC, *radius, *areaAngle, *area;
};

// For 7, 8, 5 the cosine of A is (64 + 25 - 49) / 80 = 0.5, so A is 60°. The cosine of B is (25 +
// 49 - 64) / 70 = 0.14285..., cut to 0.1428, and C is what remains of 180, 38°12'.
const Case kCases[] = {
    {"7", "8", "5", "0.5", "0.1428", "60", "0", "81", "47", "38", "12", "4.04", "60.0", "17.32"},
    {"13", "14", "15", "0.6", "0.5076", "53", "7", "59", "29", "67", "22", "8.12", "53.1", "84"},
    {"2", "8", "8", "0.9687", "", "14", "21", "", "", "", "", "", "", ""},
    {"9", "11", "8", "0.5909", "0.1666", "53", "46", "80", "24", "45", "48", "5.57", "53.7", "35.5"},
    // A and B come out a hair above 60, so C = 180 - (A + B) falls just below it.
    {"10", "10", "10", "0.5", "0.5", "60", "0", "60", "0", "59", "59", "5.77", "60.0", "43.3"},
    {"5", "3", "4", "0", "0.8", "90", "0", "", "", "", "", "2.5", "90.0", "6"},
};

TEST(Hel2, SolvesTheTableAndAgreesWithTheTextbook) {
  for (const Case& k : kCases) {
    SCOPED_TRACE(std::string(k.a) + " " + k.b + " " + k.c);
    Fixture f;
    // Marked before the typing, so the single hand-over expected below also shows that typing
    // hands nothing over.
    f.Mark();
    f.Type({{"Text2", k.a}, {"Text1", k.b}, {"Text3", k.c}});
    f.Solve();
    const std::pair<const char*, const char*> expected[] = {
        {"Text4", k.cosA},  {"Text5", k.cosB},  {"Text7", k.degA},  {"Text8", k.minA},
        {"Text9", k.degB},  {"Text10", k.minB}, {"Text11", k.degC}, {"Text12", k.minC},
        {"Text13", k.radius}, {"Text28", k.areaAngle}, {"Text30", k.area}};
    for (auto [box, text] : expected) {
      if (*text) {
        EXPECT_EQ(f.TextOf(box), QString::fromUtf8(text)) << box;
      }
    }
    const double a = std::atof(k.a), b = std::atof(k.b), c = std::atof(k.c);
    // The side opposite the wanted angle comes first, and the order of the other two does not
    // matter to the cosine rule.
    const double A = textbook::AngleOpposite(a, b, c), B = textbook::AngleOpposite(b, c, a);
    ExpectShown(f.TextOf("Text4"), std::cos(textbook::Rad(A)), "cos A");
    ExpectShown(f.TextOf("Text5"), std::cos(textbook::Rad(B)), "cos B");
    ExpectDegMin(f.TextOf("Text7"), f.TextOf("Text8"), A, "A");
    ExpectDegMin(f.TextOf("Text9"), f.TextOf("Text10"), B, "B");
    ExpectDegMin(f.TextOf("Text11"), f.TextOf("Text12"), 180 - A - B, "C");
    // Half of a / sin A is the radius of the circumscribed circle: 7 / (2 · sin 60°) = 4.04.
    ExpectShown(f.TextOf("Text13"), a / (2 * std::sin(textbook::Rad(A))), "radius");
    ExpectShown(f.TextOf("Text30"), 0.5 * b * c * std::sin(textbook::Rad(A)), "area");
    // The figure and the formulas carry the givens.
    EXPECT_EQ(f.TextOf("Text6"), k.a);
    EXPECT_EQ(f.TextOf("Text14"), k.b);
    EXPECT_EQ(f.TextOf("Text15"), k.c);
    EXPECT_EQ(f.TextOf("Label16"), k.a);
    EXPECT_EQ(f.TextOf("Label36"), k.c);
    EXPECT_TRUE(f.w.Text30->isVisible());
    EXPECT_EQ(f.HandOvers(), 1);
    EXPECT_TRUE(f.notices.calls.empty());
    EXPECT_FALSE(f.w.findChild<forms::CommandButton*>("Command4")->isVisible());
  }
}

TEST(Hel2, RefusesSidesThatMakeNoTriangle) {
  Fixture f;
  f.Type({{"Text2", "7"}, {"Text1", "8"}, {"Text3", "5"}});
  f.Solve();
  // One good solve leaves an angle behind, so the loop can check that a refused solve does not
  // overwrite it.
  const double goodA = f.w.AngleA.Value();
  // 2, 3, 5 is the limit case: 2 + 3 = 5 makes a flat line, which is refused like 2, 3, 6. 6, 3, 2
  // puts the longest side first, so the check has to cover more than the last side. A text that is
  // no number counts as a side that is not positive.
  struct Refused {
    const char *a, *b, *c;
    bool blankA;
    QString notice;
  } cases[] = {
      {"2", "3", "6", false, topics::trig::NoTriangle()},
      {"2", "3", "5", false, topics::trig::NoTriangle()},
      {"6", "3", "2", false, topics::trig::NoTriangle()},
      {"7", "8", "5", true, topics::trig::SideNotPositive()},
      {"7", "0", "5", false, topics::trig::SideNotPositive()},
      {"7", "abc", "5", false, topics::trig::SideNotPositive()},
      {"1e999", "8", "5", false, topics::OverflowNotice()},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.a) + " " + k.b + " " + k.c);
    f.Type({{"Text2", k.a}, {"Text1", k.b}, {"Text3", k.c}});
    // The box is blanked after the typing, which would otherwise fill it again.
    if (k.blankA) f.ClickBox("Text2");
    f.Mark();
    f.Solve();
    f.ExpectNotice(k.notice);
    EXPECT_FALSE(f.HandedOver());
    EXPECT_FALSE(f.w.Text4->isVisible());
    // A refusal leaves the window at the question, with the figure hidden and the typed sides
    // still in place.
    EXPECT_FALSE(f.w.Shape6->isVisible());
    EXPECT_TRUE(f.w.Text1->isVisible());
    EXPECT_EQ(f.TextOf("Text2"), k.blankA ? QString(" ") : QString(k.a));
    EXPECT_EQ(f.w.AngleA.Value(), goodA);
  }
}

}  // namespace
