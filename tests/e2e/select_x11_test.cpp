// The board on a real X display for test_selection.sh: a square is drawn and the
// rectangular selection started as its key does; the scenario then drags with xdotool and
// this side checks where the square ended up once the scenario says it is done.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QWindow>
#include <gtest/gtest.h>

#include "x11_wait.h"

#include "board/ds.h"
#include "common/source_dir.h"
#include "palette/palko.h"
#include "platform/services/paths.h"

namespace {

QString Out(const char* name) { return QDir(qEnvironmentVariable("E2E_OUT")).filePath(QString::fromLatin1(name)); }

TEST(SelectionOnTheDesktop, ADraggedCutOutMovesTheSquareToTheDropPoint) {
  ASSERT_TRUE(qEnvironmentVariableIsSet("E2E_OUT"));
  services::desktopPaths().SetProgramFolder(SourceDir());
  palette::Install();
  ds& b = board::Board();
  b.Show();
  ASSERT_TRUE(WaitUntil([&] { return b.isVisible() && b.windowHandle() && b.windowHandle()->isExposed(); }));
  Settle(400);

  b.setScaleMode(forms::kScalePixels);
  b.setDrawWidth(1);
  b.Line(300, 150, 359, 209, 0x000000, forms::LineKind::BoxFill);
  b.StartRectangularSelection();
  QFile ready(Out("select_ready"));
  ASSERT_TRUE(ready.open(QIODevice::WriteOnly));
  ready.close();

  ASSERT_TRUE(WaitUntil([] { return QFile::exists(Out("select_done")); }, 60000));
  Settle(200);
  b.image().save(Out("select_board.png"));
  const auto at = [&](int x, int y) { return b.Point(x, y); };
  EXPECT_EQ(at(330, 180), 0xFFFFFFu);  // the hole where the square was
  EXPECT_EQ(at(830, 280), 0u);         // the square at the drop point
  EXPECT_EQ(at(801, 251), 0u);
  EXPECT_EQ(at(858, 308), 0u);
  EXPECT_EQ(at(798, 280), 0xFFFFFFu);
  EXPECT_EQ(at(862, 280), 0xFFFFFFu);
  EXPECT_FALSE(b.shpTemp->Visible());  // dropped by the last press
  b.Unload();
}

}  // namespace
