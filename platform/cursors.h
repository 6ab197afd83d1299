#pragma once

#include <QCursor>
#include <QImage>
#include <QPoint>
#include <QString>

namespace platform {

// A pointer read from a .cur file: its picture (with transparency) and its hot spot.
struct CursorFile {
  QImage image;
  QPoint hotSpot;
};

// Reads the first pointer of a .cur file; false (and *out untouched) when the file is
// missing, is not a cursor file, or its picture cannot be decoded.
bool ReadCursorFile(const QString& path, CursorFile* out);

// The pointer of a .cur file as a QCursor with its hot spot. On failure *ok is false and
// the arrow pointer is returned.
QCursor LoadCursorFile(const QString& path, bool* ok = nullptr);

}  // namespace platform
