// The audio trace's point and sound for any picture and any way there.
// Besides the sanitizers it checks that
//  - a step's tone is exactly 100 ms and a (short) sweep exactly its length,
//    stereo at 48 kHz, with every sample finite and within -1 .. 1;
//  - the point stays within the plane's left and right edges, on a drawn
//    curve while there is one, and what it says names it;
//  - a value is no NaN for finite coefficients, and the marker's place
//    (held to the plane's top and bottom) is a number.
//
// Input, read front to back (zeros once it is used up):
//   a, b, c   8 bytes each, big-endian doubles, bit for bit (any: the
//             double limits, denormals, infinities and NaN)
//   flags     bits 0..2 hide f, g, h; bit 3: the design plane, else a plane
//             of the next two bytes' sizes at the next two bytes' scale
//   count     how many keys follow: byte % 25
//   keys      a byte each, a key of the trace (byte % 8: Left, Right,
//             Shift+Left, Shift+Right, Home, End, Up, Down)
//   request   the last byte: even a tone, odd the whole curve
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_input.h"
#include "platform/core/trace_sound.h"
#include "window/trace_point.h"

namespace {

// Short, so that a search runs many inputs; the length rule is the same.
constexpr int kSweepFrames = 4800;

void Require(bool holds) {
  if (!holds) std::abort();
}

void CheckSound(const TSoundBuffer& sound, int frames) {
  Require(sound.SampleRate == 48000);
  Require(sound.Frames() == frames);
  Require(sound.Samples.size() == static_cast<std::size_t>(frames) * 2);
  for (const float sample : sound.Samples) Require(std::isfinite(sample) && std::fabs(sample) <= 1);
}

TShownGraph Graph(FuzzInput& input) {
  TShownGraph graph{};
  for (int i = 1; i <= 3; ++i) graph.Graph.Coef[i] = input.Double();
  const std::uint8_t flags = input.Byte();
  for (int t = 1; t <= 3; ++t) graph.Graph.Hidden[t] = (flags & (1 << (t - 1))) != 0;
  int width = 854, height = 520, scale = 50;
  if ((flags & 8) == 0) {
    width = 1 + static_cast<int>(input.Bits(2) % 4000);
    height = 1 + static_cast<int>(input.Bits(2) % 4000);
    scale = 10 + static_cast<int>(input.Bits(2) % 65526);
  }
  // The plane's extents, as SetOrigin makes them, origin in the middle.
  graph.Extents.XMax = static_cast<double>(width - width / 2) / scale;
  graph.Extents.XMin = static_cast<double>(-(width / 2)) / scale;
  graph.Extents.YMax = static_cast<double>(height / 2) / scale;
  graph.Extents.YMin = static_cast<double>(height / 2 - height) / scale;
  return graph;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const TShownGraph graph = Graph(input);
  const bool finite = std::isfinite(graph.Graph.Coef[1]) && std::isfinite(graph.Graph.Coef[2]) &&
                      std::isfinite(graph.Graph.Coef[3]);
  const bool anyDrawn = !graph.Graph.Hidden[1] || !graph.Graph.Hidden[2] || !graph.Graph.Hidden[3];

  TTracePoint point(graph);
  const int keys = input.Byte() % 25;
  for (int k = 0; k < keys; ++k) {
    // The keys: a short and a long step either way, either edge, the curve
    // before or after.
    const int key = input.Byte() % 8;
    const int way = key % 2 == 0 ? -1 : 1;
    if (key < 4)
      point.Move(graph, way * (key < 2 ? TTracePoint::kStep : TTracePoint::kLongStep));
    else if (key < 6)
      way < 0 ? point.ToLeftEdge(graph) : point.ToRightEdge(graph);
    else
      point.NextCurve(graph, way);
    Require(point.X() >= graph.Extents.XMin && point.X() <= graph.Extents.XMax);
    Require(point.OnCurve(graph) == anyDrawn);
  }

  const std::optional<double> y = point.Value(graph);
  if (y && finite) Require(!std::isnan(*y));
  if (y)
    Require(!std::isnan(std::min(std::max(*y, graph.Extents.YMin), graph.Extents.YMax)) ||
            std::isnan(*y));
  const std::string said = point.Announcement(graph, ",");
  Require(!said.empty());
  Require(anyDrawn == (said.find("：ｘ＝") != std::string::npos));

  if (input.Byte() % 2 == 0) {
    CheckSound(point.Tone(graph), TTraceSound::kToneFrames);
  } else {
    const TSampledCurve curve = point.Sampled(graph);
    Require(curve.Y.size() == (anyDrawn ? TTracePoint::kSweepSteps : 0U));
    CheckSound(TTraceSound::Sweep(curve, kSweepFrames), kSweepFrames);
  }
  return 0;
}
