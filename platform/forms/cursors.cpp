#include "platform/forms/cursors.h"

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace forms {

namespace {

quint16 Word(const QByteArray& d, int at) {
  return quint16(quint8(d[at])) | quint16(quint8(d[at + 1])) << 8;
}

}  // namespace

std::optional<QCursor> LoadCursorFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray data = f.readAll();
  // Directory header: reserved 0, type (1 icon, 2 cursor), count; then 16-byte entries whose
  // bytes 4..7 are the hot spot of a cursor.
  if (data.size() < 22 || Word(data, 0) != 0) return std::nullopt;
  const int type = Word(data, 2);
  if ((type != 1 && type != 2) || Word(data, 4) == 0) return std::nullopt;
  QImage image;
  if (!image.loadFromData(data, type == 2 ? "CUR" : "ICO") || image.isNull()) return std::nullopt;
  int hx = 0, hy = 0;
  if (type == 2) {
    hx = Word(data, 10);
    hy = Word(data, 12);
  }
  if (hx >= image.width()) hx = image.width() - 1;
  if (hy >= image.height()) hy = image.height() - 1;
  return QCursor(QPixmap::fromImage(image), hx, hy);
}

void Pointer::setKind(int kind, QWidget* w) {
  kind_ = kind;
  Apply(w);
}

void Pointer::setIcon(const QCursor& icon, QWidget* w) {
  icon_ = icon;
  Apply(w);
}

bool Pointer::setIconFile(const QString& path, QWidget* w) {
  auto c = LoadCursorFile(path);
  if (!c) return false;
  setIcon(*c, w);
  return true;
}

void Pointer::Apply(QWidget* w) const {
  if (!w) return;
  switch (kind_) {
    case kPointerArrow: w->setCursor(Qt::ArrowCursor); break;
    case kPointerCross: w->setCursor(Qt::CrossCursor); break;
    case kPointerIBeam: w->setCursor(Qt::IBeamCursor); break;
    case kPointerSizeNWSE: w->setCursor(Qt::SizeFDiagCursor); break;
    case kPointerCustom:
      if (icon_) w->setCursor(*icon_);
      else w->unsetCursor();
      break;
    default: w->unsetCursor(); break;
  }
}

}  // namespace forms
