// The geometric-sequence window driven through its handlers: scripted draws against the
// textbook terms T_k = a r^(k - 1) and sums a (r^n - 1) / (r - 1), the tenth term's word,
// typed-over terms, sums beyond the double range, the two buttons and the hand-overs.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/topics/sequence_fixture.h"
#include "topics/algebra/hnd1.h"

namespace {

QString U8(const char* s) { return QString::fromUtf8(s); }

struct Fixture : SequenceFixture<hnd1> {
  // The four scripted draws are used up in the order a, r, p, k when the double-click runs. p is
  // the position of the first given term and k the distance to the second, so the second sits at p
  // + k, at most 5 + 5 = 10.
  void Draw(int a, int r, int p, int k) {
    platform::ScriptRnd({R(a, 1, 5), R(r, 2, 6), R(p, 2, 5), R(k, 1, 5)});
    w.Form_DblClick();
  }
};

// Whole powers computed exactly, as the textbook does.
long long Power(long long base, int e) {
  // Whole arithmetic keeps the expected values free of rounding. The largest product needed, 5 *
  // 6^12 = 10883911680, is past 32 bits, hence long long. An exponent of 0 gives 1.
  long long v = 1;
  for (int i = 0; i < e; ++i) v *= base;
  return v;
}
QString W(long long v) { return QString::number(v); }

TEST(Hnd1, DrawnExercisesAndBothSteps) {
  struct Case {
    int a, r, p, k;
    const char* pWord;
    const char* qWord;
  } cases[] = {
      {2, 3, 2, 3, "الثانى", "الخامس"},
      {3, 2, 3, 4, "الثالث", "السابع"},
      {5, 6, 5, 5, "الخامس", "العاشر"},
      {1, 2, 4, 1, "الرابع", "الخامس"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "a " << c.a << " r " << c.r << " p " << c.p << " k " << c.k);
    Fixture f;
    hnd1& w = f.w;
    f.Draw(c.a, c.r, c.p, c.k);
    const int q = c.p + c.k;
    // For a 2, r 3, p 2, k 3 the given terms are T2 = 2 * 3 = 6 and T5 = 2 * 81 = 162, and their
    // quotient 162 / 6 = 27 is r^k.
    const long long tp = c.a * Power(c.r, c.p - 1), tq = c.a * Power(c.r, q - 1);
    EXPECT_EQ(w.Label2->Caption(), U8(c.pWord));
    EXPECT_EQ(w.Label6->Caption(), U8(c.qWord));
    EXPECT_EQ(w.Text1->Text(), W(tp));
    EXPECT_EQ(w.Text2->Text(), W(tq));

    w.Command1_Click();
    EXPECT_TRUE(w.Shape3->Visible());
    // The exponent p - 1 is 1 when p is 2 and is then hidden, though Label5 still holds its text.
    // The exponent k in Label34 has no such rule.
    EXPECT_EQ(w.Label5->Visible(), c.p != 2);
    EXPECT_EQ(w.Label33->Visible(), c.p != 2);
    EXPECT_EQ(w.Label5->Text(), W(c.p - 1));
    EXPECT_EQ(w.Label20->Text(), W(q - 1));
    EXPECT_EQ(w.Label27->Text(), W(q - 1));
    EXPECT_TRUE(w.Label34->Visible());  // also when it is 1
    EXPECT_EQ(w.Label34->Text(), W(c.k));
    EXPECT_EQ(w.Label15->Caption(), W(tp));
    EXPECT_EQ(w.Label21->Caption(), W(tp));
    EXPECT_EQ(w.Label17->Caption(), W(tq));
    EXPECT_EQ(w.Label28->Caption(), W(tq));
    EXPECT_EQ(w.Label35->Caption(), W(Power(c.r, c.k)));
    EXPECT_EQ(w.Label38->Caption(), W(c.r));
    EXPECT_EQ(w.Label30->Caption(), W(c.a));
    EXPECT_FALSE(w.Command1->Visible());
    EXPECT_TRUE(w.Command2->Visible());

    w.Command2_Click();
    EXPECT_EQ(w.Text4->Text(), W(c.a));
    EXPECT_EQ(w.Text5->Text(), W(c.a * c.r));
    EXPECT_EQ(w.Text6->Text(), W(c.a * c.r * c.r));
    // Text3 is left as the window set it, so this pins the sum to nine terms by default: 2 * (3^9
    // - 1) / (3 - 1) = 19682 in the first case. Multiplying before dividing stays exact because r
    // - 1 divides r^n - 1.
    const long long n = 9;
    EXPECT_EQ(w.Text7->Text(), W(c.a * (Power(c.r, n) - 1) / (c.r - 1)));
    EXPECT_TRUE(w.Shape1->Visible() && w.Shape2->Visible() && w.Line3->Visible() && w.Label44->Visible());
    EXPECT_TRUE(f.messages.calls.isEmpty());
  }
}

TEST(Hnd1, SumOfEveryDrawnSequenceForTwelveTerms) {
  Fixture f;
  hnd1& w = f.w;
  for (int a = 1; a <= 5; ++a)
    for (int r = 2; r <= 6; ++r) {
      // The sum depends on a and r alone, so p and k stay fixed while all 25 pairs are drawn.
      f.Draw(a, r, 2, 1);
      w.Command1_Click();
      for (int n = 1; n <= 12; ++n) {
        w.Text3->setText(W(n));
        w.Command2_Click();
        // The first step runs again so that the buttons keep alternating for the next n. Text7
        // must keep its sum through that click, since it is read only afterwards.
        w.Command1_Click();
        EXPECT_EQ(w.Text7->Text(), W(a * (Power(r, n) - 1) / (r - 1))) << a << " " << r << " " << n;
      }
    }
}

TEST(Hnd1, ATermReadingZeroLeavesTheQuotientEmpty) {
  // Zero, an empty box and plain letters all count as a zero divisor. The quotient is then left
  // blank without a message, while the typed text is echoed and r and a still come from the draw.
  for (const char* typed : {"0", "", "abc"}) {
    SCOPED_TRACE(typed);
    Fixture f;
    f.Draw(2, 3, 2, 3);
    f.w.Text1->setText(typed);
    f.w.Command1_Click();
    EXPECT_EQ(f.w.Label35->Caption(), "");
    EXPECT_EQ(f.w.Label15->Caption(), typed);
    EXPECT_EQ(f.w.Label38->Caption(), "3");
    EXPECT_EQ(f.w.Label30->Caption(), "2");
    EXPECT_TRUE(f.w.Command2->Visible());
    EXPECT_TRUE(f.messages.calls.isEmpty());
    EXPECT_TRUE(f.BadNumbers().isEmpty()) << f.BadNumbers().join(", ").toStdString();
  }
}

TEST(Hnd1, TypedOverTermsShowTheirOwnQuotientBesideTheDrawnRatio) {
  Fixture f;
  f.Draw(2, 3, 2, 3);
  f.w.Text1->setText("4");
  f.w.Text2->setText("10");
  f.w.Command1_Click();
  // 10 / 4 = 2.5 comes from the boxes, whereas Label38 keeps the drawn 3.
  EXPECT_EQ(f.w.Label35->Caption(), "2.5");
  EXPECT_EQ(f.w.Label38->Caption(), "3");
}

TEST(Hnd1, SumsAtTheEdgeOfTheDoubleRangeAndFractionalTerms) {
  Fixture f;
  hnd1& w = f.w;
  f.Draw(1, 6, 2, 1);
  w.Command1_Click();
  // 6^396 is about 1.41E+308, just inside the double range, and dividing by 5 gives the expected
  // sum. 6^400 is beyond it.
  w.Text3->setText("396");
  w.Command2_Click();
  EXPECT_EQ(w.Text7->Text(), "2.81141622966338E+307");
  // One hand-over comes from the draw and one from the second step. The refused sum below must
  // leave this count at 2.
  EXPECT_EQ(f.HandOvers(), 2);

  w.Command1_Click();
  w.Text3->setText("400");
  w.Command2_Click();
  EXPECT_EQ(w.Text7->Text(), "");
  ASSERT_EQ(f.messages.calls.size(), 1);
  EXPECT_EQ(f.messages.calls[0].prompt, U8("عدد الحدود كبير جدا فلا يمكن حساب المجموع"));
  EXPECT_EQ(f.HandOvers(), 2);
  // A refused sum still completes the step: the buttons swap and the terms stay shown, and only
  // the sum is empty.
  EXPECT_TRUE(w.Command1->Visible());
  EXPECT_FALSE(w.Command2->Visible());
  EXPECT_TRUE(w.Text6->Visible() && w.Line3->Visible());
  EXPECT_TRUE(f.BadNumbers().isEmpty());

  f.Draw(4, 5, 2, 1);
  w.Command1_Click();
  // The number of terms is not rounded to a whole number: 5^0.5 enters the formula as the square
  // root of 5.
  w.Text3->setText("0.5");
  w.Command2_Click();
  EXPECT_EQ(w.Text7->Text(), "1.23606797749979");
  EXPECT_EQ(w.Text7->Text(), N(4 * (std::sqrt(5.0) - 1) / 4));
}

TEST(Hnd1, ButtonsAlternateAndOnlyTheDoubleClickClears) {
  Fixture f;
  hnd1& w = f.w;
  EXPECT_EQ(f.HandOvers(), 0);  // the load hands nothing over
  EXPECT_TRUE(w.Command1->Visible());
  EXPECT_FALSE(w.Command2->Visible());
  EXPECT_FALSE(w.Shape3->Visible());
  w.Command1_Click();
  EXPECT_EQ(f.HandOvers(), 0);
  w.Command2_Click();
  EXPECT_EQ(f.HandOvers(), 1);
  w.Command1_Click();
  // Only the second step and the double-click hand over. Going back to the first step adds nothing
  // and leaves the earlier results on show.
  EXPECT_EQ(f.HandOvers(), 1);
  EXPECT_FALSE(w.Command1->Visible());
  EXPECT_TRUE(w.Command2->Visible());
  EXPECT_TRUE(w.Shape3->Visible() && w.Shape1->Visible() && w.Text7->Visible());
  f.Draw(2, 3, 2, 3);
  EXPECT_EQ(f.HandOvers(), 2);
  EXPECT_FALSE(w.Shape3->Visible() || w.Shape1->Visible() || w.Shape2->Visible() || w.Text7->Visible() ||
               w.Label35->Visible());
  EXPECT_TRUE(w.Command1->Visible() && w.Text3->Visible() && w.Label10->Visible());
  EXPECT_EQ(w.Command1->ToolTipText(), platform::DedicationCaption());
  EXPECT_EQ(w.Command2->ToolTipText(), platform::DedicationCaption());
  EXPECT_EQ(w.Caption(), platform::DedicationCaption());
}

TEST(Hnd1, OrdinalWordsNameEveryTermTheDrawsReach) {
  const char* words[] = {"الاول", "الثانى", "الثالث", "الرابع", "الخامس", "السادس", "السابع", "الثامن", "التاسع", "العاشر"};
  // OrdinalWord counts from 1, the array from 0.
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(topics::algebra::OrdinalWord(n), U8(words[n - 1]));
}

}  // namespace
