// The board and the palette on a real X display; run by test_board_palette.sh.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

#include "x11_wait.h"

#include "board/ds.h"
#include "common/source_dir.h"
#include "board/graphics/SnapForm.h"
#include "palette/palko.h"
#include "platform/services/paths.h"
#include "platform/services/windows.h"

namespace {

// Being visible only means show() was called, so this also waits for the window system to expose
// the native window. The handle is null until that window exists, which is why it is tested before
// isExposed().
bool Exposed(QWidget& w) { return w.isVisible() && w.windowHandle() && w.windowHandle()->isExposed(); }

class Topic : public forms::Form {
 public:
  Topic() : Form("Topic") {
    setCaption("topic");
    SetClientSize(6000, 4500);  // 400 x 300 pixels
    // Colours here keep red in the low byte and blue in the third, so 0x00FF0000 is blue and
    // compares equal to qRgb(0, 0, 255).
    setBackColor(0x0000FF00);   // green
  }
};

TEST(BoardOnTheDesktop, StartsMaximisedWithThePaletteFloatingOverIt) {
  ASSERT_EQ(QGuiApplication::platformName(), "xcb");
  services::desktopPaths().SetProgramFolder(SourceDir());  // its Cursors/
  palette::Install();
  ds& b = board::Board();
  b.Show();
  palko& p = palette::Palko();
  ASSERT_TRUE(WaitUntil([&] { return Exposed(b) && Exposed(p); }));
  Settle(500);
  EXPECT_TRUE(b.windowState() & Qt::WindowMaximized);
  EXPECT_EQ(p.frameGeometry(), QRect(20, 500, 675, 95));
  EXPECT_TRUE(p.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_NE(QApplication::activeWindow(), &p) << "the palette took the focus";
  EXPECT_EQ(services::windows().Opacity(&p), 10);

  // Its pixels are over the board's: the black strip at the palette's place.
  const QImage shot = SnapForm(b).image();
  if (qEnvironmentVariableIsSet("E2E_OUT")) shot.save(QDir(qEnvironmentVariable("E2E_OUT")).filePath("board.png"));
  // The picture is in the board's client pixels, so the palette's point goes through screen
  // coordinates. Row 90 is still inside the palette, whose frame is 95 high.
  const QPoint inStrip = b.mapFromGlobal(p.mapToGlobal(QPoint(400, 90)));
  EXPECT_EQ(shot.pixel(inStrip), qRgb(0, 0, 0));
  EXPECT_EQ(shot.pixel(b.width() / 2, 100), qRgb(255, 255, 255));
  b.Unload();
  Settle(200);
}

TEST(BoardOnTheDesktop, CaptureShowsTheWindowLyingOverIt) {
  Topic t;
  t.move(150, 100);
  t.Show();
  ASSERT_TRUE(WaitUntil([&] { return Exposed(t); }));
  forms::Form cover("cover");
  cover.setBackColor(0x00FF0000);  // blue
  cover.setBorderStyle(forms::kBorderNone);
  // At 15 units a pixel, 1500 is 100 pixels, the same size as the rectangle passed to ShowTopMost
  // below.
  cover.SetClientSize(1500, 1500);
  services::windows().ShowTopMost(&cover, QRect(t.mapToGlobal(QPoint(50, 60)), QSize(100, 100)));
  ASSERT_TRUE(WaitUntil([&] { return Exposed(cover); }));
  Settle(500);

  const forms::Picture pic = SnapForm(t);
  if (qEnvironmentVariableIsSet("E2E_OUT"))
    pic.image().save(QDir(qEnvironmentVariable("E2E_OUT")).filePath("snapform.png"));
  ASSERT_EQ(QSize(pic.width(), pic.height()), QSize(400, 300));
  // Mapped back from where the cover really stands. Placed as asked, it spans x 50 to 149 and y 60
  // to 159 of the topic, so its centre is (100, 110) and both corner pixels checked below stay
  // green.
  const QPoint coverCentre = t.mapFromGlobal(cover.mapToGlobal(QPoint(50, 50)));
  EXPECT_EQ(pic.image().pixel(coverCentre), qRgb(0, 0, 255)) << "the window lying over it is missing";
  EXPECT_EQ(pic.image().pixel(5, 5), qRgb(0, 255, 0));
  EXPECT_EQ(pic.image().pixel(395, 295), qRgb(0, 255, 0));
}

}  // namespace
