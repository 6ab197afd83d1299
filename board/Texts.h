#pragma once

#include <QString>

#include "platform/settings.h"

namespace board {

// The credit line some windows show as a caption, tooltip or title; held with the other
// setting texts.
inline QString DedicationCaption() { return platform::DedicationCaption(); }

// The board's own title.
inline QString BoardCaption() { return platform::ProgramTitle(); }

// The title the viewer's key command puts up: where to click to get rid of the viewer.
inline QString ViewerHint() {
  return QStringLiteral("انقر فى المكان الفاضى اسفل المنزلق الراسى وعلى يسار المنزلق الافقى");
}

}  // namespace board
