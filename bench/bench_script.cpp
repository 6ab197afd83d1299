#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

#include "platform/basic.h"
#include "platform/script/script.h"

namespace {

const QString kDefaultFormula = QStringLiteral("(x-1)^2 - 3");
constexpr int kPoints = 12000;

// x as a plotter steps it: from -6 by 0.001, by repeated addition.
std::vector<double> PlotXs() {
  std::vector<double> xs;
  double x = -6;
  for (int i = 0; i < kPoints; ++i, x += 0.001) xs.push_back(x);
  return xs;
}

// One statement and one evaluation per point, as the plot loop issues them; the statement
// texts are made beforehand since writing numbers is not the evaluator's work.
void BM_EvalDefault12000(benchmark::State& state) {
  QStringList statements;
  for (double x : PlotXs()) statements << QStringLiteral("X = ") + platform::NumText(x);
  script::ScriptControl sc;
  for (auto _ : state) {
    double sum = 0;
    for (const QString& s : statements) {
      sc.ExecuteStatement(s);
      sum += sc.Eval(kDefaultFormula).value;
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_EvalDefault12000)->Unit(benchmark::kMillisecond);

// The compiled formula alone, for a loop that hands X over as a number.
void BM_EvalCompiled12000(benchmark::State& state) {
  const std::vector<double> xs = PlotXs();
  const script::Formula f = script::Formula::Compile(kDefaultFormula);
  for (auto _ : state) {
    double sum = 0;
    for (double x : xs) sum += f.Evaluate(x).value;
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_EvalCompiled12000)->Unit(benchmark::kMillisecond);

}  // namespace
