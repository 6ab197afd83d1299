// The toolbar's symbol keys and digit keys, which write characters of the symbol face in
// front of the composed text, and the buttons and size labels that choose the writing font.

#include "board/BoardState.h"
#include "board/PaletteWindow.h"
#include "board/ds.h"
#include "platform/basic.h"
#include "platform/fonts.h"
#include "platform/forms/cursors.h"
#include "platform/services/layouts.h"
#include "platform/symbols.h"

namespace {

const QString kNormalFont = QStringLiteral("Arabic Transparent");

// The symbol text holds the plain codes; the text layer finds their glyphs in the face.
QString SymbolCharacter(int code) {
  if (code < 0 || code > 255) throw platform::StepFailure("no such character code");
  return QString(QChar(char16_t(code)));
}

// Symbols are keyed on US English; any other layout is left for the one before it.
void LeaveForPreviousLayout() {
  services::KeyboardLayouts& layouts = services::layouts();
  if (layouts.Current() != services::kLayoutUsEnglish) layouts.Previous();
}

}  // namespace

void ds::ShowTextWaiting(const QString& text) {
  Text1->setText(text);
  lbltxt->show();
  lbltxt->setCaption(text);
  lbltxt->setWidth(TextWidth(Text1->Text()));
  lbltxt->setHeight(TextHeight(Text1->Text()));
  lbltxt->setFontSize(FontSize());
}

void ds::lrmoz_Click(int Index) {
  BoardState& s = board::State();
  s.TextState = kTextWaiting;
  setMousePointer(forms::kPointerCustom);
  LeaveForPreviousLayout();
  setFontName(platform::kSymbolFace);
  // Keys 9, 10 and 13 stand for other codes (tab, line feed and return would not
  // draw) and leave the last text alone.
  const int code = platform::SymbolKeyCode(Index);
  s.TextBuffer = SymbolCharacter(code) + s.TextBuffer;
  if (code == Index) s.LastText = s.TextBuffer;
  lbltxt->setFontName(platform::kSymbolFace);
  ShowTextWaiting(s.TextBuffer);
  // Just above the toolbar.
  lbltxt->Move(20, Picture3->Top() - 50);
}

void ds::lrmoz_MouseDown(int, int, int, float, float) { board::CustomPointer(*this, QStringLiteral("pencil.cur")); }

void ds::Label13_Click(int Index) {
  BoardState& s = board::State();
  s.TextState = kTextWaiting;
  LeaveForPreviousLayout();
  // From here a failing step ends the click.
  platform::TryStep([&] {
    setFontName(platform::kSymbolFace);
    // The caption decides the code, not the index ("15" lies at index 13).
    const int code = platform::CInt(platform::Val(Label13[Index]->Caption())) + 80;
    s.TextBuffer = SymbolCharacter(code) + s.TextBuffer;
    s.LastText = s.TextBuffer;
    lbltxt->setFontName(platform::kSymbolFace);
    ShowTextWaiting(s.TextBuffer);
    lbltxt->Move(20, Picture3->Top() - 50);
  });
}

void ds::Command14_Click() {
  BoardState& s = board::State();
  if (s.LastText.isEmpty()) return;
  s.TextState = kTextWaiting;
  LeaveForPreviousLayout();
  // From here a failing step ends the click.
  platform::TryStep([&] {
    // The label keeps its font; the board prints and measures in the symbol face.
    setFontName(platform::kSymbolFace);
    ShowTextWaiting(s.LastText);
  });
}

void ds::Command15_Click() {
  BoardState& s = board::State();
  if (s.LastText.isEmpty()) return;
  s.TextState = kTextWaiting;
  // The teacher types text on the layout after US English.
  services::KeyboardLayouts& layouts = services::layouts();
  if (layouts.Current() == services::kLayoutUsEnglish) layouts.Next();
  // From here a failing step ends the click.
  platform::TryStep([&] {
    lbltxt->setFontName(board::Palette().Combo1->Text());
    ShowTextWaiting(s.LastText);
  });
}

void ds::Command23_Click() {
  platform::TryStep([] { board::Palette().Combo1->setText(kNormalFont); });
  setFontName(kNormalFont);
  lbltxt->setFontName(kNormalFont);
  lbltxt->setWidth(TextWidth(Text1->Text()));
  lbltxt->setHeight(TextHeight(Text1->Text()));
  lbltxt->setFontSize(FontSize());
}

void ds::lblkat_Click(int Index) { setFontSize(platform::Val(lblkat[Index]->Caption())); }
