// Real key events on the board reach the commands with the codes and states they expect.

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "keys_fixture.h"

namespace keys_test {
namespace {

class KeyRoutes : public BoardKeysTest {
 protected:
  void SetUp() override {
    BoardKeysTest::SetUp();
    routed = &board_keys::Install(b());
    b().Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&b()));
  }
  void Press(QWidget* to, Qt::Key key, Qt::KeyboardModifiers mods = {}) {
    QTest::keyClick(to, key, mods);
    QCoreApplication::processEvents();
  }
  // One press of a modifier key alone, as the system delivers it.
  void PressAlone(Qt::Key key, Qt::KeyboardModifiers mods) {
    QKeyEvent down(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(&b(), &down);
    QKeyEvent up(QEvent::KeyRelease, key, {});
    QApplication::sendEvent(&b(), &up);
  }
  board_keys::BoardKeys* routed = nullptr;  // the board's own, on its key hook
};

TEST_F(KeyRoutes, KeypadKeysAreNotTheMainKeyboardOnes) {
  s().PenWidth = 5;
  Press(&b(), Qt::Key_Plus, Qt::ShiftModifier);  // the main keyboard's "+"
  EXPECT_EQ(s().PenWidth, 5);
  Press(&b(), Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_EQ(s().PenWidth, 50);
  Press(&b(), Qt::Key_Minus);
  EXPECT_EQ(s().PenWidth, 50);
  Press(&b(), Qt::Key_Minus, Qt::KeypadModifier);
  EXPECT_EQ(s().PenWidth, 4);
  Press(&b(), Qt::Key_Asterisk, Qt::ShiftModifier);
  EXPECT_EQ(s().PageCount, 0);
  Press(&b(), Qt::Key_Asterisk, Qt::KeypadModifier);
  EXPECT_EQ(s().PageCount, 1);
}

TEST_F(KeyRoutes, ModifiersAloneAndEnter) {
  std::vector<std::pair<int, int>> enters;
  board_keys::BoardKeys& keys = *routed;
  keys.Fill(board_keys::KeySlot::PaintPartnersShifted, [&] { enters.push_back({13, 1}); });
  keys.Fill(board_keys::KeySlot::PaintPartners, [&] { enters.push_back({13, 0}); });
  Press(&b(), Qt::Key_Enter, Qt::KeypadModifier);
  Press(&b(), Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(enters, (std::vector<std::pair<int, int>>{{13, 0}, {13, 1}}));

  clip.calls.clear();
  PressAlone(Qt::Key_Control, Qt::ControlModifier);  // Ctrl alone: the snapshot
  EXPECT_TRUE(clip.calls.contains("SetPicture"));
  PressAlone(Qt::Key_Alt, Qt::AltModifier);  // Alt alone: the colour step
  EXPECT_EQ(s().PenColor, platform::RGB(255, 0, 0));
}

TEST_F(KeyRoutes, TabAndBacktabReachTheBoardFromAFocusedTextBox) {
  b().Text1->show();
  b().Text1->setFocus();
  QCoreApplication::processEvents();
  const bool before = b().Frame1->Visible();
  Press(b().Text1, Qt::Key_Tab);
  EXPECT_NE(b().Frame1->Visible(), before);
  EXPECT_TRUE(b().Text1->hasFocus());
  Press(b().Text1, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(b().Frame1->Visible(), before);
}

}  // namespace
}  // namespace keys_test
