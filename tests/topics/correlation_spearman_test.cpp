// The Spearman windows driven through their steps: ranks, ties and the table as the
// labels and boxes show them, the buttons each step offers, more/less and random data,
// the grade words and the freehand drawing of sberman, and what goes to the board.

#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <vector>

#include "platform/basic.h"
#include "tests/topics/correlation_fixture.h"
#include "topics/statistics/sber.h"
#include "topics/statistics/sberman.h"

namespace {

using topics::SpearmanWindow;

// Each fixture owns a window and a board of its own, so no test sees the data, ranks or hand-overs
// of another. The board is attached before Load runs, so that whatever the load does already finds
// it.
template <class W>
struct Fixture {
  W w;
  MarkedBoard board;
  Fixture() {
    w.board = &board;
    w.Load();
  }
  // The scan covers all eight x boxes and keeps the highest visible index, so eight pairs give 7,
  // five give 4, and no visible box gives -1. The number of pairs is therefore Last() + 1.
  int Last() const {
    int last = -1;
    for (int i = 0; i < 8; ++i)
      if (w.text1[i]->Visible()) last = i;
    return last;
  }
  // The visible data boxes decide how many labels are read, not the labels' own visibility.
  // Captions can so be compared while the rank labels are still hidden, as after a failed ranking.
  QStringList Ranks(const forms::ControlArray<forms::Label>& labels) const {
    QStringList out;
    for (int i = 0; i <= Last(); ++i) out << labels[i]->Caption();
    return out;
  }
  QStringList Column(const forms::ControlArray<forms::TextBox>& boxes) const {
    QStringList out;
    for (int i = 0; i <= Last(); ++i) out << boxes[i]->Text();
    return out;
  }
  // Filling starts at the first pair and stops with the list. Boxes beyond it keep their text, and
  // two empty lists leave all pairs as they were, which the case of empty pairs relies on.
  void Type(const QStringList& x, const QStringList& y) {
    for (int i = 0; i < x.size(); ++i) w.text1[i]->setText(x[i]);
    for (int i = 0; i < y.size(); ++i) w.text2[i]->setText(y[i]);
  }
  // Which of the step buttons are offered: ranking, ties, table.
  std::vector<bool> Steps() const { return {w.Command1->Visible(), w.Command4->Visible(), w.Command6->Visible()}; }
};

// The window writes a rank with a leading space, so " 3" is expected where the test says "3". A
// label that was never ranked has no space, which keeps the two apart.
QStringList Blank(std::initializer_list<const char*> v) {
  QStringList out;
  for (const char* s : v) out << QString(" ") + s;
  return out;
}

TEST(SpearmanWindow, DefaultPairsThroughTheThreeSteps) {
  Fixture<sber> f;
  EXPECT_EQ(f.Steps(), (std::vector<bool>{true, false, false}));
  f.w.Command1->Click();
  // Ranking alone gives equal values different ranks. The first and the last x are equal and take
  // 3 and 2: the later one of a tie gets the smaller rank.
  EXPECT_EQ(f.Ranks(f.w.lblx), Blank({"3", "5", "6", "1", "4", "7", "8", "2"}));
  EXPECT_EQ(f.Ranks(f.w.lbly), Blank({"6", "4", "8", "2", "7", "1", "5", "3"}));
  EXPECT_TRUE(f.w.lblx[7]->Visible());
  EXPECT_EQ(f.Steps(), (std::vector<bool>{false, true, false}));
  f.w.Command4->Click();
  // The ties step replaces the ranks of equal values by their mean: 3 and 2 both become 2.5, and 5
  // and 4 both become 4.5. In y, 6 and 5 become 5.5. Ranks without a tie stay whole.
  EXPECT_EQ(f.Ranks(f.w.lblx), Blank({"2.5", "4.5", "6", "1", "4.5", "7", "8", "2.5"}));
  EXPECT_EQ(f.Ranks(f.w.lbly), Blank({"5.5", "4", "8", "2", "7", "1", "5.5", "3"}));
  EXPECT_EQ(f.Steps(), (std::vector<bool>{false, false, true}));
  f.w.Command6->Click();
  EXPECT_TRUE(f.w.Frame1->Visible());
  EXPECT_EQ(f.Column(f.w.Text3), f.Ranks(f.w.lblx));
  EXPECT_EQ(f.Column(f.w.Text4), f.Ranks(f.w.lbly));
  // Each difference is the x rank minus the y rank, so the first is 2.5 - 5.5 = -3. Both columns
  // hold the ranks 1 to 8 with ties averaged, hence the differences add up to 0.
  EXPECT_EQ(f.Column(f.w.Text5), (QStringList{"-3", "0.5", "-2", "-1", "-2.5", "6", "2.5", "-0.5"}));
  EXPECT_EQ(f.Column(f.w.Text6), (QStringList{"9", "0.25", "4", "1", "6.25", "36", "6.25", "0.25"}));
  EXPECT_EQ(f.w.Label5->Caption(), "63");
  EXPECT_EQ(f.w.Label14->Caption(), "63");
  EXPECT_EQ(f.w.Label15->Caption(), "8");
  // With eight pairs n² - 1 is 63 as well, by coincidence equal to the sum of the squares. The 63s
  // cancel: r = 1 - 6 × 63 / (8 × 63) = 1 - 0.75 = 0.25.
  EXPECT_EQ(f.w.Label17->Caption(), "63");
  EXPECT_EQ(f.w.Label20->Caption(), "0.25");
  EXPECT_TRUE(f.board.HandedOver());
  // The table reads only the labels: edited data build the same table again.
  f.w.text1[0]->setText("99");
  f.w.Command6->Click();
  EXPECT_EQ(f.w.Label20->Caption(), "0.25");
}

TEST(SpearmanWindow, DataSetsWithTheirRanksAndR) {
  struct Case {
    int moreLess;  // clicks from the load state: 1 gives 5 pairs, 3 gives 7
    QStringList x, y;
    QStringList ranksX;  // after the ties step
    const char *sumD2, *n, *nn1, *r;
  };
  // In the first set r is 1 - 6 × 10.5 / (7 × 48) = 0.8125, shown as 0.812, so the exact half is
  // not rounded up. The third gives 1 - 6 / 120 = 0.95. In the last, 7 and 7.0 are equal numbers
  // written differently: the ties step leaves them 5 and 4 instead of averaging to 4.5, and r = 1
  // - 120 / 120 = 0.
  const std::vector<Case> cases{
      {3, {"1", "5", "5", "4", "3", "2", "6"}, {"1", "4", "6", "1", "2", "1", "4"},
       Blank({"1", "5.5", "5.5", "4", "3", "2", "7"}),
       "10.5", "7", "48", "0.812"},
      {1, {}, {}, Blank({"3", "3", "3", "3", "3"}), "0", "5", "24", "1"},
      {1, {"-2", "-2", "0", "0", "5"}, {"1", "2", "3", "4", "5"}, Blank({"1.5", "1.5", "3.5", "3.5", "5"}), "1", "5",
       "24", "0.95"},
      {1, {"1", "7", "7.0", "3", "2"}, {"1", "2", "3", "4", "5"}, Blank({"1", "5", "4", "3", "2"}), "20", "5", "24",
       "0"},
  };
  for (const Case& k : cases) {
    // A new window for each set makes the count of more/less clicks start from the eight pairs of
    // the load.
    Fixture<sber> f;
    for (int i = 0; i < k.moreLess; ++i) f.w.Command2->Click();
    f.Type(k.x, k.y);
    f.w.Command1->Click();
    f.w.Command4->Click();
    f.w.Command6->Click();
    const std::string what = k.x.join(' ').toStdString();
    EXPECT_EQ(f.Ranks(f.w.lblx), k.ranksX) << what;
    EXPECT_EQ(f.w.Label5->Caption(), k.sumD2) << what;
    EXPECT_EQ(f.w.Label15->Caption(), k.n) << what;
    EXPECT_EQ(f.w.Label17->Caption(), k.nn1) << what;
    EXPECT_EQ(f.w.Label20->Caption(), k.r) << what;
  }
}

TEST(SpearmanWindow, EmptyPairsRankDownwardsBeforeTheirTies) {
  Fixture<sber> f;
  f.w.Command2->Click();
  f.w.Command1->Click();
  // Five empty boxes count as five equal values, and since the later of two equals ranks lower,
  // they run from 5 down to 1. Their common mean is (5 + 4 + 3 + 2 + 1) / 5 = 3.
  EXPECT_EQ(f.Ranks(f.w.lblx), Blank({"5", "4", "3", "2", "1"}));
  f.w.Command4->Click();
  EXPECT_EQ(f.Ranks(f.w.lbly), Blank({"3", "3", "3", "3", "3"}));
}

TEST(SpearmanWindow, NumberBeyondTheDoubleRangeFailsTheRankingStep) {
  Fixture<sber> f;
  f.w.text2[2]->setText("1e999");
  f.w.Command1->Click();
  // One unreadable y stops the whole step: not even the x ranks are written, although every x is a
  // good number. The expected captions are empty, without the leading space of a written rank.
  EXPECT_EQ(f.Ranks(f.w.lblx), QStringList(8, ""));
  EXPECT_EQ(f.Ranks(f.w.lbly), QStringList(8, ""));
  // The ranking button stays on offer, so the number can be corrected and the same step pressed
  // again.
  EXPECT_EQ(f.Steps(), (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(NonNumbersShown(f.w).isEmpty());
}

TEST(SpearmanWindow, MoreLessAndRandomGoBackToTheFirstStep) {
  Fixture<sber> f;
  f.w.Command1->Click();
  f.w.Command4->Click();
  f.w.Command6->Click();
  f.w.Command2->Click();
  EXPECT_EQ(f.Last(), 4);
  // PairCount holds the last index in use and not the number of pairs: it is 4 for five pairs.
  EXPECT_EQ(topics::PairCount, 4);
  EXPECT_EQ(f.Steps(), (std::vector<bool>{true, false, false}));
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(f.w.lblx[i]->Visible()) << i;
  // All the text boxes of the window are looked up here, so the columns of the table must be
  // emptied together with the data.
  for (auto* b : f.w.findChildren<forms::TextBox*>()) EXPECT_EQ(b->Text(), "") << b->objectName().toStdString();
  EXPECT_TRUE(f.w.Frame1->Visible());  // the frame keeps its state
  // More/less goes round in a circle: from eight pairs down to five, then up by one with each
  // click until eight, and down to five again. The loop ends on five pairs, which the random data
  // below depend on.
  for (int pairs : {6, 7, 8, 5}) {
    f.w.Command2->Click();
    EXPECT_EQ(f.Last() + 1, pairs);
  }

  f.w.Command1->Click();
  f.w.Command3->Click();
  EXPECT_EQ(f.Steps(), (std::vector<bool>{true, false, false}));
  for (int i = 0; i <= 4; ++i) {
    const double x = platform::StrictNumber(f.w.text1[i]->Text());
    const double y = platform::StrictNumber(f.w.text2[i]->Text());
    // Comparing x with int(x) checks that the draw is a whole number. The random x lie in 10 to 29
    // and the random y in 1 to 10, both ends included.
    EXPECT_TRUE(x >= 10 && x <= 29 && x == int(x)) << x;
    EXPECT_TRUE(y >= 1 && y <= 10 && y == int(y)) << y;
    EXPECT_FALSE(f.w.lblx[i]->Visible());
  }
  // Index 5 is the first pair out of use, and random data must not reach it.
  EXPECT_EQ(f.w.text1[5]->Text(), "");
  f.w.Command7->Click();
  EXPECT_FALSE(f.w.Frame1->Visible());
  // The table is shown again in between, or the check after the double-click would pass on a frame
  // that Command7 had already hidden.
  f.w.Command6->Click();
  f.w.Frame1->DblClick();
  EXPECT_FALSE(f.w.Frame1->Visible());
}

template <class W>
void ExpectHandOvers(const std::vector<std::pair<const char*, bool>>& expected,
                     const std::function<void(Fixture<W>&, const char*)>& click) {
  // One window serves the whole list, so each click finds the state left by the clicks before it.
  // The order of the entries is part of the test.
  Fixture<W> f;
  for (const auto& [name, handsOver] : expected) {
    // Marking before every click limits the answer to that click. Without it the hand-over of the
    // table would still count for the buttons after it.
    f.board.Mark();
    click(f, name);
    EXPECT_EQ(f.board.HandedOver(), handsOver) << name;
  }
}

TEST(SpearmanWindow, WhatGoesToTheBoard) {
  // The auto parameter lets one lambda serve both window types. The type of f.w is then dependent,
  // which is why findChild needs the template keyword. A name that fits no button would give a
  // null pointer, so the list has to use object names.
  auto click = [](auto& f, const char* name) {
    const QString n(name);
    if (n == "Command7") f.w.Command7->Click();
    else if (n == "Frame1") f.w.Frame1->DblClick();
    else f.w.template findChild<forms::CommandButton*>(n)->Click();
  };
  // Ranking and ties precede Command6 because the table is built from the labels they fill.
  const std::vector<std::pair<const char*, bool>> steps{
      {"Command1", false}, {"Command4", false}, {"Command6", true}, {"Command7", false}, {"Frame1", false},
      {"Command2", false}, {"Command3", true}};
  ExpectHandOvers<sber>(steps, click);
  ExpectHandOvers<sberman>(steps, click);
}

// ---------------------------------------------------------------- sberman

TEST(SbermanWindow, GradeWordsLieOverTheirDataBoxes) {
  Fixture<sberman> f;
  f.w.Check1->setValue(1);
  // The tick alone is not enough here: the random button is what draws the data as grades and
  // writes the words, so it follows every change of Check1.
  f.w.Command3->Click();
  // The words run from the lowest grade to the highest, and grade v stands at index v - 1: 1 gives
  // the first word and 5 the last.
  const QStringList words{QString::fromUtf8("ضعيف"), QString::fromUtf8("مقبول"), QString::fromUtf8("جيد"),
                          QString::fromUtf8("جيد جدا"), QString::fromUtf8("ممتاز")};
  for (int i = 0; i <= 7; ++i) {
    for (auto [grade, data] : {std::pair{f.w.Text7[i], f.w.text1[i]}, std::pair{f.w.Text8[i], f.w.text2[i]}}) {
      EXPECT_TRUE(grade->Visible()) << i;
      // Equal geometry means that the word covers its number completely.
      EXPECT_EQ(grade->geometry(), data->geometry()) << i;
      const int v = static_cast<int>(platform::StrictNumber(data->Text()));
      // This is an ASSERT because v indexes the word list on the next line; a value outside 1 to 5
      // would read beyond it.
      ASSERT_TRUE(v >= 1 && v <= 5) << v;
      EXPECT_EQ(grade->Text(), words[v - 1]);
    }
  }
  // Unticked, the words go out of sight.
  f.w.Check1->setValue(0);
  f.w.Command3->Click();
  for (int i = 0; i <= 7; ++i) EXPECT_FALSE(f.w.Text7[i]->Visible()) << i;
  EXPECT_GE(platform::StrictNumber(f.w.text1[0]->Text()), 10);
  // A pair brought back by more/less shows its grade boxes, empty.
  for (int i = 0; i < 2; ++i) f.w.Command2->Click();
  // Two clicks lead from eight pairs to five and then to six, so index 5 has just come back while
  // index 6 is still out of use. The grade box appears even though Check1 is unticked.
  EXPECT_TRUE(f.w.Text7[5]->Visible());
  EXPECT_EQ(f.w.Text7[5]->Text(), "");
  EXPECT_FALSE(f.w.Text7[6]->Visible());
}

TEST(SbermanWindow, LeftButtonDrawsGreenLinesUntilMoreLessOrTies) {
  Fixture<sberman> f;
  f.w.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.w));
  const QRgb green = 0x00FF00;
  // A stretch of the background below the boxes and above the frame.
  const QPoint from(100, 320), to(140, 320);
  // The mask drops the alpha byte, so a pixel compares directly with a plain colour value; the
  // untouched background reads 0.
  auto at = [&](int x, int y) { return f.w.image().pixel(x, y) & 0xFFFFFF; };
  auto drawLine = [&](Qt::MouseButton button) {
    QTest::mousePress(&f.w, button, {}, from);
    QTest::mouseMove(&f.w, to);
    // In a move event no button changes, so the button argument is NoButton and the held one goes
    // into the buttons argument. This makes the event a drag with exactly the button under test.
    QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(f.w.mapToGlobal(to)), Qt::NoButton, button, {});
    QApplication::sendEvent(&f.w, &move);
    QTest::mouseRelease(&f.w, button, {}, to);
  };
  drawLine(Qt::RightButton);
  // The line would run level from x 100 to 140, so (120, 320) is its middle. The right button
  // leaves that point black.
  EXPECT_EQ(at(120, 320), 0u);
  drawLine(Qt::LeftButton);
  EXPECT_EQ(at(120, 320), green);
  // Survives a repaint and goes to the board with the random data.
  f.w.repaint();
  EXPECT_EQ(f.w.grab().toImage().pixel(120, 320) & 0xFFFFFF, green);
  f.w.Command3->Click();
  // The drawing is looked for at the same coordinates as in the window, so the picture on the
  // board must not be shifted or scaled.
  EXPECT_EQ(f.board.surface.picture().image().pixel(120, 320) & 0xFFFFFF, green);
  f.w.Command2->Click();
  EXPECT_EQ(at(120, 320), 0u);

  // More/less has erased the first line, so a second is needed to show that ranking keeps a
  // drawing and the ties step removes it.
  drawLine(Qt::LeftButton);
  f.w.Command1->Click();
  EXPECT_EQ(at(120, 320), green);
  f.w.Command4->Click();
  EXPECT_EQ(at(120, 320), 0u);
}

}  // namespace
