/*
 * Checks that display mode requests are recorded and not carried out: QtDisplayModes reads the
 * screen and keeps a list of requests, and the installed fake does the same for a made-up mode.
 */
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include "platform/services/display.h"
#include "services_fixture.h"

using namespace services;

TEST(ServicesDisplay, RequestsAreRecordedWithTheSavedModeAndNothingChanges) {
  QtDisplayModes modes;
  const QSize before = QGuiApplication::primaryScreen()->geometry().size();
  const DisplayMode saved = modes.Current();
  EXPECT_EQ(QSize(saved.width, saved.height), before);
  EXPECT_GT(saved.bitsPerPixel, 0);
  modes.Change({1024, 768, saved.bitsPerPixel});
  // The request for 1024 x 768 is only noted, so the mode and the screen's size stay as they were.
  EXPECT_EQ(modes.Current(), saved);
  EXPECT_EQ(QGuiApplication::primaryScreen()->geometry().size(), before);
  modes.Restore();
  ASSERT_EQ(modes.Requests().size(), 2);
  EXPECT_FALSE(modes.Requests()[0].restore);
  EXPECT_EQ(modes.Requests()[0].requested, DisplayMode({1024, 768, saved.bitsPerPixel}));
  EXPECT_EQ(modes.Requests()[0].saved, saved);
  // Restore is a request of its own in the same list, told apart by its restore flag.
  EXPECT_TRUE(modes.Requests()[1].restore);
}

TEST(ServicesDisplay, FakeReportsItsModeAndRecords) {
  Installed<FakeDisplayModes, SetDisplay> fake;
  const DisplayMode m = display().Current();
  EXPECT_EQ(m, DisplayMode({1280, 1024, 32}));
  display().Change({1024, 768, m.bitsPerPixel});
  display().Change(m);
  ASSERT_EQ(fake.Requests().size(), 2);
  EXPECT_EQ(fake.Requests()[0].requested.width, 1024);
  EXPECT_EQ(fake.Requests()[1].requested, m);
}
