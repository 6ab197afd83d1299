#include "topics/statistics/ber.h"

#include <QPointer>

#include "topics/common/registry.h"
#include "topics/statistics/sber.h"

namespace {

topics::PearsonWindow::Design berDesign() {
  topics::PearsonWindow::Design d;
  d.name = QStringLiteral("ber");
  d.caption = QString::fromUtf8("بيرسون ");
  d.xLeft0 = 9675, d.xLeft7 = 1245, d.yLeft0 = 9630, d.yLeft7 = 1230;
  d.xTop0 = 1215, d.xTop = 1215, d.yTop = 2280;
  d.shapeTop = 1005, d.shapeLeft = 1110, d.shapeWidth = 10470;
  d.frameLeft = 960, d.frameTop = 495;
  d.buttonTop = 20, d.buttonHeight = 450;
  d.backToTable = QString::fromUtf8("عودة الى جدول بيرسون");
  const double spans[4][2] = {{6975, 4600}, {8200, 3370}, {9430, 2140}, {10600, 910}};
  for (int i = 0; i < 4; ++i) d.spans[i][0] = spans[i][0], d.spans[i][1] = spans[i][1];
  return d;
}

}  // namespace

ber::ber() : PearsonWindow(berDesign()) {
  setWindowState(forms::kWindowNormal);
  // Room for the whole table frame, which lies over the pairs and reaches past the
  // stored client area.
  SetClientSize(12780, 5985);
  Command5 = TopButton("Command5", QString::fromUtf8("عودة الى سبيرمان"), 1500, 2700);
  Command5->Click = [this] { Command5_Click(); };
}

topics::TopicRegistry& ber::Registry() const { return registry ? *registry : topics::Topics(); }

int ber::LastIndex() const { return topics::PairCount; }

void ber::FollowSpearman() {
  // The Spearman window is loaded, unseen, before its pair count is read: a count left
  // behind by an earlier one would lay out pairs that are not copied.
  sber* spearman = Registry().get<sber>(QStringLiteral("sber"));
  if (!spearman) return;
  ShowPairs(topics::PairCount);
  for (int i = 0; i <= topics::PairCount && i <= 7; ++i) {
    text1[i]->setText(spearman->text1[i]->Text());
    text2[i]->setText(spearman->text2[i]->Text());
  }
}

void ber::Command5_Click() {
  Registry().show(QStringLiteral("sber"));
  Hide();
}
