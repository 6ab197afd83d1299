#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include <span>

class QPainter;

namespace platform {

// One character of the symbol face: its code, what it stands for and a short name.
struct SymbolInfo {
  int code;
  const char16_t* text;
  const char* name;
};

// Every code that a symbol key or a digit key writes, in code order (platform/symbol_table.cpp,
// generated from tools/symbols.tsv like the font and the toolbar picture).
std::span<const SymbolInfo> Symbols();

// nullptr for a code without a symbol.
const SymbolInfo* FindSymbol(int code);

// The symbol keys lrmoz(0) .. lrmoz(72). Key i writes code i, except that the keys over
// the tab, line feed and carriage return codes write 73, 74 and 75.
constexpr int kSymbolKeyCount = 73;
int SymbolKeyCode(int key);

// The digit keys write the code of their caption + 80: captions "10" to "15", codes 90 to 95.
constexpr int kFirstDigitCode = 90;
constexpr int kDigitKeyCount = 6;

// The toolbar's picture, in its own pixels.
constexpr QSize kToolbarPictureSize{500, 200};
// Where lrmoz(key) lies; an empty rectangle for a key that does not exist.
QRect SymbolKeyRect(int key);
// The cell that shows a code (a symbol key's or a digit key's); empty when none does.
QRect SymbolCell(int code);
// The small caption label of the digit key that writes code (90 to 95), in the top of its cell.
QRect DigitCaptionRect(int code);

// Draws the glyph of code in the symbol face, centred in cell, at the picture's one
// pixel size (shrunk only when it would not fit). The font must be registered.
void DrawSymbolInCell(QPainter& p, const QRect& cell, int code);

}  // namespace platform
