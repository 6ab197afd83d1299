/*
 * Checks window opacity, placement in pixels and twips, and showing on top without taking the
 * focus, on real widgets through QtWindowPlacement and then through the installed fake, which
 * records the calls and leaves the widgets alone.
 */
#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/services/windows.h"
#include "services_fixture.h"

using namespace services;

TEST(ServicesWindows, OpacityKeepsTheLastAlpha) {
  QtWindowPlacement w;
  QWidget palette;
  EXPECT_EQ(w.Opacity(&palette), 255);
  w.SetOpacity(&palette, 10);
  EXPECT_EQ(w.Opacity(&palette), 10);
  // Qt holds opacity as a fraction, 10 / 255 = 0.039, while Opacity returns the whole number that
  // was set.
  EXPECT_NEAR(palette.windowOpacity(), 10 / 255.0, 0.01);
  w.SetOpacity(&palette, 120);
  EXPECT_EQ(w.Opacity(&palette), 120);
  // Values above 255 are cut to 255, fully opaque.
  w.SetOpacity(&palette, 300);
  EXPECT_EQ(w.Opacity(&palette), 255);
}

// That the focus stays where it was is seen on the X desktop only (the offscreen platform
// activates every window it shows); the desktop check runs with the capture scenario.
TEST(ServicesWindows, TopMostWindowIsPlacedAndAskedToShowWithoutActivation) {
  QtWindowPlacement w;
  QWidget palette;
  w.ShowTopMost(&palette, QRect(20, 500, 675, 95));
  QApplication::processEvents();
  EXPECT_TRUE(palette.isVisible());
  EXPECT_TRUE(palette.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(palette.windowFlags() & Qt::Tool);
  EXPECT_TRUE(palette.testAttribute(Qt::WA_ShowWithoutActivating));
  EXPECT_EQ(palette.size(), QSize(675, 95));
  EXPECT_EQ(palette.pos(), QPoint(20, 500));
}

TEST(ServicesWindows, MoveInTwipsRoundsHalvesToEven) {
  QtWindowPlacement w;
  QWidget form;
  w.MoveTwips(&form, 300, 337.5, 9000, 6000);  // 20, 22.5 -> 22, 600 x 400
  // 15 twips make a pixel: 300 / 15 = 20 and 337.5 / 15 = 22.5, which rounding half up would make
  // 23.
  EXPECT_EQ(form.pos(), QPoint(20, 22));
  EXPECT_EQ(form.size(), QSize(600, 400));
}

TEST(ServicesWindows, FakeRecordsAndReadsBackTheLastAlpha) {
  Installed<FakeWindowPlacement, SetWindows> fake;
  QWidget a, b;
  windows().SetOpacity(&a, 10);
  windows().SetOpacity(&b, 120);
  windows().ShowTopMost(&a, QRect(20, 500, 675, 95));
  EXPECT_EQ(windows().Opacity(&a), 10);
  EXPECT_EQ(windows().Opacity(&b), 120);
  // Reading Opacity is not recorded, so only the three changes count.
  ASSERT_EQ(fake.calls.size(), 3);
  EXPECT_EQ(fake.calls[2].what, "ShowTopMost");
  EXPECT_EQ(fake.calls[2].rect, QRectF(20, 500, 675, 95));
  EXPECT_FALSE(a.isVisible());
}
