#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/bench_board.h"
#include "board/BoardState.h"
#include "board/ds.h"

namespace {

using bench_board::FullHdBoard;
using bench_board::Scribble;

// A drawn full-HD board kept as a page: stored, on the clipboard, and the board cleared.
void BM_KeepPage1080p(benchmark::State& state) {
  ds& b = FullHdBoard();
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    board::State().PageCount = static_cast<int16_t>(n % 20);
    Scribble(b, n++);
    state.ResumeTiming();
    b.KeepAndClear();
  }
  benchmark::DoNotOptimize(b.PagePicture(1).width());
}
BENCHMARK(BM_KeepPage1080p)->Unit(benchmark::kMillisecond);

// A kept full-HD page shown on the board in place of what it showed.
void BM_RestorePage1080p(benchmark::State& state) {
  ds& b = FullHdBoard();
  board::State().PageCount = 0;
  for (int i = 0; i < 2; ++i) {
    Scribble(b, i * 37);
    b.KeepAndClear();
  }
  int n = 0;
  for (auto _ : state) {
    b.setPicture(b.PagePicture(1 + n++ % 2));
    benchmark::DoNotOptimize(b.image().constBits());
  }
}
BENCHMARK(BM_RestorePage1080p)->Unit(benchmark::kMillisecond);

}  // namespace
