// Page keeps, the undo copy, "S" and "مسح" on a small board.

#include <gtest/gtest.h>

#include "ds_test_fixture.h"
#include "platform/services/clipboard.h"
#include "platform/services/msgbox.h"

namespace {

using ds_test::BoardWithFakePalette;

class Pages : public BoardWithFakePalette {
 protected:
  void SetUp() override {
    BoardWithFakePalette::SetUp();
    services::SetClipboard(&clip);
    services::SetMsgBox(&boxes);
  }
  void TearDown() override {
    BoardWithFakePalette::TearDown();
    services::SetClipboard(nullptr);
    services::SetMsgBox(nullptr);
  }

  ds& Board() {
    ds& b = board::Board();
    b.SetClientSize(120 * 15, 80 * 15);
    return b;
  }
  // A filled red box drawn on the board.
  static void Draw(ds& b, int at = 10) { b.Line(at, at, at + 20, at + 20, 0x000000FF, forms::LineKind::BoxFill); }
  // The board shows nothing but its background colour.
  static bool Blank(const ds& b) {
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
  EXPECT_EQ(b.pic[1]->picture().image(), before);
  EXPECT_TRUE(b.pic[2]->picture().isEmpty());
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
  b.setPicture(b.pic[1]->picture());  // the page shown again
  b.TakeUndoSnapshot();
  Draw(b, 50);
  b.repaint();  // a repaint runs no code and takes no copy
  EXPECT_EQ(b.pic[1]->picture().image(), first);
  EXPECT_EQ(b.Picture4->picture().image(), first);
  EXPECT_NE(b.image(), first);
}

TEST_F(Pages, KeepTakesTheBackgroundPictureWithTheDrawingAndRemovesBoth) {
  ds& b = Board();
  QImage shot(120, 80, QImage::Format_RGB32);
  shot.fill(qRgb(0, 0xFF, 0));
  b.setPicture(forms::Picture::FromImage(shot));
  Draw(b);
  const QImage before = b.image().copy();
  b.KeepAndClear();
  EXPECT_EQ(b.pic[1]->picture().image(), before);
  EXPECT_TRUE(b.picture().isEmpty());
  EXPECT_TRUE(Blank(b));
}

TEST_F(Pages, TwentiethKeepFillsTheLastSlotAndAKeepPastItStoresNothing) {
  ds& b = Board();
  board::State().PageCount = 19;
  Draw(b);
  const QImage twentieth = b.image().copy();
  b.KeepAndClear();
  EXPECT_EQ(board::State().PageCount, 20);
  EXPECT_EQ(b.Caption(), Title(20));
  EXPECT_EQ(b.pic[20]->picture().image(), twentieth);
  EXPECT_TRUE(Blank(b));

  Draw(b, 40);
  const QImage left = b.image().copy();
  clip.calls.clear();
  b.KeepAndClear();
  EXPECT_EQ(board::State().PageCount, 20);
  EXPECT_EQ(b.Caption(), Title(20));
  EXPECT_EQ(b.image(), left);
  EXPECT_EQ(b.pic[20]->picture().image(), twentieth);
  for (int i = 1; i < 20; ++i) EXPECT_TRUE(b.pic[i]->picture().isEmpty()) << i;
  EXPECT_EQ(clip.calls, QStringList({"Clear", "SetPicture"}));
  EXPECT_EQ(clip.picture.image(), left);
  ASSERT_EQ(boxes.calls.size(), 1);
  EXPECT_TRUE(boxes.calls[0].prompt.contains(QStringLiteral("ممتلئة")));
}

TEST_F(Pages, KeepWithoutTitleLeavesTheCaption) {
  ds& b = Board();
  b.setCaption(QStringLiteral("caption"));
  Draw(b);
  b.KeepAndClear(false);
  EXPECT_EQ(board::State().PageCount, 1);
  EXPECT_EQ(b.Caption(), QStringLiteral("caption"));
  EXPECT_FALSE(b.pic[1]->picture().isEmpty());
}

TEST_F(Pages, EraseLabelRightAfterStartUpClearsTheBoard) {
  ds& b = Board();
  Draw(b);
  b.Label15->Click();
  EXPECT_TRUE(Blank(b));
  EXPECT_TRUE(b.Picture4->picture().isEmpty());
}

TEST_F(Pages, GridButtonThenEraseLabelBringsBackTheBoardWithoutTheGrid) {
  ds& b = Board();
  b.Option2->setValue(true);
  Draw(b);
  const QImage before = b.image().copy();

  b.Command20->Click();
  EXPECT_TRUE(b.Option3->Value());
  EXPECT_EQ(clip.picture.image(), before);
  EXPECT_EQ(b.Picture4->picture().image(), before);
  EXPECT_NE(b.image(), before);
  EXPECT_EQ(b.Point(60, 30), 0x000000FFu) << "the grid's red middle line";
  EXPECT_EQ(b.Point(30, 30), b.BackColor()) << "the drawing is gone under the grid";

  b.Label15->Click();
  EXPECT_EQ(b.image(), before);
  b.Label15->Click();
  EXPECT_EQ(b.image(), before);
}

}  // namespace
