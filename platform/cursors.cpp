/*
 * Turns the first pointer of a .cur file into a QCursor by rebuilding it in memory as a one-entry
 * icon file, which Qt's icon reader can decode. The hot spot is taken from the directory entry
 * before the rebuilding overwrites those fields. LoadCursorFile goes through one shared cache,
 * which is emptied when the application object is destroyed.
 */
#include "platform/cursors.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QPixmap>
#include <QtEndian>

namespace platform {

namespace {

constexpr int kDirSize = 6;
constexpr int kEntrySize = 16;
constexpr qint64 kMaxFileSize = 4 << 20;

quint16 U16(const QByteArray& b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }
quint32 U32(const QByteArray& b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }

}  // namespace

bool ReadCursorFile(const QString& path, CursorFile* out) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly) || f.size() > kMaxFileSize) return false;
  QByteArray data = f.readAll();
  if (data.size() < kDirSize + kEntrySize) return false;
  if (U16(data, 0) != 0 || U16(data, 2) != 2 || U16(data, 4) == 0) return false;
  const quint32 size = U32(data, kDirSize + 8);
  const quint32 offset = U32(data, kDirSize + 12);
  // The offset is checked first so that the subtraction cannot wrap; a sum of offset and size
  // could overflow 32 bits. In a 1000-byte file, offset 22 allows a size of up to 978.
  if (offset < kDirSize + kEntrySize || offset > quint32(data.size()) || size > quint32(data.size()) - offset)
    return false;
  const QPoint hot(U16(data, kDirSize + 4), U16(data, kDirSize + 6));

  // The picture is stored as in an icon file: decode it as one, with the directory
  // cut down to its first entry.
  QByteArray icon = data.left(kDirSize + kEntrySize);
  qToLittleEndian<quint16>(1, icon.data() + 2);
  qToLittleEndian<quint16>(1, icon.data() + 4);
  // An icon entry keeps planes and bit depth where a cursor entry keeps its hot spot.
  const bool png = data.mid(offset, 4) == QByteArray("\x89PNG", 4);
  // The bit depth sits 14 bytes into the bitmap header, so 16 bytes must be there to read it. A
  // PNG or a shorter picture is entered as 32.
  const quint16 bits = !png && size >= 16 ? U16(data, int(offset) + 14) : 32;
  qToLittleEndian<quint16>(1, icon.data() + kDirSize + 4);
  qToLittleEndian<quint16>(bits, icon.data() + kDirSize + 6);
  qToLittleEndian<quint32>(kDirSize + kEntrySize, icon.data() + kDirSize + 12);
  icon += data.mid(offset, size);
  QBuffer buf(&icon);
  buf.open(QIODevice::ReadOnly);
  QImageReader reader(&buf, "ico");
  QImage image = reader.read();
  if (image.isNull()) return false;
  // A 32 by 32 picture takes hot spots from 0 to 31 each way.
  if (!QRect(QPoint(0, 0), image.size()).contains(hot)) return false;
  out->image = image.convertToFormat(QImage::Format_ARGB32);
  out->hotSpot = hot;
  return true;
}

QCursor CursorFiles::Load(const QString& path, bool* ok) {
  // A hit does not look at the file again, so a file changed on disk shows only after Clear.
  if (const auto it = loaded_.constFind(path); it != loaded_.constEnd()) {
    if (ok) *ok = true;
    return *it;
  }
  CursorFile c;
  const bool read = ReadCursorFile(path, &c);
  if (ok) *ok = read;
  if (!read) return QCursor(Qt::ArrowCursor);
  const QCursor cursor(QPixmap::fromImage(c.image), c.hotSpot.x(), c.hotSpot.y());
  loaded_.insert(path, cursor);
  return cursor;
}

namespace {
CursorFiles& RunCursors() {
  static CursorFiles files;
  return files;
}
// Pixmaps go with the application that made them.
void ForgetRunCursors() { RunCursors().Clear(); }
}  // namespace

QCursor LoadCursorFile(const QString& path, bool* ok) {
  CursorFiles& files = RunCursors();
  static bool forgetAtExit = false;
  if (!forgetAtExit) {
    qAddPostRoutine(ForgetRunCursors);
    forgetAtExit = true;
  }
  return files.Load(path, ok);
}

}  // namespace platform
