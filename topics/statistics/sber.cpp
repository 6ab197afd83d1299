/*
 * Sets up a Spearman window whose pair count is shared, through topics::PairCount, with the
 * Pearson window `ber`. The layout goes to the base constructor, which builds the common controls,
 * and one extra button is added afterwards. Random data refills the pairs in use and returns to
 * the ranking step, while the extra button copies the pairs to the partner window and switches to
 * it.
 */
#include "topics/statistics/sber.h"

#include <QPointer>

#include "platform/basic.h"
#include "topics/common/exercise.h"
#include "topics/common/registry.h"
#include "topics/statistics/ber.h"

namespace {

topics::SpearmanWindow::Design sberDesign() {
  topics::SpearmanWindow::Design d;
  d.name = QStringLiteral("sber");
  d.caption = QString::fromUtf8("سبيرمان");
  d.clientWidth = 9765, d.clientHeight = 5925;
  d.maximized = false;
  d.boxWidth = 720, d.boxHeight = 555, d.boxFont = 16;
  // Pair i starts at 8300 - 1000 * i, so pair 7 stands at 1300.
  d.left0 = 8300, d.pitch = 1000;
  d.xTop = 1620, d.yTop = 2280, d.lblxTop = 1080, d.lblyTop = 2900;
  d.buttonTop = 0, d.buttonHeight = 400, d.buttonWidth = 1300;
  const double lefts[6] = {8400, 7050, 5700, 4350, 3000, 300};
  for (int i = 0; i < 6; ++i) d.buttonLeft[i] = lefts[i];
  d.frameLeft = 0, d.frameTop = 420;
  d.finish = QString::fromUtf8("انهاء");
  d.hideTable = QString::fromUtf8("عودة");
  return d;
}

}  // namespace

sber::sber() : SpearmanWindow(sberDesign()) {
  // From 1650 the 1300 wide button ends at 2950, inside the gap the layout leaves between 300 and
  // 3000.
  Command8 = Button("Command8", QString::fromUtf8("بيرسون"), 1650);
  Command8->Click = [this] { Command8_Click(); };
}

void sber::Command3_Click() {
  // Emptied before the loop, since pairs past PairCount are not written again and would keep old
  // numbers.
  EmptyAllBoxes();
  platform::Randomize();
  for (int i = 0; i <= topics::PairCount && i <= 7; ++i) {
    text1[i]->setText(platform::NumText(topics::Draw(10, 29)));
    text2[i]->setText(platform::NumText(topics::Draw(1, 10)));
  }
  BackToData();
  HandOverNow();
}

void sber::Command8_Click() {
  topics::TopicRegistry& reg = registry ? *registry : topics::Topics();
  // The Pearson window, loaded if need be, with every box empty.
  QPointer<ber> pearson = reg.get<ber>(QStringLiteral("ber"));
  if (!pearson) return;
  pearson->EmptyAllBoxes();
  // The pairs in use.
  for (int i = 0; i <= topics::PairCount && i <= 7; ++i) {
    pearson->text1[i]->setText(text1[i]->Text());
    pearson->text2[i]->setText(text2[i]->Text());
  }
  // The switch; becoming active, the Pearson window copies the pairs again.
  Hide();
  // Tested a second time because a QPointer turns null if its window is destroyed during Hide().
  if (pearson) pearson->Show();
  // This window's own picture, hidden as it now is.
  HandOverNow();
}
