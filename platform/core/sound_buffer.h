#pragma once

#include <vector>

// Sound as the widget sets play it: interleaved stereo samples (left, then
// right), each within -1 .. 1, at SampleRate frames a second.
struct TSoundBuffer {
  static constexpr int kSampleRate = 48000;
  static constexpr int kChannels = 2;

  int SampleRate = kSampleRate;
  std::vector<float> Samples;

  int Frames() const { return static_cast<int>(Samples.size()) / kChannels; }
  // How long it plays, in seconds.
  double Seconds() const { return static_cast<double>(Frames()) / SampleRate; }
};
