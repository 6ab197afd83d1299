#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <unistd.h>

#include "bench/bench_board.h"
#include "platform/forms/window.h"
#include "platform/services/msgbox.h"
#include "platform/services/paths.h"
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

// Resident memory of this process in MiB.
double ResidentMiB() {
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> fields = statm.readAll().split(' ');
  if (fields.size() < 2) return 0;
  return fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Ten different exercise windows opened one after another, each shown at full HD. "MiB" is
// what the ten windows add to the program's resident memory; "MiBPainted" adds what the
// toolkit keeps once it has painted them (its own buffer for each shown window, the size of
// the window, whatever the window holds).
void BM_OpenTenTopicWindows(benchmark::State& state) {
  services::desktopPaths().SetProgramFolder(QStringLiteral(SABBURA_SOURCE_DIR));
  double grown = 0, painted = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto registry = std::make_unique<topics::TopicRegistry>();
    topics::RegisterTopicWindows(*registry);
    QApplication::processEvents();
    const double before = ResidentMiB();
    state.ResumeTiming();
    int opened = 0;
    for (const auto& entry : registry->Entries()) {
      if (opened == 10) break;
      forms::Form* w = registry->get(entry.kind);
      if (!w) continue;
      w->setWindowState(forms::kWindowNormal);
      w->SetClientSize(1920 * 15, 1080 * 15);
      registry->show(entry.kind);
      ++opened;
    }
    grown = ResidentMiB() - before;
    QApplication::processEvents();
    painted = ResidentMiB() - before;
    state.PauseTiming();
    registry.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["MiB"] = grown;
  state.counters["MiBPainted"] = painted;
}
BENCHMARK(BM_OpenTenTopicWindows)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
