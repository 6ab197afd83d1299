// Checks of the desktop services that need a real X display; run by test_capture.sh.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QProcess>
#include <QThread>
#include <QWindow>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

#include "x11_wait.h"

#include "platform/services/capture.h"
#include "platform/services/layouts.h"
#include "platform/services/windows.h"

using namespace services;

namespace {

// One flat colour per window lets a single pixel tell which window was captured.
class Filled : public QWidget {
 public:
  explicit Filled(QColor c) : color_(c) {}

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), color_); }

 private:
  QColor color_;
};

// Replaces the layouts of the whole display, not just of this process: {"us", "ara"} is passed as
// "us,ara". A program that cannot start, runs past ten seconds, crashes or exits with another code
// than 0 gives false.
bool SetLayouts(const QStringList& layouts) {
  QProcess p;
  p.start("setxkbmap", {"-layout", layouts.join(',')});
  return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

}  // namespace

TEST(DesktopServices, RunsOnTheXDisplay) { ASSERT_EQ(QGuiApplication::platformName(), "xcb"); }

TEST(DesktopServices, CaptureShowsAWindowLyingOverTheClientArea) {
  Filled board(Qt::red);
  board.setWindowTitle("capture board");
  board.move(100, 80);
  board.resize(400, 300);
  board.show();
  board.activateWindow();
  // The board has to be active before the cover appears, or the focus check further down would
  // have nothing to compare with.
  ASSERT_TRUE(WaitUntil([&] { return board.isActiveWindow(); }));

  Filled cover(Qt::blue);
  const QPoint at = board.mapToGlobal(QPoint(60, 50));
  windows().ShowTopMost(&cover, QRect(at, QSize(120, 80)));
  ASSERT_TRUE(WaitUntil([&] { return cover.isVisible() && cover.windowHandle() && cover.windowHandle()->isExposed(); }));
  Settle(500);
  EXPECT_EQ(QApplication::activeWindow(), &board) << "the top-most window took the focus";

  const QImage shot = capture().Capture(&board);
  if (qEnvironmentVariableIsSet("E2E_OUT")) shot.save(QDir(qEnvironmentVariable("E2E_OUT")).filePath("capture.png"));
  ASSERT_EQ(shot.size(), QSize(400, 300));
  // With the cover placed as asked this is (60 + 60, 50 + 40) = (120, 90). It is computed from the
  // real position, and checked to be inside the picture before a pixel is read there.
  const QPoint coverCentre = board.mapFromGlobal(cover.mapToGlobal(QPoint(60, 40)));
  ASSERT_TRUE(QRect(0, 0, 400, 300).contains(coverCentre));
  EXPECT_EQ(shot.pixel(coverCentre), qRgb(0, 0, 255)) << "the window lying over it is missing";
  EXPECT_EQ(shot.pixel(5, 5), qRgb(255, 0, 0));
  EXPECT_EQ(shot.pixel(395, 295), qRgb(255, 0, 0));
  // The window's own rendering would not show the cover: the picture is the screen's.
  EXPECT_EQ(RenderClient(&board, {}).pixel(coverCentre), qRgb(255, 0, 0));
}

TEST(DesktopServices, LayoutsSwitchTheDesktopsXkbGroups) {
  ASSERT_TRUE(SetLayouts({"us", "ara"})) << "setxkbmap failed";
  auto xkb = XkbLayouts::Open();
  if (!xkb) {
    // Skipping ends the test here, so the display is put back to one layout first.
    SetLayouts({"us"});
    GTEST_SKIP() << "this X server does not hold two XKB groups";
  }
  EXPECT_EQ(xkb->Names(), QStringList({"us", "ara"}));
  while (xkb->Current() != kLayoutUsEnglish) xkb->Previous();
  // The loop above stopped on US English, so with two groups one step forward must land on Arabic.
  xkb->Next();
  EXPECT_NE(xkb->Current(), kLayoutUsEnglish);
  // A second connection sees the same group: the switch is the desktop's, not ours.
  EXPECT_EQ(XkbLayouts::Open()->Current(), kLayoutArabic);
  xkb->Previous();
  EXPECT_EQ(xkb->Current(), kLayoutUsEnglish);
  xkb->Previous();  // round to the last
  EXPECT_EQ(xkb->Current(), kLayoutArabic);
  // Stepping forward from the last group wraps to the first, as stepping back from the first
  // wrapped to the last.
  xkb->Next();
  EXPECT_EQ(xkb->Current(), kLayoutUsEnglish);
  // The factory's choice shows in the type it returns: the cast gives null for any other
  // implementation. Two groups on the display select the XKB one, a single group the in-process
  // one below.
  auto system = MakeSystemLayouts();
  EXPECT_NE(dynamic_cast<XkbLayouts*>(system.get()), nullptr);

  // With one layout the windows still see two, kept in the process.
  ASSERT_TRUE(SetLayouts({"us"}));
  EXPECT_EQ(XkbLayouts::Open(), nullptr);
  system = MakeSystemLayouts();
  EXPECT_NE(dynamic_cast<InProcessLayouts*>(system.get()), nullptr);
}
