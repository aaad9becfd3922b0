// Writing one full cycle of the animation as a GIF, at the design geometry
// with a = b = c = 1 and a animated: as the menu saves it (TAnimationRecording,
// every second tick a frame, in the slices its progress dialog runs, with the
// longest slice: the longest the window waits), and for comparison with every
// tick's picture as a frame. Beside them the cycle's repaints alone, so the
// difference is the writer's cost. Reports frames or ticks and the file's
// size.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "gif/gif_animation.h"
#include "plane/zahyoukei2.h"
#include "window/animation_recording.h"
#include "window/animation_step.h"

namespace {

constexpr int kWidth = 854;
constexpr int kHeight = 520;

// The plane's size and origin in the window at its design size.
void SetDesignGeometry(TZahyoukei2& plane) {
  plane.resize(kWidth, kHeight);
  plane.SetOrigin(kWidth / 2, kHeight / 2, 50);
}

// The animation's tick, as the window runs it.
void Tick(TZahyoukei2& plane) {
  const int i = plane.AnimIndex;
  const TAnimationStep next = NextAnimationStep(plane.Coef[i], plane.AnimStep);
  plane.Coef[i] = next.Coefficient;
  plane.AnimStep = next.Step;
}

// Repaints the plane for the start and after each tick of one full cycle,
// as the recording counts it, and calls frame(plane) for every picture.
// Returns how many it called.
template <typename Frame>
int FullCycle(TZahyoukei2& plane, Frame frame) {
  plane.Coef[1] = plane.Coef[2] = plane.Coef[3] = 1;
  plane.AnimIndex = 1;
  plane.AnimStep = +kAnimationStep;
  const int ticks = TAnimationRecording::CycleTicks(plane.Coef[1]);
  for (int tick = 0; tick < ticks; ++tick) {
    plane.Redraw();
    frame(plane);
    Tick(plane);
  }
  return ticks;
}

// The GIF a benchmark writes, in a temporary folder of its own that goes
// with it.
class TempGif {
 public:
  TempGif() {
    std::string name = (std::filesystem::temp_directory_path() / "bench_gif.XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    folder_ = name;
  }
  ~TempGif() { std::filesystem::remove_all(folder_); }
  std::filesystem::path Path() const { return folder_ / "zahyou.gif"; }

 private:
  std::filesystem::path folder_;
};

void BM_GifEveryTick(benchmark::State& state) {
  TZahyoukei2 plane;
  SetDesignGeometry(plane);
  const TempGif target;
  int frames = 0;
  for (auto _ : state) {
    TGifAnimation gif(target.Path(), kWidth, kHeight, TAnimationRecording::kPalette,
                      TAnimationRecording::kTickMs);
    frames = FullCycle(plane, [&](TZahyoukei2& p) { gif.AddFrame(p.Picture()); });
    gif.Commit();
  }
  state.counters["frames"] = frames;
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(target.Path()));
}
BENCHMARK(BM_GifEveryTick)->Unit(benchmark::kMillisecond);

void BM_FullCycleRepaintsOnly(benchmark::State& state) {
  TZahyoukei2 plane;
  SetDesignGeometry(plane);
  int frames = 0;
  for (auto _ : state) {
    frames = FullCycle(plane, [](TZahyoukei2& p) { benchmark::DoNotOptimize(p.Picture().Bits()); });
  }
  state.counters["frames"] = frames;
}
BENCHMARK(BM_FullCycleRepaintsOnly)->Unit(benchmark::kMillisecond);

void BM_SaveAnimation(benchmark::State& state) {
  TZahyoukei2 shown;
  SetDesignGeometry(shown);
  const TempGif target;
  double longestSlice = 0;
  int ticks = 0;
  for (auto _ : state) {
    TAnimationRecording recording(shown, {1, 1, 1}, 1, target.Path());
    for (bool more = true; more;) {
      const auto start = std::chrono::steady_clock::now();
      more = recording.RecordSlice();
      const std::chrono::duration<double, std::milli> slice =
          std::chrono::steady_clock::now() - start;
      longestSlice = std::max(longestSlice, slice.count());
    }
    recording.Commit();
    ticks = recording.Ticks();
  }
  state.counters["ticks"] = ticks;
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(target.Path()));
  state.counters["longest_slice_ms"] = longestSlice;
}
BENCHMARK(BM_SaveAnimation)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
