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
constexpr qint64 kMaxSide = 16384;
constexpr qint64 kMaxPixels = qint64(1) << 28;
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

bool SizeFits(qint64 width, qint64 height) {
  width = std::abs(width);
  height = std::abs(height);
  return width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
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

quint32 Le16(const QByteArray& d, qsizetype at) { return quint32(uchar(d[at])) | quint32(uchar(d[at + 1])) << 8; }

quint32 Le32(const QByteArray& d, qsizetype at) { return Le16(d, at) | Le16(d, at + 2) << 16; }

// The decoder draws a frame onto an image of the logical screen's size, whatever size the
// frame says it has: the screen and every frame's extent must fit.
bool GifSizeFits(const QByteArray& data) {
  if (data.size() < 13) return true;  // too short to decode at all
  if (!SizeFits(Le16(data, 6), Le16(data, 8))) return false;
  const auto tableBytes = [](uchar flags) { return (flags & 0x80) ? qsizetype(3) << ((flags & 7) + 1) : 0; };
  qsizetype at = 13 + tableBytes(uchar(data[10]));
  const auto skipSubBlocks = [&] {
    while (at < data.size() && data[at] != '\0') at += 1 + uchar(data[at]);
    ++at;
  };
  while (at < data.size()) {
    const uchar block = uchar(data[at]);
    if (block == 0x21) {  // extension: label, then sub-blocks
      at += 2;
      skipSubBlocks();
    } else if (block == 0x2C) {  // image descriptor
      if (at + 10 > data.size()) break;
      const qint64 right = qint64(Le16(data, at + 1)) + Le16(data, at + 5);
      const qint64 bottom = qint64(Le16(data, at + 3)) + Le16(data, at + 7);
      if (!SizeFits(right, bottom)) return false;
      at += 10 + tableBytes(uchar(data[at + 9])) + 1;  // and the code size byte
      skipSubBlocks();
    } else {
      break;  // the trailer or something the decoder refuses
    }
  }
  return true;
}

// The decoder also fills the missing rows of a cut-off bitmap; the header says how long
// the pixel data must be. A header whose size is too large is refused before any
// arithmetic on it.
bool BmpSizeFits(const QByteArray& data) {
  if (data.size() < 26) return true;  // too short to decode at all
  const quint32 headerSize = Le32(data, 14);
  if (headerSize < 40) return SizeFits(Le16(data, 18), Le16(data, 20));  // old core header
  return SizeFits(qint32(Le32(data, 18)), qint32(Le32(data, 22)));
}

bool BmpComplete(const QByteArray& data) {
  if (data.size() < 34) return false;
  const quint32 fileSize = Le32(data, 2), pixelsAt = Le32(data, 10), headerSize = Le32(data, 14);
  if (headerSize < 40) return fileSize == 0 || quint64(data.size()) >= fileSize;  // old core header
  // Both sides are at most kMaxSide here, so none of this can overflow.
  const qint64 width = std::abs(qint64(qint32(Le32(data, 18)))), height = std::abs(qint64(qint32(Le32(data, 22))));
  const qint64 bpp = uchar(data[28]) | uchar(data[29]) << 8;
  const quint32 compression = Le32(data, 30);
  if (compression == 0 || compression == 3) {
    const qint64 stride = ((width * bpp + 31) / 32) * 4;
    return qint64(data.size()) >= qint64(pixelsAt) + stride * height;
  }
  return fileSize == 0 || quint64(data.size()) >= fileSize;
}

// An icon file holds bitmaps whose own headers give their sizes, which the decoder
// believes over the directory's.
bool IconSizesFit(const QByteArray& data) {
  if (data.size() < 6) return true;
  const quint32 count = Le16(data, 4);
  for (quint32 i = 0; i < count; ++i) {
    const qsizetype entry = 6 + qsizetype(i) * 16;
    if (entry + 16 > data.size()) break;
    const quint32 at = Le32(data, entry + 12);
    if (qint64(at) + 16 > data.size()) continue;
    if (Le32(data, at) >= 40 && !SizeFits(qint32(Le32(data, at + 4)), qint32(Le32(data, at + 8)))) return false;
  }
  return true;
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

Picture DecodePicture(const QByteArray& bytes, const QString& name) {
  if (bytes.size() > kMaxFileBytes) Fail(name, "file too large");
  QByteArray data = bytes;
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader::setAllocationLimit(kAllocationLimitMb);
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  const QByteArray format = reader.format();
  const bool icon = format == "ico" || format == "cur";
  if (!icon && format != "bmp" && format != "jpeg" && format != "gif") Fail(name, "not a bmp, jpg, gif, ico or cur picture");
  const QSize size = reader.size();
  if (size.isValid() && !SizeFits(size.width(), size.height())) Fail(name, "picture too large");
  if (format == "gif" && !GifSizeFits(data)) Fail(name, "picture too large");
  if (format == "bmp" && !BmpSizeFits(data)) Fail(name, "picture too large");
  if (icon && !IconSizesFit(data)) Fail(name, "picture too large");
  if (format == "jpeg" && !JpegComplete(data)) Fail(name, "truncated");
  if (format == "gif" && !GifComplete(data)) Fail(name, "truncated");
  if (format == "bmp" && !BmpComplete(data)) Fail(name, "truncated");

  QImage image;
  if (!reader.read(&image) || image.isNull()) Fail(name, "unreadable");
  if (!SizeFits(image.width(), image.height())) Fail(name, "picture too large");
  return icon ? Picture::FromIcon(image) : Picture::FromImage(image);
}

Picture LoadPicture(const QString& path) {
  if (path.isEmpty()) return {};
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("wmf") || suffix == QLatin1String("emf")) Fail(path, "metafiles are not read");
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) Fail(path, "cannot open the file");
  if (file.size() > kMaxFileBytes) Fail(path, "file too large");
  const QByteArray data = file.read(kMaxFileBytes + 1);
  return DecodePicture(data, path);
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
