#include <benchmark/benchmark.h>

#include "topics/statistics/awgedsegma.h"
#include "topics/statistics/awgegkaaf.h"
#include "topics/statistics/normal_math.h"

namespace {

// One area, as the calculators compute it.
void BM_NormalArea(benchmark::State& state) {
  double a = 0, b = 2.5;
  for (auto _ : state) {
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(b);
    benchmark::DoNotOptimize(topics::normal::NormalArea(a, b));
  }
}
BENCHMARK(BM_NormalArea)->Unit(benchmark::kMicrosecond);

// A drill's question with all its redraws, each refused one integrated as well.
void BM_DrillQuestionFindK(benchmark::State& state) {
  awgegkaaf w;
  w.Load();
  for (auto _ : state) w.Command3_Click();
}
BENCHMARK(BM_DrillQuestionFindK)->Unit(benchmark::kMillisecond);

void BM_DrillQuestionFindSigma(benchmark::State& state) {
  awgedsegma w;
  w.Load();
  for (auto _ : state) w.Command3_Click();
}
BENCHMARK(BM_DrillQuestionFindSigma)->Unit(benchmark::kMillisecond);

}  // namespace
