#pragma once

// The program's setting texts, held in this one place: every window that shows one reads
// it from here, so changing a text here changes every caption, title and tooltip using it.

#include <QString>

namespace platform {

// The credit line that many windows show as caption, as button tooltip or as the title of
// their help box.
QString DedicationCaption();
// Tests and a future settings source may change it; windows made later show the new text.
void SetDedicationCaption(const QString& text);

// The program's version: major, minor and revision.
struct ProgramVersion {
  int major = 1;
  int minor = 0;
  int revision = 0;
};
ProgramVersion Version();
// "النسخة " and the version's three numbers joined by points.
QString VersionLine();

// The program's own title: the board's caption, and the title of every message or input box
// that names none of its own.
QString ProgramTitle();

// The maker's title line, the product's title and the maker's contact line, shown by the
// intro, the splash window and the about window.
QString MakerTitle();
QString ProductTitle();
QString MakerContact();

// The about window's two credit lines and its closing line.
QString AboutCreditLine1();
QString AboutCreditLine2();
QString AboutClosingLine();

}  // namespace platform
