// The term and rank of a typed sequence: the value fit driven by mouse moves over the
// window against the fit without a bound, Solve's rows against a + (n - 1)d, equal first
// terms, the arrow, the tooltip, the blanking clicks and the hand-overs.

#include <gtest/gtest.h>

#include <QTest>
#include <cmath>

#include "tests/topics/sequence_fixture.h"
#include "topics/algebra/four.h"
#include "topics/algebra/sequences.h"

namespace {

QString U8(const char* s) { return QString::fromUtf8(s); }

struct Fixture : SequenceFixture<four> {
  // The tests send mouse events to the window, so the fixture waits until it is really on screen.
  Fixture() { EXPECT_TRUE(QTest::qWaitForWindowExposed(&w)); }
  // n is the rank whose term is asked for; value is the term whose rank is asked for. The third
  // term is not typed, as the window fills Text3 itself.
  void Type(const char* first, const char* second, const char* n, const char* value) {
    w.Text1->setText(first);
    w.Text2->setText(second);
    w.Text5->setText(n);
    w.Text4->setText(value);
  }
  // A move over the window's own background, below the solution.
  void Move() {
    // The height alternates by one pixel, so two moves in a row never report the same position.
    const QPointF at(w.width() - 5, w.height() - 5 - (moves++ % 2));
    QMouseEvent e(QEvent::MouseMove, at, w.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent runs the handler before it returns, so Text4 can be read straight after a move.
    QApplication::sendEvent(&w, &e);
  }
  QStringList Moves(int count) {
    QStringList out;
    for (int i = 0; i < count; ++i) {
      Move();
      out << w.Text4->Text();
    }
    return out;
  }
  int moves = 0;
};

// The fit as it stands without a bound: a rise by one whenever (v - a) / d is not whole.
double UnboundedFit(double a, double d, double v) {
  // v is a term when (v - a) / d is whole. For 2, 7 and 100 the ratio is 98 / 5 = 19.6, so v rises
  // to 101 (19.8) and then to 102 (20), where it stays.
  const double r = (v - a) / d;
  return r > std::floor(r) ? v + 1 : v;
}

TEST(FourWindow, OpensOnTheDesignedQuestion) {
  ExpectSequenceWindowLook<four>();
  Fixture f;
  EXPECT_EQ(f.w.v, 192);
  // The value is set from the start, whereas a holds nothing until the window has worked on the
  // terms.
  EXPECT_TRUE(f.w.a.IsEmpty());
  EXPECT_FALSE(f.w.Shape4->Visible());
  EXPECT_FALSE(f.w.Line1->Visible());
  EXPECT_TRUE(f.w.Command6->Visible());
  EXPECT_EQ(f.w.Command1->ToolTipText(), platform::DedicationCaption());
  EXPECT_EQ(f.w.Command2->ToolTipText(), platform::DedicationCaption());
  // The three lines form the arrow: a level shaft and two short strokes that meet near its right
  // end. Coordinates are compared as start point, then end point.
  struct Place {
    forms::Line* line;
    double x1, y1, x2, y2;
  } places[] = {{f.w.Line1, 5595, 885, 6765, 885}, {f.w.Line2, 6585, 735, 6780, 870}, {f.w.Line3, 6615, 1050, 6780, 915}};
  for (const Place& p : places) {
    EXPECT_EQ((std::vector<double>{p.line->X1(), p.line->Y1(), p.line->X2(), p.line->Y2()}),
              (std::vector<double>{p.x1, p.y1, p.x2, p.y2}));
    EXPECT_EQ(p.line->BorderWidth(), 5);
  }
  EXPECT_EQ(f.HandOvers(), 0);
}

TEST(FourWindow, MovesRaiseTheValueUntilItIsATerm) {
  struct Case {
    const char *first, *second, *value;
    QStringList moves;
  } cases[] = {
      {"2", "7", "100", {"101", "102", "102"}},
      {"4", "9", "50", {"51", "52", "53", "54", "54"}},
      {"20", "17", "6", {"7", "8", "8"}},
      {"0", "1.5", "10", {"11", "12", "12"}},
      {"0.5", "2", "10", {"11", "11"}},
      {"3", "6", "192", {"192"}},
      // No whole rank is reached by steps of one: the value stays as typed.
      {"0.5", "1.5", "10", {"10", "10"}},
      {"0.5", "1.5", "10.2", {"10.2", "10.2"}},
  };
  // The last expected text is repeated in most cases to show that the value rests once it fits. In
  // 20, 17, ... the difference is negative and the value still rises: 6, 7, 8, where (8 - 20) / -3
  // = 4.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << " " << c.second << " " << c.value);
    Fixture f;
    f.Type(c.first, c.second, "7", c.value);
    EXPECT_EQ(f.Moves(static_cast<int>(c.moves.size())), c.moves);
    // The field v must follow the text in the box.
    EXPECT_EQ(f.w.v, platform::Val(c.moves.back()));
  }
}

TEST(FourWindow, WholeSequencesFitAsWithoutABound) {
  Fixture f;
  for (int a = -10; a <= 10; ++a) {
    for (int b = -10; b <= 10; ++b) {
      // Equal terms give a difference of zero, by which the fit cannot divide.
      if (a == b) continue;
      for (int v = -30; v <= 30; v += 7) {
        f.Type(N(a).toUtf8(), N(b).toUtf8(), "7", N(v).toUtf8());
        double expected = v;
        // The difference is at most 20 in size, so a whole value needs at most 19 rises to become
        // a term; 25 moves reach that point and go on past it.
        for (int m = 0; m < 25; ++m) {
          expected = UnboundedFit(a, b - a, expected);
          // The handler is called directly, so the result must not depend on where the pointer is
          // or on real events arriving.
          f.w.Form_MouseMove(0, 0, 10, 10);
          ASSERT_EQ(f.w.Text4->Text(), N(expected)) << a << " " << b << " " << v << " move " << m;
        }
      }
    }
  }
}

TEST(FourWindow, SolveShowsTheTermAndTheRank) {
  struct Case {
    const char *first, *second, *n, *value;
  } cases[] = {{"3", "6", "7", "192"}, {"4", "9", "7", "54"}, {"20", "17", "5", "8"}, {"10", "7", "4", "-20"},
               {"2.5", "3.5", "3", "10.5"}, {"3", "6", "7", "0"}, {"0.5", "2", "9", "11"}};
  // The cases include falling sequences, fractional terms and a value of 0 for 3, 6, ..., whose
  // rank comes out as 0 and is still shown.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << " " << c.second << " " << c.n << " " << c.value);
    Fixture f;
    f.Type(c.first, c.second, c.n, c.value);
    f.w.Command1_Click();
    const double a = platform::Val(c.first), d = platform::Val(c.second) - a, n = platform::Val(c.n),
                 v = platform::Val(c.value);
    for (auto* b : {f.w.Text6, f.w.Text13, f.w.Text18, f.w.Text22}) EXPECT_EQ(b->Text(), N(a));
    for (auto* b : {f.w.Text7, f.w.Text20, f.w.Text26}) EXPECT_EQ(b->Text(), N(d));
    // Two boxes show the difference without its sign, because the labels beside the rows carry it.
    for (auto* b : {f.w.Text23, f.w.Text24}) EXPECT_EQ(b->Text(), N(std::fabs(d)));
    for (auto* b : {f.w.Text10, f.w.Text12}) EXPECT_EQ(b->Text(), c.n);
    for (auto* b : {f.w.Text14, f.w.Text17, f.w.Text21, f.w.Text25}) EXPECT_EQ(b->Text(), c.value);
    EXPECT_EQ(f.w.Text9->Text(), N(n - 1));
    EXPECT_EQ(f.w.Text11->Text(), N(d * (n - 1)));
    EXPECT_EQ(f.w.Text15->Text(), N(a + d * (n - 1)));
    // The first label has the sign of d. The second has the opposite one, as d changes sign when
    // the bracket in v - (a - d) is opened.
    EXPECT_EQ(f.w.Label54->Caption(), d < 0 ? "-" : "+");
    EXPECT_EQ(f.w.Label56->Caption(), d > 0 ? "-" : "+");
    // Brackets are needed only around a negative difference.
    EXPECT_EQ(f.w.Label62->Visible(), d < 0);
    EXPECT_EQ(f.w.Label63->Visible(), d < 0);
    // k collects the constant part of the term formula: a + (n - 1)d = (a - d) + nd. The rank is
    // therefore (v - k) / d; for 3, 6 and 192, k is 0 and the rank 192 / 3 = 64.
    EXPECT_EQ(f.w.k, a - d);
    EXPECT_EQ(f.w.Text27->Text(), N(v - (a - d)));
    // The rank solves a + (n - 1)d = v.
    EXPECT_EQ(f.w.Text28->Text(), N((v - a) / d + 1));
    EXPECT_TRUE(f.w.Shape4->Visible() && f.w.Shape1->Visible() && f.w.Shape2->Visible());
    EXPECT_EQ(f.HandOvers(), 1);
  }
}

TEST(FourWindow, TheRowsAsTheyRead) {
  Fixture f;
  f.Type("4", "9", "7", "50");
  // The value has to fit before solving: 54 is the first number from 50 upwards that lies whole
  // steps of 5 above 4.
  EXPECT_EQ(f.Moves(5), (QStringList{"51", "52", "53", "54", "54"}));
  f.w.Command1_Click();
  // The seventh term in steps: n - 1 = 6, times 5 is 30, plus 4 is 34.
  EXPECT_EQ((QStringList{f.w.Text9->Text(), f.w.Text11->Text(), f.w.Text15->Text()}), (QStringList{"6", "30", "34"}));
  EXPECT_EQ((QStringList{f.w.Label54->Caption(), f.w.Label56->Caption()}), (QStringList{"+", "-"}));
  // k is 4 - 5 = -1, so 54 + 1 = 55, and 55 / 5 gives rank 11.
  EXPECT_EQ((QStringList{f.w.Text27->Text(), f.w.Text28->Text()}), (QStringList{"55", "11"}));

  Fixture g;
  g.Type("20", "17", "5", "6");
  // The third term is filled in while typing: 17 - 3 = 14.
  EXPECT_EQ(g.w.Text3->Text(), "14");
  EXPECT_EQ(g.Moves(3), (QStringList{"7", "8", "8"}));
  g.w.Command1_Click();
  EXPECT_TRUE(g.w.Label62->Visible() && g.w.Label63->Visible());
  EXPECT_EQ((QStringList{g.w.Label54->Caption(), g.w.Label56->Caption()}), (QStringList{"-", "+"}));
  // With d = -3 the fifth term is 20 - 12 = 8. The rank row starts from k = 23, so 8 - 23 = -15,
  // and -15 / -3 = 5: both questions meet at the same term.
  EXPECT_EQ((QStringList{g.w.Text11->Text(), g.w.Text15->Text(), g.w.Text27->Text(), g.w.Text28->Text()}),
            (QStringList{"-12", "8", "-15", "5"}));
  // The move goes to the label itself, which writes the current difference into its tooltip.
  QMouseEvent e(QEvent::MouseMove, QPointF(3, 3), g.w.Label28->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(g.w.Label28, &e);
  EXPECT_EQ(g.w.Label28->ToolTipText(), U8("الاساس-3"));
  // A second Solve after a rising sequence leaves the brackets to ResetQuestion.
  g.Type("1", "2", "5", "6");
  g.w.Command1_Click();
  EXPECT_TRUE(g.w.Label62->Visible());
  g.w.Command2_Click();
  EXPECT_FALSE(g.w.Label62->Visible());
  EXPECT_FALSE(g.w.Shape4->Visible());
}

TEST(FourWindow, EqualFirstTermsAndHugeValues) {
  Fixture f;
  f.Type("5", "5", "7", "12");
  // A move over the difference box brings up the arrow when the two terms are equal. Moves over
  // the window then leave both the arrow and the value as they are.
  QMouseEvent e(QEvent::MouseMove, QPointF(3, 3), f.w.Text7->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(f.w.Text7, &e);
  ASSERT_TRUE(f.w.Line1->Visible());
  EXPECT_EQ(f.Moves(2), (QStringList{"12", "12"}));
  EXPECT_TRUE(f.w.Line1->Visible() && f.w.Line2->Visible() && f.w.Line3->Visible());
  // A zero difference would make the rank a division by zero, so solving stops with a message,
  // shows no rows and hands nothing over.
  f.w.Command1_Click();
  ASSERT_EQ(f.messages.calls.size(), 1);
  EXPECT_EQ(f.messages.calls[0].prompt, U8("الحدان الاول والثانى متساويان: اساس المتتابعة صفر"));
  EXPECT_FALSE(f.w.Shape4->Visible());
  EXPECT_FALSE(f.w.Text6->Visible());
  EXPECT_TRUE(f.w.Command1->Visible());
  EXPECT_EQ(f.HandOvers(), 0);

  // A move over a sequence that can rise hides the arrow.
  f.Type("1", "3", "7", "4");
  f.Move();
  // (4 - 1) / 2 is 1.5, so the value rises to 5, where the ratio is 2.
  EXPECT_EQ(f.w.Text4->Text(), "5");
  EXPECT_FALSE(f.w.Line1->Visible());

  // The difference of these terms is -2e308, outside the double range, so a move leaves the value
  // alone and solving hands nothing over.
  f.Type("1e308", "-1e308", "7", "4");
  f.Move();
  EXPECT_EQ(f.w.Text4->Text(), "4");
  f.w.Command1_Click();
  EXPECT_EQ(f.HandOvers(), 0);
  // Here the difference is an ordinary 2, and only the product with n - 1 overflows; its box stays
  // blank.
  f.Type("1", "3", "1e308", "5");
  f.w.Command1_Click();
  EXPECT_EQ(f.w.Text11->Text(), "");
  EXPECT_EQ(f.HandOvers(), 0);
  EXPECT_TRUE(f.BadNumbers().isEmpty()) << f.BadNumbers().join(", ").toStdString();
}

TEST(FourWindow, SolveWithoutAMoveClicksDoubleClickAndHelp) {
  Fixture f;
  f.Type("4", "9", "7", "54");
  // No mouse move came before, so solving has to take the terms from the boxes itself.
  f.w.Command1_Click();
  EXPECT_EQ((QStringList{f.w.Text6->Text(), f.w.Text7->Text()}), (QStringList{"4", "5"}));
  EXPECT_EQ(f.HandOvers(), 1);

  // Each click on a given box blanks it; the second term's blank writes -a.
  QTest::mouseClick(f.w.Text2, Qt::LeftButton);
  EXPECT_EQ(f.w.Text2->Text(), " ");
  // The blank counts as zero, so the third term is 2 * 0 - 4 = -4.
  EXPECT_EQ(f.w.Text3->Text(), "-4");
  QTest::mouseClick(f.w.Text4, Qt::LeftButton);
  EXPECT_EQ(f.w.Text4->Text(), " ");
  // A blanked value also resets the field, since the blank reads as 0.
  EXPECT_EQ(f.w.v, 0);
  QTest::mouseClick(f.w.Text1, Qt::LeftButton);
  EXPECT_EQ(f.w.Text1->Text(), " ");
  // Blanking the first term does not work out the third one again.
  EXPECT_EQ(f.w.Text3->Text(), "-4");

  QTest::mouseDClick(&f.w, Qt::LeftButton, {}, QPoint(f.w.width() - 5, f.w.height() - 5));
  EXPECT_FALSE(f.w.Shape4->Visible());
  // Here the double click hides the solution and also hands over a picture, the second after the
  // one from solving.
  EXPECT_EQ(f.HandOvers(), 2);

  QTest::mouseClick(f.w.Command6, Qt::LeftButton);
  // The shown help is checked against HelpLines, and HelpLines against the literal text, so a
  // change in either place is noticed.
  ExpectHelpBox(f.messages, four::HelpLines());
  EXPECT_EQ(four::HelpLines(),
            (QStringList{U8(" هذا الرنامج لايجاد أى حد فى  متتابعة حسابية ورتبة وقيمة حد معلوم "),
                         U8("      غير الحدين الاول والثانى الثالث يضبط تلقائيا "),
                         U8("غير المطلوب الاول و الثانى مع حركة الماوس يزداد حتى يتناسب مع المسالة "),
                         U8("لبدء الحل انقر على المفتاح اولا ")}));
}

}  // namespace
