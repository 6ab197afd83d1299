#pragma once

// Typing onto the board: typed characters collect in the composed text, which waits in the
// floating label until the next release on the board prints it. F8 asks for a whole text.

class ds;

namespace board_keys {

// The composed text through the phrase table.
void CompleteTextBuffer();

class BoardTyping {
 public:
  explicit BoardTyping(ds& board) : board_(board) {}

  // One typed character, as its code in the Arabic code page.
  void Form_KeyPress(int KeyAscii);

 private:
  ds& board_;
};

// F8: a text from an input box waits, and is left on the clipboard.
void AskForText(ds& board);

// Puts typing on the board's key-press hook, ahead of whatever hook it had.
BoardTyping& InstallTyping(ds& board);

}  // namespace board_keys
