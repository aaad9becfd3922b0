#include "window/animation_recording.h"

#include <algorithm>
#include <cerrno>
#include <new>

#include "platform/core/file_write_error.h"
#include "window/animation_step.h"

namespace {

constexpr double kLimit = 5;

}  // namespace

// Until the coefficient, rising after two turns, is back at its start (or at
// the top of the swing).
int TAnimationRecording::CycleTicks(double start) {
  const double back = std::min(start, kLimit);
  double coefficient = start;
  double step = +kAnimationStep;
  int turns = 0;
  for (int tick = 1; tick <= TAnimationRecording::kMaxTicks; ++tick) {
    const TAnimationStep next = NextAnimationStep(coefficient, step);
    if (turns >= 2 && step > 0 && next.Coefficient >= back) return tick;
    if (next.Step != step) ++turns;
    coefficient = next.Coefficient;
    step = next.Step;
  }
  return TAnimationRecording::kMaxTicks;
}

TAnimationRecording::TAnimationRecording(const TZahyoukei2& shown,
                                         const std::array<double, 3>& coefficients, int index,
                                         const std::filesystem::path& target)
    : plane_(TOffScreen{}),
      index_(index),
      ticks_(0),
      gif_(target, shown.Width(), shown.Height(), kPalette, 2 * kTickMs) {
  plane_.resize(shown.Width(), shown.Height());
  plane_.SetOrigin(shown.OriginX, shown.OriginY, shown.Scale);
  for (int i = 1; i <= 3; ++i) {
    plane_.Coef[i] = coefficients[i - 1];
    plane_.Hidden[i] = shown.Hidden[i];
  }
  plane_.AnimIndex = static_cast<std::uint8_t>(index);
  plane_.AnimStep = +kAnimationStep;
  ticks_ = CycleTicks(plane_.Coef[index_]);  // a RangeError for an index outside 1..3
}

void TAnimationRecording::DrawFrame() {
  try {
    plane_.Redraw();
  } catch (const AppError& error) {
    // Reported as the save that failed, naming the file.
    throw FileWriteError(gif_.Target(),
                         "アニメーションのコマを描けませんでした（" + error.Message() + "）");
  }
}

bool TAnimationRecording::Record(int count) {
  try {
    for (; count > 0 && recorded_ < ticks_; --count) {
      // The start is the first frame; the cycle's last tick brings it back.
      if (recorded_ % 2 == 0) {
        DrawFrame();
        gif_.AddFrame(plane_.Picture());
      }
      const TAnimationStep next = NextAnimationStep(plane_.Coef[index_], plane_.AnimStep);
      plane_.Coef[index_] = next.Coefficient;
      plane_.AnimStep = next.Step;
      ++recorded_;
    }
  } catch (const std::bad_alloc&) {
    // Reported as the save that failed, naming the file and the cause.
    throw FileWriteError(gif_.Target(), ENOMEM);
  }
  return recorded_ < ticks_;
}
