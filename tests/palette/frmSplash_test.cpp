/*
 * Checks the splash window: its texts and frame, the progress run that the logo starts, and the
 * ways it closes. Each test takes its window from the slot, and the teardown unloads whatever
 * window the slot still holds, so that one test's window does not reach the next.
 */
#include "palette/frmSplash.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

#include "platform/settings.h"

namespace {

class SplashTest : public ::testing::Test {
 protected:
  void SetUp() override { w = palette::SplashSlot().get(); }
  void TearDown() override {
    if (auto* s = palette::SplashSlot().peek()) s->Unload();
    // Deferred deletes wait for an event loop and none runs here, so they are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  frmSplash* w = nullptr;
};

TEST_F(SplashTest, ShowsTheVersionAndTitles) {
  EXPECT_EQ(w->lblVersion->Caption(), QString::fromUtf8("النسخة 1.0.0"));
  EXPECT_EQ(w->lblProductName->Caption(), platform::ProductTitle());
  EXPECT_EQ(w->lblCompanyProduct->Caption(), platform::MakerTitle());
  EXPECT_FALSE(w->imgLogo->picture().isEmpty());
  EXPECT_FALSE(w->ProgressBar1->isVisibleTo(w));
}

TEST_F(SplashTest, HasNoBoxesOnItsTitleBarAndKeepsItsSize) {
  const Qt::WindowFlags f = w->windowFlags();
  EXPECT_FALSE(f & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint));
  EXPECT_EQ(w->minimumSize(), w->maximumSize());
}

TEST_F(SplashTest, TheLogoRunsTheBarFromStartToEndThenCloses) {
  w->Show();
  QList<int> values;
  QObject::connect(w->ProgressBar1, &QProgressBar::valueChanged, [&](int v) { values << v; });
  w->imgLogo_Click();
  ASSERT_FALSE(values.isEmpty());
  // Index 30500 holds 30500, which fits a run reporting 0 to 30500, 30501 values; the reset to 0
  // adds one more at index 30501.
  EXPECT_EQ(values.size(), 30501 + 1);  // each step, then back to the start
  EXPECT_EQ(values[30500], 30500);
  EXPECT_EQ(values.back(), 0);
  EXPECT_EQ(w->ProgressBar1->Max(), 30500);
  EXPECT_TRUE(w->IsUnloaded());
}

TEST_F(SplashTest, AKeyOrAClickOnTheFrameCloses) {
  w->Show();
  QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  QCoreApplication::sendEvent(w->Frame1, &key);
  EXPECT_TRUE(w->IsUnloaded());
  // w still points at the unloaded window; the slot now gives a new one, which the click needs to
  // be a check of its own.
  frmSplash* again = palette::SplashSlot().get();
  EXPECT_NE(again, w);
  again->Frame1_Click();
  EXPECT_TRUE(again->IsUnloaded());
}

}  // namespace

namespace {

// The frame holds the splash's lines; no word of its own stands above them.
TEST_F(SplashTest, TheFrameShowsNoCaptionOfItsOwn) {
  const QImage frame = w->Frame1->grab().toImage();
  const QRect band(4, 0, 80, 12);  // where a frame shows its caption, above the first line
  // qGray runs from 0 for black to 255 for white, so dark letters in the band would fall below the
  // limit.
  for (int y = band.top(); y <= band.bottom(); ++y)
    for (int x = band.left(); x <= band.right(); ++x)
      ASSERT_GT(qGray(frame.pixel(x, y)), 100) << "ink at " << x << "," << y;
}

}  // namespace
