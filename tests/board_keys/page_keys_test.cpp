// The page keys: titles, steps, the ring of slots, the marker box, the undo copy and what
// the clipboard holds.

#include "keys_fixture.h"

namespace keys_test {
namespace {

const QString kTitle = QStringLiteral("  الصورة رقم  ");
const QString kOf = QStringLiteral(" من  ");

constexpr platform::Colour kBlue = 0xFF0000;
constexpr platform::Colour kGreen = 0x00FF00;

using PageKeys = BoardKeysTest;

TEST_F(PageKeys, KeepsThenStepsWithTheTitle) {
  const platform::Colour colours[] = {kRed, kGreen, kBlue};
  // Each page gets its mark at a different place, so the slots can be told apart by position as
  // well as colour.
  for (int i = 0; i < 3; ++i) {
    Mark(20 * i, colours[i]);
    Key(k::Delete);
  }
  // The number brings a leading blank of its own, in addition to those in the title text.
  EXPECT_EQ(b().Caption(), kTitle + QStringLiteral(" 3"));
  EXPECT_EQ(b().Point(2, 12), kWhite);  // cleared
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Marked(Slot(i + 1), 20 * i, colours[i])) << i;

  s().CurrentPage = 3;
  Key(k::Left);  // wraps to page 1
  EXPECT_EQ(s().CurrentPage, 1);
  EXPECT_EQ(b().Caption(), kTitle + QStringLiteral(" 1") + kOf + QStringLiteral(" 3"));
  EXPECT_TRUE(Marked(b().Image().image(), 0, kRed));
  EXPECT_FALSE(Marked(b().Image().image(), 20, kGreen));

  Key(k::Right, 2);  // wraps back to page 3; the modifier changes nothing
  EXPECT_EQ(s().CurrentPage, 3);
  EXPECT_TRUE(Marked(b().Image().image(), 40, kBlue));
  EXPECT_FALSE(Marked(b().Image().image(), 0, kRed));
}

TEST_F(PageKeys, SteppingWithNothingKeptOrPastTheCount) {
  Mark(0, kRed);
  Key(k::Left);
  EXPECT_EQ(b().Caption(), kTitle + QStringLiteral(" 1") + kOf + QStringLiteral(" 0"));
  EXPECT_TRUE(Marked(b().Image().image(), 0, kRed));  // board unchanged

  // Right from page 0 stays at 0, whereas Left above went on to page 1 although nothing was kept.
  s().CurrentPage = 0;
  Key(k::Right);
  EXPECT_EQ(b().Caption(), kTitle + QStringLiteral(" 0") + kOf + QStringLiteral(" 0"));

  // The ring turned the count back below the page: both keys stay on page 15.
  s().CurrentPage = 15;
  s().PageCount = 2;
  for (int code : {k::Left, k::Right}) {
    Key(code);
    EXPECT_EQ(s().CurrentPage, 15);
    EXPECT_EQ(b().Caption(), kTitle + QStringLiteral(" 15") + kOf + QStringLiteral(" 2"));
  }
}

TEST_F(PageKeys, HomeEmptiesTheStoreAndLeavesTheBoard) {
  Mark(0, kRed);
  Key(k::Delete);
  Mark(20, kGreen);
  Key(k::Delete);
  // This third mark is never kept. Finding it afterwards shows that Home empties the slots without
  // touching the drawing.
  Mark(40, kBlue);
  s().CurrentPage = 2;
  b().File2Index = 4;
  b().JpegFolderSet = kTrue16;
  Key(k::Home, 2);
  EXPECT_EQ(b().Caption(), QStringLiteral(" "));
  EXPECT_EQ(s().PageCount, 0);
  EXPECT_EQ(s().CurrentPage, 0);
  EXPECT_EQ(b().File2Index, 0);
  EXPECT_EQ(b().JpegFolderSet, 0);
  for (int n = 1; n <= 20; ++n) EXPECT_TRUE(Slot(n).isNull()) << n;
  EXPECT_TRUE(Marked(b().Image().image(), 40, kBlue));

  Key(k::Delete);  // keeps into slot 1 again
  EXPECT_TRUE(Marked(Slot(1), 40, kBlue));
}

TEST_F(PageKeys, RingOfSlotsAndTheSharedCounter) {
  Mark(0, kRed);
  // The presses find the counter at 0, 1 and 2, and at the end only slot 2 is filled. The counter
  // goes up each time all the same.
  for (int i = 0; i < 3; ++i) Key(k::Multiply);
  EXPECT_EQ(s().PageCount, 3);
  for (int n = 1; n <= 20; ++n) EXPECT_EQ(!Slot(n).isNull(), n == 2) << n;
  EXPECT_TRUE(Marked(Slot(2), 0, kRed));
  EXPECT_TRUE(Marked(b().Image().image(), 0, kRed));  // not cleared

  // From 21 the counter turns back to 2, and the picture lands in slot 11.
  s().PageCount = 21;
  Mark(20, kGreen);
  Key(k::Multiply);
  EXPECT_EQ(s().PageCount, 2);
  EXPECT_TRUE(Marked(Slot(11), 20, kGreen));

  Key(k::Home);
  // At 22 the counter no longer turns back: it goes on to 23 and no slot takes the picture.
  s().PageCount = 22;
  Key(k::Multiply);
  EXPECT_EQ(s().PageCount, 23);
  for (int n = 1; n <= 20; ++n) EXPECT_TRUE(Slot(n).isNull()) << n;
  EXPECT_EQ(clip.picture.image(), b().Image().image());  // on the clipboard all the same

  Key(k::Home);
  for (int i = 0; i < 3; ++i) {
    Mark(0, kRed);
    Key(k::Delete);
  }
  Mark(20, kGreen);
  Key(k::Multiply);
  EXPECT_EQ(s().PageCount, 4);
  EXPECT_TRUE(Marked(Slot(3), 20, kGreen));
  Mark(40, kBlue);
  // Multiply raised the shared counter from 3 to 4 but filled slot 3. Delete counts on to 5 and
  // keeps into slot 5, which leaves slot 4 empty.
  Key(k::Delete);
  EXPECT_TRUE(Marked(Slot(5), 40, kBlue));
  EXPECT_TRUE(Slot(4).isNull());
}

TEST_F(PageKeys, DeleteMarksThePreviewCornerAlsoPastTheLastSlot) {
  // The preview's lower right corner is at (40 + 60, 30 + 20) = (100, 50). The box expected below
  // runs from 2 to 8 pixels beyond it on both axes.
  b().Picture1->Move(40, 30, 60, 20);
  b().Picture1->show();
  b().setForeColor(kRed);
  s().PenWidth = 5;
  Key(k::Delete);
  EXPECT_EQ(b().MarkerBox.Left, 102);
  EXPECT_EQ(b().MarkerBox.Right, 108);
  EXPECT_EQ(b().MarkerBox.Top, 52);
  EXPECT_EQ(b().MarkerBox.Bottom, 58);
  // The two points lie on the left and top edges of the box. Drawing it must not change the pen,
  // so the width is still 5 afterwards.
  EXPECT_EQ(b().Point(102, 55), kRed);
  EXPECT_EQ(b().Point(105, 52), kRed);
  EXPECT_EQ(b().DrawWidth(), 5);

  // Past the 20th page nothing is kept and the board is not cleared; the box still comes.
  s().PageCount = 20;
  Mark(0, kBlue);
  // A new colour tells the second box from the red one that is still on the board.
  b().setForeColor(kGreen);
  Key(k::Delete);
  EXPECT_TRUE(Marked(b().Image().image(), 0, kBlue));
  EXPECT_EQ(b().Point(102, 55), kGreen);
}

TEST_F(PageKeys, EndThenUndoBringsBackTheBoard) {
  Mark(0, kRed);
  Mark(100, kBlue);
  // Both sides are converted to one format, so that only a difference in pixels counts.
  const QImage before = Rgb(b().Image().image());
  Key(k::End, 4);
  EXPECT_NE(Rgb(b().Image().image()), before);
  b().Label15_Click();  // the undo copy back, as the palette's undo does
  EXPECT_EQ(Rgb(b().Image().image()), before);
}

TEST_F(PageKeys, PagesAndSnapshotNeverComeFromTheClipboard) {
  QImage other(200, 150, QImage::Format_RGB32);
  other.fill(Qt::black);
  const forms::Picture foreign = forms::Picture::FromImage(other);
  // Black pictures wait on the clipboard for any code that reads one back. A page or snapshot
  // taken that way would lack the coloured mark.
  for (int i = 0; i < 8; ++i) clip.ScriptPicture(foreign);

  Mark(0, kRed);
  Key(k::Control, 2);
  EXPECT_TRUE(Marked(b().Picture4->picture().image(), 0, kRed));
  EXPECT_EQ(clip.picture.image(), b().Image().image());

  // Delete clears the board, so the picture expected on the clipboard has to be taken before the
  // press.
  const QImage kept = b().Image().image();
  Key(k::Delete);
  EXPECT_TRUE(Marked(Slot(1), 0, kRed));
  EXPECT_EQ(clip.picture.image(), kept);

  Mark(20, kGreen);
  Key(k::End);
  EXPECT_TRUE(Marked(b().Picture4->picture().image(), 20, kGreen));
  EXPECT_EQ(Rgb(clip.picture.image()), Rgb(b().Picture4->picture().image()));

  // With the counter at 2, Multiply keeps into slot 2.
  s().PageCount = 2;
  Mark(40, kBlue);
  Key(k::Multiply);
  EXPECT_TRUE(Marked(Slot(2), 40, kBlue));
  EXPECT_EQ(clip.picture.image(), b().Image().image());
}

}  // namespace
}  // namespace keys_test
