#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

#include "platform/gdi/gdi.h"

namespace {

constexpr int kW = 1920, kH = 1080;

struct Board {
  gdi::HDC dc = 0;
  gdi::HBITMAP bitmap = 0;
  gdi::HGDIOBJ old = 0;
  Board() {
    const gdi::HDC screen = gdi::GetDC(0);
    dc = gdi::CreateCompatibleDC(screen);
    bitmap = gdi::CreateCompatibleBitmap(screen, kW, kH);
    gdi::ReleaseDC(0, screen);
    old = gdi::SelectObject(dc, bitmap);
    const gdi::RECT r{0, 0, kW, kH};
    const gdi::HBRUSH white = gdi::CreateSolidBrush(0xFFFFFF);
    gdi::FillRect(dc, &r, white);
    gdi::DeleteObject(white);
  }
  ~Board() {
    gdi::SelectObject(dc, old);
    gdi::DeleteObject(bitmap);
    gdi::DeleteDC(dc);
  }
};

// The board's fill: a solid brush selected, the whole surface of one colour filled, the
// brush deleted. Alternating colours keeps every round a full fill.
void BM_FloodFill1080p(benchmark::State& state) {
  Board board;
  gdi::COLORREF colours[2] = {0xFFFFFF, 0x0000FF};
  int k = 0;
  for (auto _ : state) {
    const gdi::HBRUSH brush = gdi::CreateSolidBrush(colours[1 - k]);
    const gdi::HGDIOBJ old = gdi::SelectObject(board.dc, brush);
    const gdi::COLORREF c = gdi::GetPixel(board.dc, kW / 2, kH / 2);
    benchmark::DoNotOptimize(gdi::ExtFloodFill(board.dc, kW / 2, kH / 2, c, gdi::FLOODFILLSURFACE));
    gdi::SelectObject(board.dc, old);
    gdi::DeleteObject(brush);
    k = 1 - k;
  }
}
BENCHMARK(BM_FloodFill1080p)->Unit(benchmark::kMillisecond);

void BM_BitBlt1080p(benchmark::State& state) {
  Board from, to;
  for (auto _ : state) {
    benchmark::DoNotOptimize(gdi::BitBlt(to.dc, 0, 0, kW, kH, from.dc, 0, 0, gdi::SRCCOPY));
  }
}
BENCHMARK(BM_BitBlt1080p)->Unit(benchmark::kMillisecond);

// The machine's own speed for a page copy: one memcpy of a full-HD page into another
// buffer. The copies and page keeps are judged as ratios to it.
void BM_MemcpyPage1080p(benchmark::State& state) {
  constexpr std::size_t kBytes = std::size_t(kW) * kH * 4;
  auto* from = static_cast<unsigned char*>(std::malloc(kBytes));
  auto* to = static_cast<unsigned char*>(std::malloc(kBytes));
  std::memset(from, 0xFF, kBytes);
  std::memset(to, 0, kBytes);
  for (auto _ : state) {
    std::memcpy(to, from, kBytes);
    benchmark::ClobberMemory();
  }
  std::free(from);
  std::free(to);
}
BENCHMARK(BM_MemcpyPage1080p)->Unit(benchmark::kMillisecond);

}  // namespace
