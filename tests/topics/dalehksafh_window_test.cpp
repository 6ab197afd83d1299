// The linear density window driven through its handlers: the designed exercise, the
// fifteen ready exercises against the exact integral of their densities, the signs, the
// dropped bounds and what is handed to the board.

#include <gtest/gtest.h>

#include <QLocale>
#include <QTest>
#include <cstdint>
#include <memory>
#include <numeric>
#include <ostream>
#include <vector>

#include "platform/basic.h"
#include "tests/topics/marked_board.h"
#include "topics/statistics/dalehksafh.h"
#include "topics/statistics/density_math.h"

namespace {

// Exact fractions for the integrals.
struct Exact {
  // The constructor keeps every value in lowest terms with a positive denominator. Equal fractions
  // therefore have equal members, and zero is stored as 0/1 because gcd(0, d) is d.
  int64_t n = 0, d = 1;
  Exact(int64_t num = 0, int64_t den = 1) : n(num), d(den) {  // NOLINT: whole numbers convert
    // The sign moves to the numerator before reducing: 6/-4 becomes -6/4 and then, divided by the
    // gcd 2, -3/2.
    if (d < 0) n = -n, d = -d;
    const int64_t g = std::gcd(n, d);
    if (g > 1) n /= g, d /= g;
  }
  // A given as the window holds it: a whole number or a half.
  static Exact Of(double v) { return Exact(static_cast<int64_t>(v * 2), 2); }
  // The operators cross-multiply without reducing; the constructor does that for each result.
  friend Exact operator+(Exact a, Exact b) { return Exact(a.n * b.d + b.n * a.d, a.d * b.d); }
  friend Exact operator-(Exact a, Exact b) { return Exact(a.n * b.d - b.n * a.d, a.d * b.d); }
  friend Exact operator*(Exact a, Exact b) { return Exact(a.n * b.n, a.d * b.d); }
  // A negative divisor puts its sign in the denominator, and the constructor moves it up again.
  // The divisor must not be zero.
  friend Exact operator/(Exact a, Exact b) { return Exact(a.n * b.d, a.d * b.n); }
  // Comparing the members is enough only because both sides are already reduced.
  friend bool operator==(Exact a, Exact b) { return a.n == b.n && a.d == b.d; }
  friend std::ostream& operator<<(std::ostream& o, Exact e) { return o << e.n << "/" << e.d; }
};

// The integral of (k / c)(s1 a x + s0 b) from p to q, by its antiderivative.
Exact Integral(int k, int c, bool xPlus, Exact a, bool constantPlus, Exact b, Exact p, Exact q) {
  // The two signs become factors of 1 or -1, so one antiderivative serves all four sign pairs. For
  // (3x - 2) / 40 from 2 to 3 it gives F(3) - F(2) = 7.5 - 2 = 5.5, and 5.5 / 40 = 11/80.
  const Exact s1 = xPlus ? 1 : -1, s0 = constantPlus ? 1 : -1;
  auto F = [&](Exact x) { return s1 * a * x * x / 2 + s0 * b * x; };
  return Exact(k, c) * (F(q) - F(p));
}

// Rnd values that make the draw 1 + Int(15u) give n.
double PresetDraw(int n) { return (n - 0.5) / 15; }

// A shown window with a board of its own, which starts on a 1-pixel marker picture, so a
// hand-over shows as a picture of another size.
struct Fixture : WindowOnMarkedBoard<dalehksafh> {
  // The scripted draws live outside the window, so they are cleared here and cannot leak into the
  // next test.
  ~Fixture() { platform::ClearScriptedRnd(); }

  void Question(int n) {
    // The draw is scripted before the click that uses it. For n = 3 the value is 2.5 / 15, so
    // Int(15u) is 2 and the exercise is 3; the half keeps the value in the middle of its slot,
    // away from rounding at the edges.
    platform::ScriptRnd({PresetDraw(n)});
    w.Command5_Click();
  }
  // Step 1 has to come first: it fills in the function values, and step 2 turns them into the
  // area.
  void Steps() {
    w.Command1_Click();
    w.Command2_Click();
  }
  // The probability that step 2 shows reduced: "1" in its own box, or the fraction.
  QString Reduced() const {
    // The single box is asked first, since a probability of 1 has no fraction beside it. If
    // neither form is on show the result is a null string, which equals no expected fraction.
    if (w.Text32->Visible()) return w.Text32->Text();
    if (w.Text31->Visible() && w.Text30->Visible()) return w.Text31->Text() + "/" + w.Text30->Text();
    return QString();
  }
  // Call this only when a reduced result is on show. It does not check the fraction boxes, and an
  // empty box would read as 0, even in the denominator.
  Exact ReducedValue() const {
    if (w.Text32->Visible()) return Exact(w.Text32->Text().toLongLong());
    return Exact(w.Text31->Text().toLongLong(), w.Text30->Text().toLongLong());
  }
  // Every box of the window.
  QList<forms::TextBox*> Boxes() const { return w.findChildren<forms::TextBox*>(); }
};

TEST(Dalehksafh, DesignedExerciseStepByStep) {
  Fixture f;
  dalehksafh& w = f.w;
  EXPECT_EQ(w.Caption(), QString::fromUtf8("دالة الكثافة"));
  EXPECT_FALSE(w.Frame2->Visible());
  EXPECT_FALSE(w.Frame7->Visible());
  EXPECT_TRUE(w.Label11[1]->Visible());
  EXPECT_FALSE(f.HandedOver());

  w.Command1_Click();
  EXPECT_TRUE(w.Frame2->Visible());
  EXPECT_FALSE(w.Command1->Visible());
  EXPECT_EQ(w.Frame2->Height(), dalehksafh::kFrame2Height);
  // The function is (3x - 2) / 40, so the numerators at 2, 6, 2 and 3 are 4, 16, 4 and 7. The rows
  // are the two ends of the interval followed by the two bounds of the probability.
  const struct {
    forms::Frame* frame;
    forms::TextBox *x, *n, *d;
    const char *xs, *ns;
    bool shown;
  } rows[] = {{w.Frame3, w.Text9, w.Text10, w.Text11, "2", "4", true},
              {w.Frame4, w.Text15, w.Text14, w.Text17, "6", "16", true},
              {w.Frame5, w.Text12, w.Text13, w.Text16, "2", "4", false},
              {w.Frame6, w.Text18, w.Text19, w.Text20, "3", "7", true}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.frame->Name().toStdString());
    // The lower bound 2 is also the lower end of the interval, so Frame5 would repeat Frame3 and
    // stays hidden. Its boxes are filled all the same, which is why the texts are checked for
    // hidden rows too.
    EXPECT_EQ(r.frame->Visible(), r.shown);
    EXPECT_EQ(r.x->Text(), r.xs);
    EXPECT_EQ(r.n->Text(), r.ns);
    EXPECT_EQ(r.d->Text(), "40");
  }
  EXPECT_FALSE(f.HandedOver());

  w.Command2_Click();
  EXPECT_TRUE(w.Frame7->Visible());
  EXPECT_EQ(w.Text22->Text(), "2");
  EXPECT_EQ(w.Text21->Text(), "3");
  EXPECT_EQ(w.Text26->Text(), "1");
  EXPECT_EQ(w.Text23->Text(), "4");
  EXPECT_EQ(w.Text24->Text(), "7");
  EXPECT_EQ(w.Text27->Text(), "40");
  EXPECT_EQ(w.Text28->Text(), "40");
  // The area is that of a trapezium: half the width times the sum of the two heights, (3 - 2) / 2
  // × (4 + 7) = 5.5, over the common denominator 40.
  EXPECT_EQ(w.Text25->Text(), "5.5");
  EXPECT_EQ(w.Text29->Text(), "40");
  EXPECT_EQ(f.Reduced(), "11/80");
  EXPECT_TRUE(w.Label60->Visible());
  EXPECT_TRUE(w.Label61->Visible());
  EXPECT_FALSE(w.Text32->Visible());
  // The same probability is worked out a second way, by integration instead of by the trapezium.
  EXPECT_EQ(f.ReducedValue(), Integral(1, 40, true, 3, false, 2, 2, 3));
  EXPECT_TRUE(f.HandedOver());
}

TEST(Dalehksafh, DesignedExerciseReadsTheSameInACommaLocale) {
  // A default-constructed QLocale is a copy of the present default, kept so that the last line can
  // put it back for the tests that follow.
  const QLocale saved;
  for (const char* name : {"de_DE", "ar_EG"}) {
    // The locale changes before the window is built, so the load runs under it too. In German a
    // number formatted by the locale would read 5,5.
    QLocale::setDefault(QLocale(QString::fromLatin1(name)));
    Fixture f;
    f.Steps();
    EXPECT_EQ(f.w.Text25->Text(), "5.5") << name;
    EXPECT_EQ(f.Reduced(), "11/80") << name;
  }
  QLocale::setDefault(saved);
}

TEST(Dalehksafh, EveryPresetShowsTheExactIntegralOverItsClampedBounds) {
  // These are in preset order, preset n at index n - 1. The entries that read 1 are shown in the
  // single box instead of as a fraction.
  const char* shows[15] = {"1/2", "13/16", "1/3", "1",   "3/4", "1",   "1",  "1",
                           "7/16", "1/3", "7/20", "7/9", "1/2", "3/5", "3/4"};
  const auto& presets = topics::density::Presets();
  for (int n = 1; n <= 15; ++n) {
    SCOPED_TRACE(testing::Message() << "preset " << n);
    const topics::density::Preset& p = presets[static_cast<size_t>(n - 1)];
    Fixture f;
    f.Question(n);
    EXPECT_TRUE(f.HandedOver());
    EXPECT_EQ(f.w.Text4->Text(), QString::number(p.k));
    EXPECT_EQ(f.w.Text3->Text(), QString::number(p.c));
    EXPECT_EQ(f.w.Text6->Text(), QString::number(p.lo));
    EXPECT_EQ(f.w.Text8->Text(), QString::number(p.p2));
    f.Steps();
    // The text is compared as well as the value because Exact reduces what it reads: an unreduced
    // 26/32 would pass the value check but not this one.
    EXPECT_EQ(f.Reduced(), shows[n - 1]);
    const Exact lo(p.lo), hi(p.hi);
    // The density is 0 outside its interval, so a bound beyond an end is moved to that end.
    // Integrating from the bound as given would add area that is not there.
    const Exact from = p.p1 < p.lo ? lo : Exact(p.p1), to = p.p2 > p.hi ? hi : Exact(p.p2);
    EXPECT_EQ(f.ReducedValue(), Integral(p.k, p.c, p.xPlus, p.a, p.constantPlus, Exact::Of(p.b), from, to));
    // A density: its whole area is 1.
    EXPECT_EQ(Integral(p.k, p.c, p.xPlus, p.a, p.constantPlus, Exact::Of(p.b), lo, hi), Exact(1));
  }
}

TEST(Dalehksafh, PresetTwoReducesTheTenfoldFraction) {
  Fixture f;
  dalehksafh& w = f.w;
  QStringList numerators, denominators;
  // Assigning Change before the steps records every text written to the two boxes, including those
  // that are overwritten before the step ends.
  w.Text31->Change = [&] { numerators << w.Text31->Text(); };
  w.Text30->Change = [&] { denominators << w.Text30->Text(); };
  f.Question(2);
  f.Steps();
  EXPECT_TRUE(w.Frame5->Visible());
  EXPECT_FALSE(w.Frame6->Visible());
  // Only Frame6 is hidden here, and one remaining bound row is enough to keep the full height.
  EXPECT_EQ(w.Frame2->Height(), dalehksafh::kFrame2Height);
  EXPECT_EQ(w.Text25->Text(), "19.5");
  EXPECT_EQ(w.Text29->Text(), "24");
  ASSERT_FALSE(numerators.isEmpty());
  // The first texts are ten times 19.5 and 24, which makes the numerator whole: 195/240. Dividing
  // both by their gcd 15 gives the 13/16 that remains.
  EXPECT_EQ(numerators.front(), "195");
  EXPECT_EQ(denominators.front(), "240");
  EXPECT_EQ(f.Reduced(), "13/16");
}

TEST(Dalehksafh, PresetFourClampsTheLowerBoundAndShowsOne) {
  Fixture f;
  dalehksafh& w = f.w;
  f.Question(4);
  EXPECT_EQ(w.Text7->Text(), "0");
  EXPECT_EQ(w.Text2->Text(), "1");
  EXPECT_EQ(w.Label11[0]->Caption(), "-");
  w.Command1_Click();
  // Step 1 moves the bound 0 up to the lower end 1 and writes it back to the question. The bound
  // then equals the end, and its row is hidden.
  EXPECT_EQ(w.Text7->Text(), "1");
  EXPECT_FALSE(w.Frame5->Visible());
  EXPECT_FALSE(w.Frame6->Visible());
  // With both bound rows hidden the frame shrinks to half its height. The tolerance is 15 twips,
  // one pixel.
  EXPECT_NEAR(w.Frame2->Height(), dalehksafh::kFrame2Height / 2, 15);  // to the pixel
  w.Command2_Click();
  EXPECT_TRUE(w.Text32->Visible());
  EXPECT_EQ(w.Text32->Text(), "1");
  EXPECT_FALSE(w.Text30->Visible());
  EXPECT_FALSE(w.Text31->Visible());
  EXPECT_FALSE(w.Label60->Visible());
  EXPECT_TRUE(w.Label61->Visible());
  // A later exercise at full height shows its fraction again.
  f.Question(1);
  // The fraction boxes and the height were changed by the exercise before, so this shows that
  // neither change sticks.
  f.Steps();
  EXPECT_EQ(w.Frame2->Height(), dalehksafh::kFrame2Height);
  EXPECT_EQ(f.Reduced(), "1/2");
}

TEST(Dalehksafh, QuestionWritesThroughTheChangeHandlersAndLeavesTheRestAlone) {
  Fixture f;
  dalehksafh& w = f.w;
  // The designed exercise is solved first to leave a result behind, so the test can tell what a
  // new question replaces from what it keeps.
  f.Steps();
  w.Label17_Click();  // a dropped bound stays dropped
  f.Mark();
  f.Question(3);
  EXPECT_TRUE(f.HandedOver());
  EXPECT_EQ(w.Text2->Text(), "0.5");
  EXPECT_FALSE(w.Text1->Visible());       // a = 1
  EXPECT_FALSE(w.Label11[1]->Visible());  // "+"
  EXPECT_FALSE(w.Frame2->Visible());
  EXPECT_TRUE(w.Command1->Visible());
  EXPECT_TRUE(w.Frame7->Visible());  // the old result stays until Hide
  EXPECT_EQ(w.Text25->Text(), "5.5");
  EXPECT_FALSE(w.Text7->Visible());
  // No sign label has been clicked. The question sets the signs itself, and that does not count as
  // a click.
  EXPECT_EQ(w.signs.Value(), 0);
  w.Command4_Click();
  EXPECT_FALSE(w.Frame7->Visible());
}

TEST(Dalehksafh, TenfoldNumeratorThatIsNotWholeLeavesTheReducedFractionHidden) {
  Fixture f;
  dalehksafh& w = f.w;
  w.Text1->setText("2");
  w.Label11[0]->setCaption("+");
  w.Text2->setText("0");
  w.Text6->setText("0");
  w.Text5->setText("2");
  w.Text7->setText("1");
  w.Text8->setText("1.5");
  f.Steps();
  // The function is 2x / 40, with 2 at 1 and 3 at 1.5, so the area is 0.5 / 2 × (2 + 3) = 1.25
  // over 40. Ten times 1.25 is 12.5, which is still not whole, so no reduced fraction can be
  // written.
  EXPECT_EQ(w.Text25->Text(), "1.25");
  for (forms::Control* c : std::vector<forms::Control*>{w.Text30, w.Text31, w.Label60, w.Label61, w.Text32})
    EXPECT_FALSE(c->Visible()) << c->Name().toStdString();
  EXPECT_TRUE(f.HandedOver());
}

TEST(Dalehksafh, ABoundTypedDifferentlyKeepsItsFrame) {
  Fixture f;
  dalehksafh& w = f.w;
  // 2.0 is the same number as the lower end but not the same text, and only the same text hides
  // the row. The numerator and denominator still agree with those of the end.
  w.Text7->setText("2.0");
  w.Command1_Click();
  EXPECT_TRUE(w.Frame5->Visible());
  EXPECT_EQ(w.Text12->Text(), "2.0");
  EXPECT_EQ(w.Text13->Text(), w.Text10->Text());
  EXPECT_EQ(w.Text16->Text(), w.Text11->Text());
}

TEST(Dalehksafh, SignLabelsShareOneCounterThatAdvancesFirst) {
  {
    Fixture f;
    // The x term already has a plus, and the first click leaves it so: the caption comes from the
    // counter and not from what the label showed.
    f.w.Label11[1]->Click();
    EXPECT_EQ(f.w.Label11[1]->Caption(), "+");
  }
  {
    Fixture f;
    dalehksafh& w = f.w;
    w.Command1_Click();
    QTest::mouseClick(w.Label11[0], Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(w.Label11[0]->Caption(), "+");
    EXPECT_FALSE(w.Label11[1]->Visible());  // the x term's "+" hides at any sign change
    EXPECT_FALSE(w.Frame2->Visible());
    EXPECT_TRUE(w.Command1->Visible());
  }
  {
    Fixture f;
    dalehksafh& w = f.w;
    // The second click leaves a minus on the x term and the fourth a minus on the constant, so
    // both signs end negative.
    for (int index : {1, 1, 0, 0}) w.Label11[index]->Click();
    EXPECT_EQ(w.Label11[1]->Caption(), "-");
    EXPECT_EQ(w.Label11[0]->Caption(), "-");
    EXPECT_TRUE(w.Label11[1]->Visible());
    // The fourth pair of signs: k(-ax - b).
    w.Command1_Click();
    // With both signs negative the numerators are -3x - 2: -8 at 2, -20 at 6 and -11 at 3. The
    // sign stays in the numerator and the denominator stays 40.
    EXPECT_EQ(w.Text10->Text(), "-8");
    EXPECT_EQ(w.Text14->Text(), "-20");
    EXPECT_EQ(w.Text19->Text(), "-11");
    for (auto* d : {w.Text11, w.Text17, w.Text20}) EXPECT_EQ(d->Text(), "40");
    EXPECT_FALSE(f.HandedOver());

    // A double-click hides the x term's sign after the click it also makes.
    QTest::mouseDClick(w.Label11[1], Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(w.Label11[1]->Visible());
    // Of the two sign labels, only that of the x term hides on a double-click.
    w.Label11[0]->DblClick();
    EXPECT_TRUE(w.Label11[0]->Visible());
  }
}

TEST(Dalehksafh, DroppedBoundsAndTheirWayBack) {
  Fixture f;
  dalehksafh& w = f.w;
  w.Text7->setText("3");
  w.Command1_Click();
  QTest::mouseClick(w.Label17, Qt::LeftButton, {}, QPoint(5, 5));
  // Dropping the lower bound replaces the typed 3 by 2, the lower end of the interval, so that the
  // probability starts where the density does.
  EXPECT_EQ(w.Text7->Text(), "2");
  EXPECT_FALSE(w.Text7->Visible());
  EXPECT_FALSE(w.Label17->Visible());
  EXPECT_FALSE(w.Frame2->Visible());
  EXPECT_TRUE(w.Command1->Visible());
  QTest::mouseClick(w.Label18, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(w.Text8->Text(), "6");
  EXPECT_FALSE(w.Text8->Visible());

  // One label brings back both bounds: the left button returns the upper, the right button the
  // lower.
  QTest::mouseClick(w.Label19, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(w.Text8->Visible());
  EXPECT_TRUE(w.Label18->Visible());
  EXPECT_FALSE(w.Text7->Visible());
  QTest::mouseClick(w.Label19, Qt::RightButton, {}, QPoint(5, 5));
  EXPECT_TRUE(w.Text7->Visible());
  EXPECT_TRUE(w.Label17->Visible());
  // The bound comes back with the end of the interval in it; the 3 typed before it was dropped is
  // gone.
  EXPECT_EQ(w.Text7->Text(), "2");

  // Both bounds dropped: the whole interval, whose probability is 1.
  f.Steps();
  // Each bound now has the same text as an end of the interval, so both rows are hidden.
  EXPECT_FALSE(w.Frame5->Visible());
  EXPECT_FALSE(w.Frame6->Visible());
  // The heights are 4 at 2 and 16 at 6, so the area is 4 / 2 × (4 + 16) = 40 over 40.
  EXPECT_EQ(f.Reduced(), "1");
}

TEST(Dalehksafh, CoefficientOfOneAndTheWindowDoubleClick) {
  Fixture f;
  dalehksafh& w = f.w;
  w.Text1->setText("1");
  // A coefficient of 1 is not written before x, so its box hides while it still holds the 1.
  EXPECT_FALSE(w.Text1->Visible());
  w.Text1->setText("3");
  EXPECT_TRUE(w.Text1->Visible());

  w.Text1->setText("1");
  w.Label11[0]->Click();  // hides the "+" of the x term
  w.Label17_Click();
  w.Label18_Click();
  w.Command1_Click();
  const QPoint background(40, 60);
  // If a control lay at this point it would take the double-click instead of the window, and the
  // test would prove nothing.
  ASSERT_EQ(w.childAt(background), nullptr);
  QTest::mouseDClick(&w, Qt::LeftButton, {}, background);
  // The double-click restores everything hidden above, even the coefficient box that still reads
  // 1.
  for (forms::Control* c : std::vector<forms::Control*>{w.Label11[1], w.Label11[0], w.Text7, w.Text8, w.Label17,
                                                        w.Label18, w.Text1, w.Command1})
    EXPECT_TRUE(c->Visible()) << c->Name().toStdString();
  EXPECT_FALSE(w.Frame2->Visible());
}

TEST(Dalehksafh, HandsOverOnQuestionStepTwoAndFinishOnly) {
  Fixture f;
  dalehksafh& w = f.w;
  w.Command1_Click();
  w.Label11[1]->Click();
  w.Label17_Click();
  w.Text4->setText("2");
  w.Command4_Click();
  EXPECT_FALSE(f.HandedOver());
  w.Command1_Click();
  w.Command2_Click();
  EXPECT_TRUE(f.HandedOver());
  // The board is marked again before each further action, so that no earlier hand-over can answer
  // for it.
  f.Mark();
  f.Question(7);
  EXPECT_TRUE(f.HandedOver());
  f.Mark();
  w.Command3_Click();
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(f.HandedOver());
  // Finish keeps everything for the next showing.
  w.Show();
  EXPECT_EQ(w.Text3->Text(), "24");
  EXPECT_TRUE(w.Frame7->Visible());
}

TEST(Dalehksafh, ValuesBeyondTheDoubleRangeFailTheStepAndEmptyItsBoxes) {
  Fixture f;
  dalehksafh& w = f.w;
  // A full solution is put in the boxes first. Otherwise the empty boxes expected below could
  // simply never have been filled.
  f.Steps();
  f.Mark();

  // Step 1: the numerator of f(lo) overflows; the boxes it and the later rows would have
  // written are emptied instead of showing the previous exercise.
  w.Text4->setText("1e200");
  w.Text1->setText("1e200");
  // The product of the two givens alone is 1e400, while a double ends near 1.8e308.
  w.Command1_Click();
  // The x of the first row is written before its function value is worked out, so it survives the
  // failure.
  EXPECT_EQ(w.Text9->Text(), "2");
  for (auto* box : {w.Text10, w.Text11, w.Text14, w.Text17, w.Text13, w.Text16, w.Text19, w.Text20})
    EXPECT_EQ(box->Text(), "") << box->Name().toStdString();

  // Step 2: finite numerators whose sum overflows.
  w.Text4->setText("1");
  w.Text1->setText("1e308");
  w.Text2->setText("0");
  w.Text6->setText("0");
  w.Text5->setText("1.5");
  w.Text7->setText("1");
  w.Text8->setText("1.5");
  // Step 1 succeeds: the numerators are 1e308 at 1 and 1.5e308 at 1.5, both within range. Their
  // sum of 2.5e308 is not, so the failure comes only in step 2.
  w.Command1_Click();
  EXPECT_EQ(w.Text13->Text(), "1E+308");
  w.Command2_Click();
  // The width 1.5 - 1 does not depend on the sum and is written before the step fails.
  EXPECT_EQ(w.Text26->Text(), "0.5");
  for (auto* box : {w.Text25, w.Text29, w.Text31, w.Text30})
    EXPECT_EQ(box->Text(), "") << box->Name().toStdString();
  EXPECT_FALSE(w.Text31->Visible());
  // The board was last marked before the first failure, so this covers both steps: a failed step
  // hands nothing over.
  EXPECT_FALSE(f.HandedOver());

  // A given too large to read fails as well.
  w.Text6->setText("1e400");
  w.Command1_Click();
  EXPECT_EQ(w.Text9->Text(), "");

  // No negative zero: -1 × (2 × 1 - 2).
  w.Text6->setText("2");
  w.Text4->setText("-1");
  w.Text1->setText("1");
  w.Text2->setText("2");
  // The bracket is 0, and in floating point -1 times 0 is negative zero, which must still be shown
  // as a plain 0.
  w.Command1_Click();
  EXPECT_EQ(w.Text10->Text(), "0");

  // The last sweep covers all the boxes, hidden ones too, for the texts that an overflow or a
  // negative zero would leave.
  for (auto* box : f.Boxes()) {
    const QString t = box->Text().toLower();
    EXPECT_FALSE(t.contains("inf") || t.contains("nan") || t == "-0") << box->Name().toStdString();
  }
}

}  // namespace
