/*
 * Checks the desktop clipboard wrapper against the clipboard Qt itself holds, then the accessor
 * that hands out the current clipboard, then the fake that tests put in its place. Pictures made
 * by Noise go in through SetPicture and are compared after GetPicture. The desktop clipboard and
 * the pointer given to SetClipboard are shared by the whole process, so a test that installs a
 * fake has to put null back before the fake goes out of scope.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "platform/forms/picture.h"
#include "platform/services/clipboard.h"

namespace {

using forms::Picture;
using services::FakeClipboard;
using services::QtClipboard;

// The generator starts from the same seed on each call and relies on unsigned wraparound, so equal
// sizes give equal pictures. The top 24 bits of v become the colour under a fully opaque alpha.
QImage Noise(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  quint32 v = 12345;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      v = v * 1103515245u + 12345u;
      img.setPixel(x, y, 0xFF000000u | (v >> 8));
    }
  return img;
}

TEST(QtClipboardTest, OurPictureComesBackPixelIdentical) {
  QtClipboard board;
  const QImage img = Noise(64, 48);
  board.SetPicture(Picture::FromImage(img));
  ASSERT_TRUE(board.HasPicture());
  const Picture back = board.GetPicture();
  EXPECT_EQ(back.image().format(), QImage::Format_RGB32);
  EXPECT_EQ(back.image(), img);
  // Another program's picture (here put there behind our back) is read as RGB32.
  QImage other(3, 2, QImage::Format_ARGB32);
  // The fill is opaque, so dropping the alpha leaves the colour as it was and the pixel can be
  // compared exactly.
  other.fill(qRgba(1, 2, 3, 255));
  QGuiApplication::clipboard()->setImage(other);
  const Picture foreign = board.GetPicture();
  EXPECT_EQ(foreign.image().format(), QImage::Format_RGB32);
  EXPECT_EQ(foreign.image().pixel(2, 1), qRgb(1, 2, 3));
}

TEST(QtClipboardTest, TextClearAndEmptyPicture) {
  QtClipboard board;
  board.SetPicture(Picture::FromImage(Noise(4, 4)));
  board.SetText(QStringLiteral("متوسط التغير"));
  EXPECT_EQ(board.GetText(), QStringLiteral("متوسط التغير"));
  EXPECT_FALSE(board.HasPicture());  // text replaces the picture
  EXPECT_TRUE(board.GetPicture().isEmpty());
  board.SetPicture(Picture::FromImage(Noise(4, 4)));
  board.Clear();
  EXPECT_FALSE(board.HasPicture());
  EXPECT_TRUE(board.GetPicture().isEmpty());
  EXPECT_EQ(board.GetText(), QString());
}

TEST(ClipboardAccessor, AFakeStandsInAndNullRestoresTheDesktopOne) {
  services::Clipboard& real = services::clipboard();
  FakeClipboard fake;
  services::SetClipboard(&fake);
  EXPECT_EQ(&services::clipboard(), &fake);
  services::clipboard().Clear();
  services::clipboard().SetPicture(Picture::FromImage(Noise(2, 2)));
  EXPECT_EQ(services::clipboard().GetPicture().width(), 2);
  // The fake lives on this function's stack; without the reset the accessor would go on pointing
  // at a dead object.
  services::SetClipboard(nullptr);
  EXPECT_EQ(&services::clipboard(), &real);
  EXPECT_EQ(fake.calls, (QStringList{"Clear", "SetPicture", "GetPicture"}));
}

TEST(FakeClipboardTest, ScriptedPicturesComeFirstThenWhatItHolds) {
  FakeClipboard fake;
  const Picture mine = Picture::FromImage(Noise(5, 5));
  const Picture swapped = Picture::FromImage(Noise(7, 3));
  fake.SetPicture(mine);
  fake.ScriptPicture(swapped);
  // An empty picture is a scripted answer like the others: the reads give width 7, then empty,
  // then the held picture of width 5.
  fake.ScriptPicture(Picture());
  EXPECT_EQ(fake.GetPicture().width(), 7);
  EXPECT_TRUE(fake.GetPicture().isEmpty());
  EXPECT_EQ(fake.GetPicture().width(), 5);

  // HoldText drops the held picture and leaves no entry in the call log, as the list at the end
  // shows; neither do ScriptPicture and HasPicture.
  fake.HoldText("from another program");
  EXPECT_TRUE(fake.picture.isEmpty());
  EXPECT_EQ(fake.GetText(), "from another program");
  fake.Clear();
  EXPECT_FALSE(fake.HasPicture());
  EXPECT_EQ(fake.calls, (QStringList{"SetPicture", "GetPicture", "GetPicture", "GetPicture", "GetText", "Clear"}));
}

}  // namespace
