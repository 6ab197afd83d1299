/*
 * Encodes an image as JPEG in memory and puts the bytes on disk under a name that must still be
 * free. EncodePage collects pointers to the image's rows and Compress runs libjpeg over them; the
 * writing functions start from the finished bytes, so a failed encode creates no file.
 * WriteNewFile creates a file exclusively. WritePageAtomically first writes a temporary file and
 * then lets MoveIntoPlace give it the final name. Between these steps, empty bytes or an empty
 * path stand for failure.
 */
#include "platform/jpeg/jpeg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include <jpeglib.h>

namespace jpeg {

namespace {

// libjpeg's own error handler ends the process; ours jumps back to the encoder.
struct ErrorManager {
  // Must stay the first member: libjpeg only holds a pointer to pub, and OnError casts that
  // pointer back to the whole ErrorManager to reach jump.
  jpeg_error_mgr pub;
  std::jmp_buf jump;
};

[[noreturn]] void OnError(j_common_ptr cinfo) {
  std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

// Replaces libjpeg's default, which prints its messages to stderr.
void OnMessage(j_common_ptr) {}

struct Output {
  unsigned char* data = nullptr;
  unsigned long size = 0;
};

// Kept apart from EncodePage so that no object with a destructor lives in the frame the
// error handler jumps into.
bool Compress(const std::vector<JSAMPROW>& rows, int width, Output& out) {
  jpeg_compress_struct cinfo;
  ErrorManager err;
  cinfo.err = jpeg_std_error(&err.pub);
  err.pub.error_exit = OnError;
  err.pub.output_message = OnMessage;
  // The landing place has to exist before jpeg_create_compress, the first call that can end in
  // OnError. setjmp returns 0 when called directly and 1 when OnError jumps back here.
  if (setjmp(err.jump)) {
    jpeg_destroy_compress(&cinfo);
    return false;
  }
  jpeg_create_compress(&cinfo);
  jpeg_mem_dest(&cinfo, &out.data, &out.size);

  cinfo.image_width = static_cast<JDIMENSION>(width);
  cinfo.image_height = static_cast<JDIMENSION>(rows.size());
  cinfo.input_components = 4;
  // RGB32 pixels in memory order, so libjpeg reads the image without a converted copy.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
  cinfo.in_color_space = JCS_EXT_BGRX;
#else
  cinfo.in_color_space = JCS_EXT_XRGB;
#endif
  // The defaults depend on in_color_space, so that is set first. This call also resets quality,
  // sampling and the JFIF fields, so the settings below have to come after it.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 75, TRUE);
  // Fitting the tables to the image takes a pass over all its data, so libjpeg holds the
  // coefficients back and writes the scan in jpeg_finish_compress.
  cinfo.optimize_coding = TRUE;
  cinfo.write_JFIF_header = TRUE;
  cinfo.JFIF_major_version = 1;
  cinfo.JFIF_minor_version = 1;
  cinfo.density_unit = 0;
  cinfo.X_density = 1;
  cinfo.Y_density = 1;
  // Brightness keeps full resolution and colour is halved both ways: 16 x 16 pixels become four 8
  // x 8 blocks of Y and one each of Cb and Cr.
  cinfo.comp_info[0].h_samp_factor = 2;
  cinfo.comp_info[0].v_samp_factor = 2;
  for (int c = 1; c < 3; ++c) {
    cinfo.comp_info[c].h_samp_factor = 1;
    cinfo.comp_info[c].v_samp_factor = 1;
  }

  jpeg_start_compress(&cinfo, TRUE);
  // libjpeg advances next_scanline itself and may take fewer rows than offered, so each round
  // offers whatever is left.
  while (cinfo.next_scanline < cinfo.image_height) {
    auto* next = const_cast<JSAMPARRAY>(rows.data()) + cinfo.next_scanline;
    jpeg_write_scanlines(&cinfo, next, cinfo.image_height - cinfo.next_scanline);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return true;
}

bool WriteAll(int fd, const QByteArray& data) {
  const char* p = data.constData();
  qsizetype left = data.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
    if (n < 0) {
      // A signal came before anything was written, so the same bytes are tried again.
      if (errno == EINTR) continue;
      return false;
    }
    // write may take only part of the data; the next round goes on after the n bytes it took.
    p += n;
    left -= n;
  }
  return true;
}

// O_EXCL: an existing name, even a dangling link, is refused rather than followed or
// truncated. What this call created is removed again if the write does not complete.
WriteResult WriteNewFile(const QByteArray& data, const QString& path, bool flush) {
  const QByteArray native = QFile::encodeName(path);
  if (native.isEmpty()) return WriteResult::Failed;
  const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return errno == EEXIST ? WriteResult::Exists : WriteResult::Failed;
  bool ok = WriteAll(fd, data) && (!flush || ::fdatasync(fd) == 0);
  // close runs whether or not the write succeeded, and its error counts too, because some file
  // systems report a failed write only at this point.
  if (::close(fd) != 0) ok = false;
  if (!ok) {
    ::unlink(native.constData());
    return WriteResult::Failed;
  }
  return WriteResult::Written;
}

}  // namespace

QByteArray EncodePage(const QImage& image) {
  if (image.isNull() || image.width() > JPEG_MAX_DIMENSION || image.height() > JPEG_MAX_DIMENSION) {
    return {};
  }
  const QImage rgb = image.format() == QImage::Format_RGB32 ? image
                                                            : image.convertToFormat(QImage::Format_RGB32);
  std::vector<JSAMPROW> rows(static_cast<std::size_t>(rgb.height()));
  // The pointers lead into rgb's own pixels, so rgb has to outlive Compress. constScanLine avoids
  // the copy that scanLine would make of shared pixels; the cast only satisfies libjpeg's
  // non-const row type.
  for (int y = 0; y < rgb.height(); ++y) rows[static_cast<std::size_t>(y)] = const_cast<uchar*>(rgb.constScanLine(y));

  Output out;
  const bool ok = Compress(rows, rgb.width(), out);
  QByteArray bytes;
  if (ok) bytes = QByteArray(reinterpret_cast<const char*>(out.data), static_cast<qsizetype>(out.size));
  std::free(out.data);
  return bytes;
}

WriteResult WritePage(const QImage& image, const QString& path) {
  const QByteArray bytes = EncodePage(image);
  if (bytes.isEmpty()) return WriteResult::Failed;
  return WriteNewFile(bytes, path, false);
}

QString WriteTemporaryPage(const QImage& image, const QString& folder, bool flushToDisk) {
  const QByteArray bytes = EncodePage(image);
  if (bytes.isEmpty()) return {};
  const QDir dir(folder);
  // The page is encoded once, and a taken name costs only another random number. It is padded to
  // 16 hex digits: 255 gives ".page-00000000000000ff.tmp".
  for (int attempt = 0; attempt < 100; ++attempt) {
    const QString name = QStringLiteral(".page-%1.tmp")
                             .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
    const QString path = dir.filePath(name);
    switch (WriteNewFile(bytes, path, flushToDisk)) {
      case WriteResult::Written: return path;
      case WriteResult::Exists: continue;
      case WriteResult::Failed: return {};
    }
  }
  return {};
}

WriteResult MoveIntoPlace(const QString& from, const QString& to) {
  const QByteArray src = QFile::encodeName(from);
  const QByteArray dst = QFile::encodeName(to);
  if (src.isEmpty() || dst.isEmpty()) return WriteResult::Failed;
  if (::renameat2(AT_FDCWD, src.constData(), AT_FDCWD, dst.constData(), RENAME_NOREPLACE) == 0) {
    return WriteResult::Written;
  }
  if (errno == EEXIST) return WriteResult::Exists;
  // These codes can mean that the kernel or file system lacks the call or its flag, so the hard
  // link is tried next; another error is final.
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return WriteResult::Failed;
  // A file system without the no-replace rename: a hard link never replaces either.
  if (::link(src.constData(), dst.constData()) != 0) {
    return errno == EEXIST ? WriteResult::Exists : WriteResult::Failed;
  }
  ::unlink(src.constData());
  return WriteResult::Written;
}

WriteResult WritePageAtomically(const QImage& image, const QString& targetPath) {
  // The temporary file goes into the target's own folder because neither a rename nor a hard link
  // can cross file systems.
  const QString temporary = WriteTemporaryPage(image, QFileInfo(targetPath).absolutePath(), false);
  if (temporary.isEmpty()) return WriteResult::Failed;
  const WriteResult result = MoveIntoPlace(temporary, targetPath);
  if (result != WriteResult::Written) QFile::remove(temporary);
  return result;
}

}  // namespace jpeg
