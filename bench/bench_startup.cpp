#include <benchmark/benchmark.h>

#include <QApplication>

#include "board/ds.h"
#include "palette/palko.h"
#include "platform/services/paths.h"

namespace {

// From nothing to the shown board: the stored layouts of board and palette, both loads, and
// the first paint of the 1920 x 1080 board with the palette over it.
void BM_BoardStartup(benchmark::State& state) {
  services::desktopPaths().SetProgramFolder(QStringLiteral(SABBURA_SOURCE_DIR));
  palette::Install();
  for (auto _ : state) {
    ds& b = board::Board();
    b.setWindowState(forms::kWindowNormal);
    b.resize(1920, 1080);
    b.Show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(b.grab(QRect(0, 0, 1, 1)));
    state.PauseTiming();
    b.Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BoardStartup)->Unit(benchmark::kMillisecond);

}  // namespace
