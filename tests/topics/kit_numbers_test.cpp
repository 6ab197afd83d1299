// The number rules of the kit: angles in degrees and minutes, the box writes the solutions
// use, and the reductions that run on boxes.

#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "tests/topics/common_fixture.h"
#include "topics/common/boxes.h"
#include "topics/common/exercise.h"

namespace {

using topics::BoxRef;

TEST(DegMin, JoinsAndSplitsOnTheDoubleAsItStands) {
  EXPECT_EQ(topics::DegMin(20, 15), 20.25);
  EXPECT_EQ(topics::DegMin(0, 30), 0.5);
  struct Case {
    double d, degrees, minutes;
  };
  // The difference 12.1 - 12 lies just below 0.1, so its minutes floor to 5, not 6.
  for (const Case c : {Case{20.25, 20, 15}, {40.999, 40, 59}, {0.5, 0, 30}, {12.1, 12, 5}, {90, 90, 0}}) {
    const topics::DegreesMinutes s = topics::DegMinSplit(c.d);
    EXPECT_EQ(s.degrees, c.degrees) << c.d;
    EXPECT_EQ(s.minutes, c.minutes) << c.d;
  }
  EXPECT_THROW(topics::DegMinSplit(std::numeric_limits<double>::infinity()), platform::StepFailure);
}

TEST(BoxWrites, CutAndHalfToEvenAsTheSolutionsUseThem) {
  practice w;
  struct Cut {
    double v;
    int n;
    const char* text;
  };
  for (const Cut c : {Cut{110.0 / 7, 5, "15.71"}, {-3.25, 4, "-3.2"}, {126, 4, "126"}, {1234.5678, 5, "1234."}}) {
    topics::WriteCut(w.Text3, c.v, c.n);
    EXPECT_EQ(w.Text3->Text(), c.text) << c.v;
  }
  // Half to even at two places on the areas: 0.125 lies on the tie, 0.375 as well.
  topics::WriteRounded(w.Text3, 0.125, 2);
  EXPECT_EQ(w.Text3->Text(), "0.12");
  topics::WriteRounded(w.Text3, 0.375, 2);
  EXPECT_EQ(w.Text3->Text(), "0.38");
}

TEST(MaybeNumber, EmptyComputesAsZeroAndWritesNothing) {
  practice w;
  topics::MaybeNumber a;
  EXPECT_TRUE(a.IsEmpty());
  EXPECT_EQ(a + 2.5, 2.5);
  EXPECT_EQ(a.Text(), "");
  w.Text3->setText("7");
  topics::WriteBox(w.Text3, a);
  EXPECT_EQ(w.Text3->Text(), "");
  a = -0.0;
  EXPECT_FALSE(a.IsEmpty());
  topics::WriteBox(w.Text3, a);
  EXPECT_EQ(w.Text3->Text(), "0");
  a.Clear();
  EXPECT_TRUE(a.IsEmpty());
}

// The boxes' texts after a reduction, read as a user would.
QString Pair(practice& w) { return w.Text4->Text() + "/" + w.Text5->Text(); }

TEST(ReduceInBoxes, DivisorListInItsOrder) {
  struct Case {
    const char *n, *d, *reduced;
  };
  // 16/32 stops at 2/4: 4 applies once, 2 once, and nothing is tried again.
  for (const Case c : {Case{"48", "72", "2/3"}, {"16", "32", "2/4"}, {"0", "12", "0/1"}, {"-6", "8", "-3/4"},
                       {"5", "7", "5/7"}}) {
    practice w;
    w.Text4->setText(c.n);
    w.Text5->setText(c.d);
    topics::ReduceInBoxes(w.Text4, w.Text5, {4, 3, 2});
    EXPECT_EQ(Pair(w), c.reduced) << c.n << "/" << c.d;
  }
}

TEST(ReduceInBoxes, RereadsTheBoxesForEveryDivisor) {
  practice w;
  w.Text4->setText("12");
  w.Text5->setText("18");
  // A Change handler that rewrites the denominator after the first division shows that
  // the next divisor reads the box, not a value kept aside.
  int changes = 0;
  w.Text5->Change = [&] {
    if (++changes == 1) w.Text5->setText("4");
  };
  topics::ReduceInBoxes(w.Text4, w.Text5, {3, 2});
  EXPECT_EQ(Pair(w), "2/2");
}

TEST(ReduceTogetherInBoxes, WritesInTheOrderGiven) {
  struct Case {
    QStringList given;  // Text4, Text5, Text6
    QStringList order;  // the boxes as passed
    QStringList reduced, changes;
  };
  const QStringList places{"Text4", "Text5", "Text6"};
  const Case cases[] = {
      {{"4", "8", "2"}, places, {"2", "4", "1"}, places},
      {{"6", "9", "12"}, places, {"2", "3", "4"}, places},
      // The order given is the order written, whatever the boxes' places.
      {{"6", "9", "12"}, {"Text6", "Text4", "Text5"}, {"2", "3", "4"}, {"Text6", "Text4", "Text5"}},
      {{"5", "7", "0"}, places, {"5", "7", "0"}, {}},
  };
  for (const Case& c : cases) {
    practice w;
    QStringList seen;
    auto box = [&](const QString& n) { return w.findChild<forms::TextBox*>(n); };
    for (int i = 0; i < 3; ++i) {
      box(places[i])->setText(c.given[i]);
      box(places[i])->Change = [&seen, n = places[i]] { seen << n; };
    }
    topics::ReduceTogetherInBoxes(box(c.order[0]), box(c.order[1]), box(c.order[2]));
    EXPECT_EQ((QStringList{w.Text4->Text(), w.Text5->Text(), w.Text6->Text()}), c.reduced) << c.given.join(",").toStdString();
    EXPECT_EQ(seen, c.changes) << c.given.join(",").toStdString();
  }
}

TEST(ReduceTenfold, AppliedOnlyWhenTheTenfoldNumbersDivide) {
  practice w;
  EXPECT_TRUE(topics::ReduceTenfold(w.Text4, w.Text5, 1.2, 0.8));
  EXPECT_EQ(Pair(w), "3/2");
  // Between 3.5 and 14 there is no whole common divisor: the tenfold form stays, unreduced.
  topics::ReduceTenfold(w.Text4, w.Text5, 0.35, 1.4);
  EXPECT_EQ(Pair(w), "3.5/14");
}

TEST(ShowWhole, ZeroDenominatorKeepsTheFraction) {
  practice w;
  w.show();
  const std::vector<forms::Control*> fraction{w.Text4, w.Line1, w.Text5};
  topics::TopicWindow::ShowControls(fraction);
  EXPECT_FALSE(topics::ShowWholeIfExact(5, 0, fraction, w.Text6));
  EXPECT_TRUE(w.Text4->isVisible());
  EXPECT_FALSE(w.Text6->isVisible());
  EXPECT_EQ(w.Text6->Text(), "");

  // ShowWholeOrFraction also turns a whole shown before back into the fraction.
  EXPECT_TRUE(topics::ShowWholeOrFraction(6, 3, fraction, w.Text6));
  EXPECT_EQ(w.Text6->Text(), "2");
  EXPECT_TRUE(w.Text6->isVisible());
  EXPECT_FALSE(w.Text4->isVisible());
  EXPECT_FALSE(w.Line1->isVisible());
  for (const auto& [n, d] : {std::pair{7.0, 2.0}, {5.0, 0.0}}) {
    topics::ShowWholeOrFraction(6, 3, fraction, w.Text6);
    EXPECT_FALSE(topics::ShowWholeOrFraction(n, d, fraction, w.Text6));
    EXPECT_FALSE(w.Text6->isVisible()) << n << "/" << d;
    EXPECT_TRUE(w.Text4->isVisible() && w.Line1->isVisible() && w.Text5->isVisible()) << n << "/" << d;
  }
}

TEST(KeptSignCounter, OutlivesItsWindowWhileAPlainCounterStartsAgain) {
  auto& kept = topics::KeptSignCounter("kit_test_window");
  kept.setValue(0);
  {
    practice w;
    w.Load();
    w.Label7[0]->setCaption(kept.StepSign());
    w.Unload();
  }
  practice again;
  EXPECT_EQ(&topics::KeptSignCounter("kit_test_window"), &kept);
  EXPECT_EQ(topics::KeptSignCounter("kit_test_window").Value(), 1);
  EXPECT_EQ(topics::KeptSignCounter("kit_test_window").StepSign(), "-");
  EXPECT_EQ(again.signs.Value(), 0);
  EXPECT_EQ(topics::KeptSignCounter("another_kind").Value(), 0);
}

}  // namespace
