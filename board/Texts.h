#pragma once

#include <QString>

namespace board {

// The credit line some windows show as a caption, tooltip or title.
inline QString DedicationCaption() {
  return QStringLiteral("سبورة الرياضيات لطلاب المرحلة الثانوية");
}

// The board's own title.
inline QString BoardCaption() { return QStringLiteral("السبورة"); }

// The title the viewer's key command puts up: where to click to get rid of the viewer.
inline QString ViewerHint() {
  return QStringLiteral("انقر فى المكان الفاضى اسفل المنزلق الراسى وعلى يسار المنزلق الافقى");
}

}  // namespace board
