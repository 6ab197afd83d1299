// The window of the points with a given tangent slope, driven through its draws, its
// mouse moves and its buttons: the point checked against f′(x) = m solved exactly, the
// slope nudge and its bounds, the refusals, the display rules of a draw and the help box.

#include <gtest/gtest.h>

#include <QLocale>
#include <QTest>
#include <vector>

#include "platform/basic.h"
#include "platform/forms/input.h"
#include "tests/topics/calculus_fixture.h"
#include "topics/calculus/anm.h"
#include "topics/calculus/notices.h"

namespace {

using calculus_test::DrawOf;
using calculus_test::Fraction;
using calculus_test::MoveOver;
using Fixture = calculus_test::OnBoard<anm>;

QString U8(const char* s) { return QString::fromUtf8(s); }

// The raw values handed to the random draw, not always what the window then shows: a drawn b of 0
// comes out as 5, and mouse moves can raise m afterwards.
struct Drawn {
  int a, b, c, m;
};

// The draw of the load form (m from 0 to 5) or of the double-click (m from 0 to 39).
void DrawLoad(anm& w, Drawn d) {
  // The values are consumed in the order a, b, c, m, and each range must match the one the window
  // draws from, or the scripted fraction lands on another number.
  platform::ScriptRnd({DrawOf(d.a, 1, 10), DrawOf(d.b, -4, 5), DrawOf(d.c, -10, 9), DrawOf(d.m, 0, 5)});
  w.Form_Load();
}
// The larger range of m lets a test start from a slope the load draw cannot give, such as 8. The
// draw goes through a real double-click event, so the window's event handling is covered too.
void DrawDoubleClick(anm& w, Drawn d) {
  platform::ScriptRnd({DrawOf(d.a, 1, 10), DrawOf(d.b, -4, 5), DrawOf(d.c, -10, 9), DrawOf(d.m, 0, 39)});
  QTest::mouseDClick(&w, Qt::LeftButton, {}, QPoint(5, 5));
}

// The point where f(x) = a·x² ± b·x ± c has the slope m: 2a·x ± b = m.
struct Point {
  Fraction x, y;
};
// Works from the boxes rather than from the drawn values, so a replaced b, a nudged m and retyped
// givens are all taken as they stand. With 3x² + 4x + 2 and m = 10, x = (10 - 4) / 6 = 1 and y = 3
// + 4 + 2 = 9. The value of a must not be 0 here.
Point Expected(anm& w) {
  // A drawn given is split in two, its size in the box and its sign in the label before it, so
  // both are needed to get the number back.
  const auto signedBox = [](forms::Label* sign, forms::TextBox* box) {
    const Fraction v = Fraction::Decimal(box->Text());
    return sign->Caption() == "-" ? Fraction(0) - v : v;
  };
  const Fraction a = Fraction::Decimal(w.Text1->Text()), p = signedBox(w.Label3, w.Text2),
                 q = signedBox(w.Label5, w.Text3), m = Fraction::Decimal(w.Text4->Text());
  const Fraction x = (m - p) / (Fraction(2) * a);
  return {x, a * x * x + p * x + q};
}

// Moves step one pixel to the right within a call and start again from (20, 20) at the next one.
void Move(anm& w, int times) {
  for (int i = 0; i < times; ++i) MoveOver(&w, {20 + i, 20});
}

// Everything that Solve reveals. The tests expect all of it visible after a successful Solve, and
// all of it hidden after a draw or a refused Solve, so a control added to the solution belongs in
// this list.
std::vector<forms::Control*> Solution(anm& w) {
  return {w.Text5, w.Text6, w.Text7, w.Text8, w.Text9, w.Text10, w.Text11, w.Text12, w.Text13, w.Text14,
          w.Text15, w.Label14, w.Label22, w.Label29, w.Line1, w.Shape1};
}

TEST(Anm, PointsFromTheirSlopeAfterTheNudge) {
  struct Case {
    bool doubleClick;
    Drawn d;
    const char *sign3, *t2, *sign5, *t3;
    std::vector<const char*> afterMoves;  // Text4 after each move
    const char *t6, *t5, *t9, *t10, *t11, *t12, *t13;
  } cases[] = {
      {true, {3, -4, -5, 8}, "-", "4", "-", "5", {"8", "8", "8"}, "6", "4", "8", "12", "6", "2", "-1"},
      {false, {3, 4, 2, 5}, "+", "4", "+", "2", {"6", "7", "8", "9", "10", "10", "10"}, "6", "4", "10", "6", "6", "1",
       "9"},
      {false, {2, 3, 1, 5}, "+", "3", "+", "1", {"6", "7", "7"}, "4", "3", "7", "4", "4", "1", "6"},
      {false, {1, 2, 3, 0}, "+", "2", "+", "3", {"0", "0"}, "2", "2", "0", "-2", "2", "-1", "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.d.a << " " << c.d.b << " " << c.d.c << " " << c.d.m);
    Fixture f;
    anm& w = *f.w;
    if (c.doubleClick) DrawDoubleClick(w, c.d);
    else DrawLoad(w, c.d);
    EXPECT_EQ(w.Label3->Caption(), c.sign3);
    EXPECT_EQ(w.Text2->Text(), c.t2);
    EXPECT_EQ(w.Label5->Caption(), c.sign5);
    EXPECT_EQ(w.Text3->Text(), c.t3);
    // Each move adds 1 to m until x is whole, then changes nothing. In the second case 6x + 4 = m
    // starts at 5 with x = 1/6 and stops at 10 with x = 6/6; the repeated last values check that
    // it stays there.
    for (const char* m : c.afterMoves) {
      Move(w, 1);
      EXPECT_EQ(w.Text4->Text(), m);
    }
    // A final slope of 0 means a tangent parallel to the x axis: the question then says so in
    // words and the slope box is hidden. The list of moves must not be empty, since its last entry
    // decides this.
    const bool parallel = QString(c.afterMoves.back()) == "0";
    EXPECT_EQ(w.Label7->Caption(),
              parallel ? U8("والتى عندها المماس يوازى محمو السينات") : U8("والتى عندها ميل المماس يساوى"));
    EXPECT_EQ(w.Text4->Visible(), !parallel);

    f.Mark();
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    EXPECT_TRUE(f.messages.calls.isEmpty());
    EXPECT_EQ(f.HandOvers(), 1);
    // The boxes follow the working line by line. For the first case the derivative 6x - 4 is
    // written, then set equal to 8, then x = 12 / 6 = 2, then y = 12 - 8 - 5 = -1.
    EXPECT_EQ(w.Text6->Text(), c.t6);
    EXPECT_EQ(w.Text5->Text(), c.t5);
    EXPECT_EQ(w.Label14->Caption(), c.sign3);
    EXPECT_EQ(w.Text7->Text(), c.t6);
    EXPECT_EQ(w.Label22->Caption(), c.sign3);
    EXPECT_EQ(w.Text8->Text(), c.t5);
    EXPECT_EQ(w.Text9->Text(), c.t9);
    EXPECT_EQ(w.Text10->Text(), c.t10);
    EXPECT_EQ(w.Text11->Text(), c.t11);
    EXPECT_EQ(w.Text12->Text(), c.t12);
    EXPECT_EQ(w.Text13->Text(), c.t13);
    // The finished point repeats the results in crossed order: Text15 holds x and Text14 holds y.
    EXPECT_EQ(w.Text15->Text(), c.t12);
    EXPECT_EQ(w.Text14->Text(), c.t13);
    for (auto* x : Solution(w)) EXPECT_TRUE(x->Visible()) << x->Name().toStdString();
    const Point p = Expected(w);
    EXPECT_EQ(Fraction::Decimal(w.Text15->Text()), p.x);
    EXPECT_EQ(Fraction::Decimal(w.Text14->Text()), p.y);
    // The picture handed over is the window with its point.
    EXPECT_EQ(f.board.last.image().size(), w.size());
    f.ExpectNoNumberGoneWrong();
    f.ExpectNothingOverlaps();
  }
}

// A coefficient of size 1 is hidden because it is not written in a formula, while a constant of 1
// stays. A constant of 0 disappears together with its sign. Hidden boxes keep their text, so the
// values can still be read from them.
TEST(Anm, DrawsWriteSizesBehindTheirSignsAndHideOnes) {
  struct Case {
    Drawn d;
    const char *t1, *sign3, *t2, *sign5, *t3;
    bool t1Shown, t2Shown, t3Shown;
  } cases[] = {
      {{4, 0, 7, 3}, "4", "+", "5", "+", "7", true, true, true},
      {{4, 2, 0, 3}, "4", "+", "2", "+", "0", true, true, false},
      {{4, -3, -10, 3}, "4", "-", "3", "-", "10", true, true, true},
      {{1, 1, 9, 3}, "1", "+", "1", "+", "9", false, false, true},
      {{10, -1, 1, 3}, "10", "-", "1", "+", "1", true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.d.a << " " << c.d.b << " " << c.d.c);
    Fixture f;
    anm& w = *f.w;
    DrawLoad(w, c.d);
    EXPECT_EQ(w.Text1->Text(), c.t1);
    EXPECT_EQ(w.Label3->Caption(), c.sign3);
    EXPECT_EQ(w.Text2->Text(), c.t2);
    EXPECT_EQ(w.Label5->Caption(), c.sign5);
    EXPECT_EQ(w.Text3->Text(), c.t3);
    EXPECT_EQ(w.Text1->Visible(), c.t1Shown);
    EXPECT_EQ(w.Text2->Visible(), c.t2Shown);
    EXPECT_EQ(w.Text3->Visible(), c.t3Shown);
    EXPECT_EQ(w.Label5->Visible(), c.t3Shown);
    for (auto* x : Solution(w)) EXPECT_FALSE(x->Visible()) << x->Name().toStdString();
    // A right press shows every hidden given again; a left press does nothing.
    QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(w.Text1->Visible(), c.t1Shown);
    QTest::mouseClick(&w, Qt::RightButton, {}, QPoint(5, 5));
    // The casts give the list one element type; text boxes and a label side by side would leave
    // the braces with no type to deduce.
    for (forms::Control* x : {static_cast<forms::Control*>(w.Text1), static_cast<forms::Control*>(w.Text2),
                              static_cast<forms::Control*>(w.Text3), static_cast<forms::Control*>(w.Label5)})
      EXPECT_TRUE(x->Visible()) << x->Name().toStdString();
  }
}

TEST(Anm, TheNudgeActsOnlyOnWholeNumbersAndANonZeroA) {
  struct Case {
    const char *a, *m;
  } cases[] = {
      {"3", "2.5"},  // never whole with whole a and b
      {"3", ""},     // retyping: the wording and the box stay
      {"3", "-"},
      {"0", "5"},  // nothing divided by 0
      {"", "5"},
      {"1.5", "5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.m);
    Fixture f;
    anm& w = *f.w;
    DrawLoad(w, {3, 4, 2, 5});
    w.Text1->setText(c.a);
    w.Text4->setText(c.m);
    // With 2a = 6 a whole slope needs at most five steps to reach a whole x, so twelve moves are
    // enough to expose a nudge that should not happen.
    Move(w, 12);
    EXPECT_EQ(w.Text4->Text(), c.m);
    // An empty or half-typed slope must not count as 0, which would switch the wording and hide
    // the very box being typed in.
    EXPECT_EQ(w.Label7->Caption(), U8("والتى عندها ميل المماس يساوى"));
    EXPECT_TRUE(w.Text4->Visible());
  }
}

// The counterpart of the slope of 0 that stays because x is already whole. Here m rises to 1,
// where x = -3/6 is still fractional, yet the wording and the box must change with that first
// step.
TEST(Anm, AZeroSlopeWithAFractionalXRisesToTheSlopeWording) {
  Fixture f;
  anm& w = *f.w;
  DrawLoad(w, {3, 4, 2, 0});
  EXPECT_EQ(w.Label7->Caption(), U8("والتى عندها المماس يوازى محمو السينات"));
  EXPECT_FALSE(w.Text4->Visible());
  Move(w, 1);  // x = -4/6
  EXPECT_EQ(w.Text4->Text(), "1");
  EXPECT_EQ(w.Label7->Caption(), U8("والتى عندها ميل المماس يساوى"));
  EXPECT_TRUE(w.Text4->Visible());
}

TEST(Anm, AFractionalSlopeIsWorkedAsTyped) {
  // y is worked from the x written in its box: a comma there would read back as 0.
  const QLocale kept;
  for (const QLocale& locale : {QLocale(QLocale::C), QLocale(QLocale::German, QLocale::Germany),
                                QLocale(QLocale::Arabic, QLocale::Egypt)}) {
    SCOPED_TRACE(locale.name().toStdString());
    // Set before the window is built, so that loading, drawing and solving all run under this
    // locale.
    QLocale::setDefault(locale);
    Fixture f;
    anm& w = *f.w;
    DrawLoad(w, {3, 4, 2, 5});
    w.Text4->setText("2.5");
    Move(w, 5);
    w.Command1_Click();
    // 6x + 4 = 2.5 gives x = -1.5 / 6 = -0.25, and y = 3 · 0.0625 - 1 + 2 = 1.1875.
    EXPECT_EQ(w.Text12->Text(), "-0.25");
    EXPECT_EQ(w.Text13->Text(), "1.1875");
    const Point p = Expected(w);
    EXPECT_EQ(Fraction::Decimal(w.Text12->Text()), p.x);
    EXPECT_EQ(Fraction::Decimal(w.Text13->Text()), p.y);
  }
  // The default locale is shared by the whole process and would leak into later tests. The loop's
  // own checks are EXPECTs, so a failed one still reaches this line.
  QLocale::setDefault(kept);
  Fixture f;
  anm& w = *f.w;
  DrawLoad(w, {3, 4, 2, 5});
  w.Text4->setText("2.5");
  w.Command1_Click();
  // A given changed after Solve leaves the solution until the next Solve.
  w.Text4->setText("11");
  w.Text2->setText("7");
  EXPECT_TRUE(w.Text13->Visible());
  EXPECT_EQ(w.Text13->Text(), "1.1875");
}

// Text that reads as 0 gets the coefficient notice. The range notice covers a given too large in
// itself (1e999), a difference that overflows (1e308 + 1e308) and a quotient that does (1e300 /
// 2e-300).
TEST(Anm, SolveRefusesAZeroCoefficientAndNumbersBeyondTheDoubleRange) {
  struct Case {
    const char *a, *b, *m;
    QString notice;
  } cases[] = {
      {"0", "4", "5", topics::calculus::LeadingCoefficientNotice()},
      {"", "4", "5", topics::calculus::LeadingCoefficientNotice()},
      {"abc", "4", "5", topics::calculus::LeadingCoefficientNotice()},
      {"1e999", "4", "5", topics::calculus::OutOfRangeNotice()},
      {"3", "-1e308", "1e308", topics::calculus::OutOfRangeNotice()},
      {"1e-300", "4", "1e300", topics::calculus::OutOfRangeNotice()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.m);
    Fixture f;
    anm& w = *f.w;
    DrawLoad(w, {3, 4, 2, 5});
    // A solution has to be standing first, otherwise finding it hidden after the refusal would
    // prove nothing.
    w.Command1_Click();
    ASSERT_TRUE(w.Text13->Visible());
    w.Text1->setText(c.a);
    w.Text2->setText(c.b);
    w.Text4->setText(c.m);
    Move(w, 3);
    EXPECT_EQ(w.Text4->Text(), c.m);
    f.ExpectSolveRefused([&] { QTest::mouseClick(w.Command1, Qt::LeftButton); }, c.notice);
    for (auto* x : Solution(w)) EXPECT_FALSE(x->Visible()) << x->Name().toStdString();
    EXPECT_EQ(w.Text1->Text(), c.a);
    EXPECT_TRUE(w.Command1->Visible());
  }
}

TEST(Anm, TheCoefficientBoxHidesAtANumberEqualToOne) {
  Fixture f;
  anm& w = *f.w;
  DrawLoad(w, {3, 4, 2, 5});
  for (const char* typed : {"", "-", "12", "0.5"}) {
    // The text is set whole, so "12" arrives without passing through "1".
    w.Text1->setText(typed);
    EXPECT_TRUE(w.Text1->Visible()) << typed;
  }
  w.Text1->setText("1");
  EXPECT_FALSE(w.Text1->Visible());
  w.Text1->setText("12");  // hidden until the next reset
  EXPECT_FALSE(w.Text1->Visible());
  // The box has to be visible again before "1.0" is tried, or the last check would pass on the
  // earlier hiding. "1.0" shows that the number is compared, not its spelling.
  QTest::mouseClick(&w, Qt::RightButton, {}, QPoint(5, 5));
  EXPECT_TRUE(w.Text1->Visible());
  w.Text1->setText("1.0");
  EXPECT_FALSE(w.Text1->Visible());
}

TEST(Anm, HelpBoxAndLook) {
  Fixture f;
  anm& w = *f.w;
  QTest::mouseClick(w.Command2, Qt::LeftButton);
  f.ExpectOneNotice(U8(" الضغط بزر الماوس الايمن يمسح الحل \r\nالضغط المزدوج على النافذة يعطى قيم جديدة \r\n"
                       "للاجابة على السؤال اضغط على مفتاح اولا \r\nيمكنك التدخل لتغيير المعاملات  قبل الضغط على اولا "
                       "\r\nالحركة على الشاشة يزيد الميل للحصول على اعداد صحيحة  "));
  EXPECT_EQ(w.Caption(), U8("اوجد النقط الواقعة على ... ميل المماس معلوم"));
  // The window itself runs left to right, while each of its text boxes carries the right-to-left
  // setting; the two are independent.
  EXPECT_EQ(w.layoutDirection(), Qt::LeftToRight);
  for (auto* box : w.findChildren<forms::TextBox*>()) EXPECT_TRUE(box->RightToLeft()) << box->Name().toStdString();
  EXPECT_EQ(w.Command1->ToolTipText(), platform::DedicationCaption());
  EXPECT_EQ(w.Shape1->BorderWidth(), 5);
  EXPECT_EQ(w.Shape1->FillStyle(), 2);
}

}  // namespace
