#include "palette/mkdemh.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/forms/input.h"
#include "platform/services/display.h"
#include "platform/settings.h"

namespace {

class IntroTest : public ::testing::Test {
 protected:
  void SetUp() override {
    display.mode = {1280, 1024, 32};
    services::SetDisplay(&display);
    w = palette::IntroSlot().get();
  }
  void TearDown() override {
    if (auto* i = palette::IntroSlot().peek()) i->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    services::SetDisplay(nullptr);
  }
  const QVector<services::DisplayModes::Request>& Requests() const { return display.Requests(); }

  services::FakeDisplayModes display;
  mkdemh* w = nullptr;
};

double Distance(QPoint a, QPoint b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

TEST_F(IntroTest, LoadAsksFor1024x768AndKeepsThePresentSize) {
  ASSERT_EQ(Requests().size(), 1);
  EXPECT_FALSE(Requests()[0].restore);
  EXPECT_EQ(Requests()[0].requested, (services::DisplayMode{1024, 768, 32}));
  EXPECT_EQ(w->SavedWidth, 1280);
  EXPECT_EQ(w->SavedHeight, 1024);
  EXPECT_EQ(w->Timer1->Interval(), 100);
  EXPECT_DOUBLE_EQ(w->t, 0.1);
  // The real screen never changes.
  EXPECT_EQ(display.Current(), (services::DisplayMode{1280, 1024, 32}));
}

TEST_F(IntroTest, TitlesAppearOneTickLateAndTheAnimationEndsAt491) {
  int shown[3] = {0, 0, 0};
  forms::Label* labels[3] = {w->lblvarlek, w->lblrydyat, w->lbltl};
  int tick = 0;
  while (w->Timer1->Enabled() && tick < 1000) {
    w->Timer1_Timer();
    ++tick;
    for (int i = 0; i < 3; ++i)
      if (shown[i] == 0 && labels[i]->isVisibleTo(w)) shown[i] = tick;
  }
  EXPECT_EQ(shown[0], 140);
  EXPECT_EQ(shown[1], 241);
  EXPECT_EQ(shown[2], 341);
  EXPECT_EQ(tick, 491);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(w->lblvarlek->Caption(), platform::MakerTitle());
  EXPECT_EQ(w->lblrydyat->Caption(), platform::ProductTitle());
  EXPECT_EQ(w->lbltl->Caption(), platform::MakerContact());
  // Ending by itself gives the display back, once.
  ASSERT_EQ(Requests().size(), 2);
  EXPECT_TRUE(Requests()[1].restore);
  w->Unload();
  EXPECT_EQ(Requests().size(), 2);
}

TEST_F(IntroTest, SpiralHasAHundredPointsAndGrowsWithT) {
  const QPoint c(500, 400);
  const QVector<QPoint> first = mkdemh::SpiralPoints(c, 0.11);
  ASSERT_EQ(first.size(), 100);
  // From the centre, 0.005 x t x 100 x 101, give or take the rounding to pixels.
  EXPECT_NEAR(Distance(first.back(), c), 5.555, 0.71);
  EXPECT_NEAR(Distance(mkdemh::SpiralPoints(c, 5.01).back(), c), 253.0, 0.71);
  // The first tick draws it in the window's fore colour on a cleared background.
  w->Timer1_Timer();
  EXPECT_NEAR(w->t, 0.11, 1e-12);
  const QImage& im = w->image();
  const QRgb back = im.pixel(0, 0);
  int drawn = 0;
  const int cx = im.width() / 2, cy = im.height() / 2;
  for (int y = cy - 8; y <= cy + 8; ++y)
    for (int x = cx - 8; x <= cx + 8; ++x) drawn += im.pixel(x, y) != back;
  EXPECT_EQ(im.pixel(cx + 20, cy + 20), back);
  EXPECT_GT(drawn, 5);
}

TEST_F(IntroTest, EscOrEnterUnloadsAndRestoresAClickOnlyFreezes) {
  w->Form_Click();
  EXPECT_FALSE(w->Timer1->Enabled());
  EXPECT_EQ(Requests().size(), 1);
  for (int key : {27, 13}) {
    SCOPED_TRACE(key);
    mkdemh* intro = palette::IntroSlot().get();
    const int before = int(Requests().size());
    int k = key, shift = 0;
    intro->Form_KeyDown(k, shift);
    EXPECT_TRUE(intro->IsUnloaded());
    ASSERT_EQ(Requests().size(), before + 1);
    EXPECT_TRUE(Requests().back().restore);
  }
  // Another key does nothing.
  mkdemh* intro = palette::IntroSlot().get();
  int k = 65, shift = 0;
  intro->Form_KeyDown(k, shift);
  EXPECT_FALSE(intro->IsUnloaded());
  EXPECT_TRUE(intro->Timer1->Enabled());
}

}  // namespace

namespace {

// Laid out for 1024 x 768, the titles stand centred on the screen as it is: on a full-HD
// window the maker's line is centred across it, as it was across 1024 pixels.
TEST_F(IntroTest, TheTitlesStandCentredOnTheScreenAsItIs) {
  for (const QSize size : {QSize(1024, 768), QSize(1920, 1080)}) {
    w->SetClientSize(size.width() * 15, size.height() * 15);
    w->Form_Resize();
    const QRect maker = w->lblvarlek->geometry();
    // Designed at 3570 twips, 8640 wide: its middle 7890 twips = 526 px of 1024, 14 px
    // right of the middle; so 14 px right of the middle on every screen.
    EXPECT_NEAR(maker.center().x() + 0.5, size.width() / 2.0 + 14, 1) << size.width();
    // The contact line at 9165 twips = 611 px of 768: 227 px below the middle.
    EXPECT_NEAR(w->lbltl->geometry().top(), size.height() / 2.0 + 227, 1) << size.height();
  }
}

}  // namespace
