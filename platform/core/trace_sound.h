#pragma once

#include <optional>
#include <vector>

#include "platform/core/sound_buffer.h"

// A curve of the plane, sampled for the ear: one value per step, at evenly
// spaced x from the plane's left edge to its right edge; none where the
// curve has no value. YMin and YMax are the plane's bottom and top edges.
struct TSampledCurve {
  std::vector<std::optional<double>> Y;
  double YMin = -1;
  double YMax = 1;
};

// Turns a curve into sound, the same in every edition:
// - pitch follows y, logarithmically, over two octaves from the bottom edge
//   (kLowHz) to the top edge (kHighHz), held at the ends beyond them;
// - a soft static is mixed in where y < 0;
// - silence where the curve has no value;
// - the whole curve pans from left to right as x goes, and a short click
//   marks each crossing of the x-axis.
// The phase runs on from one pitch to the next, and every change of loudness
// is a short ramp, so nothing clicks but the crossings. Every sample is
// finite and within -1 .. 1, whatever the values (infinities and NaN
// included: NaN counts as no value).
class TTraceSound {
 public:
  static constexpr double kLowHz = 220;
  static constexpr double kHighHz = 880;
  static constexpr int kToneFrames = TSoundBuffer::kSampleRate / 10;  // 100 ms
  static constexpr int kSweepFrames = TSoundBuffer::kSampleRate * 3;  // 3 s

  // The pitch of y on a plane from yMin to yMax, in Hz.
  static double PitchOf(double y, double yMin, double yMax);

  // One step's tone, kToneFrames long, in the middle: the pitch of y, with
  // static below the x-axis; silence where there is no value.
  static TSoundBuffer Tone(std::optional<double> y, double yMin, double yMax);

  // The whole curve from left to right, frames long (at least 192); each
  // value holds an equal share of it.
  static TSoundBuffer Sweep(const TSampledCurve& curve, int frames = kSweepFrames);
};
