#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace forms {

// A picture value: a bitmap, an icon or nothing. Copies share the pixels (the image is
// implicitly shared), so handing a picture around is cheap and it is released with its
// last holder. Bitmaps are held as opaque RGB32 unless they carry transparency (a GIF
// with a transparent colour); icons and cursors keep their alpha.
class Picture {
 public:
  enum class Kind { None, Bitmap, Icon };

  Picture() = default;
  // An opaque picture of exactly these pixels (converted to RGB32 unless it has alpha).
  static Picture FromImage(const QImage& image);
  static Picture FromIcon(const QImage& image);

  Kind kind() const { return kind_; }
  bool isEmpty() const { return kind_ == Kind::None; }
  // Size in pixels; 0 x 0 for the empty picture.
  int width() const { return image_.width(); }
  int height() const { return image_.height(); }
  const QImage& image() const { return image_; }

 private:
  Kind kind_ = Kind::None;
  QImage image_;
};

// Reads a bmp, jpg, gif, ico or cur file. "" gives the empty picture. An unreadable,
// truncated, oversized or metafile picture throws platform::StepFailure.
Picture LoadPicture(const QString& path);

// The same for the bytes of such a file, told apart by their content; `name` only goes
// into the failure's text. Over 16384 pixels a side or 2^28 pixels in all is oversized,
// and so is a file over 64 MiB.
Picture DecodePicture(const QByteArray& bytes, const QString& name = QString());

// Writes the picture as a bitmap file: into a temporary file beside the target that is
// renamed into place, so a failed write leaves any earlier file intact. Throws
// platform::StepFailure on an empty picture or a failed write.
void SavePicture(const Picture& picture, const QString& path);

}  // namespace forms
