#include "platform/forms/picture.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <cstdlib>

#include "platform/basic.h"

namespace forms {

using platform::StepFailure;

namespace {

// Larger files or images are refused before they are decoded.
constexpr qint64 kMaxFileBytes = 64LL * 1024 * 1024;
constexpr int kMaxSide = 16384;
constexpr int kAllocationLimitMb = 256;

bool AllOpaque(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(row[x]) != 255) return false;
    }
  }
  return true;
}

// The decoder fills a cut-off JPEG with grey and calls it a success; a complete one has
// its end-of-image marker after its last start-of-scan marker.
bool JpegComplete(const QByteArray& data) {
  const qsizetype scan = data.lastIndexOf(QByteArrayLiteral("\xFF\xDA"));
  const qsizetype end = data.lastIndexOf(QByteArrayLiteral("\xFF\xD9"));
  return scan >= 0 && end > scan;
}

// A GIF ends with its trailer byte; a cut-off one is drawn half grey by the decoder.
bool GifComplete(const QByteArray& data) {
  qsizetype n = data.size();
  while (n > 0 && data[n - 1] == '\0') --n;  // padding after the trailer
  return n > 0 && data[n - 1] == '\x3B';
}

quint32 Le32(const QByteArray& d, int at) {
  return quint32(uchar(d[at])) | quint32(uchar(d[at + 1])) << 8 | quint32(uchar(d[at + 2])) << 16 |
         quint32(uchar(d[at + 3])) << 24;
}

// The decoder also fills the missing rows of a cut-off bitmap; the header says how long
// the pixel data must be.
bool BmpComplete(const QByteArray& data) {
  if (data.size() < 34) return false;
  const quint32 fileSize = Le32(data, 2), pixelsAt = Le32(data, 10), headerSize = Le32(data, 14);
  if (headerSize < 40) return fileSize == 0 || quint64(data.size()) >= fileSize;  // old core header
  const qint64 width = qint32(Le32(data, 18)), height = qint32(Le32(data, 22));
  const int bpp = uchar(data[28]) | uchar(data[29]) << 8;
  const quint32 compression = Le32(data, 30);
  if (compression == 0 || compression == 3) {
    const qint64 stride = ((std::abs(width) * bpp + 31) / 32) * 4;
    return qint64(data.size()) >= qint64(pixelsAt) + stride * std::abs(height);
  }
  return fileSize == 0 || quint64(data.size()) >= fileSize;
}

[[noreturn]] void Fail(const QString& path, const char* why) {
  throw StepFailure(QStringLiteral("cannot load picture %1: %2").arg(path, QLatin1String(why)).toStdString());
}

}  // namespace

Picture Picture::FromImage(const QImage& image) {
  Picture p;
  if (image.isNull()) return p;
  p.kind_ = Kind::Bitmap;
  if (image.format() == QImage::Format_RGB32) {
    p.image_ = image;
  } else if (image.hasAlphaChannel() && !AllOpaque(image.convertToFormat(QImage::Format_ARGB32))) {
    p.image_ = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  } else {
    p.image_ = image.convertToFormat(QImage::Format_RGB32);
  }
  return p;
}

Picture Picture::FromIcon(const QImage& image) {
  Picture p;
  if (image.isNull()) return p;
  p.kind_ = Kind::Icon;
  p.image_ = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  return p;
}

Picture LoadPicture(const QString& path) {
  if (path.isEmpty()) return {};
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("wmf") || suffix == QLatin1String("emf")) Fail(path, "metafiles are not read");
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) Fail(path, "cannot open the file");
  if (file.size() > kMaxFileBytes) Fail(path, "file too large");
  QByteArray data = file.read(kMaxFileBytes + 1);
  if (data.size() > kMaxFileBytes) Fail(path, "file too large");

  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader::setAllocationLimit(kAllocationLimitMb);
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  const QByteArray format = reader.format();
  const bool icon = format == "ico" || format == "cur";
  if (!icon && format != "bmp" && format != "jpeg" && format != "gif") Fail(path, "not a bmp, jpg, gif, ico or cur picture");
  const QSize size = reader.size();
  if (size.isValid() && (size.width() > kMaxSide || size.height() > kMaxSide)) Fail(path, "picture too large");
  if (format == "jpeg" && !JpegComplete(data)) Fail(path, "truncated");
  if (format == "gif" && !GifComplete(data)) Fail(path, "truncated");
  if (format == "bmp" && !BmpComplete(data)) Fail(path, "truncated");

  QImage image;
  if (!reader.read(&image) || image.isNull()) Fail(path, "unreadable");
  return icon ? Picture::FromIcon(image) : Picture::FromImage(image);
}

void SavePicture(const Picture& picture, const QString& path) {
  if (picture.isEmpty()) throw StepFailure("no picture to save");
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    throw StepFailure(QStringLiteral("cannot write %1").arg(path).toStdString());
  }
  QImageWriter writer(&file, "bmp");
  if (!writer.write(picture.image().convertToFormat(QImage::Format_RGB32)) || !file.commit()) {
    file.cancelWriting();
    throw StepFailure(QStringLiteral("cannot write %1").arg(path).toStdString());
  }
}

}  // namespace forms
