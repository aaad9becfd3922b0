// The cost of one full repaint of the plane at the design geometry, beside a
// plain fill of a buffer of the same size. A repaint runs on every animation
// tick, so it should stay within a small multiple of that fill.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "bench/plain_fill.h"
#include "plane/zahyoukei2.h"

namespace {

constexpr int kWidth = 854;
constexpr int kHeight = 520;

BENCHMARK(BM_PlainFill);

void BM_Redraw(benchmark::State& state) {
  TZahyoukei2 plane;
  plane.resize(kWidth, kHeight);
  plane.SetOrigin(427, 260, 50);
  plane.Coef[1] = plane.Coef[2] = plane.Coef[3] = 1;
  double delta = 0.001;
  for (auto _ : state) {
    // Vary a a little so nothing can be cached between repaints.
    plane.Coef[1] = plane.Coef[1] + delta;
    if (plane.Coef[1] > 1.1 || plane.Coef[1] < 0.9) delta = -delta;
    plane.Redraw();
    benchmark::DoNotOptimize(plane.Picture().Bits());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Redraw);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", /*overwrite=*/0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
