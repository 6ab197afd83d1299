// The two-condition sequence window driven through its handlers: drawn exercises through
// scripted generator values, the worked solution of either case against the textbook term
// and sum, the views, the hand-overs and the failures.

#include <gtest/gtest.h>

#include <QTest>
#include <cmath>

#include "tests/topics/sequence_fixture.h"
#include "topics/algebra/one.h"

namespace {

// Decodes the Arabic literals as UTF-8, whatever the default conversion would be.
QString U8(const char* s) { return QString::fromUtf8(s); }

struct Fixture : SequenceFixture<one> {
  // A new exercise from the window itself, with a and d drawn as given.
  void Draw(int a, int d) {
    // The window draws a from 1 to 20 first and then d from 2 to 8, so the order of the two values
    // matters.
    platform::ScriptRnd({R(a, 1, 20), R(d, 2, 8)});
    w.Form_DblClick();
  }
  // Call this before Draw: an edit to a term number makes the window draw a new exercise, which
  // would replace a and d.
  void TermNumbers(const char* r, const char* p, const char* q, const char* n) {
    w.Text1->setText(r);
    w.Text3->setText(p);
    w.Text4->setText(q);
    w.Text41->setText(n);
  }
  // Label6 carries the wording that T_p is two or three times T_q, Label4 the one that gives the
  // excess T_p - T_q. Both are tested, so showing the two together doesn't pass as a ratio.
  bool Ratio() const { return w.Label6->Visible() && !w.Label4->Visible(); }
};

// Term k of the sequence: with a 8 and d 4 the ninth is 8 + 8 * 4 = 40.
double Term(double a, double d, double k) { return a + (k - 1) * d; }
// Doubles throughout, so an odd count keeps its half: n = 21 gives a factor of 10.5.
double Sum(double a, double d, double n) { return n / 2 * (2 * a + (n - 1) * d); }

TEST(One, OpensOnTheQuestionBandAlone) {
  ExpectSequenceWindowLook<one>();
  one w;
  EXPECT_TRUE(w.Frame3->Visible());
  EXPECT_EQ(w.Command1->ToolTipText(), platform::DedicationCaption());
  for (forms::Control* c : std::initializer_list<forms::Control*>{w.Shape2, w.Text7, w.Frame1, w.Frame2, w.Shape3,
                                                                   w.Line2, w.Text50, w.Shape4})
    EXPECT_FALSE(c->Visible()) << c->Name().toStdString();
}

TEST(One, DrawnExercisesAndTheirSolutions) {
  // k is worked out from the row: with a 8 and d 4, T_7 = 32 is twice T_3 = 16; with p 6, q 2 and
  // a and d both 2, T_6 = 12 is three times T_2 = 4. The row with p 2 and q 9 has p below q, so
  // its excess is negative.
  struct Case {
    int r, p, q, n, a, d;
    int k;  // 0 for the excess wording
  } cases[] = {
      {9, 7, 3, 20, 8, 4, 2},  {9, 7, 3, 20, 7, 2, 0}, {9, 7, 3, 20, 10, 5, 2}, {9, 6, 2, 10, 2, 2, 3},
      {9, 7, 3, 20, 3, 5, 0},  {9, 7, 3, 21, 3, 5, 0}, {4, 2, 9, 12, 6, 3, 0},  {1, 5, 2, 7, 6, 3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.r << " " << c.p << " " << c.q << " " << c.n << ", a " << c.a << " d " << c.d);
    Fixture f;
    one& w = f.w;
    f.TermNumbers(QByteArray::number(c.r), QByteArray::number(c.p), QByteArray::number(c.q),
                  QByteArray::number(c.n));
    f.Draw(c.a, c.d);
    const double tp = Term(c.a, c.d, c.p), tq = Term(c.a, c.d, c.q);
    EXPECT_EQ(w.Text2->Text(), N(Term(c.a, c.d, c.r)));
    EXPECT_EQ(f.Ratio(), c.k != 0);
    EXPECT_EQ(w.T_p, tp);
    EXPECT_EQ(w.T_q, tq);

    w.Command1_Click();
    EXPECT_EQ(w.Text12->Text(), N(c.r));
    EXPECT_EQ(w.Text10->Text(), N(c.r - 1));
    EXPECT_EQ(w.Text6->Text(), w.Text2->Text());
    EXPECT_TRUE(w.Shape2->Visible());
    if (c.k == 0) {
      // Subtracting the two term equations removes a: (p - q)d = T_p - T_q. For a 7 and d 2 that
      // is 4d = 8. With p 2 and q 9 both sides are negative, -7d = -21, and d still comes out as
      // 3.
      EXPECT_EQ(w.Text5->Text(), N(tp - tq));
      EXPECT_TRUE(w.Frame1->Visible());
      EXPECT_FALSE(w.Frame2->Visible());
      EXPECT_EQ(w.Text28->Text(), N(c.p - c.q));
      EXPECT_EQ(w.Text27->Text(), N(tp - tq));
      EXPECT_EQ(w.Text29->Text(), N((tp - tq) / (c.p - c.q)));
      EXPECT_EQ(w.Text8->Text(), N(c.a));
      EXPECT_EQ(w.Text9->Text(), N(c.a));
      EXPECT_EQ(w.Text11->Text(), N(c.a + c.d));
      EXPECT_EQ(w.Text13->Text(), N(c.a + 2 * c.d));
    } else {
      EXPECT_EQ(w.Label6->Caption(), U8(c.k == 2 ? "ضعف" : "ثلاثة امثال"));
      // The solution sets a + (p - 1)d equal to k times a + (q - 1)d and gathers the terms on one
      // side. For p 7, q 3 and k 2 this leaves -a + 2d = 0, which a 8 and d 4 satisfy.
      EXPECT_EQ(tp, c.k * tq);
      EXPECT_TRUE(w.Frame2->Visible());
      EXPECT_FALSE(w.Frame1->Visible());
      EXPECT_EQ(w.Text26->Text(), N(c.p));
      EXPECT_EQ(w.Text21->Text(), N(c.k));
      EXPECT_EQ(w.Text25->Text(), N(c.q));
      EXPECT_EQ(w.Text23->Text(), N(c.p - 1));
      EXPECT_EQ(w.Text22->Text(), N(c.q - 1));
      EXPECT_EQ(w.Text15->Text(), N(c.p - 1));
      EXPECT_EQ(w.Text30->Text(), N(c.k));
      EXPECT_EQ(w.Text31->Text(), N(c.k * (c.q - 1)));
      // (1 - k)a + m d = 0 holds for the drawn a and d.
      const int m = (c.p - 1) - c.k * (c.q - 1);
      EXPECT_EQ((1 - c.k) * c.a + m * c.d, 0);
      // The sign has a label of its own and the box beside it holds the size alone. Since (k - 1)a
      // = m * d with a and d positive, m is positive in these rows.
      EXPECT_EQ(w.Label31->Caption(), m >= 0 ? "+" : "-");
      EXPECT_EQ(w.Text32->Text(), N(std::abs(m)));
      // This box holds the factor k - 1 of a. For k = 2 the factor is 1 and is left unwritten, so
      // the box stays hidden.
      EXPECT_EQ(w.Text39->Visible(), c.k == 3);
      if (c.k == 3) {
        EXPECT_EQ(w.Text39->Text(), "2");
      }
      EXPECT_EQ(w.Text33->Text(), "0");
      EXPECT_TRUE(w.Text33->Visible());
      EXPECT_EQ(w.Text37->Text(), N(c.a));
      EXPECT_EQ(w.Text38->Text(), N(c.d));
      EXPECT_EQ(w.Text36->Text(), N(c.a));
      EXPECT_EQ(w.Text35->Text(), N(c.a + c.d));
      EXPECT_EQ(w.Text34->Text(), N(c.a + 2 * c.d));
    }
    EXPECT_EQ(w.Label94->Caption(), N(c.n));
    EXPECT_EQ(w.Text43->Text(), N(c.n));
    EXPECT_EQ(w.Text49->Text(), N(c.n));
    EXPECT_EQ(w.Text44->Text(), N(2 * c.a));
    EXPECT_EQ(w.Text42->Text(), N(c.n - 1));
    EXPECT_EQ(w.Text45->Text(), N(c.d));
    // Divided by 2.0 because n is an int here: 21 / 2 would drop the half that the window shows.
    EXPECT_EQ(w.Text47->Text(), N(c.n / 2.0));
    EXPECT_EQ(w.Text46->Text(), N(2 * c.a));
    EXPECT_EQ(w.Text48->Text(), N((c.n - 1) * c.d));
    EXPECT_EQ(w.Text50->Text(), N(Sum(c.a, c.d, c.n)));
    EXPECT_TRUE(w.Shape3->Visible());
    EXPECT_TRUE(w.Shape4->Visible());
    // The drawing came from a double click, which hands nothing over, so the one picture is from
    // solving.
    EXPECT_EQ(f.HandOvers(), 1);
  }
}

TEST(One, TheTextbookExamplesAsShown) {
  Fixture f;
  one& w = f.w;
  // Expected values are written out here instead of taken from Term and Sum, so a slip in those
  // helpers can't hide. The ninth term is 8 + 32 = 40, and the sum is 10 * (16 + 76) = 920.
  f.Draw(8, 4);
  EXPECT_EQ(w.Text2->Text(), "40");
  EXPECT_EQ(w.Label6->Caption(), U8("ضعف"));
  w.Command1_Click();
  EXPECT_EQ((QStringList{w.Text37->Text(), w.Text38->Text()}), (QStringList{"8", "4"}));
  EXPECT_EQ((QStringList{w.Text36->Text(), w.Text35->Text(), w.Text34->Text()}), (QStringList{"8", "12", "16"}));
  EXPECT_FALSE(w.Text39->Visible());
  EXPECT_EQ(w.Label31->Caption(), "+");
  EXPECT_EQ((QStringList{w.Text49->Text(), w.Text47->Text(), w.Text46->Text(), w.Text48->Text()}),
            (QStringList{"20", "10", "16", "76"}));
  EXPECT_EQ(w.Text50->Text(), "920");

  // Drawn on the same window, so the change from the ratio wording to the excess one is covered
  // too: T_7 - T_3 = 19 - 11 = 8.
  f.Draw(7, 2);
  EXPECT_EQ(w.Text2->Text(), "23");
  EXPECT_EQ(w.Text5->Text(), "8");
  w.Command1_Click();
  EXPECT_EQ((QStringList{w.Text28->Text(), w.Text27->Text(), w.Text29->Text()}), (QStringList{"4", "8", "2"}));
  EXPECT_EQ(w.Text8->Text(), "7");
  EXPECT_EQ((QStringList{w.Text9->Text(), w.Text11->Text(), w.Text13->Text()}), (QStringList{"7", "9", "11"}));
  EXPECT_EQ((QStringList{w.Text47->Text(), w.Text46->Text(), w.Text48->Text()}), (QStringList{"10", "14", "38"}));
  EXPECT_EQ(w.Text50->Text(), "520");
}

TEST(One, EveryPairWithTheDesignedTermNumbers) {
  Fixture f;
  one& w = f.w;
  int twice = 0;
  for (int a = 1; a <= 20; ++a) {
    for (int d = 2; d <= 8; ++d) {
      SCOPED_TRACE(testing::Message() << a << " " << d);
      f.Draw(a, d);
      // With p 7 and q 3, three times would need a + 6d = 3a + 6d, so a = 0, which is never drawn.
      // Twice needs a + 6d = 2a + 4d, so a = 2d.
      EXPECT_FALSE(f.Ratio() && w.Label6->Caption() == U8("ثلاثة امثال"));
      if (a == 2 * d) {
        ++twice;
        EXPECT_TRUE(f.Ratio());
        EXPECT_EQ(w.Label6->Caption(), U8("ضعف"));
      } else {
        EXPECT_FALSE(f.Ratio());
        EXPECT_EQ(w.Text5->Text(), N(4 * d));
      }
      w.Command1_Click();
      EXPECT_EQ(w.Text50->Text(), N(Sum(a, d, 20)));
    }
  }
  // a = 2d stays within 1 to 20 for each d from 2 to 8, which makes seven pairs.
  EXPECT_EQ(twice, 7);
}

// An emptied q box reads 0, and with a = d the term T_0 is 0: no quotient to test.
TEST(One, AZeroTermQGivesTheExcessWording) {
  Fixture f;
  one& w = f.w;
  // Scripted before the edit, because emptying the box is itself what draws the exercise. With a
  // and d both 5, T_7 is 35 and p - q is 7, so d comes back as 5.
  platform::ScriptRnd({R(5, 1, 20), R(5, 2, 8)});
  w.Text4->setText("");
  EXPECT_EQ(w.T_q, 0);
  EXPECT_FALSE(f.Ratio());
  EXPECT_EQ(w.Text5->Text(), "35");
  w.Command1_Click();
  EXPECT_EQ(w.Text19->Text(), "-1");
  EXPECT_EQ(w.Text28->Text(), "7");
  EXPECT_EQ(w.Text29->Text(), "5");
  EXPECT_EQ(w.Text50->Text(), "1050");
  EXPECT_TRUE(f.BadNumbers().isEmpty()) << f.BadNumbers().join(", ").toStdString();
}

TEST(One, TypedGivensShowWhereTheyAreRepeated) {
  Fixture f;
  one& w = f.w;
  f.Draw(3, 5);
  // One more than the drawn 43 and 20. Were d worked out from the typed excess it would be 21 / 4
  // = 5.25, but the solution keeps to the drawn 5. These two boxes, unlike the term numbers, don't
  // start a new exercise.
  w.Text2->setText("44");
  w.Text5->setText("21");
  w.Command1_Click();
  EXPECT_EQ(w.Text7->Text(), "44");
  EXPECT_EQ(w.Text6->Text(), "44");
  EXPECT_EQ(w.Text17->Text(), "21");
  EXPECT_EQ(w.Text27->Text(), "21");
  // a, d and the sum are those drawn.
  EXPECT_EQ(w.Text29->Text(), "5");
  EXPECT_EQ(w.Text8->Text(), "3");
  EXPECT_EQ(w.Text50->Text(), "1010");
}

TEST(One, ViewsKeysAndTheRightButton) {
  Fixture f;
  one& w = f.w;
  f.Draw(8, 4);
  w.Command1_Click();
  ASSERT_TRUE(w.Frame2->Visible());

  // F2 hides the band with its buttons, F1 shows it; neither draws nor hands over.
  w.activateWindow();
  w.setFocus();
  QTest::keyClick(&w, Qt::Key_F2);
  EXPECT_FALSE(w.Frame3->Visible());
  EXPECT_TRUE(w.Frame2->Visible());
  EXPECT_TRUE(w.Text50->Visible());
  // Solve still finds the ratio case while the band is hidden.
  w.Command1_Click();
  EXPECT_TRUE(w.Frame2->Visible());
  EXPECT_FALSE(w.Frame1->Visible());
  QTest::keyClick(&w, Qt::Key_F1);
  EXPECT_TRUE(w.Frame3->Visible());
  EXPECT_EQ(w.a, 8);
  EXPECT_EQ(w.d, 4);
  // Two solves, two pictures: the keys added none.
  EXPECT_EQ(f.HandOvers(), 2);

  // The right button returns to the question with its wording.
  QTest::mouseClick(&w, Qt::RightButton, {}, QPoint(w.width() - 20, w.height() - 20));
  EXPECT_FALSE(w.Frame2->Visible());
  EXPECT_FALSE(w.Text50->Visible());
  EXPECT_TRUE(w.Label6->Visible());
  EXPECT_FALSE(w.Label4->Visible());
  EXPECT_FALSE(w.Text5->Visible());
  EXPECT_EQ(w.Label6->Caption(), U8("ضعف"));
  EXPECT_EQ(w.a, 8);
  w.Command1_Click();
  EXPECT_TRUE(w.Frame2->Visible());

  // A keystroke in a term number draws anew and hides the solution.
  platform::ScriptRnd({R(7, 1, 20), R(2, 2, 8)});
  // The single keystroke is a single edit and so a single draw, which uses up just the two
  // scripted values. The digit goes after the 20 already there.
  w.Text41->setFocus();
  QTest::keyClick(w.Text41, Qt::Key_1);
  EXPECT_EQ(w.Text41->Text(), "201");
  EXPECT_EQ(w.a, 7);
  EXPECT_EQ(w.d, 2);
  EXPECT_FALSE(w.Frame2->Visible());
  EXPECT_FALSE(w.Text50->Visible());
  EXPECT_TRUE(w.Label4->Visible());
  EXPECT_FALSE(w.Label6->Visible());
  // The third picture belongs to the solve after the right click; neither that click nor the
  // keystroke added one.
  EXPECT_EQ(f.HandOvers(), 3);
}

TEST(One, HandOversComeFromTheProblemAndSolveButtonsOnly) {
  Fixture f;
  one& w = f.w;
  // Everything up to the first count changes the question or the view without pressing a button,
  // so the board must still be untouched.
  w.Form_DblClick();
  QTest::mouseClick(&w, Qt::RightButton, {}, QPoint(w.width() - 20, w.height() - 20));
  QTest::keyClick(&w, Qt::Key_F2);
  QTest::keyClick(&w, Qt::Key_F1);
  w.Text3->setText("8");
  w.Text2->setText("5");
  EXPECT_EQ(f.HandOvers(), 0);
  QTest::mouseClick(w.Command2, Qt::LeftButton);
  EXPECT_EQ(f.HandOvers(), 1);
  EXPECT_FALSE(w.Text50->Visible());
  QTest::mouseClick(w.Command1, Qt::LeftButton);
  EXPECT_EQ(f.HandOvers(), 2);
  EXPECT_TRUE(w.Text50->Visible());
  EXPECT_TRUE(f.messages.calls.isEmpty());

  // The help button opens a message box and leaves the number of pictures as it was.
  QTest::mouseClick(w.Command3, Qt::LeftButton);
  ExpectHelpBox(f.messages, {U8("       هذا الرنامج لايجاد متتابعة حسابية "),
                             U8("للاجابة على السؤال اضغط على مفتاح الحل"), U8("يمكنك التدخل لتغيير معاملات الحدود ")});
  EXPECT_EQ(f.HandOvers(), 2);
}

TEST(One, TermNumbersBeyondTheRangeWriteNoInfinity) {
  Fixture f;
  one& w = f.w;
  // The smallest d is 2, and 1e308 * 2 is already beyond the largest double, so the term overflows
  // whatever is drawn and no script is needed.
  w.Text1->setText("1e308");
  EXPECT_EQ(w.Text2->Text(), "");
  EXPECT_EQ(w.Text5->Text(), "");
  EXPECT_TRUE(w.Label4->Visible());
  w.Command1_Click();
  EXPECT_TRUE(f.BadNumbers().isEmpty()) << f.BadNumbers().join(", ").toStdString();
  // A new problem from the button poses none either: it says so and hands nothing over.
  const int solved = f.HandOvers();
  w.Command2_Click();
  EXPECT_EQ(f.HandOvers(), solved);
  // One message so far, so neither the edit nor the solve before this button raised one.
  ASSERT_EQ(f.messages.calls.size(), 1);
  EXPECT_EQ(f.messages.calls[0].prompt, U8("الاعداد كبيرة جدا او صغيرة جدا"));

  // A count of terms that overflows the sum: the step fails and nothing is handed over.
  w.Text1->setText("9");
  const int before = f.HandOvers();
  w.Text41->setText("1e308");
  w.Command1_Click();
  EXPECT_EQ(w.Text50->Text(), "");
  // Half of 1e308 still fits and is written. (n - 1)d overflows for any d from 2 up, so that box
  // and the sum stay empty, and the failed solve brings the second message.
  EXPECT_EQ(w.Text47->Text(), "5E+307");
  EXPECT_EQ(w.Text48->Text(), "");
  EXPECT_EQ(f.HandOvers(), before);
  EXPECT_EQ(f.messages.calls.size(), 2);
  EXPECT_TRUE(f.BadNumbers().isEmpty()) << f.BadNumbers().join(", ").toStdString();
}

}  // namespace
