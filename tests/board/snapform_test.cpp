// Window pictures: the client area at its pixel size, handed to the board as its background.

#include <QImage>
#include <gtest/gtest.h>

#include "board/graphics/SnapForm.h"
#include "platform/forms/window.h"
#include "platform/gdi/gdi.h"
#include "platform/services/capture.h"
#include "ds_test_fixture.h"

namespace {

// Captures windows as pictures and checks their size in pixels, their content and that no graphics
// handle stays behind. Tests that need an exact source queue a Pattern in FakeCapture, which
// stands in for the capture service while it lives; the others capture a form drawn by the test
// itself. The last test hands a picture to the board and looks at what becomes of the drawing
// there.
class Topic : public forms::Form {
 public:
  Topic() : Form("Topic") {}
};

// A picture whose every pixel tells where it came from.
QImage Pattern(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  // Red and green repeat every 256 pixels, so blue counts the blocks: 300, 10 gives 44, 10, 40,
  // while 44, 10 gives 44, 10, 0.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 40 + (y / 256) * 80));
  return img;
}

// Registers itself for as long as it lives, so a test declares it before the first capture. The
// destructor takes the pointer back, or later tests would call a dead object.
struct FakeCapture : services::FakeWindowCapture {
  FakeCapture() { services::SetCapture(this); }
  ~FakeCapture() override { services::SetCapture(nullptr); }
};

TEST(SnapForm, TwipsWindowGivesItsClientAreaInPixels) {
  Topic t;
  // 15 twips make a pixel: 9000 x 6000 becomes 600 x 400.
  t.SetClientSize(9000, 6000);
  t.setBackColor(0x00336699);
  t.setScaleMode(forms::kScaleTwips);
  t.Line(1500, 1500, 4500, 3000, 0x000000FF, forms::LineKind::BoxFill);  // a red box at 100, 100
  const forms::Picture p = SnapForm(t);
  ASSERT_EQ(p.width(), 600);
  ASSERT_EQ(p.height(), 400);
  // The colour keeps red in its low byte, so 0x00336699 is red 0x99, green 0x66, blue 0x33.
  EXPECT_EQ(p.image().pixel(0, 0), qRgb(0x99, 0x66, 0x33));
  // The box runs from 1500 / 15 = 100 to 300 across and 200 down, so 150, 150 lies inside.
  EXPECT_EQ(p.image().pixel(150, 150), qRgb(0xFF, 0, 0));
  EXPECT_EQ(p.image().pixel(599, 399), qRgb(0x99, 0x66, 0x33));
}

TEST(SnapForm, SizeFollowsTheScaleModeAndCopiesFromTheTopLeftCorner) {
  FakeCapture capture;
  struct Case {
    int mode;
    QSize client;
  };
  const Case cases[] = {{forms::kScalePixels, {123, 77}}, {forms::kScaleTwips, {600, 400}}, {forms::kScaleUser, {64, 48}}};
  for (const Case& c : cases) {
    Topic t;
    t.SetClientSize(c.client.width() * 15, c.client.height() * 15);
    // A scale of the form's own, 3 by 2 units, must not shrink the picture to those numbers.
    if (c.mode == forms::kScaleUser) {
      t.Scale(0, 0, 3, 2);
    } else {
      t.setScaleMode(c.mode);
    }
    capture.pictures.push_back(Pattern(c.client.width(), c.client.height()));
    const forms::Picture p = SnapForm(t);
    EXPECT_EQ(QSize(p.width(), p.height()), c.client) << c.mode;
    EXPECT_EQ(p.image(), Pattern(c.client.width(), c.client.height())) << c.mode;
    ASSERT_FALSE(capture.calls.isEmpty());
    EXPECT_EQ(capture.calls.back().window, &t);
    EXPECT_TRUE(capture.calls.back().rect.isNull());  // the client area, never the frame
  }
}

TEST(SnapForm, WindowRectangleIsCopiedFromItsOrigin) {
  FakeCapture capture;
  Topic t;
  t.SetClientSize(4500, 4500);
  capture.pictures.push_back(Pattern(300, 300));
  const forms::Picture p = SnapWindow(&t, true, 10, 20, 30, 40);
  ASSERT_EQ(QSize(p.width(), p.height()), QSize(30, 40));
  EXPECT_EQ(p.image().pixel(0, 0), Pattern(300, 300).pixel(10, 20));
  // The last pixel of a 30 x 40 copy is 29, 39; from the origin 10, 20 that is 39, 59 in the
  // window.
  EXPECT_EQ(p.image().pixel(29, 39), Pattern(300, 300).pixel(39, 59));
}

TEST(SnapForm, RepeatedCapturesLeaveNoHandleBehind) {
  Topic t;
  t.SetClientSize(3000, 1500);
  // Counted after the form is made, so its own handles are in both counts.
  const std::size_t before = gdi::LiveHandleCount();
  for (int i = 0; i < 5; ++i) {
    // The picture ends with each round, and its handles must go with it.
    const forms::Picture p = SnapForm(t);
    EXPECT_EQ(p.width(), 200);
  }
  EXPECT_EQ(gdi::LiveHandleCount(), before);
}

TEST(SnapForm, ABitmapThatIsNoneGivesTheEmptyPicture) {
  const std::size_t before = gdi::LiveHandleCount();
  EXPECT_TRUE(WrapBitmapAsPicture(0, 0).isEmpty());
  // Without a window only the handle count is checked, not the result.
  SnapWindow(nullptr, true, 0, 0, 10, 10);
  EXPECT_EQ(gdi::LiveHandleCount(), before);
}

using BoardPicture = ds_test::BoardWithFakePalette;

TEST_F(BoardPicture, CaptureBecomesTheBackgroundAtTheCornerAndErasesTheDrawing) {
  ds& b = board::Board();
  // 800 x 600 pixels, larger than the 600 x 400 picture, which leaves a strip to the right and
  // below.
  b.SetClientSize(12000, 9000);
  // The box lies outside the area the picture will cover, so if it vanishes it was erased and not
  // merely painted over.
  b.Line(700, 500, 710, 510, 0x000000FF, forms::LineKind::BoxFill);
  Topic t;
  t.SetClientSize(9000, 6000);
  t.setBackColor(0x0000FF00);
  b.setPicture(SnapForm(t));
  EXPECT_EQ(b.image().pixel(0, 0), qRgb(0, 0xFF, 0));
  EXPECT_EQ(b.image().pixel(599, 399), qRgb(0, 0xFF, 0));
  EXPECT_EQ(b.image().pixel(600, 400), qRgb(0xFF, 0xFF, 0xFF));  // unscaled
  EXPECT_EQ(b.image().pixel(705, 505), qRgb(0xFF, 0xFF, 0xFF));  // the drawing is gone
}

}  // namespace
