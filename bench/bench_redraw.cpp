// The cost of one full repaint of the plane at the design geometry, beside a
// plain fill of a buffer of the same size, at zoom 1 and at zoom 2 (a screen
// of twice the density: four times the pixels). A repaint runs on every
// animation tick, so it should stay within a small multiple of that fill at
// every zoom. The ratios are printed at the end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bench/plain_fill.h"
#include "plane/zahyoukei2.h"
#include "platform/core/zoom.h"

namespace {

constexpr int kWidth = 854;
constexpr int kHeight = 520;

// The design geometry with a = b = c = 1, at a zoom. Each iteration varies a
// a little, so that nothing can be cached between repaints.
class DesignPlane {
 public:
  explicit DesignPlane(double z) {
    plane_.resize(kWidth, kHeight);
    plane_.SetZoom(z);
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
void RunOnDesignPlane(benchmark::State& state, double z, Draw draw) {
  DesignPlane design(z);
  for (auto _ : state) {
    TZahyoukei2& plane = design.Next();
    draw(plane);
    benchmark::DoNotOptimize(plane.Picture().Bits());
    benchmark::ClobberMemory();
  }
}

void BM_Redraw(benchmark::State& state, double z) {
  RunOnDesignPlane(state, z, [](TZahyoukei2& plane) { plane.Redraw(); });
}

// The parts of a repaint, to see where its time goes.
void BM_RedrawPart_Clear(benchmark::State& state, double z) {
  RunOnDesignPlane(state, z, [](TZahyoukei2& plane) { plane.ClearPlane(clWhite); });
}
void BM_RedrawPart_Grid(benchmark::State& state, double z) {
  RunOnDesignPlane(state, z, [](TZahyoukei2& plane) { plane.DrawGrid(); });
}
void BM_RedrawPart_F(benchmark::State& state, double z) {
  RunOnDesignPlane(state, z, [](TZahyoukei2& plane) { plane.PlotF(); });
}
void BM_RedrawPart_G(benchmark::State& state, double z) {
  RunOnDesignPlane(state, z, [](TZahyoukei2& plane) { plane.PlotG(); });
}
void BM_RedrawPart_H(benchmark::State& state, double z) {
  RunOnDesignPlane(state, z, [](TZahyoukei2& plane) { plane.PlotH(); });
}

void BM_PlainFill_Zoom2(benchmark::State& state) {
  PlainFill(state, zoom::DevicePixels(kWidth, 2), zoom::DevicePixels(kHeight, 2));
}

// The names at zoom 1 are those the scripts read.
BENCHMARK(BM_PlainFill);
BENCHMARK_CAPTURE(BM_Redraw, , 1.0)->Name("BM_Redraw");
BENCHMARK_CAPTURE(BM_RedrawPart_Clear, , 1.0)->Name("BM_RedrawPart_Clear");
BENCHMARK_CAPTURE(BM_RedrawPart_Grid, , 1.0)->Name("BM_RedrawPart_Grid");
BENCHMARK_CAPTURE(BM_RedrawPart_F, , 1.0)->Name("BM_RedrawPart_F");
BENCHMARK_CAPTURE(BM_RedrawPart_G, , 1.0)->Name("BM_RedrawPart_G");
BENCHMARK_CAPTURE(BM_RedrawPart_H, , 1.0)->Name("BM_RedrawPart_H");
BENCHMARK(BM_PlainFill_Zoom2);
BENCHMARK_CAPTURE(BM_Redraw, , 2.0)->Name("BM_Redraw_Zoom2");
BENCHMARK_CAPTURE(BM_RedrawPart_Clear, , 2.0)->Name("BM_RedrawPart_Clear_Zoom2");
BENCHMARK_CAPTURE(BM_RedrawPart_Grid, , 2.0)->Name("BM_RedrawPart_Grid_Zoom2");
BENCHMARK_CAPTURE(BM_RedrawPart_F, , 2.0)->Name("BM_RedrawPart_F_Zoom2");
BENCHMARK_CAPTURE(BM_RedrawPart_G, , 2.0)->Name("BM_RedrawPart_G_Zoom2");
BENCHMARK_CAPTURE(BM_RedrawPart_H, , 2.0)->Name("BM_RedrawPart_H_Zoom2");

// The console's report, and then the repaint against the plain fill and the
// clear of the same frame at each zoom (from the first run of each, or the
// median where repetitions are asked for), by wall and by CPU time: on a
// machine shared with other work the CPU time is the steadier.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const std::string name = run.benchmark_name();
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      const std::string key = median ? name.substr(0, name.rfind('_')) : name;
      if (median || (run.run_type == Run::RT_Iteration && !times_.contains(key))) {
        times_[key] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const char* zoom : {"", "_Zoom2"}) {
      const std::string suffix = zoom;
      const Times redraw = Find("BM_Redraw" + suffix);
      const Times fill = Find("BM_PlainFill" + suffix);
      const Times clear = Find("BM_RedrawPart_Clear" + suffix);
      if (redraw.real > 0 && fill.real > 0 && clear.real > 0) {
        std::printf(
            "zoom %s, repaint / plain fill, / clear: wall %.1f / %.1f = %.2f x, / %.1f = %.2f x; "
            "CPU %.1f / %.1f = %.2f x, / %.1f = %.2f x\n",
            suffix.empty() ? "1" : "2", redraw.real, fill.real, redraw.real / fill.real, clear.real,
            redraw.real / clear.real, redraw.cpu, fill.cpu, redraw.cpu / fill.cpu, clear.cpu,
            redraw.cpu / clear.cpu);
      }
    }
  }

 private:
  struct Times {
    double real = 0;
    double cpu = 0;
  };
  Times Find(const std::string& name) const {
    const auto found = times_.find(name);
    return found == times_.end() ? Times{} : found->second;
  }

  std::map<std::string, Times> times_;
};

}  // namespace

int main(int argc, char** argv) {
  // The ratios go with the console's report only; JSON or CSV for scripts
  // stays as the library writes it.
  const bool console = std::none_of(argv + 1, argv + argc, [](const char* arg) {
    const std::string_view a = arg;
    return a.starts_with("--benchmark_format") && a != "--benchmark_format=console";
  });
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (console) {
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
  } else {
    benchmark::RunSpecifiedBenchmarks();
  }
  benchmark::Shutdown();
  return 0;
}
