/*
 * Presses the palette's tool buttons through Label4_Click and checks what they do to the board,
 * the clipboard and the other windows. Message boxes, screen capture and the clock are fakes set
 * before the palette starts, so a snapshot's wait passes by advancing the clock, not by real time.
 * Most snapshot checks then call CheckSnapshots themselves; one leaves that to the palette's own
 * timer.
 */
#include <QFontDatabase>
#include <QTest>

#include "palette/frmabout.h"
#include "palette/stretch.h"
#include "plotter_fixture.h"
#include "platform/basic.h"
#include "platform/services/capture.h"
#include "platform/services/msgbox.h"

namespace tool = palette::tool;

namespace {

forms::Picture Solid(QRgb colour, int w = 40, int h = 30) {
  QImage im(w, h, QImage::Format_RGB32);
  im.fill(colour);
  return forms::Picture::FromImage(im);
}

class PaletteButtonsTest : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    services::SetMsgBox(&boxes);
    services::SetCapture(&capture);
    platform::SetClock(&clock);
    p = &Start();
    b = &board::Board();
  }
  // The windows close while the fakes are still in place. The fakes are members and end with the
  // test, so the services' pointers to them are cleared afterwards.
  void TearDown() override {
    Close(palette::AboutSlot());
    Close(palette::StretchSlot());
    WindowFixture::TearDown();
    services::SetMsgBox(nullptr);
    services::SetCapture(nullptr);
    platform::SetClock(nullptr);
  }
  QRgb BackgroundAt(int x, int y) const { return b->picture().image().pixel(x, y); }

  services::FakeMessageBoxes boxes;
  services::FakeWindowCapture capture;
  platform::FakeClock clock{QDateTime(QDate(2024, 1, 1), QTime(8, 0, 0, 0))};
  palko* p = nullptr;
  ds* b = nullptr;
};

TEST_F(PaletteButtonsTest, NextKeptPageStepsWrapsAndShowsOnlyHeldSlots) {
  const struct {
    int pageCount, currentPage, expected;
    bool shows;
  } cases[] = {
      {0, 0, 1, true}, {3, 1, 2, true}, {3, 3, 1, true}, {25, 21, 22, false}, {2, 5, 5, true}, {3, 2, 3, false},
  };
  // Below the count the page steps by one; at the count it goes to 1, as 3 of 3 and 0 of 0 do;
  // beyond it the number stays, as 5 does with a count of 2. Slots 3 and 22 have no picture to
  // show, so there the background 0xFF123456 must remain although CurrentPage has moved.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pageCount << " " << c.currentPage);
    for (int k = 1; k <= 20; ++k) b->SetPagePicture(k, forms::Picture());
    // Slots 1, 2 and 5 hold a picture each, slot 3 none.
    b->SetPagePicture(1, Solid(0xFF0000FFu));
    b->SetPagePicture(2, Solid(0xFF00FF00u));
    b->SetPagePicture(5, Solid(0xFFFF0000u));
    b->setPicture(Solid(0xFF123456u));
    BoardState& s = board::State();
    s.PageCount = int16_t(c.pageCount);
    s.CurrentPage = int16_t(c.currentPage);
    p->Label4_Click(tool::NextKeptPage);
    EXPECT_EQ(s.CurrentPage, c.expected);
    const QRgb expected = !c.shows ? 0xFF123456u : b->PagePicture(c.expected).image().pixel(0, 0);
    EXPECT_EQ(BackgroundAt(0, 0), expected);
  }
}

TEST_F(PaletteButtonsTest, SnapshotTakesTheScreenAfterMoreThanFiveSeconds) {
  QImage screen(b->width(), b->height(), QImage::Format_RGB32);
  screen.fill(0xFF00AA00u);
  capture.pictures.push_back(screen);
  // Starting at .700 shows that the wait compares whole seconds: 08:00:00 plus 5 gives 08:00:05,
  // and 05.999 still counts as 05, so 06.000 is the first moment that is later.
  clock.Advance(700);  // 08:00:00.700
  p->Label4_Click(tool::Snapshot);
  ASSERT_EQ(boxes.calls.size(), 1);
  EXPECT_EQ(boxes.calls[0].prompt, QString::fromUtf8("جهز الواجهة او البرنامج او الصورة سيتم اخذ اللقطة بعد 5 ثوانى"));
  EXPECT_EQ(boxes.calls[0].style, services::vbOKOnly);
  EXPECT_EQ(boxes.calls[0].title, QString());
  // Not at 08:00:05, which is not later than the deadline...
  clock.Advance(4300);
  p->CheckSnapshots();
  EXPECT_TRUE(capture.calls.empty());
  EXPECT_EQ(p->PendingSnapshots(), 1);
  clock.Advance(999);
  p->CheckSnapshots();
  EXPECT_TRUE(capture.calls.empty());
  // ...but at 08:00:06, 5.3 seconds after the box closed.
  clock.Advance(1);
  p->CheckSnapshots();
  ASSERT_EQ(capture.calls.size(), 1);
  EXPECT_EQ(BackgroundAt(5, 5), 0xFF00AA00u);
  EXPECT_EQ(p->PendingSnapshots(), 0);
}

TEST_F(PaletteButtonsTest, SnapshotWaitLetsTheProgramRunAndEachWaitEndsOnItsOwn) {
  p->Label4_Click(tool::Snapshot);  // 08:00:00.000, ends after 08:00:05
  clock.Advance(2500);
  p->Label4_Click(tool::Snapshot);  // 08:00:02.500, ends after 08:00:07
  EXPECT_EQ(p->PendingSnapshots(), 2);
  // The wait runs on a timer: events are handled meanwhile and the handler has returned.
  p->Label4_Click(tool::Phrases);
  EXPECT_TRUE(p->Combo2->isVisibleTo(p));
  // At 08:00:06 only the first wait is over, since its limit is 05 and the second's is 07; at
  // 08:00:08 the second one ends too.
  clock.Advance(3500);  // 08:00:06.000
  p->CheckSnapshots();
  EXPECT_EQ(capture.calls.size(), 1);
  clock.Advance(2000);  // 08:00:08.000
  p->CheckSnapshots();
  EXPECT_EQ(capture.calls.size(), 2);
}

TEST_F(PaletteButtonsTest, SnapshotTimerFiresByItself) {
  p->Label4_Click(tool::Snapshot);
  clock.Advance(6000);
  // The fake clock is already past the limit, so only the real timer has to fire. The loop gives
  // it up to 50 waits of 20 ms, about a second, and stops at the first capture.
  for (int i = 0; i < 50 && capture.calls.empty(); ++i) QTest::qWait(20);
  EXPECT_EQ(capture.calls.size(), 1);
}

TEST_F(PaletteButtonsTest, FontListIsFilledOnceWithEveryFont) {
  const QStringList families = QFontDatabase::families();
  p->Label4_Click(tool::FontList);
  EXPECT_TRUE(p->Combo1->isVisibleTo(p));
  // A second filling would double the count. The ASSERT on the count also keeps the loop below
  // from reading past the end of the list.
  p->Label4_Click(tool::FontList);
  ASSERT_EQ(p->Combo1->ListCount(), families.size());
  for (int i = 0; i < families.size(); ++i) EXPECT_EQ(p->Combo1->List(i), families[i]);
  EXPECT_EQ(p->Combo1->Text(), QStringLiteral("Arabic Transparent"));
}

TEST_F(PaletteButtonsTest, AboutIsShownWithoutBlocking) {
  p->Label4_Click(tool::About);
  frmabout* about = palette::AboutSlot().peek();
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(about->isVisible());
  EXPECT_FALSE(about->isModal());
  EXPECT_EQ(about->Caption(), QString::fromUtf8("المبرمج"));
  // A second click shows the same window again.
  about->Hide();
  p->Label4_Click(tool::About);
  EXPECT_EQ(palette::AboutSlot().peek(), about);
  EXPECT_TRUE(about->isVisible());
}

TEST_F(PaletteButtonsTest, ZoomKeepsTheBoardAsItLooksWithItsImageOnTheClipboard) {
  b->Line(10, 10, 60, 40, 0x0000FFu, forms::LineKind::BoxFill);
  const QImage before = b->Image().image().copy();
  p->Label4_Click(tool::Zoom);
  EXPECT_EQ(CountDifferences(b->Image().image(), before), 0);
  // The box was drawn over the background; after the click the background picture holds it as
  // well, so the look is unchanged and the drawing has become part of the page.
  EXPECT_EQ(CountDifferences(b->picture().image(), before), 0);
  EXPECT_EQ(CountDifferences(clip.picture.image(), before), 0);
}

}  // namespace
