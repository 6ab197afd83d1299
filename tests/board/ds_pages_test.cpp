// Page keeps, the undo copy, "S" and "مسح" on a small board.

#include <gtest/gtest.h>

#include <functional>

#include "ds_test_fixture.h"
#include "platform/services/clipboard.h"
#include "platform/services/msgbox.h"

namespace {

using ds_test::BoardWithFakePalette;

// Runs the board against a fake clipboard and fake message boxes, which record the calls made to
// them. The tests draw on a small board, keep or erase it, and compare the stored page, the undo
// copy in Picture4 and the clipboard's picture with an image taken beforehand. The page count
// lives in the shared board state, apart from the slots themselves, so a test can set it directly.
class Pages : public BoardWithFakePalette {
 protected:
  void SetUp() override {
    BoardWithFakePalette::SetUp();
    services::SetClipboard(&clip);
    services::SetMsgBox(&boxes);
  }
  // The fakes are members of this fixture and die with it, so the services must let go of them
  // here. They stay in place until the base class has finished its own tear-down.
  void TearDown() override {
    BoardWithFakePalette::TearDown();
    services::SetClipboard(nullptr);
    services::SetMsgBox(nullptr);
  }

  // Gives the board 120 x 80 pixels at 15 units each; the images and the grid's middle line at x
  // 60 rely on this size.
  ds& Board() {
    ds& b = board::Board();
    b.SetClientSize(120 * 15, 80 * 15);
    return b;
  }
  // A filled red box drawn on the board.
  static void Draw(ds& b, int at = 10) { b.Line(at, at, at + 20, at + 20, 0x000000FF, forms::LineKind::BoxFill); }
  // The board shows nothing but its background colour.
  static bool Blank(const ds& b) {
    // The board's colour has red in the low byte, so it is converted before it is compared with
    // Qt's pixels.
    const QRgb back = platform::ToQColor(b.BackColor()).rgb();
    const QImage& im = b.image();
    for (int y = 0; y < im.height(); ++y)
      for (int x = 0; x < im.width(); ++x)
        if (im.pixel(x, y) != back) return false;
    return true;
  }
  static QString Title(int n) { return QStringLiteral("  الصورة رقم   ") + QString::number(n); }

  services::FakeClipboard clip;
  services::FakeMessageBoxes boxes;
};

TEST_F(Pages, FirstKeepStoresTheBoardShowsItsNumberAndClears) {
  ds& b = Board();
  Draw(b);
  const QImage before = b.image().copy();
  clip.HoldText(QStringLiteral("another program's text"));

  b.KeepAndClear();

  EXPECT_EQ(board::State().PageCount, 1);
  EXPECT_EQ(b.Caption(), Title(1));
  EXPECT_EQ(b.PagePicture(1).image(), before);
  EXPECT_FALSE(b.HasPage(2));
  EXPECT_TRUE(Blank(b));
  EXPECT_EQ(clip.calls, QStringList({"Clear", "SetPicture"}));
  EXPECT_EQ(clip.picture.image(), before);
  EXPECT_TRUE(boxes.calls.isEmpty());
}

TEST_F(Pages, KeptPageAndUndoCopyDoNotFollowLaterDrawing) {
  ds& b = Board();
  Draw(b);
  const QImage first = b.image().copy();
  b.KeepAndClear();
  b.setPicture(b.PagePicture(1));  // the page shown again
  b.TakeUndoSnapshot();
  Draw(b, 50);
  b.repaint();  // a repaint runs no code and takes no copy
  EXPECT_EQ(b.PagePicture(1).image(), first);
  EXPECT_EQ(b.Picture4->picture().image(), first);
  EXPECT_NE(b.image(), first);
}

// The background picture is not part of the drawing, so clearing the drawing alone would leave it
// showing. The kept page has to hold both as they looked together.
TEST_F(Pages, KeepTakesTheBackgroundPictureWithTheDrawingAndRemovesBoth) {
  ds& b = Board();
  QImage shot(120, 80, QImage::Format_RGB32);
  shot.fill(qRgb(0, 0xFF, 0));
  b.setPicture(forms::Picture::FromImage(shot));
  Draw(b);
  const QImage before = b.image().copy();
  b.KeepAndClear();
  EXPECT_EQ(b.PagePicture(1).image(), before);
  EXPECT_TRUE(b.picture().isEmpty());
  EXPECT_TRUE(Blank(b));
}

// Setting the count to 19 makes the next keep the twentieth without storing the others. The keep
// after that still puts the board on the clipboard, but shows one message and leaves board, count,
// caption and slot 20 as they were.
TEST_F(Pages, TwentiethKeepFillsTheLastSlotAndAKeepPastItStoresNothing) {
  ds& b = Board();
  board::State().PageCount = 19;
  Draw(b);
  const QImage twentieth = b.image().copy();
  b.KeepAndClear();
  EXPECT_EQ(board::State().PageCount, 20);
  EXPECT_EQ(b.Caption(), Title(20));
  EXPECT_EQ(b.PagePicture(20).image(), twentieth);
  EXPECT_TRUE(Blank(b));

  Draw(b, 40);
  const QImage left = b.image().copy();
  clip.calls.clear();
  b.KeepAndClear();
  EXPECT_EQ(board::State().PageCount, 20);
  EXPECT_EQ(b.Caption(), Title(20));
  EXPECT_EQ(b.image(), left);
  EXPECT_EQ(b.PagePicture(20).image(), twentieth);
  // These slots were never filled, so a page in one of them would mean the refused keep had
  // wrapped round.
  for (int i = 1; i < 20; ++i) EXPECT_FALSE(b.HasPage(i)) << i;
  EXPECT_EQ(clip.calls, QStringList({"Clear", "SetPicture"}));
  EXPECT_EQ(clip.picture.image(), left);
  ASSERT_EQ(boxes.calls.size(), 1);
  EXPECT_TRUE(boxes.calls[0].prompt.contains(QStringLiteral("ممتلئة")));
}

// The argument suppresses only the new caption; the page is stored and counted as usual.
TEST_F(Pages, KeepWithoutTitleLeavesTheCaption) {
  ds& b = Board();
  b.setCaption(QStringLiteral("caption"));
  Draw(b);
  b.KeepAndClear(false);
  EXPECT_EQ(board::State().PageCount, 1);
  EXPECT_EQ(b.Caption(), QStringLiteral("caption"));
  EXPECT_TRUE(b.HasPage(1));
}

// With no undo copy taken yet there is nothing to bring back, so the click leaves a blank board
// and an empty Picture4.
TEST_F(Pages, EraseLabelRightAfterStartUpClearsTheBoard) {
  ds& b = Board();
  Draw(b);
  b.Label15->Click();
  EXPECT_TRUE(Blank(b));
  EXPECT_TRUE(b.Picture4->picture().isEmpty());
}

TEST_F(Pages, GridButtonThenEraseLabelBringsBackTheBoardWithoutTheGrid) {
  ds& b = Board();
  // Another option is chosen first, so the check on Option3 shows that the grid button switched
  // it.
  b.Option2->setValue(true);
  Draw(b);
  const QImage before = b.image().copy();

  b.Command20->Click();
  EXPECT_TRUE(b.Option3->Value());
  EXPECT_EQ(clip.picture.image(), before);
  EXPECT_EQ(b.Picture4->picture().image(), before);
  EXPECT_NE(b.image(), before);
  EXPECT_EQ(b.Point(60, 30), 0x000000FFu) << "the grid's red middle line";
  // (30, 30) is the far corner of the red box, which runs from 10 to 30.
  EXPECT_EQ(b.Point(30, 30), b.BackColor()) << "the drawing is gone under the grid";

  b.Label15->Click();
  EXPECT_EQ(b.image(), before);
  // Bringing the copy back does not use it up, so a second click gives the same board.
  b.Label15->Click();
  EXPECT_EQ(b.image(), before);
}

// A colour of its own for every i below 65536, black for 0.
QRgb Nth(int i) { return qRgb(i & 0xFF, (i >> 8) & 0xFF, (i * 3) & 0xFF); }

// "" when both have the same size, format and pixels; else the first difference.
std::string Difference(const QImage& got, const QImage& want) {
  if (got.size() != want.size() || got.format() != want.format()) return "size or format differs";
  for (int y = 0; y < want.height(); ++y)
    for (int x = 0; x < want.width(); ++x)
      if (got.pixel(x, y) != want.pixel(x, y)) {
        return QStringLiteral("(%1, %2): %3 for %4")
            .arg(x).arg(y).arg(got.pixel(x, y), 8, 16).arg(want.pixel(x, y), 8, 16).toStdString();
      }
  return {};
}

TEST_F(Pages, KeptPagesComeBackPixelForPixel) {
  constexpr int w = 120, h = 80, last = w * h - 1;
  // 256 colours are as many as one byte can number. The third case adds one more, Nth(256) = (0,
  // 1, 0), at pixel 9599, so the colours cannot be judged before the whole image has been read.
  // The last case has 9600 different ones.
  const struct {
    const char* name;
    std::function<QRgb(int)> colour;  // of pixel number p, row by row
  } cases[] = {
      {"a drawing in two colours", [](int p) { return p % w > 30 && p / w < 50 ? qRgb(255, 0, 0) : qRgb(255, 255, 255); }},
      {"256 colours", [](int p) { return Nth(p % 256); }},
      {"a 257th colour at the last pixel", [](int p) { return Nth(p == last ? 256 : p % 256); }},
      {"every pixel its own colour", [](int p) { return Nth(p); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case reads slot 1, so the page count has to start again, and the board is fetched and
    // sized after the reset.
    board::ResetState();
    ds& b = Board();
    QImage shot(w, h, QImage::Format_RGB32);
    for (int p = 0; p <= last; ++p) shot.setPixel(p % w, p / w, c.colour(p));
    b.setPicture(forms::Picture::FromImage(shot));
    ASSERT_EQ(b.image().size(), shot.size());

    b.KeepAndClear();
    const forms::Picture kept = b.PagePicture(1);
    EXPECT_EQ(kept.kind(), forms::Picture::Kind::Bitmap);
    EXPECT_EQ(Difference(kept.image(), shot), "");
    b.setPicture(kept);  // shown again
    EXPECT_EQ(Difference(b.image(), shot), "");
  }
}

// Runs of one colour are packed a stretch at a time: runs that end anywhere in a stretch,
// rows of any width, a black first pixel and alpha bytes the board does not use.
TEST_F(Pages, PagesOfAnyWidthComeBackWithTheirRunsCutAnywhere) {
  ds& b = Board();
  for (const int w : {1, 7, 8, 15, 17, 33, 63, 65, 131}) {
    SCOPED_TRACE(w);
    const int h = 9;
    QImage shot(w, h, QImage::Format_RGB32);
    int run = 0, colour = 0, left = 0;
    for (int p = 0; p < w * h; ++p) {
      if (left == 0) {
        // The lengths go 1, 8, 15, 22, 29, 36, 2 and so on; as 7 and 41 share no factor, all 41
        // lengths occur before one repeats. Pixels are counted across the rows, so a run may pass
        // a row's end.
        left = 1 + (run * 7) % 41;  // 1 to 41 pixels
        colour = run % 5;
        ++run;
      }
      --left;
      const QRgb c = colour == 0 ? qRgb(0, 0, 0) : Nth(colour * 40);
      // Writing through scanLine puts the alpha byte into memory as it is: 0x7F at every third
      // pixel, so neighbours of one colour differ in their raw value.
      reinterpret_cast<QRgb*>(shot.scanLine(p / w))[p % w] = (p % 3 ? 0xFF000000u : 0x7F000000u) | (c & 0xFFFFFFu);
    }
    // The page is set directly, without the board, so widths such as 131 may exceed the board's
    // 120.
    b.SetPagePicture(1, forms::Picture::FromImage(shot));
    const QImage kept = b.PagePicture(1).image();
    ASSERT_EQ(kept.size(), shot.size());
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) ASSERT_EQ(kept.pixel(x, y) & 0xFFFFFFu, shot.pixel(x, y) & 0xFFFFFFu) << x << ", " << y;
  }
}

// Slots are numbered 1 to 20. Setting slot 21 is ignored, reading outside the range gives an empty
// picture, and storing an empty picture frees the slot.
TEST_F(Pages, SlotsAreSetReadAndEmptiedOneByOne) {
  ds& b = Board();
  Draw(b);
  const forms::Picture page = b.Image();
  b.SetPagePicture(3, page);
  b.SetPagePicture(21, page);  // no such slot
  EXPECT_TRUE(b.HasPage(3));
  EXPECT_EQ(b.PagePicture(3).image(), page.image());
  for (int n : {-1, 0, 1, 2, 4, 20, 21}) {
    EXPECT_FALSE(b.HasPage(n)) << n;
    EXPECT_TRUE(b.PagePicture(n).isEmpty()) << n;
  }
  b.SetPagePicture(3, forms::Picture());
  EXPECT_FALSE(b.HasPage(3));
  EXPECT_TRUE(b.PagePicture(3).isEmpty());
}

}  // namespace
