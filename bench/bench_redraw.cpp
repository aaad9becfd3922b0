// The cost of one full repaint of the plane at the design geometry, beside a
// plain fill of a buffer of the same size. A repaint runs on every animation
// tick, so it should stay within a small multiple of that fill.
#include <benchmark/benchmark.h>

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

// The design geometry with a = b = c = 1. Each iteration varies a a little,
// so that nothing can be cached between repaints.
class DesignPlane {
 public:
  DesignPlane() {
    plane_.resize(kWidth, kHeight);
    plane_.SetOrigin(427, 260, 50);
    plane_.Coef[1] = plane_.Coef[2] = plane_.Coef[3] = 1;
    plane_.Redraw();
  }
  TZahyoukei2& Next() {
    plane_.Coef[1] = plane_.Coef[1] + delta_;
    if (plane_.Coef[1] > 1.1 || plane_.Coef[1] < 0.9) delta_ = -delta_;
    return plane_;
  }

 private:
  TZahyoukei2 plane_;
  double delta_ = 0.001;
};

template <typename Draw>
void RunOnDesignPlane(benchmark::State& state, Draw draw) {
  DesignPlane design;
  for (auto _ : state) {
    TZahyoukei2& plane = design.Next();
    draw(plane);
    benchmark::DoNotOptimize(plane.Picture().Bits());
    benchmark::ClobberMemory();
  }
}

void BM_Redraw(benchmark::State& state) {
  RunOnDesignPlane(state, [](TZahyoukei2& plane) { plane.Redraw(); });
}
BENCHMARK(BM_Redraw);

// The parts of a repaint, to see where its time goes.
void BM_RedrawPart_Clear(benchmark::State& state) {
  RunOnDesignPlane(state, [](TZahyoukei2& plane) { plane.ClearPlane(clWhite); });
}
void BM_RedrawPart_Grid(benchmark::State& state) {
  RunOnDesignPlane(state, [](TZahyoukei2& plane) { plane.DrawGrid(); });
}
void BM_RedrawPart_F(benchmark::State& state) {
  RunOnDesignPlane(state, [](TZahyoukei2& plane) { plane.PlotF(); });
}
void BM_RedrawPart_G(benchmark::State& state) {
  RunOnDesignPlane(state, [](TZahyoukei2& plane) { plane.PlotG(); });
}
void BM_RedrawPart_H(benchmark::State& state) {
  RunOnDesignPlane(state, [](TZahyoukei2& plane) { plane.PlotH(); });
}
BENCHMARK(BM_RedrawPart_Clear);
BENCHMARK(BM_RedrawPart_Grid);
BENCHMARK(BM_RedrawPart_F);
BENCHMARK(BM_RedrawPart_G);
BENCHMARK(BM_RedrawPart_H);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
