// Pages of the board on a real X display, run by test_pages.sh: a drawing kept as a page
// comes back on the screen, and twenty drawn full-HD pages take a byte a pixel each (printed).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QWindow>
#include <gtest/gtest.h>

#include "x11_wait.h"

#include "board/BoardState.h"
#include "board/ds.h"
#include "board/graphics/SnapForm.h"
#include "common/source_dir.h"
#include "palette/palko.h"
#include "platform/services/paths.h"

namespace {

bool Exposed(QWidget& w) { return w.isVisible() && w.windowHandle() && w.windowHandle()->isExposed(); }

void Save(const QImage& image, const char* name) {
  if (qEnvironmentVariableIsSet("E2E_OUT")) image.save(QDir(qEnvironmentVariable("E2E_OUT")).filePath(name));
}

// Resident memory of this process, in KiB.
long ResidentKiB() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : f.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
  }
  return -1;
}

ds& ShownBoard() {
  services::desktopPaths().SetProgramFolder(SourceDir());
  palette::Install();
  ds& b = board::Board();
  b.Show();
  EXPECT_TRUE(WaitUntil([&] { return Exposed(b); }));
  Settle(400);
  return b;
}

TEST(PagesOnTheDesktop, AKeptDrawingComesBackOnTheScreen) {
  ds& b = ShownBoard();
  const QPoint red(200, 150), blue(600, 400);
  // The first drawing, a keep as the palette's erase-and-keep runs it, a second drawing.
  b.Line(red.x() - 40, red.y() - 40, red.x() + 40, red.y() + 40, 0x000000FF, forms::LineKind::BoxFill);
  b.KeepAndClear(false);
  EXPECT_EQ(board::State().PageCount, 1);
  b.Line(blue.x() - 40, blue.y() - 40, blue.x() + 40, blue.y() + 40, 0x00FF0000, forms::LineKind::BoxFill);
  Settle(300);
  const QImage second = SnapForm(b).image();
  Save(second, "second_drawing.png");
  EXPECT_EQ(second.pixel(red), qRgb(255, 255, 255));
  EXPECT_EQ(second.pixel(blue), qRgb(0, 0, 255));

  // Back to page 1: the slot's picture becomes the board's.
  b.setPicture(b.PagePicture(1));
  board::State().CurrentPage = 1;
  Settle(300);
  const QImage first = SnapForm(b).image();
  Save(first, "page1.png");
  EXPECT_EQ(first.pixel(red), qRgb(255, 0, 0));
  EXPECT_EQ(first.pixel(blue), qRgb(255, 255, 255));
  b.Unload();
  Settle(200);
}

TEST(PagesOnTheDesktop, TwentyDrawnFullHdPagesTakeAByteAPixel) {
  ds& b = ShownBoard();
  b.setWindowState(forms::kWindowNormal);
  b.SetClientSize(1920 * 15, 1080 * 15);
  Settle(400);
  ASSERT_EQ(b.image().size(), QSize(1920, 1080));
  const long before = ResidentKiB();
  board::State().PageCount = 0;
  for (int i = 0; i < 20; ++i) {
    b.Line(20 * i, 0, 1919 - 20 * i, 1079, 0x000000FF);
    b.TakeUndoSnapshot();
    b.Line(0, 50 * i, 1919, 1079 - 50 * i, 0x00FF0000);
    b.KeepAndClear();
    QApplication::processEvents();
  }
  ASSERT_EQ(board::State().PageCount, 20);
  for (int i = 1; i <= 20; ++i) ASSERT_EQ(b.PagePicture(i).width(), 1920) << i;
  b.setPicture(b.PagePicture(20));
  Settle(300);
  const long after = ResidentKiB();
  std::printf("resident with the board shown: %.1f MiB; with 20 full-HD pages: %.1f MiB\n", before / 1024.0,
              after / 1024.0);
  // A drawn page is packed to a byte a pixel. Besides the pages: the undo copy, the page
  // shown, the clipboard's picture of the last keep and the window's buffers, whole
  // pictures each. Pages at three bytes a pixel would be far over this.
  const long page = 1920L * 1080 * 4 / 1024;
#if defined(__SANITIZE_ADDRESS__)
  // The address sanitizer's shadow memory and quarantine make resident sizes meaningless.
  (void)page;
#else
  EXPECT_LT(after - before, 20 * page / 4 + 6 * page);
  EXPECT_LT(after, 200 * 1024) << "twenty drawn full-HD pages fit in 200 MiB";
#endif
  b.Unload();
  Settle(200);
}

}  // namespace
