/*
 * Sets up a Pearson table that stands on its own, with a pair count the user steps through and
 * random data on request. LastPairIndex is the state the handlers share: the more/less button sets
 * it and lays the pairs out by it, the random button fills that many pairs, and LastIndex reports
 * it to the base window.
 */
#include "topics/statistics/berson.h"

#include "platform/basic.h"
#include "topics/common/exercise.h"

namespace {

topics::PearsonWindow::Design bersonDesign() {
  topics::PearsonWindow::Design d;
  d.name = QStringLiteral("berson");
  d.caption = QString::fromUtf8("بيرسون ");
  d.xLeft0 = 10965, d.xLeft7 = 2535, d.yLeft0 = 10920, d.yLeft7 = 2535;
  d.xTop0 = 1215, d.xTop = 1185, d.yTop = 2250;
  d.shapeTop = 975, d.shapeLeft = 2445, d.shapeWidth = 10845;
  d.frameLeft = 1830, d.frameTop = 4635;
  d.buttonTop = 120, d.buttonHeight = 600;
  d.backToTable = QString::fromUtf8("عودة");
  const double spans[4][2] = {{8975, 4600}, {8200, 4370}, {10430, 2140}, {10800, 2200}};
  for (int i = 0; i < 4; ++i) d.spans[i][0] = spans[i][0], d.spans[i][1] = spans[i][1];
  return d;
}

}  // namespace

berson::berson() : PearsonWindow(bersonDesign()) {
  Command2 = TopButton("Command2", QString::fromUtf8("زود,نقص"), 1500, 1300);
  Command2->Click = [this] { Command2_Click(); };
  Command3 = TopButton("Command3", QString::fromUtf8("عشوائى"), 2880, 1300);
  Command3->Click = [this] { Command3_Click(); };
  Command5 = TopButton("Command5", QString::fromUtf8("خروج"), 4260, 1300);
  Command5->Click = [this] { Command5_Click(); };
}

// Index 7 means eight pairs. PairStep is still 0, so the first more/less click goes to five.
void berson::Form_Load() { LastPairIndex = 7; }

void berson::Command2_Click() {
  // Every box empty, the prediction inputs included.
  EmptyAllBoxes();
  // The step runs 1 to 4, from the first click on.
  PairStep = PairStep + 1;
  if (PairStep == 5) PairStep = 1;
  // Shows 5, 6, 7 or 8 pairs.
  LastPairIndex = PairStep + 3;
  ShowPairs(LastPairIndex);
}

void berson::Command3_Click() {
  EmptyAllBoxes();
  platform::Randomize();
  // The bound is an index and is included: 4 fills five pairs, 7 fills eight.
  for (int i = 0; i <= LastPairIndex; ++i) {
    text1[i]->setText(platform::NumText(topics::Draw(10, 29)));
    text2[i]->setText(platform::NumText(topics::Draw(1, 10)));
  }
}
