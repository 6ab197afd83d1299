// The coordinate grid on a 1020 x 740 board, the stamp's quarter turn, the clock with a
// fixed time, and the background sliders.

#include <gtest/gtest.h>

#include <cmath>

#include "ds_test_fixture.h"
#include "platform/basic.h"

namespace {

using ds_test::BoardWithFakePalette;

constexpr QRgb kRedPx = 0xFFFF0000u;
constexpr QRgb kYellowPx = 0xFFFFFF00u;

class Grid : public BoardWithFakePalette {
 protected:
  ds& Board(int w, int h) {
    ds& b = board::Board();
    b.SetClientSize(w * 15, h * 15);
    b.setPicture(forms::Picture());
    return b;
  }
  // Pixels of this colour in the box, rows [skipTop, skipBottom] and columns
  // [skipLeft, skipRight] left out (a line crossing the box).
  static int Count(const QImage& im, QRect box, QRgb colour, QRect skip = {}) {
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x)
        if (!skip.contains(x, y) && im.pixel(x, y) == colour) ++n;
    return n;
  }
};

TEST_F(Grid, LinesAndNumbersStandWhereTheDivisionsPutThem) {
  ds& b = Board(1020, 740);
  BoardState& s = board::State();
  const double size = b.FontSize();
  b.DrawLinearGrid();
  const QImage& im = b.image();
  const QRgb back = platform::ToQColor(b.BackColor()).rgb();

  // The middle lines: solid red, 3 pixels wide, at x = 510 and y = 370.
  for (int y : {100, 200, 600, 730}) {
    for (int x : {509, 510, 511}) EXPECT_EQ(im.pixel(x, y), kRedPx) << x << "," << y;
    EXPECT_NE(im.pixel(508, y), kRedPx);
    EXPECT_NE(im.pixel(512, y), kRedPx);
  }
  for (int x : {150, 300, 800, 1010}) {
    for (int y : {369, 370, 371}) EXPECT_EQ(im.pixel(x, y), kRedPx) << x << "," << y;
  }
  // The others dotted yellow, one pixel wide: x = 102 and y = 74.
  const QRect column(102, 100, 1, 40), row(120, 74, 60, 1);
  EXPECT_GT(Count(im, column, kYellowPx), 5);
  EXPECT_GT(Count(im, column, back), 5);
  EXPECT_GT(Count(im, row, kYellowPx), 5);
  EXPECT_GT(Count(im, row, back), 5);
  EXPECT_EQ(Count(im, QRect(103, 100, 1, 40), kYellowPx), 0);
  // The black dots where each number starts: the horizontal axis at y = 74 + 300,
  // the vertical one at x = 74 + 465 (the vertical step for both).
  EXPECT_EQ(im.pixel(87, 374), 0xFF000000u);
  EXPECT_EQ(im.pixel(539, 59), 0xFF000000u);
  EXPECT_EQ(im.pixel(494, 373), 0xFF000000u) << "3 wide on the middle pass";
  // "4" after the dot; none at the middle column; "0" in red at the middle row.
  EXPECT_GT(Count(im, QRect(88, 375, 40, 28), kYellowPx), 5);
  EXPECT_EQ(Count(im, QRect(497, 376, 39, 28), kYellowPx, QRect(508, 0, 5, 1000)), 0);
  EXPECT_EQ(Count(im, QRect(497, 376, 39, 28), kRedPx, QRect(508, 0, 5, 1000)), 0);
  EXPECT_GT(Count(im, QRect(542, 357, 40, 28), kRedPx, QRect(0, 368, 2000, 5)), 5);

  EXPECT_EQ(b.ForeColor(), 0x0000FFFFu);
  EXPECT_EQ(b.DrawStyle(), 2);
  EXPECT_EQ(b.DrawWidth(), 1);
  EXPECT_EQ(b.FontSize(), size);
  EXPECT_FALSE(b.FontBold());
  EXPECT_EQ(s.PenColor, 0u);
  EXPECT_EQ(s.PenWidth, 5);
}

// A w x h picture whose every pixel is different.
QImage Numbered(int w, int h) {
  QImage im(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) im.setPixel(x, y, qRgb(10 * x, 10 * y, 7));
  return im;
}

TEST_F(Grid, TurnGivesTheWholePictureAQuarterTurnAnticlockwise) {
  ds& b = Board(300, 200);
  const QImage src = Numbered(30, 20);
  b.Image1->setPicture(forms::Picture::FromImage(src));
  b.Command24->Click();
  const QImage out = b.Image1->picture().image();
  ASSERT_EQ(out.size(), QSize(20, 30));
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 30; ++x) ASSERT_EQ(out.pixel(y, 29 - x), src.pixel(x, y)) << x << "," << y;
  EXPECT_EQ(b.Original->picture().image(), src);
  EXPECT_EQ(b.NewImage->picture().image(), out);
  EXPECT_EQ(events.doEvents, 30) << "one yield a column";

  // A second turn starts from the first: half a turn in all.
  b.Command24->Click();
  const QImage half = b.Image1->picture().image();
  ASSERT_EQ(half.size(), QSize(30, 20));
  EXPECT_EQ(half, src.mirrored(true, true));
}

TEST_F(Grid, TurnAskedForWhileOneRunsIsIgnored) {
  ds& b = Board(300, 200);
  const QImage src = Numbered(12, 8);
  b.Image1->setPicture(forms::Picture::FromImage(src));
  int asked = 0;
  events.onDoEvents = [&] {
    if (asked++ == 3) b.Command24->Click();
  };
  b.Command24->Click();
  EXPECT_EQ(events.doEvents, 12);
  const QImage out = b.Image1->picture().image();
  ASSERT_EQ(out.size(), QSize(8, 12));
  EXPECT_EQ(out.pixel(0, 11), src.pixel(0, 0));
  EXPECT_EQ(out.pixel(7, 0), src.pixel(11, 7));
}

TEST_F(Grid, TurnWithoutAPictureTurnsTheBlankSource) {
  ds& b = Board(300, 200);
  b.Command24->Click();
  const QImage out = b.Image1->picture().image();
  EXPECT_EQ(out.width(), b.OPB->PixelHeight());
  EXPECT_EQ(out.height(), b.OPB->PixelWidth());
  EXPECT_EQ(out.pixel(0, 0), 0xFFFFFFFFu);
}

struct ClockCase {
  int h, m, s;
  double hourDeg, minuteDeg, secondDeg;
  const char *hour, *minute, *second;
};

TEST_F(Grid, ClockHandsAndLabelsFollowTheTime) {
  ds& b = Board(300, 200);
  const ClockCase cases[] = {
      {13, 30, 15, 315, 90, 0, "1", "30", "15"},
      {0, 5, 0, -87.5, -60, -90, "0", "5", "0"},
      {12, 0, 0, 270, -90, -90, "12", "0", "0"},
  };
  for (const ClockCase& c : cases) {
    platform::FakeClock clock(QDateTime(QDate(2024, 3, 7), QTime(c.h, c.m, c.s)));
    platform::SetClock(&clock);
    b.Timer1->Tick();
    platform::SetClock(nullptr);
    auto end = [](double length, double deg) {
      const double a = deg * 3.14159265358979 / 180;
      return QPointF(675 + length * std::cos(a), 930 + length * std::sin(a));
    };
    const QPointF hour = end(400, c.hourDeg), minute = end(500, c.minuteDeg), second = end(500, c.secondDeg);
    EXPECT_NEAR(b.LH->X2(), hour.x(), 1e-6) << c.h;
    EXPECT_NEAR(b.LH->Y2(), hour.y(), 1e-6) << c.h;
    EXPECT_NEAR(b.LM->X2(), minute.x(), 1e-6) << c.h;
    EXPECT_NEAR(b.LM->Y2(), minute.y(), 1e-6) << c.h;
    EXPECT_NEAR(b.LS->X2(), second.x(), 1e-6) << c.h;
    EXPECT_NEAR(b.LS->Y2(), second.y(), 1e-6) << c.h;
    EXPECT_EQ(b.Label9->Caption(), c.hour);
    EXPECT_EQ(b.Label10->Caption(), c.minute);
    EXPECT_EQ(b.Label11->Caption(), c.second);
    EXPECT_TRUE(b.Label12->Caption().contains(QStringLiteral("7"))) << b.Label12->Caption().toStdString();
    // The hands turn about the stored start points.
    EXPECT_EQ(b.LH->X1(), 675);
    EXPECT_EQ(b.LH->Y1(), 930);
    EXPECT_EQ(b.LM->Y1(), 900);
  }
  // 13:30:15 in words: hour up and to the right, minute straight down, second right.
  EXPECT_TRUE(b.Timer1->Enabled());
  EXPECT_EQ(b.Timer1->Interval(), 1000);
}

TEST_F(Grid, RightPressHidesTheClockALeftOneDoesNot) {
  ds& b = Board(300, 200);
  b.clockk->show();
  ds_test::Mouse(b.clockk, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
  ds_test::Mouse(b.clockk, QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton);
  EXPECT_TRUE(b.clockk->Visible());
  ds_test::Mouse(b.clockk, QEvent::MouseButtonPress, {5, 5}, Qt::RightButton, Qt::RightButton);
  ds_test::Mouse(b.clockk, QEvent::MouseButtonRelease, {5, 5}, Qt::RightButton);
  EXPECT_FALSE(b.clockk->Visible());
}

TEST_F(Grid, SlidersGiveTheBackgroundAndEraseTheDrawing) {
  ds& b = Board(300, 200);
  b.Line(10, 10, 30, 30, 0x00FF0000, forms::LineKind::BoxFill);
  b.HScroll2->setValue(255);
  EXPECT_EQ(b.BackColor(), 0x000000FFu);
  EXPECT_EQ(b.Point(20, 20), 0x000000FFu);
  b.HScroll3->setValue(128);
  b.HScroll4->setValue(64);
  EXPECT_EQ(b.BackColor(), platform::RGB(255, 128, 64));
  b.HScroll3->Scroll();
  EXPECT_EQ(b.BackColor(), platform::RGB(255, 128, 64));
}

TEST_F(Grid, MessageLabelHidesWhenClicked) {
  ds& b = Board(300, 200);
  b.Label2->show();
  b.Label2->Click();
  EXPECT_FALSE(b.Label2->Visible());
}

}  // namespace
