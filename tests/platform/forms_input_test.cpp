// Mouse and key events reach handlers with the values windows compare against.

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "forms_test_util.h"

#include "platform/forms/controls.h"
#include "platform/forms/input.h"
#include "platform/forms/window.h"

namespace {

// One logged event: the receiver and event as a name, then the arguments as the handler got them.
// Click and DblClick carry no arguments, so their entries hold zeros.
struct MouseCall {
  QString what;
  int button;
  int shift;
  float x;
  float y;
};

// A twips window 300 x 200 pixels with a picture box in pixels, a label, a shape lying over
// the picture box and a button.
class MouseWindow : public forms::Form {
 public:
  MouseWindow() : Form("MouseWindow") {
    SetClientSize(4500, 3000);
    Picture1 = new forms::PictureBox(this, "Picture1");
    Picture1->setBorderStyle(0);
    Picture1->Move(1500, 1500, 1500, 1500);  // 100, 100, 100 x 100 pixels
    Picture1->setScaleMode(forms::kScalePixels);
    Shape1 = new forms::Shape(this, "Shape1");
    Shape1->Move(1650, 1650, 600, 600);  // 110, 110, 40 x 40 pixels, over Picture1
    Label1 = new forms::Label(this, "Label1");
    Label1->Move(300, 300, 900, 450);  // 20, 20, 60 x 30 pixels
    Command1 = new forms::CommandButton(this, "Command1");
    // At 15 twips to the pixel this is 220, 20, 60 x 30 pixels, which is why a click at 240, 30
    // lands on it.
    Command1->Move(3300, 300, 900, 450);
    Label1->MouseDown = [this](int b, int s, float x, float y) { calls.push_back({"Label1.Down", b, s, x, y}); };
    Label1->MouseMove = [this](int b, int s, float x, float y) { calls.push_back({"Label1.Move", b, s, x, y}); };
    Label1->MouseUp = [this](int b, int s, float x, float y) { calls.push_back({"Label1.Up", b, s, x, y}); };
    Label1->Click = [this] { calls.push_back({"Label1.Click", 0, 0, 0, 0}); };
    Label1->DblClick = [this] { calls.push_back({"Label1.DblClick", 0, 0, 0, 0}); };
    // Only events with a handler are logged. The picture box has none for MouseUp and the button
    // has only Click, so the expected lists in the tests lack those events.
    Picture1->MouseDown = [this](int b, int s, float x, float y) { calls.push_back({"Picture1.Down", b, s, x, y}); };
    Picture1->Click = [this] { calls.push_back({"Picture1.Click", 0, 0, 0, 0}); };
    Command1->Click = [this] { calls.push_back({"Command1.Click", 0, 0, 0, 0}); };
  }

  std::vector<MouseCall> calls;
  forms::PictureBox* Picture1;
  forms::Shape* Shape1;
  forms::Label* Label1;
  forms::CommandButton* Command1;

  // Moves only where asked: entering a window moves the pointer too.
  QStringList Names(bool moves = false) const {
    QStringList out;
    for (const auto& c : calls) {
      if (moves || !c.what.endsWith(".Move")) out << c.what;
    }
    return out;
  }
  // Returns the first entry of that name. The reference points into calls, so it must not be used
  // after the list is cleared or grows. When nothing matches, the shared record with button -1
  // makes the comparison fail instead of crashing the test.
  const MouseCall& First(const QString& what) const {
    for (const auto& c : calls) {
      if (c.what == what) return c;
    }
    static const MouseCall none{"none", -1, -1, 0, 0};
    return none;
  }

 protected:
  // The window's own events arrive through virtual functions, those of its controls through
  // assigned handlers; both append to one list, so their relative order can be checked.
  void Form_MouseDown(int b, int s, float x, float y) override { calls.push_back({"Form.Down", b, s, x, y}); }
  void Form_MouseMove(int b, int s, float x, float y) override { calls.push_back({"Form.Move", b, s, x, y}); }
  void Form_Click() override { calls.push_back({"Form.Click", 0, 0, 0, 0}); }
  void Form_DblClick() override { calls.push_back({"Form.DblClick", 0, 0, 0, 0}); }
};

// Input is sent to the native window, not to a control, so Qt itself has to find the receiver
// under the point.
class FormsMouse : public ::testing::Test {
 protected:
  void SetUp() override {
    w.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The native handle exists only once the window has been created by showing it.
    win = w.windowHandle();
  }
  void TearDown() override {
    // Leave no button held for the next test.
    forms_test::Release(win, Qt::LeftButton, QPoint(290, 190), {});
  }
  MouseWindow w;
  QWindow* win = nullptr;
};

TEST_F(FormsMouse, ShiftIsOneWholeValueAndCoordinatesAreInTheReceiversUnits) {
  forms_test::Press(win, Qt::LeftButton, QPoint(30, 25), Qt::ControlModifier | Qt::AltModifier);
  forms_test::Release(win, Qt::LeftButton, QPoint(30, 25), Qt::ControlModifier | Qt::AltModifier);
  const MouseCall& down = w.First("Label1.Down");
  EXPECT_EQ(down.button, 1);
  // Control counts 2 and Alt 4, and the handler gets their sum, 6.
  EXPECT_EQ(down.shift, 6);
  // The label lies at 20, 20 pixels of a twips window: its own twips.
  EXPECT_FLOAT_EQ(down.x, 150);
  // The label starts at pixel 20, 20, so the press at 30, 25 is 10 and 5 pixels in: 10 * 15 = 150
  // and 5 * 15 = 75.
  EXPECT_FLOAT_EQ(down.y, 75);

  w.calls.clear();
  forms_test::Press(win, Qt::RightButton, QPoint(200, 50), Qt::ShiftModifier);
  EXPECT_EQ(w.Names(), QStringList{"Form.Down"});
  EXPECT_EQ(w.First("Form.Down").button, 2);
  EXPECT_EQ(w.First("Form.Down").shift, 1);
  // The window's own origin applies here: 200 * 15 = 3000 and 50 * 15 = 750.
  EXPECT_FLOAT_EQ(w.First("Form.Down").x, 3000);
  EXPECT_FLOAT_EQ(w.First("Form.Down").y, 750);
  forms_test::Move(win, QPoint(210, 60));
  ASSERT_EQ(w.calls.back().what, "Form.Move");
  EXPECT_EQ(w.calls.back().button, 2);  // a move reports the held button
  forms_test::Release(win, Qt::RightButton, QPoint(210, 60), {});
  EXPECT_FALSE(w.Names().contains("Form.Click"));  // only the left button clicks

  // A picture box in pixels reports pixels from its own corner.
  w.calls.clear();
  forms_test::Click(win, Qt::LeftButton, QPoint(170, 180));
  // Measured from the box's corner at 100, 100 and left in pixels by its scale mode: 170 - 100 =
  // 70 and 180 - 100 = 80.
  EXPECT_FLOAT_EQ(w.First("Picture1.Down").x, 70);
  EXPECT_FLOAT_EQ(w.First("Picture1.Down").y, 80);
}

TEST_F(FormsMouse, ShapesLetClicksThroughAndLabelsTakeThem) {
  forms_test::Click(win, Qt::LeftButton, QPoint(120, 120));  // inside Shape1
  EXPECT_EQ(w.Names(), (QStringList{"Picture1.Down", "Picture1.Click"}));

  w.calls.clear();
  forms_test::Click(win, Qt::LeftButton, QPoint(40, 30));
  EXPECT_EQ(w.Names(), (QStringList{"Label1.Down", "Label1.Up", "Label1.Click"}));

  // Clicks on controls are not clicks on the window.
  w.calls.clear();
  forms_test::Click(win, Qt::LeftButton, QPoint(240, 30));
  EXPECT_EQ(w.Names(), (QStringList{"Command1.Click"}));
  w.calls.clear();
  forms_test::Click(win, Qt::LeftButton, QPoint(250, 150));
  EXPECT_EQ(w.Names(), (QStringList{"Form.Down", "Form.Click"}));
}

TEST_F(FormsMouse, DoubleClickOrderAndCaptureFromPressToRelease) {
  forms_test::DoubleClick(win, Qt::LeftButton, QPoint(40, 30));
  // The second press arrives as DblClick in place of another Down, and its release gives an Up
  // without a second Click.
  EXPECT_EQ(w.Names(),
            (QStringList{"Label1.Down", "Label1.Up", "Label1.Click", "Label1.DblClick", "Label1.Up"}));

  // A press on the label keeps the moves and the release, even beyond it; no click there.
  w.calls.clear();
  // This brings the pointer onto the label first; clearing the list afterwards keeps that move out
  // of the sequence checked below.
  forms_test::Move(win, QPoint(40, 30));
  w.calls.clear();
  forms_test::Press(win, Qt::LeftButton, QPoint(40, 30), {});
  forms_test::Move(win, QPoint(250, 150));
  forms_test::Release(win, Qt::LeftButton, QPoint(250, 150), {});
  EXPECT_EQ(w.Names(true), (QStringList{"Label1.Down", "Label1.Move", "Label1.Up"}));
  EXPECT_EQ(w.calls[1].button, 1);
  // Coordinates stay in the label's twips and are not clamped to it: 230 * 15 = 3450, although the
  // label is only 900 wide.
  EXPECT_FLOAT_EQ(w.calls[1].x, (250 - 20) * 15);
}

// --- keys

struct KeyCall {
  int code;
  int shift;
};

// Logs keys at two levels: order mixes the window's and Text1's events in the sequence they ran,
// while downs keeps the code and shift value of the window's own KeyDown.
class KeyWindow : public forms::Form {
 public:
  KeyWindow() : Form("KeyWindow") {
    SetClientSize(3000, 3000);
    Text1 = new forms::TextBox(this, "Text1");
    Text1->Move(150, 150, 1500, 450);
    Text2 = new forms::TextBox(this, "Text2");
    Text2->Move(150, 900, 1500, 450);
    Text1->KeyDown = [this](int& k, int& s) { order << QStringLiteral("Text1.KeyDown %1").arg(k); };
    Text1->KeyPress = [this](int& a) {
      // Logged before the code is altered, so order shows the character that arrived and not its
      // replacement.
      order << QStringLiteral("Text1.KeyPress %1").arg(a);
      if (a == 'x') a = 0;       // swallowed
      if (a == 'y') a = 0xC7;    // becomes ALEF
    };
  }
  forms::TextBox* Text1;
  forms::TextBox* Text2;
  QStringList order;
  std::vector<KeyCall> downs;

 protected:
  void Form_KeyDown(int& k, int& s) override {
    // Code and shift value come by reference, so a handler can change them; copies are stored
    // here.
    downs.push_back({k, s});
    order << QStringLiteral("Form.KeyDown %1").arg(k);
  }
  void Form_KeyPress(int& a) override { order << QStringLiteral("Form.KeyPress %1").arg(a); }
};

TEST(FormsKeys, TranslationTable) {
  KeyWindow w;
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    int code;
    int shift;
  };
  // The shift column adds 1 for Shift, 2 for Control and 4 for Alt, so Control with Alt is 6. A
  // modifier key counts its own bit even when the event carries no modifiers, Backtab is Tab with
  // Shift, and Meta, GroupSwitch and Keypad add nothing. The keypad's signs and digits have codes
  // of their own: 5 is 101 there and 53 on the main keyboard, where "*" is the shifted 8 key, 56.
  const Case cases[] = {
      {Qt::Key_Asterisk, Qt::KeypadModifier, 106, 0},
      {Qt::Key_Plus, Qt::KeypadModifier, 107, 0},
      {Qt::Key_Minus, Qt::KeypadModifier, 109, 0},
      {Qt::Key_Plus, Qt::ShiftModifier, 187, 1},  // the main keyboard's "+"
      {Qt::Key_Minus, {}, 189, 0},
      {Qt::Key_Asterisk, Qt::ShiftModifier, 56, 1},
      {Qt::Key_5, Qt::KeypadModifier, 101, 0},
      {Qt::Key_5, {}, 53, 0},
      {Qt::Key_Backtab, Qt::ShiftModifier, 9, 1},
      {Qt::Key_Backtab, {}, 9, 1},
      {Qt::Key_Tab, {}, 9, 0},
      {Qt::Key_Enter, Qt::KeypadModifier, 13, 0},
      {Qt::Key_Return, {}, 13, 0},
      {Qt::Key_Control, Qt::ControlModifier, 17, 2},
      {Qt::Key_Control, {}, 17, 2},
      {Qt::Key_Alt, Qt::AltModifier, 18, 4},
      {Qt::Key_Shift, {}, 16, 1},
      {Qt::Key_Pause, {}, 19, 0},
      {Qt::Key_Backspace, {}, 8, 0},
      {Qt::Key_Escape, {}, 27, 0},
      {Qt::Key_F1, {}, 112, 0},
      {Qt::Key_F6, Qt::ControlModifier | Qt::AltModifier, 117, 6},
      {Qt::Key_F12, {}, 123, 0},
      {Qt::Key_Left, {}, 37, 0},
      {Qt::Key_Down, {}, 40, 0},
      {Qt::Key_PageUp, {}, 33, 0},
      {Qt::Key_PageDown, {}, 34, 0},
      {Qt::Key_Home, {}, 36, 0},
      {Qt::Key_End, {}, 35, 0},
      {Qt::Key_Insert, {}, 45, 0},
      {Qt::Key_Delete, {}, 46, 0},
      {Qt::Key_Menu, {}, 93, 0},
      {Qt::Key_A, Qt::MetaModifier | Qt::GroupSwitchModifier | Qt::KeypadModifier, 65, 0},
      {Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier, 90, 3},
  };
  for (const Case& c : cases) {
    // The window and its log serve all the cases, so entries from the previous one have to go
    // first.
    w.downs.clear();
    QTest::keyPress(&w, c.key, c.mods);
    // QTest presses the modifier keys first; the key itself comes last.
    ASSERT_FALSE(w.downs.empty());
    EXPECT_EQ(w.downs.back().code, c.code) << QKeySequence(c.key).toString().toStdString();
    EXPECT_EQ(w.downs.back().shift, c.shift) << QKeySequence(c.key).toString().toStdString();
    QTest::keyRelease(&w, c.key, c.mods);
  }
}

TEST(FormsKeys, KeysOfOtherLayoutsAreNamedByTheirPlace) {
  struct Case {
    int qtKey;
    const char* text;
    quint32 xkbCode;
    int code;
  };
  // An Arabic layout: the letters of the A, Q and M places, and the 1 key's digit.
  const Case cases[] = {{0x0634, "ش", 38, 65}, {0x0636, "ض", 24, 81}, {0x0629, "ة", 58, 77}, {0x0661, "١", 10, 49}};
  for (const Case& c : cases) {
    // The fourth argument is the native scan code. The key value is an Arabic character, so only
    // the scan code can tell the place: 38 gives 65, the code of A.
    QKeyEvent e(QEvent::KeyPress, c.qtKey, Qt::NoModifier, c.xkbCode, 0, 0, QString::fromUtf8(c.text));
    EXPECT_EQ(forms::KeyCodeOf(e), c.code) << c.text;
  }
  // Characters as code page codes: a ligature as its letters, a character the code page
  // lacks as "?", Delete as none.
  const struct {
    const char* text;
    // A list, because one event can give several codes or none: U+FEFB yields 0xE1 and then 0xC7,
    // while the Delete character yields an empty list.
    std::vector<int> codes;
  } typed[] = {{"ا", {0xC7}}, {"\uFEFB", {0xE1, 0xC7}}, {"\uFEF9", {0xE1, 0xC5}}, {"\u05E9", {'?'}}, {"\x7f", {}}};
  for (const auto& t : typed) {
    QKeyEvent e(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, 0, 0, 0, QString::fromUtf8(t.text));
    EXPECT_EQ(forms::KeyAsciisOf(e), t.codes) << t.text;
  }
}

TEST(FormsKeys, PreviewSeesKeysFirstAndTabStaysAKey) {
  KeyWindow w;
  w.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  w.Text1->setFocus();
  w.Text1->setText("");

  w.setKeyPreview(false);
  QTest::keyClick(w.Text1, Qt::Key_F6);
  // Without preview the window hears nothing of a key that goes to a focused control.
  EXPECT_EQ(w.order, (QStringList{"Text1.KeyDown 117"}));

  w.setKeyPreview(true);
  w.order.clear();
  QTest::keyClick(w.Text1, Qt::Key_F6);
  QTest::keyClick(w.Text1, Qt::Key_Tab);
  // With preview each event reaches the window before the text box. F6 makes no character and so
  // has no KeyPress; Tab does, with code 9.
  EXPECT_EQ(w.order, (QStringList{"Form.KeyDown 117", "Text1.KeyDown 117", "Form.KeyDown 9",
                                  "Text1.KeyDown 9", "Form.KeyPress 9", "Text1.KeyPress 9"}));
  EXPECT_TRUE(w.Text1->hasFocus());  // Tab moved no focus
  // Tab's code passes through KeyPress, yet no tab character ends up in the text.
  EXPECT_EQ(w.Text1->Text(), "");
}

TEST(FormsKeys, TheMenuKeyOpensNoEditMenu) {
  KeyWindow w;
  w.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  bool popup = false;
  // Set up before the event is sent, since a menu that runs its own event loop would hold up
  // sendEvent. The timer still fires inside such a loop and closes the menu, so the test fails
  // instead of hanging.
  QTimer::singleShot(100, [&] {
    if (QWidget* p = QApplication::activePopupWidget()) {
      popup = true;
      p->close();
    }
  });
  // The system asks for a context menu before it delivers the key itself.
  QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(5, 5), w.Text1->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(w.Text1, &menu);
  // Longer than the timer's 100 ms, so the check has run before popup is read.
  QTest::qWait(150);
  EXPECT_FALSE(popup);
  // Preview lets the window log the key, which shows that the Menu key still arrives as code 93
  // although no menu opened.
  w.setKeyPreview(true);
  QTest::keyClick(w.Text1, Qt::Key_Menu);
  ASSERT_FALSE(w.downs.empty());
  EXPECT_EQ(w.downs.back().code, 93);
}

TEST(FormsKeys, KeyAsciiZeroSwallowsAndAChangedCodeTypesTheNewCharacter) {
  KeyWindow w;
  w.Text1->setText("");
  QTest::keyClicks(w.Text1, "axby");
  // The letters a and b are typed as they are, x is set to 0 and vanishes, and y becomes 0xC7,
  // which types alef: four keys leave three characters.
  EXPECT_EQ(w.Text1->Text(), QString::fromUtf8("abا"));
}

}  // namespace

