#include "platform/core/trace_sound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

constexpr double kRate = TSoundBuffer::kSampleRate;
// Loudness changes take this many frames (2 ms): no click at a gap's edge.
constexpr int kRampFrames = 96;
constexpr double kToneAmplitude = 0.35;
constexpr double kStaticAmplitude = 0.05;
// A crossing's click: 5 ms of a 3 kHz tone dying away.
constexpr int kClickFrames = 240;
constexpr double kClickHz = 3000;
constexpr double kClickAmplitude = 0.6;

bool HasValue(std::optional<double> y) { return y.has_value() && !std::isnan(*y); }

// Writes frames one after another: a sine whose phase runs on through every
// change of pitch, static, and the pan; loudness moves in ramps.
class TSynth {
 public:
  explicit TSynth(int frames) { sound_.Samples.assign(static_cast<std::size_t>(frames) * 2, 0); }

  // Frames [from, to): the pitch hz (none: silence, the last pitch held),
  // static or not, panned from panFrom to panTo (0 left, 1 right).
  void Render(int from, int to, std::optional<double> hz, bool noisy, double panFrom,
              double panTo) {
    if (hz) hz_ = *hz;
    const double target = hz ? 1.0 : 0.0;
    const double noiseTarget = hz && noisy ? 1.0 : 0.0;
    const double span = std::max(1, to - from);
    for (int frame = from; frame < to; ++frame) {
      level_ = Toward(level_, target);
      noise_ = Toward(noise_, noiseTarget);
      phase_ += 2 * std::numbers::pi * hz_ / kRate;
      if (phase_ >= 2 * std::numbers::pi) phase_ -= 2 * std::numbers::pi;
      const double value =
          kToneAmplitude * level_ * std::sin(phase_) + kStaticAmplitude * noise_ * NextNoise();
      const double pan = panFrom + (panTo - panFrom) * ((frame - from) + 0.5) / span;
      const double angle = std::clamp(pan, 0.0, 1.0) * std::numbers::pi / 2;
      Add(frame, value * std::cos(angle), value * std::sin(angle));
    }
  }

  // A click starting at frame, panned as the frames there.
  void Click(int at, double pan) {
    const double angle = std::clamp(pan, 0.0, 1.0) * std::numbers::pi / 2;
    for (int k = 0; k < kClickFrames && at + k < Frames(); ++k) {
      const double value = kClickAmplitude * std::exp(-k / 48.0) *
                           std::sin(2 * std::numbers::pi * kClickHz * k / kRate);
      Add(at + k, value * std::cos(angle), value * std::sin(angle));
    }
  }

  int Frames() const { return static_cast<int>(sound_.Samples.size() / 2); }

  TSoundBuffer Take() {
    for (float& sample : sound_.Samples) sample = std::clamp(sample, -1.0F, 1.0F);
    return std::move(sound_);
  }

 private:
  static double Toward(double level, double target) {
    constexpr double step = 1.0 / kRampFrames;
    if (level < target) return std::min(target, level + step);
    return std::max(target, level - step);
  }

  // Deterministic white noise in -1 .. 1 (xorshift32), so the same request
  // always gives the same samples.
  double NextNoise() {
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    return seed_ / 2147483647.5 - 1;
  }

  void Add(int frame, double left, double right) {
    const auto at = static_cast<std::size_t>(frame) * 2;
    sound_.Samples[at] += static_cast<float>(left);
    sound_.Samples[at + 1] += static_cast<float>(right);
  }

  TSoundBuffer sound_;
  double phase_ = 0;
  double hz_ = TTraceSound::kLowHz;
  double level_ = 0;
  double noise_ = 0;
  std::uint32_t seed_ = 2463534242U;
};

}  // namespace

double TTraceSound::PitchOf(double y, double yMin, double yMax) {
  double t = 0.5;  // a plane with no height, or a y that is no number
  if (yMax > yMin && std::isfinite(yMax - yMin) && !std::isnan(y)) {
    const double held = std::clamp(y, yMin, yMax);
    t = std::clamp((held - yMin) / (yMax - yMin), 0.0, 1.0);
  }
  return kLowHz * std::exp2(2 * t);
}

TSoundBuffer TTraceSound::Tone(std::optional<double> y, double yMin, double yMax) {
  TSynth synth(kToneFrames);
  std::optional<double> hz;
  if (HasValue(y)) hz = PitchOf(*y, yMin, yMax);
  const bool noisy = HasValue(y) && *y < 0;
  // The last ramp fades out, so the tone ends without a click.
  synth.Render(0, kToneFrames - kRampFrames, hz, noisy, 0.5, 0.5);
  synth.Render(kToneFrames - kRampFrames, kToneFrames, std::nullopt, noisy, 0.5, 0.5);
  return synth.Take();
}

TSoundBuffer TTraceSound::Sweep(const TSampledCurve& curve, int frames) {
  frames = std::max(frames, 2 * kRampFrames);
  TSynth synth(frames);
  const int body = frames - kRampFrames;
  const auto steps = static_cast<std::int64_t>(curve.Y.size());
  const auto startOf = [&](std::int64_t i) { return static_cast<int>(i * body / steps); };
  const auto panAt = [&](int frame) { return (frame + 0.5) / frames; };
  for (std::int64_t i = 0; i < steps; ++i) {
    const std::optional<double> y = curve.Y[static_cast<std::size_t>(i)];
    const int from = startOf(i);
    const int to = startOf(i + 1);
    std::optional<double> hz;
    if (HasValue(y)) hz = PitchOf(*y, curve.YMin, curve.YMax);
    synth.Render(from, to, hz, HasValue(y) && *y < 0, panAt(from), panAt(to));
    if (i > 0) {
      const std::optional<double> before = curve.Y[static_cast<std::size_t>(i - 1)];
      if (HasValue(before) && HasValue(y) && (*before < 0) != (*y < 0))
        synth.Click(from, panAt(from));
    }
  }
  if (steps == 0) synth.Render(0, body, std::nullopt, false, 0, 1);
  synth.Render(body, frames, std::nullopt, false, panAt(body), 1);
  return synth.Take();
}
