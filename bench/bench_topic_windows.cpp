#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPointer>

#include "bench/bench_board.h"
#include "platform/services/msgbox.h"
#include "topics/common/registry.h"
#include "topics/common/solve_script.h"
#include "topics/common/topic_window.h"

namespace {

topics::TopicRegistry& Registered() {
  static topics::TopicRegistry* registry = [] {
    auto* r = new topics::TopicRegistry;  // outlives the application: never deleted
    topics::RegisterTopicWindows(*r);
    return r;
  }();
  return *registry;
}

// One window from nothing to its result on the board: made, loaded, shown at full HD (or
// at the size it keeps), solved by its script and handed over to the full-HD board.
void OpenSolve(benchmark::State& state, const QString& kind) {
  services::FakeMessageBoxes messages;
  services::SetMsgBox(&messages);
  topics::SurfaceSink board(bench_board::FullHdBoard());
  topics::TopicRegistry& registry = Registered();
  const topics::SolveScript* script = nullptr;
  for (const auto& e : registry.Entries()) {
    if (e.kind == kind) script = &e.script;
  }
  for (auto _ : state) {
    QPointer<topics::TopicWindow> w = registry.get<topics::TopicWindow>(kind);
    if (!w) {
      state.SkipWithError("not a topic window");
      break;
    }
    w->board = &board;
    if (w->WindowState() == forms::kWindowMaximized) {
      w->setWindowState(forms::kWindowNormal);
      w->resize(1920, 1080);
    }
    w->Show();
    const QString stopped = topics::RunSolveScript(w, *script);
    if (!stopped.isEmpty()) {
      state.SkipWithError(stopped.toStdString().c_str());
      break;
    }
    state.PauseTiming();
    if (w) w->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
  services::SetMsgBox(nullptr);
}

// Registered once per window kind, so each window reports its own time.
const bool registered = [] {
  for (const auto& e : Registered().Entries()) {
    const QString kind = e.kind;
    benchmark::RegisterBenchmark(("BM_OpenSolveEveryTopicWindow/" + kind).toStdString().c_str(),
                                 [kind](benchmark::State& s) { OpenSolve(s, kind); })
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
