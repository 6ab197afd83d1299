/*
 * Checks window capture through the real QtWindowCapture, by pixel colours at known places, and
 * through the fake installed behind capture(), which returns scripted pictures first and then
 * falls back to rendering the widget.
 */
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/services/capture.h"
#include "services_fixture.h"

using namespace services;

namespace {

// Red, with a blue square at (10, 20) of 30 x 30.
class Painted : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::red);
    p.fillRect(10, 20, 30, 30, Qt::blue);
  }
};

}  // namespace

TEST(ServicesCapture, OffscreenGivesTheWindowsOwnRenderingAtClientSize) {
  Painted w;
  w.resize(300, 200);
  w.show();
  QtWindowCapture cap;
  const QImage all = cap.Capture(&w, {});
  ASSERT_EQ(all.size(), QSize(300, 200));
  EXPECT_EQ(all.format(), QImage::Format_RGB32);
  EXPECT_EQ(all.pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(all.pixel(10, 20), qRgb(0, 0, 255));
  // The square covers x 10 to 39 and y 20 to 49, so this is just past its corner.
  EXPECT_EQ(all.pixel(40, 50), qRgb(255, 0, 0));
  EXPECT_EQ(all.pixel(299, 199), qRgb(255, 0, 0));

  // Pixels count from the region's corner: (29, 29) here is (39, 49) in the window.
  const QImage part = cap.Capture(&w, QRect(10, 20, 30, 30));
  ASSERT_EQ(part.size(), QSize(30, 30));
  EXPECT_EQ(part.pixel(0, 0), qRgb(0, 0, 255));
  EXPECT_EQ(part.pixel(29, 29), qRgb(0, 0, 255));

  EXPECT_TRUE(cap.Capture(nullptr, {}).isNull());
}

TEST(ServicesCapture, FakeRecordsAndReturnsItsScript) {
  Installed<FakeWindowCapture, SetCapture> fake;
  Painted w;
  w.resize(50, 60);
  QImage scripted(5, 5, QImage::Format_RGB32);
  scripted.fill(Qt::green);
  fake.pictures = {scripted};
  EXPECT_EQ(capture().Capture(&w).pixel(0, 0), qRgb(0, 255, 0));
  EXPECT_EQ(capture().Capture(&w).size(), QSize(50, 60));  // script used up: the rendering
  // The fallback call is recorded too; asserting the count first guards the index below.
  ASSERT_EQ(fake.calls.size(), 2);
  EXPECT_EQ(fake.calls[0].window, &w);
}
