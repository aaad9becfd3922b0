// Writing one full cycle of the animation as a GIF, at the design geometry
// with a = b = c = 1 and a animated, as saving the animation will: each tick
// repaints the plane, and every tick's picture (argument 1), or every
// second's (2: no delay under the 2/100 s browsers need), becomes a frame.
// Beside it the same repaints alone, so the difference is the writer's cost.
// Reports the frame count and the file's size. Last, saving the animation
// as the program does (TAnimationRecording, in the slices its progress
// dialog runs), with the longest slice: the longest the window waits.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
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
constexpr int kTickMs = 16;
const std::vector<TColor> kPlaneColours = {clWhite, clGray, clBlack, clBlue, clRed, clLime};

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

// Repaints the plane for the start and after each tick, until the
// coefficient is back where it started, moving the same way, and calls
// frame(plane) for every stride-th picture. Returns how many it called.
template <typename Frame>
int FullCycle(TZahyoukei2& plane, int stride, Frame frame) {
  plane.Coef[1] = plane.Coef[2] = plane.Coef[3] = 1;
  plane.AnimIndex = 1;
  plane.AnimStep = +kAnimationStep;
  const double start = plane.Coef[1];
  bool turnedDown = false;
  int frames = 0;
  for (int tick = 0;; ++tick) {
    plane.Redraw();
    if (tick % stride == 0) {
      frame(plane);
      ++frames;
    }
    Tick(plane);
    turnedDown = turnedDown || plane.AnimStep < 0;
    if (turnedDown && plane.AnimStep > 0 && plane.Coef[1] >= start) return frames;
  }
}

class TempFolder {
 public:
  TempFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "bench_gif.XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = name;
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

void BM_GifFullCycle(benchmark::State& state) {
  TZahyoukei2 plane;
  SetDesignGeometry(plane);
  TempFolder folder;
  const std::filesystem::path target = folder.Path() / "zahyou.gif";
  const int stride = static_cast<int>(state.range(0));
  int frames = 0;
  for (auto _ : state) {
    TGifAnimation gif(target, kWidth, kHeight, kPlaneColours, stride * kTickMs);
    frames = FullCycle(plane, stride, [&](TZahyoukei2& p) { gif.AddFrame(p.Picture()); });
    gif.Commit();
  }
  state.counters["frames"] = frames;
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(target));
}
BENCHMARK(BM_GifFullCycle)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_FullCycleRepaintsOnly(benchmark::State& state) {
  TZahyoukei2 plane;
  SetDesignGeometry(plane);
  int frames = 0;
  for (auto _ : state) {
    frames =
        FullCycle(plane, 1, [](TZahyoukei2& p) { benchmark::DoNotOptimize(p.Picture().Bits()); });
  }
  state.counters["frames"] = frames;
}
BENCHMARK(BM_FullCycleRepaintsOnly)->Unit(benchmark::kMillisecond);

void BM_SaveAnimation(benchmark::State& state) {
  TZahyoukei2 shown;
  SetDesignGeometry(shown);
  TempFolder folder;
  const std::filesystem::path target = folder.Path() / "zahyou.gif";
  double longestSlice = 0;
  int ticks = 0;
  for (auto _ : state) {
    TAnimationRecording recording(shown, {1, 1, 1}, 1, target);
    for (bool more = true; more;) {
      const auto start = std::chrono::steady_clock::now();
      more = recording.Record(TAnimationRecording::kTicksPerSlice);
      const std::chrono::duration<double, std::milli> slice =
          std::chrono::steady_clock::now() - start;
      longestSlice = std::max(longestSlice, slice.count());
    }
    recording.Commit();
    ticks = recording.Ticks();
  }
  state.counters["ticks"] = ticks;
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(target));
  state.counters["longest_slice_ms"] = longestSlice;
}
BENCHMARK(BM_SaveAnimation)->Unit(benchmark::kMillisecond);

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
