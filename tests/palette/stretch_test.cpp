#include "palette/stretch.h"

#include "plotter_fixture.h"

namespace tool = palette::tool;

namespace {

constexpr QRgb kRed = 0xFFFF0000u;
constexpr QRgb kBlue = 0xFF0000FFu;
constexpr QRgb kBlack = 0xFF000000u;

// bigsmoll holds a blue picture with a red 260 x 260 square at its top-left and a green
// column at x 10, so a stretch shows where the source landed and which way it faces.
class StretchTest : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    // The board of a 1024 x 768 screen; bigsmoll takes its size when the window loads.
    board::Board().SetClientSize(1014 * 15, 724 * 15);
    w = palette::StretchSlot().get();
    QImage source(1014, 724, QImage::Format_RGB32);
    source.fill(kBlue);
    for (int y = 0; y < 260; ++y)
      for (int x = 0; x < 260; ++x) source.setPixel(x, y, x == 10 ? 0xFF00FF00u : kRed);
    w->bigsmoll->setPicture(forms::Picture::FromImage(source));
    clip.calls.clear();
  }
  void TearDown() override {
    Close(palette::StretchSlot());
    WindowFixture::TearDown();
  }

  QRgb At(int x, int y) const { return w->image().pixel(x, y); }
  void Press(void (stretch::*button)(), int times) {
    for (int i = 0; i < times; ++i) (w->*button)();
  }
  bool AllBlack() const {
    const QImage& im = w->image();
    for (int y = 0; y < im.height(); ++y)
      for (int x = 0; x < im.width(); ++x)
        if (im.pixel(x, y) != kBlack) return false;
    return true;
  }

  stretch* w = nullptr;
};

TEST_F(StretchTest, LoadSetsTheZoomStateAndShowsTheBoardAtItsOwnSize) {
  EXPECT_EQ(w->ZoomWidth, 1600);
  EXPECT_EQ(w->ZoomHeight, 1800);
  EXPECT_EQ(w->ZoomX, 0);
  EXPECT_EQ(w->ZoomY, 0);
  const QImage board = board::Board().image();
  EXPECT_EQ(w->image(), board.copy(0, 0, w->PixelWidth(), w->PixelHeight()));
  EXPECT_EQ(w->Caption(), "Form1");
  EXPECT_FALSE(w->bigsmoll->Visible());
}

TEST_F(StretchTest, MoveRightShowsTheReducedCopyAtFortyAndHandsItToTheBoard) {
  w->Command8_Click();
  EXPECT_EQ(w->ZoomX, 40);
  // 1600/2600 of the width and 1800/2600 of the height: the red square covers 160 x 180.
  EXPECT_EQ(At(39, 5), kBlack);
  EXPECT_EQ(At(45, 5), kRed);
  EXPECT_EQ(At(40 + 155, 175), kRed);
  EXPECT_EQ(At(40 + 165, 5), kBlue);
  EXPECT_EQ(At(45, 185), kBlue);
  // Beyond bigsmoll's 1014 x 724 pixels the square adds nothing.
  EXPECT_EQ(At(40 + 626, 5), kBlack);
  EXPECT_EQ(clip.calls, QStringList({"Clear", "SetPicture"}));
  EXPECT_EQ(clip.picture.image(), w->image());
  EXPECT_EQ(board::Board().picture().image(), w->image());
}

TEST_F(StretchTest, SizeButtonsStepTheZoomState) {
  const struct {
    void (stretch::*button)();
    int presses;
    int stretch::*field;
    int value;
  } cases[] = {
      {&stretch::Command4_Click, 12, &stretch::ZoomWidth, 2560},
      {&stretch::Command4_Click, 13, &stretch::ZoomWidth, 2640},
      {&stretch::Command6_Click, 10, &stretch::ZoomHeight, 2600},
      {&stretch::Command7_Click, 3, &stretch::ZoomHeight, 1560},
      {&stretch::Command5_Click, 20, &stretch::ZoomWidth, 0},
      {&stretch::Command9_Click, 2, &stretch::ZoomX, -80},
  };
  for (const auto& c : cases) {
    w->ZoomWidth = 1600;
    w->ZoomHeight = 1800;
    w->ZoomX = 0;
    w->ZoomY = 0;
    Press(c.button, c.presses);
    EXPECT_EQ(w->*c.field, c.value) << c.presses;
  }
}

TEST_F(StretchTest, ZeroWidthLeavesABlackWindowAndBoardBackground) {
  Press(&stretch::Command5_Click, 20);
  EXPECT_EQ(w->ZoomWidth, 0);
  EXPECT_TRUE(AllBlack());
  EXPECT_EQ(board::Board().picture().image(), w->image());
}

TEST_F(StretchTest, NegativeWidthMirrorsTheCopyLeftOfItsPlace) {
  w->ZoomX = 600;
  w->ZoomWidth = -2600 - 80;
  w->ZoomHeight = 2600;
  w->Command4_Click();  // width -2600: full size, mirrored, source x 0 at x 600
  EXPECT_EQ(w->ZoomWidth, -2600);
  EXPECT_EQ(At(600 - 10, 5), 0xFF00FF00u);
  EXPECT_EQ(At(600 - 11, 5), kRed);
  EXPECT_EQ(At(600 - 100, 5), kRed);
  EXPECT_EQ(At(600 - 300, 5), kBlue);
  EXPECT_EQ(At(605, 5), kBlack);
}

TEST_F(StretchTest, VerticalMovesHandTheSourceAndLeaveTheBoard) {
  const QImage boardBefore = board::Board().picture().image();
  // Any mouse button acts, at the press.
  w->Command1->MouseDown(2, 0, 0, 0);
  EXPECT_EQ(w->ZoomY, -10);
  EXPECT_EQ(clip.picture.image(), w->bigsmoll->image());
  EXPECT_EQ(board::Board().picture().image(), boardBefore);
  // Only the window shows the move: the 180 rows of red now end at row 170.
  EXPECT_EQ(At(5, 167), kRed);
  EXPECT_EQ(At(5, 173), kBlue);

  w->Command2->MouseDown(1, 1, 5, 5);
  w->Command2->MouseDown(4, 0, 5, 5);
  EXPECT_EQ(w->ZoomY, 10);
  EXPECT_EQ(At(5, 5), kBlack);
  EXPECT_EQ(At(5, 15), kRed);
  EXPECT_EQ(clip.calls, QStringList({"Clear", "SetPicture", "Clear", "SetPicture", "Clear", "SetPicture"}));
  EXPECT_EQ(board::Board().picture().image(), boardBefore);
}

TEST_F(StretchTest, HalvesSqueezeTheWidthAndBothHalvesOverlap) {
  w->Command3->MouseDown(2, 0, 0, 0);
  EXPECT_EQ(At(125, 5), kRed);   // 260 -> 130
  EXPECT_EQ(At(135, 5), kBlue);
  EXPECT_EQ(At(505, 5), kBlue);   // source x 1010
  EXPECT_EQ(At(510, 5), kBlack);  // past the source picture's 1014 pixels

  w->Command10_Click();
  EXPECT_EQ(At(125, 5), kBlack);  // the window was cleared first
  EXPECT_EQ(At(505, 5), 0xFF00FF00u);  // source x 10 at 500 + 10 * 1400 / 2600
  EXPECT_EQ(At(520, 5), kRed);         // 260 -> 140 from x 500
  EXPECT_EQ(At(645, 5), kBlue);

  clip.calls.clear();
  w->Command11_Click();
  EXPECT_EQ(At(125, 5), kRed);
  EXPECT_EQ(At(520, 5), kRed);
  EXPECT_EQ(At(645, 5), kBlue);
  EXPECT_EQ(At(200, 5), kBlue);
  EXPECT_EQ(clip.calls, QStringList({"Clear", "SetPicture", "Clear", "SetPicture"}));
  EXPECT_EQ(board::Board().picture().image(), w->image());
  // The zoom state is neither used nor changed.
  EXPECT_EQ(w->ZoomWidth, 1600);
  EXPECT_EQ(w->ZoomX, 0);
}

TEST_F(StretchTest, ClosingResetsTheZoomStateAndReopeningKeepsIt) {
  w->Command4_Click();
  EXPECT_EQ(palette::StretchSlot().get(), w);
  EXPECT_EQ(w->ZoomWidth, 1680);
  Close(palette::StretchSlot());
  w = palette::StretchSlot().get();
  EXPECT_EQ(w->ZoomWidth, 1600);
}

}  // namespace

namespace {

TEST_F(WindowFixture, PaletteButtonSevenMakesTheDrawingTheBackgroundAndOpensTheZoom) {
  palko& p = Start();
  ds& b = board::Board();
  b.setDrawWidth(3);
  b.Line(10, 10, 60, 10, 0x0000FFu);
  const QImage drawing = b.image().copy();
  clip.calls.clear();
  p.Label4[tool::Zoom]->Click();

  EXPECT_EQ(clip.calls, QStringList({"Clear", "SetPicture"}));
  EXPECT_EQ(clip.picture.image(), drawing);
  EXPECT_EQ(b.picture().image(), drawing);
  EXPECT_EQ(b.image(), drawing);  // nothing visible changes on the board
  stretch* w = palette::StretchSlot().peek();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->bigsmoll->image().pixel(30, 10), drawing.pixel(30, 10));
  EXPECT_EQ(w->image().pixel(30, 10), drawing.pixel(30, 10));

  // A later use refills the copy and keeps the zoom state.
  w->Command4_Click();
  b.Line(10, 40, 60, 40, 0x00FF00u);
  p.Label4[tool::Zoom]->Click();
  EXPECT_EQ(palette::StretchSlot().peek(), w);
  EXPECT_EQ(w->ZoomWidth, 1680);
  EXPECT_EQ(w->bigsmoll->image().pixel(30, 40), b.image().pixel(30, 40));
  Close(palette::StretchSlot());
}

}  // namespace

namespace {

// The bar shows only its buttons: nothing of the frame's own is drawn over "حرك لاسفل".
TEST_F(StretchTest, TheButtonBarShowsTheButtonsUncovered) {
  const QImage bar = w->Frame1->grab().toImage();
  const QImage button = w->Command2->grab().toImage().convertToFormat(bar.format());
  // Inside the rounded corners, where the frame's black shows through.
  const QRect inner = button.rect().adjusted(3, 3, -3, -3);
  EXPECT_TRUE(bar.copy(inner.translated(w->Command2->pos())) == button.copy(inner));
}

}  // namespace

namespace {

// On a full-HD board the zoom works on the whole board: its copy is the board's size, and
// the left half squeezes in what lies right of the 1024 x 768 part too.
TEST_F(WindowFixture, TheZoomCopiesTheWholeBoardOfAnyScreen) {
  palko& p = Start();
  ds& b = board::Board();
  b.SetClientSize(1920 * 15, 1059 * 15);
  b.setBackColor(0xFFFFFFu);
  b.Line(1100, 100, 1200, 200, 0x0000FFu, forms::LineKind::BoxFill);  // red, right of 1014
  p.Label4[tool::Zoom]->Click();
  stretch* w = palette::StretchSlot().peek();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->bigsmoll->image().size(), QSize(1920, 1059));
  EXPECT_EQ(w->bigsmoll->image().pixel(1150, 150), 0xFFFF0000u);
  // The left half: 1300 x 2600 from the 2600 square, so x is halved and y kept.
  w->Command3_MouseDown(1, 0, 0, 0);
  EXPECT_EQ(w->image().pixel(1150 / 2, 150), 0xFFFF0000u);
  Close(palette::StretchSlot());
}

}  // namespace
