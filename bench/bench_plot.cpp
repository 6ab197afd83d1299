#include <benchmark/benchmark.h>

#include "palette/aydalh.h"

namespace {

// A whole default plot of the small plotter at its stored size: grid, axes, 12,000 points
// of "(x-1)^2 - 3" from -6 to 6, and the hand-over to the clipboard.
void BM_PlotAydalhDefault(benchmark::State& state) {
  aydalh w;
  w.Load();
  w.Form_Resize();
  for (auto _ : state) {
    w.Command2_Click();
    w.Command1_Click();
    benchmark::DoNotOptimize(w.image().constBits());
  }
}
BENCHMARK(BM_PlotAydalhDefault)->Unit(benchmark::kMillisecond);

}  // namespace
