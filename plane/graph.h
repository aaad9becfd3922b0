#pragma once

#include <array>

#include "platform/core/color.h"
#include "platform/core/one_based_array.h"

// A graph as the plane draws it: the coefficients of f(x) = a·x² + b·x + c
// and the curves left out. A plain value, so that what a picture shows can
// be kept, compared, drawn again and told in words without a plane.
struct TGraph {
  OneBasedArray<double, 3> Coef;  // a, b, c
  OneBasedArray<bool, 3> Hidden;  // curve f, g, h is not drawn

  // f(x) in Horner's form in double. Where an intermediate leaves the double
  // range, in the extended format instead, which holds every value of f
  // with finite coefficients at a finite x: the caller decides what a value
  // beyond the double range means (an error to the drawing, an infinity to
  // the trace).
  long double F(double x) const;

  friend bool operator==(const TGraph&, const TGraph&) = default;
};

// The curves' colours, f, g and h: on the plane and wherever the window
// shows a curve (its panel, the trace's marker, the GIF's palette).
inline constexpr std::array<TColor, 3> kCurveColors = {clBlue, clRed, clLime};

// The colour of curve t, 1..3; any other t is a RangeError.
TColor CurveColor(int t);
