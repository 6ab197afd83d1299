#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "board_1080p.h"
#include "board/BoardState.h"

namespace {

// A point on a long zigzag across the board, 15 pixels on from the last one.
QPointF Along(int i) {
  const int x = 100 + (i * 15) % 1700;
  const int y = 200 + ((i * 15) / 1700 % 2) * 600 + (i % 7) * 3;
  return QPointF(x, y);
}

// One move of the pencil with the left button held: a 5-pixel segment on the board.
void BM_PencilSegment1080p(benchmark::State& state) {
  Board1080p board;
  board.Press(Along(0));
  board.Move(Along(1));  // the first stroke after the undo copy makes the image its own
  int i = 2;
  for (auto _ : state) {
    board.Move(Along(i++));
  }
  board.Release(Along(i));
  benchmark::DoNotOptimize(board.b().image().constBits());
}
BENCHMARK(BM_PencilSegment1080p)->Unit(benchmark::kMillisecond);

// What the toolkit itself needs for the pencil's segment: the same segments with the
// pencil's pen (5 pixels, round ends, no antialiasing) on an image of the board's size,
// through one painter kept open.
void BM_QPainterSegment1080p(benchmark::State& state) {
  QImage image(1920, 1080, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.translate(0.5, 0.5);
  p.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  int i = 2;
  for (auto _ : state) {
    p.drawLine(Along(i - 1), Along(i));
    ++i;
  }
  p.end();
  benchmark::DoNotOptimize(image.constBits());
}
BENCHMARK(BM_QPainterSegment1080p)->Unit(benchmark::kMicrosecond);

// A press of the pencil with its undo copy, and the first segment after it, which is where
// the board's image stops sharing its pixels with the copy.
void BM_DrawingPress1080p(benchmark::State& state) {
  Board1080p board;
  int i = 0;
  for (auto _ : state) {
    board.Press(Along(i));
    board.Move(Along(i + 1));
    state.PauseTiming();
    board.Release(Along(i + 1));
    i += 2;
    state.ResumeTiming();
  }
  benchmark::DoNotOptimize(board.b().Picture4->picture().image().constBits());
}
BENCHMARK(BM_DrawingPress1080p)->Unit(benchmark::kMillisecond);

// A Shift press that floods the whole board, alternately in two colours, with its undo copy.
void BM_FillPress1080p(benchmark::State& state) {
  Board1080p board;
  const platform::Colour colours[2] = {0xFF0000, 0x00FFFF};
  int i = 0;
  for (auto _ : state) {
    board::State().FloodFillColor = colours[i++ & 1];
    board.Press(QPointF(960, 540), Qt::ShiftModifier);
    state.PauseTiming();
    board.Release(QPointF(960, 540), Qt::ShiftModifier);
    state.ResumeTiming();
  }
  benchmark::DoNotOptimize(board.b().image().constBits());
}
BENCHMARK(BM_FillPress1080p)->Unit(benchmark::kMillisecond);

}  // namespace
