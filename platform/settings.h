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

}  // namespace platform
