#include <QFontDatabase>

#include <algorithm>

#include "board/BoardState.h"
#include "board/ds.h"
#include "board/graphics/SnapForm.h"
#include "palette/frmabout.h"
#include "palette/palko.h"
#include "platform/basic.h"
#include "platform/services/msgbox.h"

namespace {

// How often a pending snapshot looks at the clock.
constexpr int kSnapshotPollMs = 50;

qint64 WholeSeconds() { return platform::CurrentClock().Now().toSecsSinceEpoch(); }

}  // namespace

void palko::ShowAbout() { palette::AboutSlot()->Show(); }

void palko::ShowFontList() {
  // Listed once, every font of the screen; later clicks only show the list again.
  if (Combo1->ListCount() == 0) {
    for (const QString& family : QFontDatabase::families()) Combo1->AddItem(family);
  }
  Combo1->setVisible(true);
}

void palko::ShowPhrases() { Combo2->setVisible(true); }

void palko::NextKeptPage() {
  ds& b = board::Board();
  BoardState& s = board::State();
  // Beyond the count it stays where it is.
  if (s.CurrentPage <= s.PageCount) {
    s.CurrentPage = static_cast<int16_t>(s.CurrentPage + 1);
    if (s.CurrentPage > s.PageCount) s.CurrentPage = 1;
  }
  for (int k = 1; k <= 20; ++k) {
    if (k == s.CurrentPage && b.HasPage(k)) b.setPicture(b.PagePicture(k));
  }
}

void palko::TakeSnapshot() {
  services::msgbox().MsgBox(QString::fromUtf8("جهز الواجهة او البرنامج او الصورة سيتم اخذ اللقطة بعد 5 ثوانى"),
                            services::vbOKOnly);
  // A timer rather than a loop: the board and the palette go on working meanwhile.
  snapshotDeadlines_.push_back(WholeSeconds() + 5);
  if (snapshotTimer_ == nullptr) {
    snapshotTimer_ = new QTimer(this);
    snapshotTimer_->setInterval(kSnapshotPollMs);
    connect(snapshotTimer_, &QTimer::timeout, this, [this] { CheckSnapshots(); });
  }
  snapshotTimer_->start();
}

void palko::CheckSnapshots() {
  const qint64 now = WholeSeconds();
  // Each wait ends once the clock is later than its deadline.
  auto due = std::partition(snapshotDeadlines_.begin(), snapshotDeadlines_.end(),
                            [now](qint64 deadline) { return now <= deadline; });
  const auto count = std::distance(due, snapshotDeadlines_.end());
  snapshotDeadlines_.erase(due, snapshotDeadlines_.end());
  if (snapshotDeadlines_.empty() && snapshotTimer_ != nullptr) snapshotTimer_->stop();
  for (auto i = 0; i < count; ++i) {
    ds& b = board::Board();
    platform::TryStep([&] { b.setPicture(SnapForm(b)); });
    b.setVisible(true);
    b.activateWindow();
    b.setFocus();
  }
}
