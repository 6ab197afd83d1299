#pragma once
#include <QString>
#include <QtGlobal>

// Where the repository lies, for tests that read Cursors/ or fixtures.
inline QString SourceDir() {
  QString d = qEnvironmentVariable("SABBURA_SOURCE_DIR");
#ifdef SABBURA_SOURCE_DIR_FALLBACK
  if (d.isEmpty()) d = QStringLiteral(SABBURA_SOURCE_DIR_FALLBACK);
#endif
  return d;
}
