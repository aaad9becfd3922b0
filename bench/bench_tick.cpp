// The cost of one animation tick through the window, beside the plane's own
// repaint in the same run. A tick is the timer's handler as the timer calls
// it: the recurrence, rewriting the three edits, the repaint and handing the
// bitmap to the widget (scheduling its update). The window is shown at its
// design size on the offscreen platform.
//
// BM_Tick and BM_Redraw leave the paint out, as the tick itself does: the
// screen takes the picture after the handler has returned. BM_TickAndPaint
// lets Qt paint the window after each tick as well, as the running program
// does. All of them step a through the same swing (a full sweep is about 400
// ticks), so they draw the same pictures.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <vector>

#include "bench/animated_window.h"

namespace {

struct Window : AnimatedWindow {
  std::vector<double> swing;  // a after each tick of one full sweep and more
};

Window* window = nullptr;

void Tick() { window->Tick(); }

// One step of a along the recorded swing, and the plane's repaint.
void Redraw() {
  static std::size_t next = 0;
  window->plane->Coef[1] = window->swing[next];
  next = (next + 1) % window->swing.size();
  window->plane->Redraw();
}

void BM_Redraw(benchmark::State& state) {
  for (auto _ : state) {
    Redraw();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Redraw);

void BM_Tick(benchmark::State& state) {
  for (auto _ : state) {
    Tick();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Tick);

void BM_TickAndPaint(benchmark::State& state) {
  for (auto _ : state) {
    Tick();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_TickAndPaint);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", ZAHYOU_OFFSCREEN, /*overwrite=*/0);
  TApplication application(argc, argv);
  Window w{AnimatedWindow::Start(application), {}};
  window = &w;
  for (int i = 0; i < 420; ++i) {
    Tick();
    w.swing.push_back(w.plane->Coef[1]);
  }
  QCoreApplication::processEvents();

  return RunBenchmarks(argc, argv);
}
