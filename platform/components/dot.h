#pragma once

#include <string>

#include "platform/core/color.h"

// A small dot over an image's picture, never part of its pixels: a point
// the picture names. (X, Y) is its centre in the bitmap's pixels; its label
// (a name and the point's coordinates) shows beside it while the pointer
// rests on it or after a tap on it.
struct TDot {
  int X = 0;
  int Y = 0;
  TColor Color = clBlack;
  std::string Label;
  friend bool operator==(const TDot&, const TDot&) = default;
};

// The dot as every widget set paints it, in design pixels (times the zoom
// on the screen): a disc in the dot's colour with a black outline.
namespace dot_shape {
inline constexpr double kRadius = 4;   // to the outside of the disc
inline constexpr double kOutline = 1;  // the black edge, inside the radius
// How far from the centre the pointer or a finger still hits the dot.
inline constexpr double kHitRadius = 8;
}  // namespace dot_shape
