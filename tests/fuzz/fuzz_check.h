#pragma once

// What the fuzz targets share: a broken promise stops the run with the input's story, so
// libFuzzer keeps the input and the corpus replay fails on it.

#include <QString>

#include <cstdio>
#include <cstdlib>

namespace fuzz {

[[noreturn]] inline void Broken(const char* promise, const QString& detail) {
  std::fprintf(stderr, "broken promise: %s: %s\n", promise, detail.toUtf8().constData());
  std::abort();
}

inline void Expect(bool ok, const char* promise, const QString& detail) {
  if (!ok) Broken(promise, detail);
}

// A written number never shows "nan", "inf" or a negative zero.
inline bool Clean(const QString& written) {
  const QString t = written.trimmed().toLower();
  if (t.contains(QLatin1String("nan")) || t.contains(QLatin1String("inf"))) return false;
  if (!t.startsWith(QLatin1Char('-'))) return true;
  for (QChar c : t.mid(1)) {
    if (c == QLatin1Char('e')) break;
    if (c != QLatin1Char('0') && c != QLatin1Char('.')) return true;
  }
  return false;  // "-0", "-0.000", "-0E+00"
}

}  // namespace fuzz
