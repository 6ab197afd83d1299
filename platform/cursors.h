#pragma once

#include <QCursor>
#include <QHash>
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

// Pointers by file, each read and decoded on its first use and then served from memory:
// the board sets its pointer on every mouse move, and that must not touch a file. A file
// that could not be read is tried again at its next use, so one put in place later is seen.
class CursorFiles {
 public:
  // As LoadCursorFile.
  QCursor Load(const QString& path, bool* ok = nullptr);
  void Clear() { loaded_.clear(); }

 private:
  QHash<QString, QCursor> loaded_;
};

// The pointer of a .cur file as a QCursor with its hot spot, through the one CursorFiles of
// the program's run. On failure *ok is false and the arrow pointer is returned.
QCursor LoadCursorFile(const QString& path, bool* ok = nullptr);

}  // namespace platform
