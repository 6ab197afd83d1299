#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/forms/twips.h"
#include "board/Texts.h"
#include "platform/settings.h"
#include "tests/board/ds_test_fixture.h"
#include "platform/forms/window.h"
#include "platform/services/capture.h"
#include "tests/topics/common_fixture.h"
#include "topics/common/hand_over.h"
#include "topics/common/topic_list.h"

namespace {

void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5)); }

// A small white board in pixels with a red stroke drawn on it.
struct SmallBoard : forms::Form, topics::BoardSink {
  SmallBoard() : forms::Form("board") {
    setScaleMode(forms::kScalePixels);
    SetClientSize(forms::PixelsToTwips(900), forms::PixelsToTwips(400));
    setBackColor(platform::RGB(255, 255, 255));
    setDrawWidth(5);
    Line(850, 350, 890, 390, platform::RGB(255, 0, 0));
  }
  QRgb At(int x, int y) const { return image().pixel(x, y) & 0xFFFFFF; }
  void Receive(const forms::Picture& picture) override { setPicture(picture); }
};

bool SameRegion(const QImage& a, const QImage& b, const QRect& r) {
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF)) return false;
  return true;
}

TEST(HandOver, WindowPictureReplacesTheBoardDrawing) {
  SmallBoard board;
  ASSERT_EQ(board.At(870, 370), 0xFF0000u);
  practice w;
  w.show();
  w.board = &board;
  const QImage before = w.grab().toImage();

  Click(w.Command1);  // reveals Label9 and the result in the same handler
  const QImage& shown = board.image();
  EXPECT_EQ(board.picture().width(), 800);
  EXPECT_EQ(board.picture().height(), 300);
  // The drawing is gone: outside the window's picture the board shows its back colour.
  EXPECT_EQ(board.At(870, 370), 0xFFFFFFu);
  // The window at (0, 0), with what the handler just revealed.
  const QImage now = w.grab().toImage();
  EXPECT_TRUE(SameRegion(shown, now, QRect(0, 0, 800, 300)));
  const QRect label9 = w.Label9->geometry();
  EXPECT_FALSE(SameRegion(shown, before, label9));
  // The window itself is unchanged.
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(w.Label9->Visible());

  // A second hand-over leaves only the second picture.
  w.Text1->setText("7");
  w.Text2->setText("2");
  Click(w.Command1);
  EXPECT_TRUE(SameRegion(board.image(), w.grab().toImage(), QRect(0, 0, 800, 300)));
  EXPECT_FALSE(SameRegion(board.image(), now, w.Text3->geometry()));
}

TEST(HandOver, HiddenWindowHandsOverItsOwnRendering) {
  SmallBoard board;
  practice w;
  w.show();
  w.Label9->setVisible(true);
  w.hide();
  topics::HandOver(&w, board);
  EXPECT_EQ(board.picture().width(), 800);
  // The black window with its yellow label, not a screen or an empty picture.
  const QRect l = w.Label9->geometry();
  bool yellow = false;
  for (int y = l.top(); y <= l.bottom() && !yellow; ++y)
    for (int x = l.left(); x <= l.right() && !yellow; ++x)
      yellow = board.At(x, y) == 0xFFFF00u;
  EXPECT_TRUE(yellow);
  EXPECT_EQ(board.At(2, 2), 0x000000u);
  EXPECT_EQ(board.At(870, 370), 0xFFFFFFu);
}

TEST(HandOver, FailurePolicyDecidesWhetherToHandOver) {
  for (bool goOn : {false, true}) {
    SmallBoard board;
    practice w;
    w.show();
    w.board = &board;
    w.handOverOnFailure = goOn;
    w.Text2->setText("0");
    Click(w.Command1);
    EXPECT_FALSE(w.lastSolveOk);
    EXPECT_EQ(board.picture().isEmpty(), !goOn);
    EXPECT_EQ(board.At(870, 370), goOn ? 0xFFFFFFu : 0xFF0000u);
  }
}

struct BoardHandOver : ds_test::BoardWithFakePalette {
  // The program's board, white with a red stroke through (350, 250), beyond the pictures
  // of the small test windows.
  static ds& StrokedBoard() {
    ds& b = board::Board();
    b.setBackColor(platform::RGB(255, 255, 255));
    b.setScaleMode(forms::kScalePixels);
    b.setDrawWidth(5);
    b.Line(0, 0, 700, 500, platform::RGB(255, 0, 0));
    EXPECT_EQ(OnStroke(b), 0xFF0000u);
    return b;
  }
  static QRgb OnStroke(const ds& b) { return b.image().pixel(350, 250) & 0xFFFFFF; }
  // A shown test window of 300 x 200 pixels.
  static void ShowSmall(practice& w) {
    w.SetClientSize(forms::PixelsToTwips(300), forms::PixelsToTwips(200));
    w.show();
  }
};

TEST_F(BoardHandOver, TheProgramsBoardTakesThePictureAndLosesItsDrawing) {
  ds& b = StrokedBoard();
  const int w0 = b.PixelWidth();

  practice w;
  w.board = nullptr;
  ShowSmall(w);
  Click(w.Command1);
  ASSERT_TRUE(w.lastSolveOk);
  EXPECT_EQ(b.picture().width(), w.width());
  EXPECT_TRUE(SameRegion(b.image(), w.grab().toImage(), QRect(0, 0, w.width(), w.height())));
  // Beyond the picture the stroke is gone: the board shows its background colour.
  EXPECT_EQ(OnStroke(b), 0xFFFFFFu);
  EXPECT_EQ(b.PixelWidth(), w0);
}

TEST_F(BoardHandOver, AHandlerWithATrapHandsOverAfterAFailedStep) {
  ds& b = StrokedBoard();
  practice w;
  ShowSmall(w);
  for (auto* box : {w.Text3, w.Text4}) topics::WriteBox(box, 9);
  // A quotient by 0, then a step the failure skips.
  const bool ok = topics::RunStepsThenHandOver(&w, {w.Text3, w.Text4}, [&] {
    topics::WriteBox(w.Text3, platform::Div(topics::ReadBox(w.Text1), 0));
    topics::WriteBox(w.Text4, 1);
  });
  EXPECT_FALSE(ok);
  EXPECT_EQ(w.Text3->Text(), "");
  EXPECT_EQ(w.Text4->Text(), "");
  EXPECT_EQ(b.picture().width(), w.width());
  EXPECT_EQ(OnStroke(b), 0xFFFFFFu);
}

TEST_F(BoardHandOver, MenuKeyOpensTheListAndRunsNoBoardCommand) {
  ds& b = board::Board();
  topics::AddTopicListKey(b);
  b.Show();
  b.Line(10, 10, 300, 200, platform::RGB(0, 0, 255));
  const QImage pixels = b.image();
  const BoardState state = board::State();
  QApplication::clipboard()->setText("kept");

  QTest::keyClick(&b, Qt::Key_Menu);
  ASSERT_TRUE(topics::TopicListSlot().IsLoaded());
  EXPECT_TRUE(topics::TopicListSlot().get()->isVisible());
  EXPECT_EQ(b.image(), pixels);
  const BoardState& now = board::State();
  EXPECT_EQ(now.PenColor, state.PenColor);
  EXPECT_EQ(now.PenWidth, state.PenWidth);
  EXPECT_EQ(now.PencilMode, state.PencilMode);
  EXPECT_EQ(now.TextBuffer, state.TextBuffer);
  EXPECT_EQ(now.TextState, state.TextState);
  EXPECT_EQ(now.PageCount, state.PageCount);
  EXPECT_EQ(now.SelectMode, state.SelectMode);
  EXPECT_EQ(QApplication::clipboard()->text(), "kept");
  topics::TopicListSlot().get()->Unload();
}

using BoardSettings = ds_test::BoardWithFakePalette;

TEST_F(BoardSettings, OneDedicationTextServesTheBoardAndTheTopicWindows) {
  const QString saved = platform::DedicationCaption();
  const QString other = QString::fromUtf8("نص اخر للاهداء");
  platform::SetDedicationCaption(other);
  ds& b = board::Board();
  b.setCaption(board::ViewerHint());
  b.Form_Click();
  EXPECT_EQ(b.Caption(), other);
  practice w;
  EXPECT_EQ(w.Command1->ToolTipText(), other);
  platform::SetDedicationCaption(saved);
}

}  // namespace

namespace {

// The screen over a shown window holds the palette (and any dialog) lying on it; the board
// gets the window's own picture, never those.
TEST(HandOver, TheBoardGetsTheWindowNotWhatLiesOverItOnTheScreen) {
  services::FakeWindowCapture screen;
  services::SetCapture(&screen);
  SmallBoard board;
  practice w;
  w.show();
  w.board = &board;
  QImage palette(800, 300, QImage::Format_RGB32);
  palette.fill(QColor(255, 0, 255));
  for (int i = 0; i < 4; ++i) screen.pictures.push_back(palette);
  Click(w.Command1);
  services::SetCapture(nullptr);
  EXPECT_TRUE(SameRegion(board.image(), w.grab().toImage(), QRect(0, 0, 800, 300)));
  EXPECT_NE(board.At(400, 150), 0xFF00FFu);
}

}  // namespace
