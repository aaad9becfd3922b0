#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/core/sound_buffer.h"

// Measures on a sound's samples, as a listener would hear them: pitch,
// where it sits between the ears, static and clicks. Frames [from, to).
namespace sound_measure {

inline float Left(const TSoundBuffer& s, int frame) {
  return s.Samples[static_cast<std::size_t>(frame) * 2];
}
inline float Right(const TSoundBuffer& s, int frame) {
  return s.Samples[static_cast<std::size_t>(frame) * 2 + 1];
}
inline double Mono(const TSoundBuffer& s, int frame) { return Left(s, frame) + Right(s, frame); }

// The pitch in Hz from the rising crossings of the middle (with a margin,
// so static does not add crossings of its own); 0 where there are none.
inline double Pitch(const TSoundBuffer& s, int from, int to) {
  constexpr double kMargin = 0.12;
  int first = -1, last = -1, crossings = 0;
  bool low = false;
  for (int k = from; k < to; ++k) {
    const double v = Mono(s, k);
    if (v < -kMargin) low = true;
    if (low && v > kMargin) {
      low = false;
      if (first < 0) {
        first = k;
      } else {
        ++crossings;
        last = k;
      }
    }
  }
  if (crossings == 0) return 0;
  return crossings * static_cast<double>(s.SampleRate) / (last - first);
}

// The largest sample's size: 0 for silence.
inline double Peak(const TSoundBuffer& s, int from, int to) {
  double peak = 0;
  for (int k = from; k < to; ++k)
    peak = std::max({peak, std::fabs(double{Left(s, k)}), std::fabs(double{Right(s, k)})});
  return peak;
}

// The right channel's share of the energy: 0 all left, 1 all right.
inline double Pan(const TSoundBuffer& s, int from, int to) {
  double left = 0, right = 0;
  for (int k = from; k < to; ++k) {
    left += Left(s, k) * Left(s, k);
    right += Right(s, k) * Right(s, k);
  }
  return left + right == 0 ? 0.5 : right / (left + right);
}

// Roughness: the mean size of the second difference. A tone of the trace's
// pitches stays far below 0.01; static lifts it well above.
inline double Roughness(const TSoundBuffer& s, int from, int to) {
  double sum = 0;
  for (int k = from + 1; k + 1 < to; ++k)
    sum += std::fabs(Mono(s, k + 1) - 2 * Mono(s, k) + Mono(s, k - 1));
  return sum / std::max(1, to - from - 2);
}

// The largest jump from one sample to the next: a click's mark.
inline double LargestStep(const TSoundBuffer& s, int from, int to) {
  double step = 0;
  for (int k = from + 1; k < to; ++k) step = std::max(step, std::fabs(Mono(s, k) - Mono(s, k - 1)));
  return step;
}

}  // namespace sound_measure
