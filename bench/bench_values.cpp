// The values panel's cost on the desktop (the offscreen platform): its
// lines and dots computed and set into the Qt math view, which typesets
// them, for each graph of the table of cases, then painted as well; and an
// animation tick with the panel shown beside one without it, in the same
// run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <cstdlib>
#include <optional>
#include <vector>

#include "bench/animated_window.h"
#include "platform/components/tool_window.h"
#include "platform/qt/qt_widget_set.h"
#include "window/values_panel.h"

namespace {

AnimatedWindow* window = nullptr;

// The cases the algebra's tests name, each a graph as drawn.
const double kTable[][3] = {
    {2, 3, -1},    {1, -4, 1},    {1, -2, 1}, {1, 0, 1},       {-1, 0, 4},
    {0.5, -3, 4},  {0, 2, -1},    {0, 0, 3},  {0.1, 0.2, 0.3}, {0.12345678901234568, 1, 1},
    {1e200, 1, 1}, {1e-300, 0, 0}};

// A panel of its own on the window, shown, told each graph as after an
// Execute: its lines and dots worked out and the lines typeset; and, if
// painted, the window then lays the panel out and paints it.
void PanelForTheTable(benchmark::State& state, bool painted) {
  TValuesPanel panel(*window->form, *window->plane, *window->form->MenuValues);
  panel.Toggle();
  QCoreApplication::processEvents();
  std::optional<TGraph> shown;
  for (auto _ : state) {
    for (const auto& c : kTable) {
      shown = TGraph{};
      for (int i = 1; i <= 3; ++i) shown->Coef[i] = c[i - 1];
      panel.PlaneChanged({TPlaneChange::Executed, shown, true, false});
      if (painted) QCoreApplication::processEvents();
    }
  }
  // The time of one iteration is that of the whole table.
  state.counters["graphs"] = static_cast<double>(std::size(kTable));
  panel.Toggle();
  QCoreApplication::processEvents();
}

void BM_PanelForTheTable(benchmark::State& state) { PanelForTheTable(state, false); }
BENCHMARK(BM_PanelForTheTable)->Unit(benchmark::kMicrosecond);
void BM_PanelForTheTablePainted(benchmark::State& state) { PanelForTheTable(state, true); }
BENCHMARK(BM_PanelForTheTablePainted)->Unit(benchmark::kMicrosecond);

void SetPanel(bool shown) {
  if (window->form->MenuValues->Checked().value_or(false) != shown)
    window->form->MenuValues->Click();
  QCoreApplication::processEvents();
}

void TickWith(benchmark::State& state, bool panel, bool paint) {
  SetPanel(panel);
  for (auto _ : state) {
    window->Tick();
    if (paint) QCoreApplication::processEvents();
    benchmark::ClobberMemory();
  }
  SetPanel(false);
}

void BM_Tick(benchmark::State& state) { TickWith(state, false, false); }
BENCHMARK(BM_Tick);
void BM_TickWithPanel(benchmark::State& state) { TickWith(state, true, false); }
BENCHMARK(BM_TickWithPanel);
void BM_TickAndPaint(benchmark::State& state) { TickWith(state, false, true); }
BENCHMARK(BM_TickAndPaint);
void BM_TickAndPaintWithPanel(benchmark::State& state) { TickWith(state, true, true); }
BENCHMARK(BM_TickAndPaintWithPanel);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", ZAHYOU_OFFSCREEN, /*overwrite=*/0);
  TApplication application(argc, argv);
  AnimatedWindow w = AnimatedWindow::Start(application);
  window = &w;
  QCoreApplication::processEvents();

  return RunBenchmarks(argc, argv);
}
