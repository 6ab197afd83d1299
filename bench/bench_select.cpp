#include <benchmark/benchmark.h>

#include "board_1080p.h"

namespace {

// One step of dragging a 400 x 300 rectangular cut-out over a full-HD board: the whole
// board back from its copy, the piece laid over it with the background transparent.
void BM_DragCutout1080p(benchmark::State& state) {
  Board1080p board;
  ds& b = board.b();
  // Something to cut: a drawn frame with a diagonal through it.
  b.setScaleMode(forms::kScalePixels);
  b.Line(700, 400, 1100, 700, 0x0000FF, forms::LineKind::Box);
  b.Line(700, 400, 1100, 700, 0xFF0000);
  b.StartRectangularSelection();
  board.Press(QPointF(700, 400));
  board.Move(QPointF(1100, 700));
  board.Release(QPointF(1100, 700));

  forms::Label* handle = b.lblMove;
  SendMouse(handle, QEvent::MouseButtonPress, QPointF(10, 10), Qt::LeftButton, Qt::LeftButton);
  int i = 0;
  for (auto _ : state) {
    // Back and forth across the board, three pixels a step.
    const int step = ++i % 400;
    const double x = 10 + (step < 200 ? step : 400 - step) * 3 - (handle->x() - 700);
    SendMouse(handle, QEvent::MouseMove, QPointF(x, 10), Qt::NoButton, Qt::LeftButton);
  }
  SendMouse(handle, QEvent::MouseButtonRelease, QPointF(10, 10), Qt::LeftButton, Qt::NoButton);
  benchmark::DoNotOptimize(b.image().constBits());
}
BENCHMARK(BM_DragCutout1080p)->Unit(benchmark::kMillisecond);

}  // namespace
