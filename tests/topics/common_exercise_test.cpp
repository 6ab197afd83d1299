#include <gtest/gtest.h>

#include "platform/basic.h"
#include "platform/services/msgbox.h"
#include "platform/settings.h"
#include "topics/common/exercise.h"

namespace {

using topics::SignCounter;

struct FractionCase {
  double n, d;
  int top;
  double wantN, wantD;
};

TEST(ReduceFraction, OneDescendingPass) {
  const FractionCase cases[] = {
      {49, 98, 23, 7, 14},    // gcd 49 lies above the top: the pass stops short
      {25, 50, 23, 5, 10},    // 25 above 23: only 5 applies, twice is not tried
      {0, 12, 23, 0, 1},      // i = 12 divides both
      {-6, 8, 23, -3, 4},     // sign stays on the numerator
      {6, -8, 23, 3, -4},     // and on the denominator
      {25, 50, 37, 1, 2},
      {64, 128, 37, 1, 2},    // 32, then 2
      {6, 0, 23, 1, 0},       // zero denominator: no crash, 6 divides both
      {7, 2, 23, 7, 2},
      {2.5, 5, 23, 2.5, 5},   // a fractional numerator is never divided
  };
  for (const auto& c : cases) {
    double n = c.n, d = c.d;
    topics::ReduceFraction(n, d, c.top);
    EXPECT_EQ(n, c.wantN) << c.n << "/" << c.d << " top " << c.top;
    EXPECT_EQ(d, c.wantD) << c.n << "/" << c.d << " top " << c.top;
  }
}

TEST(ReduceFraction, Variants) {
  double n = 24, d = 36;
  topics::ReduceByDivisors(n, d, {4, 3, 2});
  EXPECT_EQ(n, 2);
  EXPECT_EQ(d, 3);
  n = 25, d = 50;  // 5 is not among the divisors
  topics::ReduceByDivisors(n, d, {4, 3, 2});
  EXPECT_EQ(n, 25);
  EXPECT_EQ(d, 50);

  double a = 6, b = 9, c = 12;
  topics::ReduceTogether(a, b, c);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 3);
  EXPECT_EQ(c, 4);
  a = 4, b = 6, c = 9;  // 2 divides two of them only; 3 two others: nothing applies
  topics::ReduceTogether(a, b, c);
  EXPECT_EQ(a, 4);
  EXPECT_EQ(b, 6);
  EXPECT_EQ(c, 9);
}

TEST(WholeQuotient, WholeOnlyForFiniteWholeValues) {
  double n = 6, d = 3;
  topics::ReduceFraction(n, d);
  ASSERT_EQ(n, 2);
  ASSERT_EQ(d, 1);
  EXPECT_EQ(topics::WholeQuotient(n, d), 2.0);
  EXPECT_EQ(topics::WholeQuotient(7, 2), std::nullopt);
  EXPECT_EQ(topics::WholeQuotient(1, 0), std::nullopt);
  EXPECT_EQ(topics::WholeQuotient(-8, 4), -2.0);
  const auto zero = topics::WholeQuotient(0, -5);
  ASSERT_TRUE(zero.has_value());
  EXPECT_FALSE(std::signbit(*zero));
}

TEST(Draw, StaysWithinBothEnds) {
  platform::ScriptRnd({0.0, 0.9999999, 0.5, 0.9999999});
  EXPECT_EQ(topics::Draw(1, 6), 1);
  EXPECT_EQ(topics::Draw(1, 6), 6);
  EXPECT_EQ(topics::Draw(-3, 3), 0);
  EXPECT_EQ(topics::Draw(-5, -2), -2);
  platform::ScriptRnd({0.0, 0.9999999, 0.9999999});
  EXPECT_EQ(topics::DrawSingle(2, 9), 2);
  EXPECT_EQ(topics::DrawSingle(2, 9), 9);
  // A width that a float cannot hold rounds up (16777219 -> 16777220), so the largest
  // draw would land one past the top.
  EXPECT_EQ(topics::DrawSingle(0, 16777218), 16777218);
  platform::ClearScriptedRnd();
}

TEST(SignCounter, SetThenAdvanceIsSharedByTheLabels) {
  SignCounter counter;
  QString first = "-", second = "+";
  first = counter.StepSign();   // fresh window: the "-" label becomes "+"
  EXPECT_EQ(first, "+");
  second = counter.StepSign();  // another label then gets "-"
  EXPECT_EQ(second, "-");
  EXPECT_EQ(counter.StepSign(), "+");  // a third click anywhere
  EXPECT_EQ(counter.Value(), 1);
}

TEST(SignCounter, AdvanceThenSet) {
  SignCounter counter(SignCounter::Order::AdvanceThenSet);
  QString a, b;
  a = counter.StepSign();
  EXPECT_EQ(a, "+");
  a = counter.StepSign();
  b = counter.StepSign();
  b = counter.StepSign();
  EXPECT_EQ(a, "-");
  EXPECT_EQ(b, "-");
  EXPECT_EQ(counter.Value(), 2);
  // The counter values themselves, for the or-equal stroke of the inequality windows.
  SignCounter plain;
  EXPECT_EQ(plain.Step(), 0);
  EXPECT_EQ(plain.Step(), 1);
  EXPECT_EQ(plain.Step(), 0);
}

TEST(HelpBox, JoinsLinesUnderTheDedicationTitle) {
  services::FakeMessageBoxes fake;
  services::SetMsgBox(&fake);
  const QString saved = platform::DedicationCaption();
  topics::HelpBox({"السطر الاول", "السطر الثانى", "3"});
  platform::SetDedicationCaption("عنوان اخر");
  topics::HelpBox({"x"});
  platform::SetDedicationCaption(saved);
  services::SetMsgBox(nullptr);

  ASSERT_EQ(fake.calls.size(), 2);
  EXPECT_EQ(fake.calls[0].prompt, QString::fromUtf8("السطر الاول\r\nالسطر الثانى\r\n3"));
  EXPECT_EQ(fake.calls[0].style, services::vbInformation | services::vbOKOnly);
  EXPECT_EQ(fake.calls[0].title, saved);
  EXPECT_FALSE(saved.isEmpty());
  EXPECT_EQ(fake.calls[1].title, QString::fromUtf8("عنوان اخر"));
}

}  // namespace
