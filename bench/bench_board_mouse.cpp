#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>

#include "board/BoardState.h"
#include "board/ds.h"
#include "palette/palko.h"
#include "platform/services/layouts.h"
#include "platform/services/paths.h"

namespace {

// The program's board, maximised on a 1920 x 1080 screen, with its palette; mouse events
// go through the board's own event handling to the handlers. The desktop's keyboard
// layout is left alone.
class Board1080p {
 public:
  Board1080p() {
    services::desktopPaths().SetProgramFolder(QStringLiteral(SABBURA_SOURCE_DIR));
    services::SetLayouts(&layouts_);
    palette::Install();
    ds& b = board::Board();
    b.setWindowState(forms::kWindowNormal);
    b.resize(1920, 1080);
    b.Show();
    QApplication::processEvents();
    board_ = &b;
  }
  ~Board1080p() {
    board_->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    board::ResetState();
    services::SetLayouts(nullptr);
  }

  ds& b() { return *board_; }

  void Send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held,
            Qt::KeyboardModifiers keys = {}) {
    QMouseEvent e(type, at, board_->mapToGlobal(at), button, held, keys);
    QApplication::sendEvent(board_, &e);
  }
  void Press(QPointF at, Qt::KeyboardModifiers keys = {}) {
    Send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, keys);
  }
  void Move(QPointF at) { Send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }
  void Release(QPointF at, Qt::KeyboardModifiers keys = {}) {
    Send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, keys);
  }

 private:
  services::InProcessLayouts layouts_;
  ds* board_ = nullptr;
};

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
