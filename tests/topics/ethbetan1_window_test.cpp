// The identity slideshow, driven through its handlers.

#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>
#include <QTest>
#include <algorithm>
#include <vector>

#include "platform/forms/controls.h"
#include "platform/forms/twips.h"
#include "platform/settings.h"
#include "tests/topics/fake_board.h"
#include "topics/common/topic_list.h"
#include "topics/trigonometry/ethbetan1.h"

namespace {

struct Slideshow {
  FakeBoard board;
  ethbetan1 w;
  Slideshow() {
    w.board = &board;
    w.Load();
    w.show();
  }
  // The panels on show, by name.
  QStringList Shown() const {
    QStringList out;
    for (auto* p : w.frms) {
      if (p->isVisible()) out << p->objectName();
    }
    for (auto* p : w.frmg) {
      if (p->isVisible()) out << p->objectName();
    }
    return out;
  }
  QString Page() const { return w.Label70->Caption(); }
  // A press on the page number, this many twips from its left edge.
  void PressNumber(int twips, Qt::MouseButton button = Qt::LeftButton) {
    const QPoint at(twips / 15, 5);
    QTest::mousePress(w.Label70, button, {}, at);
    QTest::mouseRelease(w.Label70, button, {}, at);
  }
  void DoubleClick() { QTest::mouseDClick(&w, Qt::LeftButton, {}, QPoint(5, 5)); }
  void Press(Qt::MouseButton button) {
    QTest::mousePress(&w, button, {}, QPoint(5, 5));
    QTest::mouseRelease(&w, button, {}, QPoint(5, 5));
  }
};

TEST(Ethbetan1, OpensOnTheFirstStatementWithNothingInPageIndex) {
  Slideshow s;
  EXPECT_EQ(s.Page(), "1");
  EXPECT_EQ(s.Shown(), QStringList{"frms1"});
  EXPECT_TRUE(s.w.PageIndex.IsEmpty());
  // The first proof shows although PageIndex holds nothing yet.
  s.Press(Qt::RightButton);
  EXPECT_EQ(s.Shown(), (QStringList{"frms1", "frmg1"}));
  EXPECT_EQ(s.board.handOvers, 0);
}

TEST(Ethbetan1, ThePageNumberStepsForwardOnItsRightPartAndBackElsewhere) {
  Slideshow s;
  s.PressNumber(700);
  EXPECT_EQ(s.Page(), "2");
  EXPECT_EQ(s.Shown(), QStringList{"frms2"});
  // 500 twips itself is still the back part.
  s.w.Label70_MouseDown(1, 0, 500, 5);
  EXPECT_EQ(s.Page(), "1");
  s.PressNumber(700, Qt::RightButton);
  EXPECT_EQ(s.Page(), "2");
  for (const char* want : {"1", "8", "7"}) {
    s.PressNumber(200);
    EXPECT_EQ(s.Page(), want);
  }
  EXPECT_EQ(s.Shown(), QStringList{"frms7"});
  EXPECT_EQ(s.w.PageIndex.Value(), 7);
  s.PressNumber(800);
  s.PressNumber(800);
  EXPECT_EQ(s.Page(), "1");
  EXPECT_EQ(s.Shown(), QStringList{"frms1"});
  EXPECT_EQ(s.board.handOvers, 0);
}

TEST(Ethbetan1, DoubleClicksRightAndLeftPresses) {
  Slideshow s;
  for (int i = 0; i < 8; ++i) s.DoubleClick();
  EXPECT_EQ(s.Page(), "1");
  EXPECT_EQ(s.Shown(), QStringList{"frms1"});

  Slideshow t;
  for (int i = 0; i < 4; ++i) t.DoubleClick();
  ASSERT_EQ(t.Page(), "5");
  t.Press(Qt::LeftButton);
  EXPECT_EQ(t.Shown(), QStringList{"frms5"});
  t.Press(Qt::RightButton);
  EXPECT_EQ(t.Shown(), (QStringList{"frms5", "frmg5"}));
  EXPECT_GT(t.w.frmg[4]->Top(), t.w.frms[4]->Top() + t.w.frms[4]->Height() - 1);
  t.Press(Qt::RightButton);
  EXPECT_EQ(t.Shown(), (QStringList{"frms5", "frmg5"}));
  t.DoubleClick();
  EXPECT_EQ(t.Shown(), QStringList{"frms6"});
  t.PressNumber(100);
  EXPECT_EQ(t.Shown(), QStringList{"frms5"});
  EXPECT_EQ(t.board.handOvers, 0);
}

TEST(Ethbetan1, BackToTheFirstHidesTheSlideshowForTheTopicsListAndKeepsItsPage) {
  Slideshow s;
  s.PressNumber(700);
  s.PressNumber(700);
  s.Press(Qt::RightButton);
  QTest::mouseClick(s.w.Label172, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(s.w.isVisible());
  EXPECT_TRUE(topics::TopicListSlot()->isVisible());
  s.w.show();
  EXPECT_EQ(s.Page(), "3");
  EXPECT_EQ(s.Shown(), (QStringList{"frms3", "frmg3"}));
  EXPECT_EQ(s.w.Label172->ToolTipText(), platform::DedicationCaption());
  EXPECT_EQ(s.board.handOvers, 0);
  topics::TopicListSlot()->hide();
}

// Every page with its proof on a full-HD window: each label inside its panel, each panel
// inside the window, no label or box over its panel's frame or a fraction bar; the pictures are kept for a look.
TEST(Ethbetan1, EveryPageWithItsProofFitsAFullHdWindow) {
  Slideshow s;
  s.w.setWindowState(Qt::WindowNoState);
  s.w.resize(1920, 1080 - 40);
  const QString out = QDir::current().absoluteFilePath("test_output");
  QDir().mkpath(out);
  for (int page = 1; page <= 8; ++page) {
    SCOPED_TRACE(page);
    s.Press(Qt::RightButton);
    ASSERT_EQ(s.Shown().size(), 2);
    for (forms::Frame* panel : {s.w.frms[static_cast<size_t>(page) - 1], s.w.frmg[static_cast<size_t>(page) - 1]}) {
      EXPECT_TRUE(s.w.rect().contains(panel->geometry())) << panel->objectName().toStdString();
      for (auto* label : panel->findChildren<forms::Label*>()) {
        EXPECT_TRUE(panel->rect().contains(label->geometry()))
            << panel->objectName().toStdString() << " " << label->objectName().toStdString();
      }
      // Labels and boxes are opaque and lie above the frame, so any of them touching its
      // line, a raised power as much as a row's text, cuts a gap in it.
      const auto frames = panel->findChildren<forms::Shape*>();
      ASSERT_EQ(frames.size(), 1) << panel->objectName().toStdString();
      const int bw = frames.front()->BorderWidth();
      const QRect inside = frames.front()->geometry().adjusted(bw, bw, -bw, -bw);
      std::vector<QWidget*> pieces;
      for (auto* label : panel->findChildren<forms::Label*>()) pieces.push_back(label);
      for (auto* box : panel->findChildren<forms::TextBox*>()) pieces.push_back(box);
      for (QWidget* piece : pieces) {
        if (!piece->isVisibleTo(panel)) continue;
        EXPECT_TRUE(inside.contains(piece->geometry()))
            << panel->objectName().toStdString() << " " << piece->objectName().toStdString() << " at "
            << piece->geometry().top() << ".." << piece->geometry().bottom() << " frame inside " << inside.top()
            << ".." << inside.bottom();
      }
      // A box is opaque and lies above the bars, so any part of a bar it spans is cut away.
      for (auto* bar : panel->findChildren<forms::Line*>()) {
        if (!bar->isVisibleTo(panel) || bar->Y1() != bar->Y2()) continue;
        const int y = forms::TwipsToPixels(bar->Y1());
        const int from = forms::TwipsToPixels(std::min(bar->X1(), bar->X2()));
        const int to = forms::TwipsToPixels(std::max(bar->X1(), bar->X2()));
        for (auto* box : panel->findChildren<forms::TextBox*>()) {
          if (!box->isVisibleTo(panel)) continue;
          const QRect r = box->geometry();
          EXPECT_FALSE(y >= r.top() && y <= r.bottom() && r.left() < to && r.right() >= from)
              << panel->objectName().toStdString() << " " << box->objectName().toStdString() << " over "
              << bar->objectName().toStdString();
        }
      }
    }
    s.w.grab().save(out + QStringLiteral("/ethbetan1_page%1.png").arg(page));
    s.PressNumber(800);
  }
  EXPECT_EQ(s.Page(), "1");
  EXPECT_NE(s.w.Line1, nullptr);
  EXPECT_NE(s.w.Line2, nullptr);
  EXPECT_EQ(s.w.Line1->widget()->parentWidget(), s.w.frmg[3]);
}

}  // namespace
