// The four normal distribution windows driven through their handlers: the exact texts
// of the calculators, the infinity labels and what empties the result, failed steps, the
// drills' questions and answers, and which handlers hand a picture to the board.

#include <gtest/gtest.h>

#include <QImage>
#include <QLocale>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <utility>

#include "tests/topics/fake_board.h"
#include "platform/basic.h"
#include "platform/forms/picture.h"
#include "platform/forms/surface.h"
#include "platform/forms/window.h"
#include "topics/common/registry.h"
#include "topics/statistics/awgedsegma.h"
#include "topics/statistics/awgegkaaf.h"
#include "topics/statistics/normal_math.h"
#include "topics/statistics/tkamol.h"
#include "topics/statistics/tkamolgher.h"

namespace {

// Φ(z) is (1 + erf(z/√2)) / 2, so in the difference the halves cancel and two erf calls are
// enough. Bounds 0 and 1 give about 0.3413. It shares no code with NormalArea, which makes it an
// independent check on the shown results.
double Textbook(double z1, double z2) { return (std::erf(z2 / std::sqrt(2.0)) - std::erf(z1 / std::sqrt(2.0))) / 2; }
// The inverse of a whole-number draw: the half puts the value in the middle of x's slot, where
// rounding can't push it into a neighbour. R(4, 1, 8) is 3.5 / 8 = 0.4375, the middle of the
// fourth of eight slots.
double R(int x, int lo, int hi) { return (x - lo + 0.5) / (hi - lo + 1); }

// Mean first, then standard deviation. These are the pairs with a mean in tens, a deviation of 5,
// 10, 15 or 20, and sd < mean <= 3 * sd. With 15 that leaves 20, 30 and 40, since 50 is above 45.
const std::set<std::pair<double, double>> kAdmittedPairs{{10, 5},  {20, 10}, {30, 10}, {20, 15}, {30, 15},
                                                         {40, 15}, {30, 20}, {40, 20}, {50, 20}, {60, 20}};

// A window loaded with a board of its own that starts on a 1-pixel marker picture, so a
// hand-over shows as a picture of another size.
template <class W>
struct Window {
  std::unique_ptr<W> w = std::make_unique<W>();
  SurfaceBoard board;

  Window() {
    // The board goes in before Load, so whatever Load might hand over lands here. Mark then
    // overwrites it, and a test starts from the marker either way.
    w->board = &board;
    w->Load();
    Mark();
  }
  // Call it again inside a test after a step that has handed over; otherwise the older picture
  // would still count for the next step.
  void Mark() {
    QImage marker(1, 1, QImage::Format_RGB32);
    marker.fill(Qt::red);
    board.setPicture(forms::Picture::FromImage(marker));
  }
  // Tells by width alone, so it means something only after Mark: a board that never had a picture
  // has width 0 and would read as handed over.
  bool HandedOver() const { return board.picture().width() != 1; }
};

// The bounds appear twice: as the texts typed into the boxes, and as numbers for Textbook, so the
// reference value doesn't depend on how the window reads a text.
struct Bounds {
  const char *z1, *z2, *shown;
  double textbook1, textbook2;
};

TEST(tkamolWindow, BoundsGiveTheirExactTexts) {
  const Bounds table[] = {{"0", "2.5", "0.4938", 0, 2.5},    {"0", "1", "0.3413", 0, 1},
                          {"-1", "1", "0.6827", -1, 1},      {"-1.96", "1.96", "0.95", -1.96, 1.96},
                          {"-3", "3", "0.9973", -3, 3},      {"2.5", "0", "-0.4938", 2.5, 0}};
  // One window serves all rows, so each row also shows that new bounds replace the previous
  // result. The last row has its bounds reversed and must come out negative.
  Window<tkamol> f;
  for (const Bounds& b : table) {
    f.w->Text1->setText(b.z1);
    f.w->Text2->setText(b.z2);
    f.w->Command1->Click();
    EXPECT_EQ(f.w->Text4->Text(), b.shown) << b.z1 << " " << b.z2;
    // The exact text is pinned above; this ties it to the erf value. One unit in the fourth place
    // is allowed, and 1e-12 covers the binary form of the decimals.
    EXPECT_NEAR(platform::Val(f.w->Text4->Text()), Textbook(b.textbook1, b.textbook2), 1e-4 + 1e-12) << b.shown;
  }
}

TEST(tkamolWindow, TheDesignTextsAndACommaLocaleShowPointDecimals) {
  // A default-constructed QLocale copies the current default. The default is shared by the whole
  // process, so it has to be put back at the end. The checks here are EXPECT, which carry on after
  // a failure and still reach that line; an ASSERT could leave later tests in German.
  const QLocale saved;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  Window<tkamol> f;
  f.w->Command1->Click();
  EXPECT_EQ(f.w->Text4->Text(), "0.4938");
  // Label6 takes the upper bound to infinity, so the area from 0 is half the distribution.
  f.w->Label6->Click();
  f.w->Command1->Click();
  EXPECT_EQ(f.w->Text4->Text(), "0.5");
  QLocale::setDefault(saved);
}

// Label7 frees the lower bound and Label6 the upper one, and each disappears together with the box
// it replaces. From 3 upwards the area is 1 - 0.9987 = 0.0013, although Text2 still holds 2.5.
TEST(tkamolWindow, InfinityLabels) {
  struct Case {
    const char *z1, *z2;
    bool label7, label6;
    const char* shown;
  };
  const Case cases[] = {{"0", "2.5", false, true, "0.5"},
                        {"0", "2.5", true, true, "1"},
                        {"0", "2.5", true, false, "0.9938"},
                        {"3", "2.5", false, true, "0.0013"}};
  for (const Case& c : cases) {
    // A new window for each case, because a clicked label stays hidden and would carry its
    // infinite bound into the next row.
    Window<tkamol> f;
    f.w->Text1->setText(c.z1);
    f.w->Text2->setText(c.z2);
    if (c.label7) f.w->Label7->Click();
    if (c.label6) f.w->Label6->Click();
    EXPECT_EQ(f.w->Text1->Visible(), !c.label7);
    EXPECT_EQ(f.w->Label7->Visible(), !c.label7);
    EXPECT_EQ(f.w->Text2->Visible(), !c.label6);
    EXPECT_EQ(f.w->Label6->Visible(), !c.label6);
    f.w->Command1->Click();
    EXPECT_EQ(f.w->Text4->Text(), c.shown);
  }
}

TEST(tkamolWindow, EditsAndLabelsEmptyTheResultAndTheBackgroundRestores) {
  Window<tkamol> f;
  // The actions add up on the same window. After the last one both bounds are infinite, which is
  // why the compute that follows the loop shows 1.
  const std::function<void(tkamol&)> emptying[] = {
      [](tkamol& w) { w.Text1->setText("0.5"); }, [](tkamol& w) { w.Text2->setText("1"); },
      [](tkamol& w) { w.Label7->Click(); }, [](tkamol& w) { w.Label6->Click(); }};
  for (const auto& act : emptying) {
    f.w->Command1->Click();
    // Without a filled result first, the check for an empty one would pass even if the action did
    // nothing.
    ASSERT_FALSE(f.w->Text4->Text().isEmpty());
    act(*f.w);
    EXPECT_EQ(f.w->Text4->Text(), "");
  }
  f.w->Command1->Click();
  EXPECT_EQ(f.w->Text4->Text(), "1");
  f.w->Form_Click();
  EXPECT_EQ(f.w->Text1->Text(), "0");
  EXPECT_EQ(f.w->Text2->Text(), "2.5");
  for (forms::Control* c : std::initializer_list<forms::Control*>{f.w->Text1, f.w->Text2, f.w->Label6, f.w->Label7})
    EXPECT_TRUE(c->Visible());
  EXPECT_EQ(f.w->Text4->Text(), "");
  // Computing once more proves that the numeric bounds are back in use, not just that the boxes
  // are visible again: a leftover infinity would give 0.5, 0.9938 or 1.
  f.w->Command1->Click();
  EXPECT_EQ(f.w->Text4->Text(), "0.4938");
}

TEST(tkamolWindow, EqualOrUnmovableBoundsShowZero) {
  // Empty text and abc count as 0, so the second and third cases have equal bounds. In the last
  // the bounds differ by 1000, but doubles near 1e17 lie 16 apart, so adding a step of a few units
  // there changes nothing. An area of 0 is still a result and is handed over, unlike a failed
  // step.
  const std::pair<const char*, const char*> cases[] = {
      {"1", "1"}, {"", ""}, {"abc", "0"}, {"100000000000000000", "100000000000001000"}};
  for (auto [z1, z2] : cases) {
    Window<tkamol> f;
    f.w->Text1->setText(z1);
    f.w->Text2->setText(z2);
    f.w->Command1->Click();
    EXPECT_EQ(f.w->Text4->Text(), "0") << z1;
    EXPECT_TRUE(f.HandedOver());
  }
}

TEST(tkamolWindow, TheFormulaRowReadsFromTheRight) {
  tkamol w;
  // Listed from the right edge leftwards, so the positions must fall from row to row. They are in
  // design units, 15 to a pixel: 6810 lies just inside the window's width of 7200. The window
  // isn't loaded, so the layout has to come from its construction.
  const std::pair<forms::Control*, double> lefts[] = {
      {w.Label1, 6810}, {w.Label2, 6555}, {w.Text1, 5400}, {w.Label7, 4800}, {w.Label3, 4200},
      {w.Label6, 3600}, {w.Text2, 2265},  {w.Label4, 2025}, {w.Label5, 1695}, {w.Text4, 240}};
  for (auto [c, left] : lefts) EXPECT_EQ(c->Left(), left) << c->widget()->objectName().toStdString();
  EXPECT_FALSE(w.Text3->Visible());
  EXPECT_EQ(w.Text3->Text(), "1000");
}

TEST(tkamolgherWindow, DesignTextsLabelsAndBackground) {
  Window<tkamolgher> f;
  // The three results in this test fit z bounds of 1.2 and 2: 0.9772 - 0.8849 = 0.0923 between
  // them, 1 - 0.8849 = 0.1151 above the lower one and 0.9772 below the upper one.
  f.w->Command1->Click();
  EXPECT_EQ(f.w->Text4->Text(), "0.0923");
  f.w->Label6->Click();
  EXPECT_FALSE(f.w->Text2->Visible());
  EXPECT_EQ(f.w->Text2->Text(), "70");  // the text stays; the bound is taken as 10 deviations
  f.w->Command1->Click();
  EXPECT_EQ(f.w->Text4->Text(), "0.1151");

  // A second window, since in the first one Label6 has already freed the upper bound.
  Window<tkamolgher> g;
  g.w->Label7->Click();
  g.w->Command1->Click();
  EXPECT_EQ(g.w->Text4->Text(), "0.9772");
  // Here the background doesn't bring back the opening texts: Text2 started at 70 and now holds
  // 10. That stretch lies so far from the mean that its area rounds to 0.
  g.w->Form_Click();
  EXPECT_EQ(g.w->Text4->Text(), "");
  EXPECT_EQ(g.w->Text1->Text(), "0");
  EXPECT_EQ(g.w->Text2->Text(), "10");
  EXPECT_TRUE(g.w->Text1->Visible());
  EXPECT_TRUE(g.w->Label7->Visible());
  g.w->Command1->Click();
  EXPECT_EQ(g.w->Text4->Text(), "0");
}

TEST(tkamolgherWindow, EveryBoxEditEmptiesTheResult) {
  Window<tkamolgher> f;
  // Text5 is the mean and Text6 the standard deviation. Edits stay in place from one round to the
  // next, so after two rounds both bounds are 12 and the result reads 0, which still counts as
  // filled.
  for (forms::TextBox* box : {f.w->Text1, f.w->Text2, f.w->Text5, f.w->Text6}) {
    f.w->Command1->Click();
    ASSERT_FALSE(f.w->Text4->Text().isEmpty());
    box->setText("12");
    EXPECT_EQ(f.w->Text4->Text(), "") << box->objectName().toStdString();
  }
}

TEST(tkamolgherWindow, AStandardDeviationOfZeroShowsNothingAndHandsNothingOver) {
  // Each of these texts counts as a deviation of 0. With both bounds infinite the deviation would
  // not change the area, yet the step must fail all the same.
  for (const char* sd : {"0", "", "abc", " 0.0"}) {
    for (bool bothOff : {false, true}) {
      Window<tkamolgher> f;
      if (bothOff) {
        f.w->Label6->Click();
        f.w->Label7->Click();
      }
      f.w->Command1->Click();
      ASSERT_FALSE(f.w->Text4->Text().isEmpty());
      // The first compute has handed a picture over, so the marker is set again; what follows then
      // reflects the failed compute alone.
      f.Mark();
      f.w->Text6->setText(sd);
      f.w->Command1->Click();
      EXPECT_EQ(f.w->Text4->Text(), "") << sd;
      EXPECT_FALSE(f.HandedOver()) << sd;
    }
  }
}

// A class holds the printed table: mean 100, sd 15, P(X < 91) = P(Z < -0.6) = 0.2743.
TEST(tkamolgherWindow, ShowsTheTablesFourthPlace) {
  Window<tkamolgher> f;
  f.w->Text5->setText("100");
  f.w->Text6->setText("15");
  // (-1000 - 100) / 15 is about -73 deviations, so the area below this bound is nothing and the
  // result is P(X < 91).
  f.w->Text1->setText("-1000");
  f.w->Text2->setText("91");
  f.w->Command1->Click();
  EXPECT_EQ(f.w->Text4->Text(), "0.2743");
}

TEST(tkamolgherWindow, ABoundFarOutTakesTheWholeTail) {
  // From the mean to 1e20 deviations: half of the distribution, not an overflow.
  Window<tkamolgher> f;
  // Mean 0 and deviation 1 make the typed bounds z values directly.
  f.w->Text5->setText("0");
  f.w->Text6->setText("1");
  f.w->Text1->setText("0");
  f.w->Text2->setText("1e20");
  f.Mark();
  f.w->Command1->Click();
  EXPECT_EQ(f.w->Text4->Text(), "0.5");
  EXPECT_TRUE(f.HandedOver());
}

TEST(awgegkaafWindow, QuestionsShowAdmittedExercisesAndTheirAnswers) {
  Window<awgegkaaf> f;
  for (int i = 0; i < 60; ++i) {
    // From the second round on, the question also has to hide the answer that the previous round
    // revealed.
    f.w->Command3->Click();
    EXPECT_EQ(f.w->Text2->Text(), QString::fromUtf8("ك"));
    EXPECT_FALSE(f.w->Text6->Visible());
    EXPECT_FALSE(f.w->Label10->Visible());
    const double mean = platform::Val(f.w->Text5->Text()), sd = platform::Val(f.w->Text7->Text());
    EXPECT_TRUE(kAdmittedPairs.count({mean, sd})) << mean << " " << sd;
    // A probability shown as 0 or 1 would fit many values of k, so the question would have no
    // single answer.
    EXPECT_NE(f.w->Text4->Text(), "0");
    EXPECT_NE(f.w->Text4->Text(), "1");
    f.w->Command1->Click();
    EXPECT_TRUE(f.w->Text6->Visible());
    EXPECT_TRUE(f.w->Label10->Visible());
    const double k = platform::StrictNumber(f.w->Text6->Text());
    // k is worked back from the standardised bound, which can miss the whole number by a rounding
    // error; the text shown must not let that through.
    EXPECT_EQ(k, std::floor(k)) << f.w->Text6->Text().toStdString();
    EXPECT_GE(k, 1);
    EXPECT_LE(k, 100);
    EXPECT_GT(k, platform::Val(f.w->Text1->Text()));
    // The shown probability is P(x1 < X < k).
    EXPECT_EQ(f.w->Text4->Text(),
              platform::Fixed4Text(topics::normal::NormalArea(
                  (platform::Val(f.w->Text1->Text()) - mean) / sd, (k - mean) / sd)));
  }
}

TEST(awgegkaafWindow, AScriptedDrawShowsItsWholeK) {
  Window<awgegkaaf> f;
  // Scripted after the window has loaded, so that its first exercise doesn't use the values up.
  // They are read as mean 4 * 10, deviation 3 * 5, x1 = 30 - 30 and k = 9.
  platform::ScriptRnd({R(4, 1, 8), R(3, 1, 4), R(30, 0, 39), R(9, 1, 100)});
  f.w->Command3->Click();
  platform::ClearScriptedRnd();
  EXPECT_EQ(f.w->Text5->Text(), "40");
  EXPECT_EQ(f.w->Text7->Text(), "15");
  EXPECT_EQ(f.w->Text1->Text(), "0");
  // The stored bound is (9 - 40) / 15, and working back from it misses 9 in the last places. The
  // exact value is pinned to show that the box has something to round away.
  EXPECT_EQ(f.w->Mean + f.w->StdDev * f.w->UpperZ, 8.999999999999996);
  f.w->Command1->Click();
  EXPECT_EQ(f.w->Text6->Text(), "9");
  // The answer stays the same however often it is asked for.
  f.w->Command1->Click();
  EXPECT_EQ(f.w->Text6->Text(), "9");
}

TEST(awgegkaafWindow, TheLowerBoundSwitch) {
  Window<awgegkaaf> f;
  // Kept to show that freeing the lower bound leaves the question on display as it was, both x1
  // and the probability.
  const QString shownX1 = f.w->Text1->Text();
  const QString shownP = f.w->Text4->Text();
  f.w->Label7_Click();
  EXPECT_FALSE(f.w->Label7->Visible());
  EXPECT_FALSE(f.w->Text1->Visible());
  // Only the next question takes the switch.
  EXPECT_EQ(f.w->Text1->Text(), shownX1);
  EXPECT_EQ(f.w->Text4->Text(), shownP);
  for (int i = 0; i < 40; ++i) {
    f.w->Command3->Click();
    EXPECT_GT(f.w->UpperZ, -4);
    // With the lower bound off, the area starts at -10 deviations in place of x1.
    EXPECT_EQ(f.w->Text4->Text(), platform::Fixed4Text(topics::normal::NormalArea(-10, f.w->UpperZ)));
  }
  f.w->Label11->DblClick();
  EXPECT_TRUE(f.w->Label7->Visible());
  EXPECT_TRUE(f.w->Text1->Visible());
}

TEST(awgegkaafWindow, TheBackgroundHidesTheAnswerInItsPlace) {
  Window<awgegkaaf> f;
  // The background writes a question mark over the answer but leaves the box's visibility alone:
  // hidden before the first answer, visible after it. The answer must survive this, so it can't be
  // read back from the box.
  f.w->Form_Click();
  EXPECT_EQ(f.w->Text6->Text(), QString::fromUtf8("؟"));
  EXPECT_FALSE(f.w->Text6->Visible());
  f.w->Command1->Click();
  const QString answer = f.w->Text6->Text();
  EXPECT_NE(answer, QString::fromUtf8("؟"));
  f.w->Form_Click();
  EXPECT_EQ(f.w->Text6->Text(), QString::fromUtf8("؟"));
  EXPECT_TRUE(f.w->Text6->Visible());
  f.w->Command1->Click();
  EXPECT_EQ(f.w->Text6->Text(), answer);
}

TEST(awgedsegmaWindow, QuestionsShowAdmittedExercisesAndTheirAnswers) {
  Window<awgedsegma> f;
  for (int i = 0; i < 60; ++i) {
    f.w->Command3->Click();
    EXPECT_FALSE(f.w->Text6->Visible());
    const double mean = platform::Val(f.w->Text5->Text());
    const double x1 = platform::Val(f.w->Text1->Text()), x2 = platform::Val(f.w->Text2->Text());
    EXPECT_GT(x2, x1);
    EXPECT_NE(f.w->Text4->Text(), "0");
    EXPECT_NE(f.w->Text4->Text(), "1");
    f.w->Command1->Click();
    EXPECT_TRUE(f.w->Text6->Visible());
    // The question doesn't reveal the deviation, so it is taken from the answer and then used to
    // recompute the probability from the shown bounds and mean. This ties question and answer to
    // the same exercise.
    const double sd = platform::StrictNumber(f.w->Text6->Text());
    EXPECT_TRUE(sd == 5 || sd == 10 || sd == 15 || sd == 20) << sd;
    EXPECT_LT(sd, mean);
    EXPECT_LE(mean, 3 * sd);
    EXPECT_EQ(f.w->Text4->Text(),
              platform::Fixed4Text(topics::normal::NormalArea((x1 - mean) / sd, (x2 - mean) / sd)));
  }
}

template <class W>
void ExpectAFirstExerciseWithoutAHandOver() {
  W w;
  // A bare board instead of the Window helper: without a marker its picture has width 0, and it
  // must still have that after Load.
  SurfaceBoard board;
  w.board = &board;
  w.Load();
  EXPECT_EQ(board.picture().width(), 0);
  EXPECT_NE(w.Text4->Text(), ".4207");
  EXPECT_EQ(w.Text4->Text(), platform::Fixed4Text(w.AreaSum));
  EXPECT_EQ(platform::Val(w.Text5->Text()), w.Mean);
  EXPECT_GT(w.StdDev, 0);
  EXPECT_FALSE(w.Text6->Visible());
  EXPECT_FALSE(w.Label10->Visible());
}

TEST(NormalDrills, TheLoadShowsAFirstExerciseWithoutAHandOver) {
  ExpectAFirstExerciseWithoutAHandOver<awgegkaaf>();
  ExpectAFirstExerciseWithoutAHandOver<awgedsegma>();
}

// Compute and answer hand over; question, exit, labels and the background do not.
TEST(NormalDrills, OnlyComputeAndAnswerHandOver) {
  // Marks the board before the action, so each step is judged alone, even straight after one that
  // handed over. Both parameters are auto because every window type and every lambda has a type of
  // its own.
  auto check = [](auto& f, auto act, bool hands, const char* what) {
    f.Mark();
    act();
    EXPECT_EQ(f.HandedOver(), hands) << what;
  };
  Window<tkamol> a;
  check(a, [&] { a.w->Command1->Click(); }, true, "tkamol compute");
  check(a, [&] { a.w->Label6->Click(); }, false, "tkamol Label6");
  check(a, [&] { a.w->Label7->Click(); }, false, "tkamol Label7");
  check(a, [&] { a.w->Form_Click(); }, false, "tkamol background");
  check(a, [&] { a.w->Command2->Click(); }, false, "tkamol exit");
  Window<tkamolgher> b;
  check(b, [&] { b.w->Command1->Click(); }, true, "tkamolgher compute");
  check(b, [&] { b.w->Label6->Click(); }, false, "tkamolgher Label6");
  check(b, [&] { b.w->Command2->Click(); }, false, "tkamolgher exit");
  Window<awgegkaaf> c;
  check(c, [&] { c.w->Command3->Click(); }, false, "awgegkaaf question");
  check(c, [&] { c.w->Command1->Click(); }, true, "awgegkaaf answer");
  check(c, [&] { c.w->Label7->Click(); }, false, "awgegkaaf Label7");
  check(c, [&] { c.w->Label11->DblClick(); }, false, "awgegkaaf Label11");
  check(c, [&] { c.w->Command2->Click(); }, false, "awgegkaaf exit");
  Window<awgedsegma> d;
  check(d, [&] { d.w->Command3->Click(); }, false, "awgedsegma question");
  check(d, [&] { d.w->Command1->Click(); }, true, "awgedsegma answer");
  check(d, [&] { d.w->Form_Click(); }, false, "awgedsegma background");
  check(d, [&] { d.w->Command2->Click(); }, false, "awgedsegma exit");
}

TEST(NormalDrills, ListedUnderStatisticsAsSmallFixedWindows) {
  topics::TopicRegistry registry;
  topics::RegisterTopicWindows(registry);
  struct Expect {
    const char* kind;
    double width, height;
  };
  // Sizes are in design units, 15 to a pixel: 7200 by 2235 becomes 480 by 149. Equal minimum and
  // maximum sizes keep the window from being resized.
  for (const Expect& e : {Expect{"tkamol", 7200, 2235}, Expect{"tkamolgher", 8895, 2730},
                          Expect{"awgegkaaf", 8895, 3450}, Expect{"awgedsegma", 8895, 3450}}) {
    const auto& entries = registry.Entries();
    auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& x) { return x.kind == e.kind; });
    ASSERT_NE(it, entries.end()) << e.kind;
    EXPECT_EQ(it->subject, topics::StatisticsSubject());
    forms::Form* w = registry.get(e.kind);
    ASSERT_NE(w, nullptr);
    // The list entry and the window's title are one text, so a change to either has to be made in
    // both.
    EXPECT_EQ(it->listText, w->Caption());
    EXPECT_EQ(w->BorderStyle(), forms::kBorderFixedDialog);
    EXPECT_EQ(w->WindowState(), forms::kWindowNormal);
    EXPECT_EQ(w->BackColor(), platform::RGB(0, 0, 128));
    EXPECT_EQ(w->width(), static_cast<int>(e.width / 15)) << e.kind;
    EXPECT_EQ(w->height(), static_cast<int>(e.height / 15)) << e.kind;
    EXPECT_EQ(w->minimumSize(), w->maximumSize()) << e.kind;
  }
}

}  // namespace
