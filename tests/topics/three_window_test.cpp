// The number of terms that gives a sum: typed exercises solved through the handlers, the
// quadratic and its roots computed here, every exercise the generator can draw, equal
// first terms, values beyond the double range and the hand-overs.

#include <gtest/gtest.h>

#include <QTest>
#include <cmath>

#include "tests/topics/sequence_fixture.h"
#include "topics/algebra/sequences.h"
#include "topics/algebra/three.h"

namespace {

QString U8(const char* s) { return QString::fromUtf8(s); }

struct Fixture : SequenceFixture<three> {
  Fixture() { EXPECT_TRUE(QTest::qWaitForWindowExposed(&w)); }
  // Types the first two terms (the third follows), k and S, and solves.
  void Solve(const char* first, const char* second, const char* k, const char* s) {
    w.ResetQuestion();
    w.Text1->setText(first);
    // The same text written again is no change, and the third term follows only a change.
    w.Text2->setText("");
    w.Text2->setText(second);
    w.Text4->setText(k);
    w.Text5->setText(s);
    w.Command1_Click();
  }
};

// The equation d n² + (2T_k - d) n - 2S = 0 solved here, the root with +√ first.
struct Expected {
  double A, B, C;
  bool real;
  double first, second;
};
Expected Quadratic(double a, double d, double k, double s) {
  const double tk = a + (k - 1) * d;
  Expected e{d, 2 * tk - d, -2 * s, false, 0, 0};
  const double disc = e.B * e.B - 4 * e.A * e.C;
  if (disc >= 0) {
    e.real = true;
    e.first = (-e.B + std::sqrt(disc)) / (2 * e.A);
    e.second = (-e.B - std::sqrt(disc)) / (2 * e.A);
  }
  return e;
}

// A sign label and the magnitude beside it, as one number.
double SignedValue(const forms::Label* sign, const forms::TextBox* magnitude) {
  const double v = platform::Val(magnitude->Text());
  return sign->Caption() == "+" ? v : -v;
}

TEST(ThreeWindow, OpensOnADrawnExerciseUnderItsOwnCaption) {
  {
    three w;
    EXPECT_EQ(w.Caption(), U8("اوجد عدد الحدود ليكون المجموع"));
    EXPECT_EQ(w.WindowState(), forms::kWindowMaximized);
    EXPECT_EQ(w.layoutDirection(), Qt::RightToLeft);
  }
  platform::ScriptRnd({R(0, -10, 19), R(3, -10, 9), R(2, 0, 4), R(6, 6, 15)});
  Fixture f;
  EXPECT_EQ(f.w.Command1->ToolTipText(), platform::DedicationCaption());
  EXPECT_EQ(f.w.Command2->ToolTipText(), platform::DedicationCaption());
  // A first term drawn as 0 is 17 at load.
  EXPECT_EQ((QStringList{f.w.Text1->Text(), f.w.Text2->Text(), f.w.Text3->Text(), f.w.Text4->Text()}),
            (QStringList{"17", "20", "23", "2"}));
  EXPECT_EQ(f.w.Text5->Text(), N((2 * 20 + 3 * 5) * 3.0));
  EXPECT_FALSE(f.w.Shape6->Visible());
  EXPECT_FALSE(f.w.Text30->isVisibleTo(&f.w));
  EXPECT_TRUE(f.w.Command1->Visible());
  EXPECT_EQ(f.HandOvers(), 0);
}

TEST(ThreeWindow, TheWorkedExample) {
  Fixture f;
  f.Solve("3", "6", "7", "171");
  EXPECT_EQ(f.w.Text3->Text(), "9");
  EXPECT_EQ((QStringList{f.w.Text6->Text(), f.w.Text7->Text()}), (QStringList{"3", "3"}));
  EXPECT_TRUE(f.w.Frame1->Visible() && f.w.Frame2->Visible());
  EXPECT_EQ((QStringList{f.w.Text18->Text(), f.w.Text20->Text(), f.w.Text19->Text(), f.w.Text15->Text()}),
            (QStringList{"7", "6", "21", "7"}));
  EXPECT_EQ(f.w.Text14->Text(), "42");
  EXPECT_EQ(f.w.Text26->Text(), "3");
  EXPECT_EQ(f.w.Text27->Text(), "39");
  EXPECT_EQ(f.w.Text25->Text(), "342");
  EXPECT_FALSE(f.w.Label47->Visible());
  EXPECT_FALSE(f.w.Label41->Visible());
  EXPECT_EQ(f.w.Label56->Caption(), "+");
  EXPECT_EQ(f.w.Label46->Caption(), "-");
  EXPECT_EQ(f.w.Text30->Text(), "6");
  EXPECT_TRUE(f.w.Text30->Visible());
  EXPECT_FALSE(f.w.Text31->Visible());
  EXPECT_EQ(f.w.Label63->Caption(), "+");
  EXPECT_EQ(f.w.Text34->Text(), "19");
  EXPECT_EQ(f.w.Label62->Caption(), "-");
  EXPECT_EQ(f.w.Text32->Text(), "6");
  EXPECT_FALSE(f.w.Command1->Visible());
  EXPECT_TRUE(f.w.Command2->Visible());
  EXPECT_EQ(f.HandOvers(), 1);
}

// Each row of typed givens: the equation's coefficients as the signs and magnitudes of
// row 6 show them, and the roots, against the quadratic solved here.
TEST(ThreeWindow, TypedExercisesAgainstTheirQuadratic) {
  struct Case {
    const char *first, *second, *k, *s;
  } cases[] = {{"3", "6", "7", "171"}, {"5", "9", "3", "105"}, {"1", "4", "1", "51"}, {"2", "1", "4", "-21"},
               {"10", "8", "1", "28"}, {"-10", "-7", "1", "18"}, {"1", "3", "1", "36"}, {"-3", "0", "2", "45"},
               {"-5", "-3", "1", "0"}, {"7", "12", "4", "500"}, {"-4", "-9", "3", "-60"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << " " << c.second << " " << c.k << " " << c.s);
    Fixture f;
    f.Solve(c.first, c.second, c.k, c.s);
    const double a = platform::Val(c.first), d = platform::Val(c.second) - a;
    const Expected e = Quadratic(a, d, platform::Val(c.k), platform::Val(c.s));
    EXPECT_EQ(SignedValue(f.w.Label47, f.w.Text26), e.A);
    EXPECT_EQ(SignedValue(f.w.Label56, f.w.Text27), e.B);
    if (e.C != 0) {
      EXPECT_EQ(SignedValue(f.w.Label46, f.w.Text25), e.C);
    }
    ASSERT_TRUE(e.real);
    EXPECT_EQ(f.w.Text30->Text(), N(e.first));
    EXPECT_EQ(f.w.Text31->Text(), N(e.second));
    EXPECT_EQ(f.w.Text30->Visible(), e.first >= 0);
    EXPECT_EQ(f.w.Text31->Visible(), e.second >= 0);
    // The factored form: (n ∓ r) for each root, magnitudes cut to four characters.
    EXPECT_EQ(f.w.Label62->Caption(), e.first < 0 ? "+" : "-");
    EXPECT_EQ(f.w.Label63->Caption(), e.second < 0 ? "+" : "-");
    EXPECT_EQ(f.w.Text32->Text(), N(std::fabs(e.first)).left(4));
    EXPECT_EQ(f.w.Text34->Text(), N(std::fabs(e.second)).left(4));
    EXPECT_TRUE(f.w.Label60->Visible());
    EXPECT_EQ(f.HandOvers(), 1);
    EXPECT_TRUE(f.BadNumbers().isEmpty()) << f.BadNumbers().join(", ").toStdString();
  }
}

TEST(ThreeWindow, TheRowsAsTheyRead) {
  Fixture f;
  f.Solve("5", "9", "3", "105");
  EXPECT_EQ((QStringList{f.w.Text20->Text(), f.w.Text19->Text()}), (QStringList{"2", "13"}));
  EXPECT_EQ((QStringList{f.w.Text14->Text(), f.w.Text17->Text(), f.w.Text21->Text()}), (QStringList{"26", "4", "4"}));
  EXPECT_EQ(f.w.Label35->Caption(), "+");
  EXPECT_EQ(f.w.Label38->Caption(), "-");
  EXPECT_EQ(f.w.Text24->Text(), "210");
  EXPECT_EQ(f.w.Label39->Caption(), "+");
  EXPECT_EQ(f.w.Text22->Text(), "22");
  EXPECT_EQ(f.w.Label46->Caption(), "-");
  EXPECT_EQ(f.w.Text25->Text(), "210");
  EXPECT_EQ(f.w.Text31->Text(), "-10.5");
  EXPECT_FALSE(f.w.Text31->Visible());
  EXPECT_EQ((QStringList{f.w.Label63->Caption(), f.w.Text34->Text(), f.w.Label62->Caption(), f.w.Text32->Text()}),
            (QStringList{"+", "10.5", "-", "5"}));

  // k = 1: no step 2, and 2a in place of 2T_k.
  f.Solve("1", "4", "1", "51");
  EXPECT_FALSE(f.w.Frame1->Visible());
  EXPECT_FALSE(f.w.Frame2->Visible());
  EXPECT_EQ(f.w.Text14->Text(), "2");
  EXPECT_EQ(f.w.Label39->Caption(), "-");
  EXPECT_EQ(f.w.Text22->Text(), "1");
  EXPECT_EQ(f.w.Text30->Text(), "6");
  EXPECT_FALSE(f.w.Text31->Visible());
  EXPECT_EQ(f.w.Text34->Text(), "5.66");

  // k = 2: T_2 = a + d, its "1" hidden; a frame shown again shows its contents as left.
  f.Solve("-3", "0", "2", "45");
  EXPECT_TRUE(f.w.Frame1->Visible());
  EXPECT_FALSE(f.w.Text20->isVisibleTo(f.w.Frame1));
  EXPECT_EQ(f.w.Text14->Text(), "0");
  EXPECT_EQ(f.w.Text30->Text(), "6");
  EXPECT_EQ(f.w.Text31->Text(), "-5");

  // A falling sequence.
  f.Solve("2", "1", "4", "-21");
  EXPECT_EQ(f.w.Label35->Caption(), "-");
  EXPECT_TRUE(f.w.Label41->Visible());
  EXPECT_TRUE(f.w.Label47->Visible());
  EXPECT_EQ(f.w.Label41->Caption(), "-");
  EXPECT_EQ(f.w.Label47->Caption(), "-");
  EXPECT_EQ(f.w.Text24->Text(), "-42");
  EXPECT_EQ(f.w.Label46->Caption(), "+");
  EXPECT_EQ(f.w.Text25->Text(), "42");
  EXPECT_EQ(f.w.Text30->Text(), "-7");
  EXPECT_FALSE(f.w.Text30->Visible());
  EXPECT_EQ(f.w.Text31->Text(), "6");
  EXPECT_TRUE(f.w.Text31->Visible());
  EXPECT_EQ((QStringList{f.w.Label62->Caption(), f.w.Text32->Text(), f.w.Label63->Caption(), f.w.Text34->Text()}),
            (QStringList{"+", "7", "-", "6"}));

  // 2T_k = d: no n term in step 5, and "0" after the caption Label39 last had (the
  // falling sequence above left "-": 2T_4 - d = -1).
  f.Solve("1", "3", "1", "36");
  EXPECT_FALSE(f.w.Label39->Visible());
  EXPECT_FALSE(f.w.Text22->Visible());
  EXPECT_EQ(f.w.Text27->Text(), "0");
  EXPECT_EQ(f.w.Label56->Caption(), "-");
  EXPECT_TRUE(f.w.Label56->Visible());

  // S = 0: both roots shown, Label46 keeps the caption it had.
  f.Solve("2", "1", "4", "-21");
  ASSERT_EQ(f.w.Label46->Caption(), "+");
  f.Solve("-5", "-3", "1", "0");
  EXPECT_EQ(f.w.Label46->Caption(), "+");
  EXPECT_EQ((QStringList{f.w.Text30->Text(), f.w.Text31->Text()}), (QStringList{"6", "0"}));
  EXPECT_TRUE(f.w.Text30->Visible() && f.w.Text31->Visible());
}

TEST(ThreeWindow, NoRealRootsStillHandsOver) {
  Fixture f;
  f.Solve("3", "6", "1", "-5");
  EXPECT_EQ((QStringList{f.w.Label47->Caption(), f.w.Text26->Text(), f.w.Label56->Caption(), f.w.Text27->Text(),
                         f.w.Label46->Caption(), f.w.Text25->Text()}),
            (QStringList{"+", "3", "+", "3", "+", "10"}));
  EXPECT_FALSE(f.w.Text30->Visible());
  EXPECT_FALSE(f.w.Text31->Visible());
  EXPECT_FALSE(f.w.Label60->Visible());
  EXPECT_FALSE(f.w.Text32->Visible());
  EXPECT_EQ(f.HandOvers(), 1);
}

TEST(ThreeWindow, EqualFirstTermsAreRefusedAndHugeGivensFailCleanly) {
  Fixture f;
  f.Solve("4", "4", "2", "12");
  ASSERT_EQ(f.messages.calls.size(), 1);
  EXPECT_EQ(f.messages.calls[0].prompt, U8("الحدان الاول والثانى متساويان: اساس المتتابعة صفر"));
  EXPECT_EQ(f.messages.calls[0].title, platform::DedicationCaption());
  EXPECT_TRUE(f.w.Command1->Visible());
  EXPECT_FALSE(f.w.Shape6->Visible());
  EXPECT_FALSE(f.w.Text6->Visible());
  EXPECT_EQ(f.HandOvers(), 0);

  f.Solve("1e200", "3e200", "1e200", "5");
  EXPECT_EQ(f.HandOvers(), 0);
  EXPECT_TRUE(f.w.Command1->Visible());
  EXPECT_EQ(f.w.Text19->Text(), "");
  EXPECT_EQ(f.w.Text30->Text(), "");
  EXPECT_TRUE(f.BadNumbers().isEmpty()) << f.BadNumbers().join(", ").toStdString();
  f.Solve("1e308", "-1e308", "1", "1e308");
  EXPECT_EQ(f.HandOvers(), 0);
  EXPECT_TRUE(f.BadNumbers().isEmpty()) << f.BadNumbers().join(", ").toStdString();
  f.Solve("", "abc", "", "");
  EXPECT_EQ(f.HandOvers(), 0);
}

// Scripted over the generator's whole range: the drawn n solves the drawn equation, and is
// positive, so the window shows it.
TEST(ThreeDraws, EveryDrawnCountIsARootOfItsEquation) {
  for (int a = -10; a <= 19; ++a) {
    for (int d = -10; d <= 9; ++d) {
      for (int k = 0; k <= 4; ++k) {
        for (int n = 6; n <= 15; ++n) {
          platform::ScriptRnd({R(a, -10, 19), R(d, -10, 9), R(k, 0, 4), R(n, 6, 15)});
          const topics::sequences::TermsForSum e = topics::sequences::DrawTermsForSum(17);
          ASSERT_EQ(e.a, a == 0 ? 17 : a);
          ASSERT_EQ(e.d, d == 0 || d == 1 ? 5 : d);
          ASSERT_EQ(e.k, k == 0 ? 7 : k);
          ASSERT_EQ(e.n, n);
          const Expected q = Quadratic(e.a, e.d, e.k, e.s);
          ASSERT_TRUE(q.real);
          ASSERT_TRUE(q.first == n || q.second == n) << a << " " << d << " " << k << " " << n;
        }
      }
    }
  }
  platform::ClearScriptedRnd();
}

TEST(ThreeWindow, DrawnExercisesShowTheirCount) {
  Fixture f;
  for (int a : {-10, 0, 19}) {
    for (int d = -10; d <= 9; ++d) {
      for (int k = 0; k <= 4; ++k) {
        for (int n : {6, 15}) {
          platform::ScriptRnd({R(a, -10, 19), R(d, -10, 9), R(k, 0, 4), R(n, 6, 15)});
          f.w.Form_DblClick();
          ASSERT_EQ(f.w.Text1->Text(), N(a == 0 ? 7 : a));
          f.w.Command1_Click();
          const bool shown = (f.w.Text30->Visible() && f.w.Text30->Text() == N(n)) ||
                             (f.w.Text31->Visible() && f.w.Text31->Text() == N(n));
          ASSERT_TRUE(shown) << a << " " << d << " " << k << " " << n;
        }
      }
    }
  }
  EXPECT_EQ(f.HandOvers(), 3 * 20 * 5 * 2);
}

TEST(ThreeWindow, NewExercisesViewsAndTheThirdTerm) {
  Fixture f;
  f.w.Text1->setText("3");
  // The load's random exercise may already show "10", and writing the same text again is
  // no change.
  f.w.Text2->setText("");
  f.w.Text2->setText("10");
  EXPECT_EQ(f.w.Text3->Text(), "17");
  f.w.Text2->setText("1e308");
  EXPECT_EQ(f.w.Text3->Text(), "");

  f.Solve("3", "6", "7", "171");
  ASSERT_EQ(f.HandOvers(), 1);
  QTest::mouseClick(&f.w, Qt::RightButton, {}, QPoint(5, 5));
  EXPECT_FALSE(f.w.Shape6->Visible());
  EXPECT_TRUE(f.w.Command1->Visible());
  EXPECT_EQ(f.w.Text5->Text(), "171");

  platform::ScriptRnd({R(0, -10, 19), R(1, -10, 9), R(0, 0, 4), R(9, 6, 15)});
  QTest::mouseDClick(&f.w, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ((QStringList{f.w.Text1->Text(), f.w.Text2->Text(), f.w.Text4->Text()}), (QStringList{"7", "12", "7"}));
  EXPECT_EQ(f.w.Text5->Text(), N((2 * (7 + 6 * 5) + 5 * 8) * 4.5));
  EXPECT_EQ(f.HandOvers(), 1);

  platform::ScriptRnd({R(4, -10, 19), R(-3, -10, 9), R(3, 0, 4), R(6, 6, 15)});
  QTest::mouseClick(f.w.Command2, Qt::LeftButton);
  EXPECT_EQ((QStringList{f.w.Text1->Text(), f.w.Text2->Text(), f.w.Text3->Text()}), (QStringList{"4", "1", "-2"}));
  EXPECT_EQ(f.HandOvers(), 2);
}

}  // namespace
