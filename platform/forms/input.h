#pragma once

#include <vector>

#include <QString>
#include <Qt>

class QKeyEvent;

namespace forms {

// Mouse buttons as handlers receive them; a move reports the held buttons added together.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;

// Shift state, always compared as a whole value.
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

// Key codes handed to KeyDown and KeyUp.
namespace key {
inline constexpr int Back = 8;
inline constexpr int Tab = 9;
inline constexpr int Clear = 12;
inline constexpr int Return = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Menu = 18;  // Alt
inline constexpr int Pause = 19;
inline constexpr int Capital = 20;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Print = 44;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int Apps = 93;  // the context-menu key
inline constexpr int Numpad0 = 96;  // up to Numpad9 = 105
inline constexpr int Multiply = 106;
inline constexpr int Add = 107;
inline constexpr int Separator = 108;
inline constexpr int Subtract = 109;
inline constexpr int Decimal = 110;
inline constexpr int Divide = 111;
inline constexpr int F1 = 112;  // up to F24 = 135
inline constexpr int NumLock = 144;
inline constexpr int ScrollLock = 145;
inline constexpr int F(int n) { return F1 + n - 1; }
}  // namespace key

int ButtonOf(Qt::MouseButton button);
int HeldButtons(Qt::MouseButtons buttons);

// Shift 1 + Ctrl 2 + Alt 4; the keypad, group-switch and Meta modifiers do not count.
int ShiftOf(Qt::KeyboardModifiers modifiers);

// The key code of a press or release, 0 for keys that have none. Main-keyboard keys are
// named by their place on a US keyboard whatever layout is active.
int KeyCodeOf(const QKeyEvent& event);

// The Shift state of a key event; a press of Shift, Ctrl or Alt counts itself, and Backtab
// always counts as Shift+Tab.
int KeyShiftOf(const QKeyEvent& event);

// The character codes of a press for KeyPress (windows-1256 for letters beyond ASCII), one
// for each character the key makes, none when it makes no character. A ligature key (lam
// with alef) makes its two letters, as the code page has no ligatures.
std::vector<int> KeyAsciisOf(const QKeyEvent& event);

// The text a press with the given character code types, for a handler that changed it.
QString TextOfKeyAscii(int keyAscii);

}  // namespace forms
