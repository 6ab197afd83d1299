#include "board_keys/typing.h"

#include <exception>
#include <memory>

#include "board/BoardState.h"
#include "board/PaletteWindow.h"
#include "board/ds.h"
#include "board_keys/CompletePhrase.h"
#include "platform/basic.h"
#include "platform/forms/cursors.h"
#include "platform/services/clipboard.h"
#include "platform/services/layouts.h"
#include "platform/services/msgbox.h"

namespace board_keys {

namespace {

constexpr int kEscape = 27;
constexpr int kBackspace = 8;

}  // namespace

void CompleteTextBuffer() {
  BoardState& s = board::State();
  s.TextBuffer = CompletePhrase(s.TextBuffer);
}

void BoardTyping::Form_KeyPress(int KeyAscii) {
  ds& b = board_;
  BoardState& s = board::State();
  const auto skipOnFailure = [](auto&& step) { platform::TryStep(step); };
  try {
    // A pointer file that cannot be read leaves the pointer as it was.
    if (KeyAscii == kEscape)
      b.setMousePointer(forms::kPointerCustom);
    else
      board::CustomPointer(b, QStringLiteral("handgrab.cur"));
    // The clock covers the board: nothing is written under it.
    if (!b.clockk->Visible()) {
      // The label shows the typing font; its height is that of the text so far.
      b.lbltxt->setFontName(board::Palette().Combo1->Text());
      b.lbltxt->setFontSize(b.FontSize());
      b.lbltxt->setHeight(b.TextHeight(b.Text1->Text()));
      // Esc only takes the label away; the text still waits.
      if (KeyAscii == kEscape) {
        b.lbltxt->hide();
        return;
      }
      // From here on a failing step is skipped. Only a character added runs the
      // completion, so a Backspace back to an abbreviation keeps it as it is.
      skipOnFailure([&] {
        if (KeyAscii == kBackspace) {
          s.TextBuffer.chop(1);
        } else {
          s.TextBuffer += platform::FromCodePage1256(KeyAscii);
          CompleteTextBuffer();
        }
      });
      skipOnFailure([&] { s.LastText = s.TextBuffer; });
      skipOnFailure([&] { s.TextState = kTextWaiting; });
      skipOnFailure([&] { b.Text1->setText(s.TextBuffer); });
      skipOnFailure([&] { b.lbltxt->show(); });
      skipOnFailure([&] { b.lbltxt->setCaption(s.TextBuffer); });
      skipOnFailure([&] { b.lbltxt->setWidth(b.TextWidth(b.Text1->Text())); });
    }
    // Until the pointer moves over the board.
    skipOnFailure([&] { b.lbltxt->Move(20, 620); });
  } catch (const std::exception&) {
    // A failure before the text is edited ends the key press.
  }
}

void AskForText(ds& board) {
  BoardState& s = board::State();
  // The text is typed on the layout after US English.
  services::KeyboardLayouts& layouts = services::layouts();
  if (layouts.Current() == services::kLayoutUsEnglish) layouts.Next();
  board.setFontName(QStringLiteral("Arabic Transparent"));
  s.TextState = kTextWaiting;
  // A cancelled box gives the empty text, which waits like any other.
  const QString text = services::msgbox().InputBox(QStringLiteral("ادخل نص"), {}, s.LastText);
  services::Clipboard& clipboard = services::clipboard();
  clipboard.Clear();
  clipboard.SetText(text);
  // The composed text itself stays as it was.
  s.LastText = text;
  board.ShowTextWaiting(text);
}

BoardTyping& InstallTyping(ds& board) {
  auto typing = std::make_shared<BoardTyping>(board);
  auto before = board.KeyPressHook;
  board.KeyPressHook = [typing, before](int& KeyAscii) {
    typing->Form_KeyPress(KeyAscii);
    if (before) before(KeyAscii);
  };
  return *typing;
}

}  // namespace board_keys
