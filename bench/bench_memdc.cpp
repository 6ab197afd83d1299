#include <benchmark/benchmark.h>

#include <QImage>
#include <cmath>

#include "board/graphics/cMemDC.h"
#include "board/graphics/clsRandomSelect.h"

namespace {

constexpr int kW = 1920;
constexpr int kH = 1080;

QImage Board() {
  QImage board(kW, kH, QImage::Format_RGB32);
  for (int y = 0; y < kH; ++y) {
    auto* line = reinterpret_cast<QRgb*>(board.scanLine(y));
    for (int x = 0; x < kW; ++x) line[x] = qRgb(x & 255, y & 255, (x ^ y) & 255);
  }
  return board;
}

// A surface of the board's size, loaded from the board: the copy a selection starts with.
void BM_LoadBlt1080p(benchmark::State& state) {
  QImage board = Board();
  const gdi::HDC boardDC = gdi::CreateImageDC(&board);
  cMemDC copy;
  copy.Init(kW, kH);
  for (auto _ : state) {
    copy.LoadBlt(boardDC);
    benchmark::DoNotOptimize(copy.GetPixel(kW - 1, kH - 1));
  }
  copy.Destroy();
  gdi::DeleteDC(boardDC);
}
BENCHMARK(BM_LoadBlt1080p)->Unit(benchmark::kMillisecond);

// A board-sized piece, half of it in the transparent colour, copied over the board.
void BM_TransBlt1080p(benchmark::State& state) {
  QImage board = Board();
  const gdi::HDC boardDC = gdi::CreateImageDC(&board);
  cMemDC piece;
  piece.Init(kW, kH);
  piece.LoadBlt(boardDC);
  for (int y = 0; y < kH; y += 2) piece.FillRect(0, y, kW, y + 1, 0xFF00FF);
  for (auto _ : state) {
    piece.TransBlt(boardDC, 0, 0, 0, 0, 0, 0, 0xFF00FF);
    benchmark::DoNotOptimize(gdi::GetPixel(boardDC, 0, 0));
  }
  piece.Destroy();
  gdi::DeleteDC(boardDC);
}
BENCHMARK(BM_TransBlt1080p)->Unit(benchmark::kMillisecond);

// A board-sized mask and a large elliptical outline drawn as a chain of short segments.
void BM_ApplyToDC1080p(benchmark::State& state) {
  QImage board = Board();
  const gdi::HDC boardDC = gdi::CreateImageDC(&board);
  constexpr int kPoints = 2000;
  for (auto _ : state) {
    state.PauseTiming();
    clsRandomSelect sel;
    sel.Init(kW, kH);
    int px = 0, py = 0;
    for (int i = 0; i <= kPoints; ++i) {
      const double a = 2 * M_PI * (i % kPoints) / kPoints;
      const int x = int(std::lround(960 + 900 * std::cos(a)));
      const int y = int(std::lround(540 + 500 * std::sin(a)));
      if (i > 0) sel.AddLine(px, py, x, y);
      px = x;
      py = y;
    }
    state.ResumeTiming();
    sel.ApplyToDC(boardDC, 0xFFFFFF);
    benchmark::DoNotOptimize(sel.gX);
  }
  gdi::DeleteDC(boardDC);
}
BENCHMARK(BM_ApplyToDC1080p)->Unit(benchmark::kMillisecond);

}  // namespace
