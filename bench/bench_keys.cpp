#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/bench_board.h"
#include "board/BoardState.h"
#include "board/ds.h"
#include "board_keys/BoardKeys.h"
#include "platform/forms/input.h"

namespace {

using bench_board::FullHdBoard;
using bench_board::Scribble;

// Ctrl on a drawn full-HD board: the undo copy and the clipboard.
void BM_KeyCtrlSnapshot1080p(benchmark::State& state) {
  ds& b = FullHdBoard();
  board_keys::BoardKeys keys(b);
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Scribble(b, n++);
    state.ResumeTiming();
    keys.Form_KeyDown(forms::key::Control, forms::kCtrlMask);
  }
  benchmark::DoNotOptimize(b.Picture4->picture().width());
}
BENCHMARK(BM_KeyCtrlSnapshot1080p)->Unit(benchmark::kMillisecond);

// Delete on a drawn full-HD board: kept as the next page and cleared.
void BM_KeyDeleteKeep1080p(benchmark::State& state) {
  ds& b = FullHdBoard();
  board_keys::BoardKeys keys(b);
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    board::State().PageCount = static_cast<int16_t>(n % 20);
    Scribble(b, n++);
    state.ResumeTiming();
    keys.Form_KeyDown(forms::key::Delete, 0);
  }
  benchmark::DoNotOptimize(b.image().constBits());
}
BENCHMARK(BM_KeyDeleteKeep1080p)->Unit(benchmark::kMillisecond);

// Left between two kept full-HD pages: the page shown and the title written.
void BM_KeyLeftRestore1080p(benchmark::State& state) {
  ds& b = FullHdBoard();
  board_keys::BoardKeys keys(b);
  board::State().PageCount = 0;
  board::State().CurrentPage = 0;
  for (int i = 0; i < 2; ++i) {
    Scribble(b, i * 37);
    b.KeepAndClear();
  }
  for (auto _ : state) {
    keys.Form_KeyDown(forms::key::Left, 0);
    benchmark::DoNotOptimize(b.image().constBits());
  }
}
BENCHMARK(BM_KeyLeftRestore1080p)->Unit(benchmark::kMillisecond);

}  // namespace
