// The product-rule window driven through its boxes, sign labels and buttons: the four
// lines of the solution read back as polynomials and compared with the product's
// derivative expanded here, the display rules, the sign counter, the resets, the
// hand-overs, the refusal of numbers beyond the double range and the brackets' shapes.

#include <gtest/gtest.h>

#include <QTest>
#include <map>
#include <vector>

#include "platform/basic.h"
#include "tests/topics/calculus_fixture.h"
#include "topics/calculus/haaseldrb.h"
#include "topics/calculus/notices.h"

namespace {

using calculus_test::Fraction;
using Fixture = calculus_test::OnBoard<haaseldrb>;

QString U8(const char* s) { return QString::fromUtf8(s); }

// One question as the texts typed into it, in reading order: (a·x^m ± b)(c·x^n ± d), the signs
// being "+" or "-". The numbers have to be whole, because Derivative reads them with toInt, which
// gives 0 for anything else.
struct Givens {
  const char *a, *m, *signB, *b, *c, *n, *signD, *d;
};

// A sign set by clicks, as the teacher sets it: the shared counter decides what a click gives.
void SetSign(forms::Label* sign, const char* want) {
  // One click may only repeat the sign already shown, since clicks on the other label have moved
  // the counter too; the next click then gives the other sign. Two tries are therefore enough, and
  // the loop stops as soon as the wanted sign is there.
  for (int i = 0; i < 2 && sign->Caption() != want; ++i) QTest::mouseClick(sign, Qt::LeftButton, {}, QPoint(3, 3));
  ASSERT_EQ(sign->Caption(), want);
}

// Fills in the question only; the caller still has to solve. A failed assertion in SetSign returns
// from SetSign alone, so the remaining boxes are filled all the same.
void Type(haaseldrb& w, const Givens& g) {
  w.Text1->setText(g.a);
  w.Text15->setText(g.m);
  SetSign(w.Label3, g.signB);
  w.Text2->setText(g.b);
  w.Text3->setText(g.c);
  w.Text16->setText(g.n);
  SetSign(w.Label7, g.signD);
  w.Text4->setText(g.d);
}

// A polynomial with whole powers, possibly negative: power -> coefficient, zeros dropped.
using Polynomial = std::map<int, Fraction>;
// Dropping zeros lets two polynomials be compared as maps. For (x² + 1)(x² - 1) the x² entry goes
// to -1 and then back to 0 and is erased, just as a shown "0 س" leaves no entry in Shown.
void Add(Polynomial& p, int power, Fraction c) {
  p[power] = p[power] + c;
  if (p[power] == Fraction(0)) p.erase(power);
}

// (a·x^m ± b)(c·x^n ± d) differentiated: the product multiplied out first, then each
// power brought down, so no step of the product rule is taken from the window.
Polynomial Derivative(const Givens& g) {
  const auto n = [](const char* t) { return QString(t).toInt(); };
  // The signs are folded into b and d here, so the products below need no sign handling of their
  // own.
  const Fraction b = QString(g.signB) == "-" ? -n(g.b) : n(g.b), d = QString(g.signD) == "-" ? -n(g.d) : n(g.d);
  Polynomial product;
  // Add merges equal powers, so m = n needs no special case. The first table row, (4x² - 3)(2x⁵ +
  // 7), gives 8x⁷ + 28x² - 6x⁵ - 21 here and 56x⁶ + 56x - 30x⁴ once differentiated.
  Add(product, n(g.m) + n(g.n), n(g.a) * n(g.c));
  Add(product, n(g.m), Fraction(n(g.a)) * d);
  Add(product, n(g.n), b * Fraction(n(g.c)));
  Add(product, 0, b * d);
  Polynomial derivative;
  for (const auto& [power, c] : product) {
    // A constant differentiates to nothing. With n = 0 the whole second factor is constant: (2x³ +
    // 1)(5x⁰ + 2) is 14x³ + 7, which leaves 42x².
    if (power != 0) Add(derivative, power - 1, c * Fraction(power));
  }
  return derivative;
}

// The controls of one term, borrowed from the window, which must outlive it. Reads skips null
// members, but Shown follows x without a check, so a bare constant with a null x may go to Reads
// only.
struct Term {
  forms::Label* sign;  // null before the first term
  forms::TextBox* coefficient;
  forms::Label* x;
  forms::TextBox* power;
};

// The terms as shown: a coefficient box that is hidden drops its term; a hidden "س" means
// x⁰, a hidden exponent beside a shown "س" means x¹.
Polynomial Shown(const std::vector<Term>& terms) {
  Polynomial p;
  for (const Term& t : terms) {
    // This reading suits the solution rows only. In the copied factors a hidden coefficient means
    // 1, so those are checked through Reads instead.
    if (!t.coefficient->Visible()) continue;
    // toLongLong gives 0 for a text that is not a whole number, so such a term would vanish from
    // the polynomial and show up as a mismatch with the derivative.
    Fraction c = t.coefficient->Text().toLongLong();
    if (t.sign && t.sign->Caption() == "-") c = Fraction(0) - c;
    const int power = !t.x->Visible() ? 0 : t.power->Visible() ? t.power->Text().toInt() : 1;
    Add(p, power, c);
  }
  return p;
}

// The shown controls' texts, in reading order.
QString Reads(const std::vector<Term>& terms) {
  QStringList parts;
  for (const Term& t : terms) {
    // Hidden and null parts leave no gap in the joined text: a coefficient 8 with a shown "س" and
    // a hidden exponent reads "8 س".
    for (forms::Control* c : std::initializer_list<forms::Control*>{t.sign, t.coefficient, t.x, t.power}) {
      if (!c || !c->Visible()) continue;
      // A Term holds nothing but text boxes and labels, so whatever is not a box can be cast to a
      // label without a check.
      if (auto* box = dynamic_cast<forms::TextBox*>(c)) parts << box->Text();
      else parts << static_cast<forms::Label*>(c)->Caption();
    }
  }
  return parts.join(' ');
}

// The four products in the order the window writes them: first derivative times c·x^n, then times
// ±d, second derivative times a·x^m, then times ±b. For the first table row these are 8x·2x⁵,
// 8x·7, 10x⁴·4x² and 10x⁴·(-3).
std::vector<Term> Expanded(haaseldrb& w) {
  return {{nullptr, w.Text11, w.Label28, w.Text23},
          {w.Label27, w.Text12, w.Label31, w.Text19},
          {w.Label30, w.Text13, w.Label34, w.Text21},
          {w.Label33, w.Text14, w.Label37, w.Text22}};
}
// The same derivative with like terms joined. The two leading products always share the power m +
// n - 1 and are added, 16 + 40 = 56 in the first row. The other two join only when their powers
// agree, as 30x - 4x = 26x, and the third term is then hidden.
std::vector<Term> Combined(haaseldrb& w) {
  return {{nullptr, w.Text30, w.Label20, w.Text25},
          {w.Label24, w.Text29, w.Label10, w.Text27},
          {w.Label15, w.Text28, w.Label9, w.Text26}};
}

TEST(Haaseldrb, TheProductRuleTermByTermAndCombined) {
  // The texts fix the display as well as the value: a combined coefficient of 0 stays as "0 س",
  // and with n = 0 the terms 30x² and 12x² stay apart although their powers agree. Comparing
  // polynomials alone would accept either form.
  struct Case {
    Givens g;
    const char *first, *second, *expanded, *combined;
  } cases[] = {
      {{"4", "2", "-", "3", "2", "5", "+", "7"}, "8 س", "10 س 4", "16 س 6 + 56 س + 40 س 6 - 30 س 4",
       "56 س 6 + 56 س - 30 س 4"},
      {{"2", "5", "+", "5", "3", "3", "+", "1"}, "10 س 4", "9 س 2", "30 س 7 + 10 س 4 + 18 س 7 + 45 س 2",
       "48 س 7 + 10 س 4 + 45 س 2"},
      {{"3", "2", "-", "2", "1", "2", "+", "5"}, "6 س", "2 س", "6 س 3 + 30 س + 6 س 3 - 4 س", "12 س 3 + 26 س"},
      {{"1", "2", "-", "5", "3", "2", "+", "1"}, "2 س", "6 س", "6 س 3 + 2 س + 6 س 3 - 30 س", "12 س 3 - 28 س"},
      {{"1", "2", "+", "3", "2", "2", "+", "5"}, "2 س", "4 س", "4 س 3 + 10 س + 4 س 3 + 12 س", "8 س 3 + 22 س"},
      {{"1", "2", "+", "1", "1", "2", "-", "1"}, "2 س", "2 س", "2 س 3 - 2 س + 2 س 3 + 2 س", "4 س 3 + 0 س"},
      {{"2", "3", "+", "1", "1", "3", "-", "4"}, "6 س 2", "3 س 2", "6 س 5 - 24 س 2 + 6 س 5 + 3 س 2",
       "12 س 5 - 21 س 2"},
      {{"3", "1", "+", "2", "1", "2", "-", "1"}, "3", "2 س", "3 س 2 - 3 + 6 س 2 + 4 س", "9 س 2 - 3 + 4 س"},
      {{"2", "3", "+", "1", "5", "0", "+", "2"}, "6 س 2", "0 س -1", "30 س 2 + 12 س 2 + 0 س 2 + 0 س -1",
       "30 س 2 + 12 س 2 + 0 س -1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.g.a << "x^" << c.g.m << c.g.signB << c.g.b << ")(" << c.g.c << "x^"
                                    << c.g.n << c.g.signD << c.g.d << ")");
    Fixture f;
    haaseldrb& w = *f.w;
    Type(w, c.g);
    // Marked after the typing, so the single hand-over counted below belongs to the click on the
    // solve button.
    f.Mark();
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    EXPECT_TRUE(f.messages.calls.isEmpty());
    EXPECT_EQ(f.HandOvers(), 1);
    EXPECT_EQ(Reads({{nullptr, w.Text9, w.Label23, w.Text18}}), U8(c.first));
    EXPECT_EQ(Reads({{nullptr, w.Text10, w.Label25, w.Text20}}), U8(c.second));
    EXPECT_EQ(Reads(Expanded(w)), U8(c.expanded));
    EXPECT_EQ(Reads(Combined(w)), U8(c.combined));
    EXPECT_EQ(w.Label12->Caption(), c.g.signB);
    // The last expanded term carries b and the second one carries d, so each sign label must
    // follow the sign of the other factor's constant, not of the factor whose derivative it stands
    // beside.
    EXPECT_EQ(w.Label33->Caption(), c.g.signB);
    EXPECT_EQ(w.Label17->Caption(), c.g.signD);
    EXPECT_EQ(w.Label27->Caption(), c.g.signD);
    const Polynomial derivative = Derivative(c.g);
    // Both rows are held against one derivative, so a slip in joining like terms fails the second
    // check while the first still passes.
    EXPECT_EQ(Shown(Expanded(w)), derivative);
    EXPECT_EQ(Shown(Combined(w)), derivative);
    f.ExpectNoNumberGoneWrong();
    f.ExpectNothingOverlaps();
  }
}

TEST(Haaseldrb, FactorsCopyTheGivensAndHideTheirOnes) {
  Fixture f;
  haaseldrb& w = *f.w;
  Type(w, {"1", "1", "+", "4", "1", "3", "-", "2"});
  // A given box hides at exactly "1" and stays hidden while the window is loaded.
  for (forms::TextBox* one : {w.Text1, w.Text15, w.Text3}) EXPECT_FALSE(one->Visible()) << one->Name().toStdString();
  w.Command2_Click();
  w.Text1->setText("12");
  EXPECT_FALSE(w.Text1->Visible());
  // Neither the reset nor a new text brings the hidden box back, so the coefficient is put back to
  // 1 here for the solve that follows.
  w.Text1->setText("1");
  w.Command1_Click();
  // (x + 4)(x³ - 2): the factors read "س + 4" and "س³ - 2", their derivatives 1 and 3س².
  EXPECT_EQ(Reads({{nullptr, w.Text6, w.Label13, w.Text17}, {w.Label12, w.Text5, nullptr, nullptr}}),
            U8("س + 4"));
  EXPECT_EQ(Reads({{nullptr, w.Text8, w.Label18, w.Text24}, {w.Label17, w.Text7, nullptr, nullptr}}),
            U8("س 3 - 2"));
  // A coefficient of 1 hides beside a shown "س", but here the derivative is 1·x⁰ and the "س" is
  // hidden, so the 1 has to stay or nothing would be left to read.
  EXPECT_EQ(Reads({{nullptr, w.Text9, w.Label23, w.Text18}}), "1");
  EXPECT_EQ(Reads({{nullptr, w.Text10, w.Label25, w.Text20}}), U8("3 س 2"));
  EXPECT_EQ(Shown(Combined(w)), Derivative({"1", "1", "+", "4", "1", "3", "-", "2"}));
  for (auto* x : std::initializer_list<forms::Control*>{w.Label14, w.Label11, w.Label19, w.Label16, w.Line1, w.Line2,
                                                         w.Line3, w.Line4, w.Shape2})
    EXPECT_TRUE(x->Visible()) << x->Name().toStdString();
}

TEST(Haaseldrb, OneCounterForBothSignsAndEveryResetHidesTheSolution) {
  Fixture f;
  haaseldrb& w = *f.w;
  // Clicks give "+" and "-" in turn whichever label takes them. The third click therefore leaves
  // Label7 at the "+" it already had, and only the fourth changes it.
  QTest::mouseClick(w.Label7, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_EQ(w.Label7->Caption(), "+");
  QTest::mouseClick(w.Label3, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_EQ(w.Label3->Caption(), "-");
  // A sign click also reaches the copies in the solution: Label3 sets Label12 and Label33, Label7
  // sets Label17 and Label27.
  EXPECT_EQ(w.Label12->Caption(), "-");
  EXPECT_EQ(w.Label33->Caption(), "-");
  QTest::mouseClick(w.Label7, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_EQ(w.Label7->Caption(), "+");
  QTest::mouseClick(w.Label7, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_EQ(w.Label7->Caption(), "-");
  EXPECT_EQ(w.Label17->Caption(), "-");
  EXPECT_EQ(w.Label27->Caption(), "-");

  for (auto reset : std::initializer_list<std::function<void()>>{
           [&] { QTest::mouseClick(w.Label3, Qt::LeftButton, {}, QPoint(3, 3)); },
           [&] { QTest::keyClick(w.Text2, Qt::Key_7); }, [&] { w.Text4->setText("9"); },
           [&] { w.Text16->setText("4"); }, [&] { QTest::mouseClick(w.Command2, Qt::LeftButton); },
           [&] { QTest::mouseClick(w.Label21, Qt::LeftButton, {}, QPoint(3, 3)); },
           [&] { QTest::mouseClick(&w, Qt::RightButton, {}, QPoint(5, 5)); }}) {
    w.Command1_Click();
    // Without a solution on show the checks after the reset would pass for a reset that does
    // nothing.
    ASSERT_TRUE(w.Text30->Visible());
    reset();
    for (auto* x : w.views.solution) EXPECT_FALSE(x->Visible()) << x->Name().toStdString();
    // The question's own frames and buttons have to survive each reset, or the next round could
    // not be solved.
    EXPECT_TRUE(w.Shape1->Visible() && w.Shape2->Visible() && w.Command1->Visible() && w.Command2->Visible());
  }
  // A left press leaves it.
  w.Command1_Click();
  QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(w.Text30->Visible());
}

TEST(Haaseldrb, DoubleClickHandsOverTheQuestionAndSolveItsSolution) {
  Fixture f;
  haaseldrb& w = *f.w;
  w.Command1_Click();
  // Solving hands over a picture of the solution. It is kept so that the picture from the double
  // click, taken after the solution is hidden, can be shown to differ from it.
  const QImage solved = f.board.last.image();
  f.Mark();
  QTest::mouseDClick(&w, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(f.HandOvers(), 1);
  EXPECT_FALSE(w.Text30->Visible());
  EXPECT_EQ(f.board.last.image().size(), w.size());
  EXPECT_NE(f.board.last.image(), solved);
}

TEST(Haaseldrb, NumbersBeyondTheDoubleRangeAreRefused) {
  // 1e200 is a valid double, but the product of the two coefficients, 1e400, is not; 1e999 is
  // already too large when read. The two values thus reach the refusal by different ways.
  for (const char* big : {"1e200", "1e999"}) {
    SCOPED_TRACE(big);
    Fixture f;
    haaseldrb& w = *f.w;
    w.Command1_Click();
    w.Text1->setText(big);
    w.Text3->setText(big);
    f.ExpectSolveRefused([&] { QTest::mouseClick(w.Command1, Qt::LeftButton); },
                         topics::calculus::OutOfRangeNotice());
    for (auto* x : w.views.solution) EXPECT_FALSE(x->Visible()) << x->Name().toStdString();
    // A refused text stays in its box, so the user can correct it rather than type it again.
    EXPECT_EQ(w.Text1->Text(), big);
  }
}

TEST(Haaseldrb, BracketsHelpAndLook) {
  Fixture f;
  haaseldrb& w = *f.w;
  for (auto* box : w.findChildren<forms::TextBox*>()) EXPECT_TRUE(box->RightToLeft()) << box->Name().toStdString();
  // The first factor's brackets in the right-to-left row: ")" at its right end, "(" at its left.
  EXPECT_EQ(calculus_test::Rendered(w.Label1), calculus_test::Reference(w.Label1, ")"));
  EXPECT_EQ(calculus_test::Rendered(w.Label4), calculus_test::Reference(w.Label4, "("));
  // If both brackets were drawn alike, the two comparisons above could not tell a swapped pair
  // from a right one.
  EXPECT_NE(calculus_test::Rendered(w.Label1), calculus_test::Rendered(w.Label4));
  QTest::mouseClick(w.Command4, Qt::LeftButton);
  f.ExpectOneNotice(U8(" غير المعاملات وانقر اولا  \r\nلمسح الحل اضغط على الزر الايمن على سطح النافذة \r\n"
                       "يمكنك تغيير الاشارات فى السؤال بالنقر عليها "));
  EXPECT_EQ(w.Label21->ToolTipText(), U8("اوجد المشتقة الاولى للدالة"));
  EXPECT_EQ(w.Label36->ToolTipText(), U8("مشتقة الاول فى الثانى + مشتقة الثانى فى الاول"));
  EXPECT_TRUE(w.Shape2->Visible());
  EXPECT_EQ(w.Shape1->BorderWidth(), 4);
}

}  // namespace
