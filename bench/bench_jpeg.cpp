/*
 * Times saving a full-HD board page as a JPEG against libjpeg working alone on the same drawing.
 * Both benchmarks start from one synthetic image. The first puts it on the board and runs the page
 * save through to a file; the second converts it once, outside the timing, and compresses it to
 * memory each round.
 */
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

#include "bench_board.h"
#include "board_keys/keys_files.h"
#include "platform/forms/picture.h"
#include "platform/jpeg/jpeg.h"

namespace {

// A written-on 1920 x 1080 board: dark background, chalk strokes, a grid and some text.
QImage Board1080p() {
  QImage img(1920, 1080, QImage::Format_RGB32);
  img.fill(QColor(0, 64, 32));
  QPainter p(&img);
  p.setPen(QPen(QColor(200, 200, 200), 1));
  for (int x = 0; x < 1920; x += 96) p.drawLine(x, 0, x, 1079);
  for (int y = 0; y < 1080; y += 90) p.drawLine(0, y, 1919, y);
  p.setPen(QPen(Qt::white, 4));
  // The remainders keep every stroke on the image: for i = 39 it runs from (1660, 643) to (1665,
  // 633).
  for (int i = 0; i < 40; ++i) p.drawLine(100 + i * 40, 200 + (i * 37) % 500, 300 + i * 35, 700 - (i * 53) % 400);
  p.setPen(Qt::yellow);
  QFont f = p.font();
  f.setPixelSize(48);
  p.setFont(f);
  for (int row = 0; row < 6; ++row) p.drawText(120, 150 + row * 150, QStringLiteral("y = (x - 1)^2 - 3  and  abs(x + 1)"));
  p.fillRect(1500, 600, 300, 300, QColor(180, 40, 40));
  return img;
}

// One F6 page of a full-HD board: its pixels taken, encoded, written under the next number.
void BM_JpegPage1080p(benchmark::State& state) {
  ds& b = bench_board::FullHdBoard();
  b.setPicture(forms::Picture::FromImage(Board1080p()));
  QTemporaryDir dir;
  services::desktopPaths().SetDriveRoot(dir.path());
  QDir(dir.path()).mkdir(QStringLiteral("geo"));
  b.JpegBaseName = QStringLiteral("geo");
  b.JpegFolderSet = 1;
  for (auto _ : state) {
    // Back to 0 each round, so the page is always geo00.jpg, the name removed below.
    b.JpegCounter = 0;
    board_keys::SavePage(b);
    state.PauseTiming();
    // Removal doubles as the check that a page was really written.
    if (!QFile::remove(QDir(dir.path()).filePath(QStringLiteral("geo/geo00.jpg")))) state.SkipWithError("no page");
    state.ResumeTiming();
  }
  services::desktopPaths().SetDriveRoot(QString());
}
BENCHMARK(BM_JpegPage1080p)->Unit(benchmark::kMillisecond);

// The library alone on the same pixels, prepared as 24-bit RGB, encoding to memory with the
// same settings: the floor the page is measured against.
void BM_LibjpegAlone1080p(benchmark::State& state) {
  const QImage rgb = Board1080p().convertToFormat(QImage::Format_RGB888);
  std::vector<JSAMPROW> rows(static_cast<std::size_t>(rgb.height()));
  // JSAMPROW is a non-const pointer, but compression only reads the rows. They point into rgb,
  // which must outlive them.
  for (int y = 0; y < rgb.height(); ++y) rows[static_cast<std::size_t>(y)] = const_cast<uchar*>(rgb.constScanLine(y));
  for (auto _ : state) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    // Null and zero make the library allocate the output buffer itself; the caller frees it each
    // round.
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &out, &size);
    cinfo.image_width = static_cast<JDIMENSION>(rgb.width());
    cinfo.image_height = static_cast<JDIMENSION>(rgb.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // Needs in_color_space set, and resets the other settings, so quality and optimize_coding come
    // after it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 75, TRUE);
    cinfo.optimize_coding = TRUE;
    jpeg_start_compress(&cinfo, TRUE);
    // A call may accept fewer rows than offered; next_scanline tells where to resume.
    while (cinfo.next_scanline < cinfo.image_height) {
      jpeg_write_scanlines(&cinfo, rows.data() + cinfo.next_scanline, cinfo.image_height - cinfo.next_scanline);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    benchmark::DoNotOptimize(size);
    std::free(out);
  }
}
BENCHMARK(BM_LibjpegAlone1080p)->Unit(benchmark::kMillisecond);

}  // namespace
