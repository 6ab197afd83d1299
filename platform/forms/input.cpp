/*
 * Turns Qt mouse and key events into plain numeric codes for buttons, modifiers, keys and
 * characters. One key event is read in three separate ways: KeyCodeOf names the key, KeyShiftOf
 * gives the modifier state and KeyAsciisOf gives the characters typed. TextOfKeyAscii goes the
 * other way, from a character code to text. The functions keep no state between calls.
 */
#include "platform/forms/input.h"

#include <QKeyEvent>

#include "platform/basic.h"

namespace forms {

int ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return kLeftButton;
    case Qt::RightButton: return kRightButton;
    case Qt::MiddleButton: return kMiddleButton;
    default: return 0;
  }
}

// Left and right held together give 1 + 2 = 3; further buttons add nothing.
int HeldButtons(Qt::MouseButtons buttons) {
  int b = 0;
  if (buttons & Qt::LeftButton) b |= kLeftButton;
  if (buttons & Qt::RightButton) b |= kRightButton;
  if (buttons & Qt::MiddleButton) b |= kMiddleButton;
  return b;
}

int ShiftOf(Qt::KeyboardModifiers modifiers) {
  int s = 0;
  if (modifiers & Qt::ShiftModifier) s |= kShiftMask;
  if (modifiers & Qt::ControlModifier) s |= kCtrlMask;
  if (modifiers & Qt::AltModifier) s |= kAltMask;
  return s;
}

namespace {

// Main-keyboard punctuation by its US place, shifted forms included.
int PunctuationCode(int k) {
  switch (k) {
    case ';': case ':': return 186;
    case '=': case '+': return 187;
    case ',': case '<': return 188;
    case '-': case '_': return 189;
    case '.': case '>': return 190;
    case '/': case '?': return 191;
    case '`': case '~': return 192;
    case '[': case '{': return 219;
    case '\\': case '|': return 220;
    case ']': case '}': return 221;
    case '\'': case '"': return 222;
    // The shifted digit row goes back to its digit, so a key that arrives as '!' gives the code of
    // '1', 49.
    case '!': return '1';
    case '@': return '2';
    case '#': return '3';
    case '$': return '4';
    case '%': return '5';
    case '^': return '6';
    case '&': return '7';
    case '*': return '8';
    case '(': return '9';
    case ')': return '0';
    case ' ': return key::Space;
    default: return 0;
  }
}

// XKB key codes (evdev + 8, as X11 and Wayland report them) of the character keys.
int CodeOfXkbKeyCode(quint32 sc) {
  static const char kRow1[] = "1234567890";  // codes 10 to 19
  static const char kRow2[] = "QWERTYUIOP";  // codes 24 to 33
  static const char kRow3[] = "ASDFGHJKL";   // codes 38 to 46
  static const char kRow4[] = "ZXCVBNM";     // codes 52 to 58
  if (sc >= 10 && sc <= 19) return kRow1[sc - 10];
  if (sc >= 24 && sc <= 33) return kRow2[sc - 24];
  // The offset in the row picks the US letter: key code 40 gives 40 - 38 = 2, which is 'D',
  // whatever letter the active layout puts there.
  if (sc >= 38 && sc <= 46) return kRow3[sc - 38];
  if (sc >= 52 && sc <= 58) return kRow4[sc - 52];
  switch (sc) {
    case 20: return 189;
    case 21: return 187;
    case 34: return 219;
    case 35: return 221;
    case 47: return 186;
    case 48: return 222;
    case 49: return 192;
    case 51: return 220;
    case 59: return 188;
    case 60: return 190;
    case 61: return 191;
    default: return 0;
  }
}

// Keypad 5 gives 96 + 5 = 101. The result for other keys is -1, which sends KeyCodeOf on to its
// general tables.
int KeypadCode(int k) {
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return key::Numpad0 + (k - Qt::Key_0);
  switch (k) {
    case Qt::Key_Asterisk: return key::Multiply;
    case Qt::Key_Plus: return key::Add;
    case Qt::Key_Minus: return key::Subtract;
    case Qt::Key_Period: case Qt::Key_Comma: return key::Decimal;
    case Qt::Key_Slash: return key::Divide;
    default: return -1;  // navigation keys of the keypad keep their usual codes
  }
}

}  // namespace

int KeyCodeOf(const QKeyEvent& event) {
  const int k = event.key();
  // This test must come before the digit test below: Qt reports the same Key_5 for both places,
  // and only the modifier tells keypad 5 (101) from main-row 5 (53).
  if (event.modifiers() & Qt::KeypadModifier) {
    const int c = KeypadCode(k);
    if (c >= 0) return c;
  }
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return key::F1 + (k - Qt::Key_F1);
  // Qt's letter and digit keys have the values of ASCII capitals and digits, so the A key gives 65
  // with or without Shift.
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return k;
  switch (k) {
    case Qt::Key_Backspace: return key::Back;
    case Qt::Key_Tab: case Qt::Key_Backtab: return key::Tab;
    case Qt::Key_Clear: return key::Clear;
    case Qt::Key_Return: case Qt::Key_Enter: return key::Return;
    case Qt::Key_Shift: return key::Shift;
    case Qt::Key_Control: return key::Control;
    case Qt::Key_Alt: return key::Menu;
    case Qt::Key_Pause: return key::Pause;
    case Qt::Key_CapsLock: return key::Capital;
    case Qt::Key_Escape: return key::Escape;
    case Qt::Key_PageUp: return key::PageUp;
    case Qt::Key_PageDown: return key::PageDown;
    case Qt::Key_End: return key::End;
    case Qt::Key_Home: return key::Home;
    case Qt::Key_Left: return key::Left;
    case Qt::Key_Up: return key::Up;
    case Qt::Key_Right: return key::Right;
    case Qt::Key_Down: return key::Down;
    case Qt::Key_Print: return key::Print;
    case Qt::Key_Insert: return key::Insert;
    case Qt::Key_Delete: return key::Delete;
    case Qt::Key_Menu: return key::Apps;
    case Qt::Key_NumLock: return key::NumLock;
    case Qt::Key_ScrollLock: return key::ScrollLock;
    default: break;
  }
  // Qt's printable ASCII keys equal their characters, while its special keys lie far above 0x80. A
  // result of 0 is no answer here and falls through to the key's place.
  if (k < 0x80) {
    if (const int c = PunctuationCode(k)) return c;
  }
  // Letters of other layouts: the key's place, from its XKB key code.
  return CodeOfXkbKeyCode(event.nativeScanCode());
}

int KeyShiftOf(const QKeyEvent& event) {
  int s = ShiftOf(event.modifiers());
  const bool press = event.type() == QEvent::KeyPress;
  // Settles the modifier key's own bit from the event type, whatever the reported modifiers say:
  // pressing Ctrl with Shift held gives 3, and releasing it gives 1.
  auto own = [&](int bit) { s = press ? (s | bit) : (s & ~bit); };
  switch (event.key()) {
    case Qt::Key_Shift: own(kShiftMask); break;
    case Qt::Key_Control: own(kCtrlMask); break;
    case Qt::Key_Alt: own(kAltMask); break;
    case Qt::Key_Backtab: s |= kShiftMask; break;
    default: break;
  }
  return s;
}

std::vector<int> KeyAsciisOf(const QKeyEvent& event) {
  const QString t = event.text();
  // Keys without text, and text longer than one UTF-16 unit, give no character code.
  if (t.size() != 1) return {};
  const QChar c = t.at(0);
  if (c.unicode() == 0x7f) return {};  // Delete makes no character here
  if (c.unicode() < 0x80) return {c.unicode()};
  if (const int code = platform::ToCodePage1256(c); code > 0) return {code};
  // A presentation form (the lam-alef ligatures of Arabic layouts) types its letters.
  std::vector<int> codes;
  // Compatibility normalization takes the form apart: U+FEFB becomes U+0644 and U+0627, so one
  // press gives two codes in that order.
  for (const QChar part : QString(c).normalized(QString::NormalizationForm_KC)) {
    const int code = platform::ToCodePage1256(part);
    // One part without a code replaces the whole result, dropping codes already collected.
    if (code <= 0) return {'?'};  // as the code page would write a character it lacks
    codes.push_back(code);
  }
  return codes;
}

QString TextOfKeyAscii(int keyAscii) {
  // Codes outside 1 to 255 give empty text, so a handler that sets the code to 0 leaves nothing to
  // type.
  if (keyAscii <= 0 || keyAscii > 255) return {};
  return QString(platform::FromCodePage1256(keyAscii));
}

}  // namespace forms
