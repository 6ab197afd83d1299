#pragma once

#include <QString>

namespace platform {

// Maps the face names the windows were designed with onto installed free fonts.
// Called once by the program and by the test and benchmark mains.
void InstallFontSubstitutions();

// The face of our symbol font (Cursors/fontvarlek.ttf).
inline const QString kSymbolFace = QStringLiteral("dorvan varlek math");

// Registers fontvarlek.ttf of the given Cursors folder for this process only (nothing is
// installed); false when the file is missing or does not hold the symbol face.
bool RegisterSymbolFont(const QString& cursorsFolder);

// True for the symbol face, whatever the case of the name.
bool IsSymbolFace(const QString& family);

// Symbol fonts keep their glyphs at U+F000 + code: every character below 256 is moved
// there, so that codes below 32 draw and measure too. Other characters stay as they are.
QString ToSymbolCodes(const QString& text);

}  // namespace platform
