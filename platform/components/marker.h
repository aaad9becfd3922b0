#pragma once

#include "platform/core/color.h"

// A small ring over an image's picture, never part of its pixels: the audio
// trace's point. (X, Y) is its centre in the bitmap's pixels.
struct TMarker {
  int X = 0;
  int Y = 0;
  TColor Color = clBlack;
  friend bool operator==(const TMarker&, const TMarker&) = default;
};

// The ring as every widget set paints it, in design pixels (times the zoom
// on the screen): a ring in the marker's colour, outlined in black on both
// sides.
namespace marker_shape {
inline constexpr double kRadius = 7;   // to the middle of the ring
inline constexpr double kWidth = 3;    // the coloured ring
inline constexpr double kOutline = 1;  // the black edge on each side of it
}  // namespace marker_shape
