// Real key events on the board reach the commands with the codes and states they expect.

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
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

// Shift, then Ctrl, then the right press: the chord's Ctrl is also the undo-copy key,
// whose copy of the board must not be what the chord pastes.
TEST_F(KeyRoutes, ShiftCtrlRightPressPastesWhatTheClipboardHeldBeforeTheChord) {
  constexpr platform::Colour kBlack = 0x000000, kBlue = 0xFF0000;
  const auto mouse = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers mods) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, QPointF(at), b().mapToGlobal(QPointF(at)), button, held, mods);
    QApplication::sendEvent(&b(), &e);
  };
  const auto key = [&](QEvent::Type type, Qt::Key code, Qt::KeyboardModifiers mods, bool repeat = false) {
    QKeyEvent e(type, code, mods, QString(), repeat);
    QApplication::sendEvent(&b(), &e);
  };
  const auto At = [&](int x, int y) { return b().Point(x, y); };
  QImage blue(20, 10, QImage::Format_RGB32);
  blue.fill(platform::ToQColor(kBlue));
  const Qt::KeyboardModifiers chord = Qt::ShiftModifier | Qt::ControlModifier;

  struct Case {
    const char* name;
    bool otherProgram;  // a picture copied elsewhere after the capture
    int ctrlPresses;    // a held Ctrl repeats its press
    platform::Colour pasted;
  };
  for (const Case c : {Case{"capture", false, 1, kRed}, Case{"capture, Ctrl held", false, 3, kRed},
                       Case{"other program", true, 1, kBlue}}) {
    SCOPED_TRACE(c.name);
    mouse(QEvent::MouseMove, {1, 1}, Qt::NoButton, {});  // pixels from the first move on
    b().Cls();
    b().Line(0, 0, 40, 40, kBlack, forms::LineKind::BoxFill);      // the board's own corner
    b().Line(100, 50, 130, 70, kRed, forms::LineKind::BoxFill);    // what is captured
    s().RegionMode = kTrue16;
    mouse(QEvent::MouseButtonPress, {100, 50}, Qt::LeftButton, {});
    mouse(QEvent::MouseMove, {120, 60}, Qt::LeftButton, {});
    mouse(QEvent::MouseButtonRelease, {120, 60}, Qt::LeftButton, {});
    ASSERT_EQ(b().pich->Width(), 20);
    ASSERT_EQ(b().pich->Height(), 10);
    if (c.otherProgram) clip.HoldPicture(forms::Picture::FromImage(blue));
    const QImage before = b().Image().image().copy();

    key(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    for (int n = 0; n < c.ctrlPresses; ++n) key(QEvent::KeyPress, Qt::Key_Control, chord, n > 0);
    mouse(QEvent::MouseButtonPress, {150, 100}, Qt::RightButton, chord);
    mouse(QEvent::MouseButtonRelease, {150, 100}, Qt::RightButton, chord);
    key(QEvent::KeyRelease, Qt::Key_Control, Qt::ShiftModifier);
    key(QEvent::KeyRelease, Qt::Key_Shift, {});

    // 20 x 10 at one and a half times, 5 pixels right of the pointer.
    EXPECT_EQ(At(155, 100), c.pasted);
    EXPECT_EQ(At(155 + 29, 100 + 14), c.pasted);
    EXPECT_EQ(At(155 + 30, 100), kWhite);
    EXPECT_EQ(At(155, 100 + 15), kWhite);
    EXPECT_EQ(s().RegionMode, kFalse16);
    // The undo copy is still the board as it stood when Ctrl went down.
    EXPECT_EQ(Rgb(b().Picture4->picture().image()), Rgb(before));
  }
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
