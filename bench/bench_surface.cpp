#include <benchmark/benchmark.h>

#include <QImage>

#include "platform/forms/picture.h"
#include "platform/forms/surface.h"

namespace {

forms::Picture Capture(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < w; ++x) row[x] = qRgb(x & 255, y & 255, (x ^ y) & 255);
  }
  return forms::Picture::FromImage(img);
}

struct Board : forms::Surface {
  Board() {
    SetPixelSize(1920, 1080);
    setScaleMode(forms::kScalePixels);
    setBackColor(0xFFFFFF);
    setForeColor(0);
    setDrawWidth(5);
  }
};

// A new background picture, then the first stroke over it (which makes the image its own).
void BM_SetPicture1080p(benchmark::State& state) {
  Board board;
  const forms::Picture pics[2] = {Capture(int(state.range(0)), int(state.range(1))),
                                  Capture(int(state.range(0)) - 8, int(state.range(1)) - 8)};
  int i = 0;
  for (auto _ : state) {
    board.setPicture(pics[i ^= 1]);
    board.Line(100, 100, 140, 120);
    benchmark::DoNotOptimize(board.image().constBits());
  }
}
BENCHMARK(BM_SetPicture1080p)->Args({1920, 1080})->Args({1000, 700})->Unit(benchmark::kMillisecond);

// The drawn image taken as a picture (the undo copy, a page keep), then drawing goes on.
void BM_ReadImage1080p(benchmark::State& state) {
  Board board;
  board.setPicture(Capture(1200, 800));
  int x = 0;
  for (auto _ : state) {
    forms::Picture shot = board.Image();
    benchmark::DoNotOptimize(shot.image().constBits());
    board.Line(x % 1900, 300, x % 1900 + 20, 320);
    ++x;
  }
}
BENCHMARK(BM_ReadImage1080p)->Unit(benchmark::kMillisecond);

}  // namespace
