#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "algebra/math_text.h"
#include "algebra/panel_lines.h"
#include "algebra/quadratic.h"

// The points the panel's values name, to be marked on the plane: f's vertex
// and its crossings with the axes, g's point at f's vertex, and h's ends,
// which are f's roots.
namespace algebra {

enum class TPointKind { Vertex, XCrossing, YCrossing, ReciprocalAtVertex, RootEnd };

struct TPointOfInterest {
  TCurve Curve = TCurve::F;
  TPointKind Kind = TPointKind::Vertex;
  // The nearest doubles; an infinity of its sign beyond the double range.
  double X = 0, Y = 0;
  std::string Name;     // 頂点
  TMath Visual;         // 頂点 (−3/4, −17/8), to be typeset
  std::string Text;     // the same on one line
  std::string Reading;  // 頂点、ｘ＝マイナス4分の3、ｙ＝マイナス8分の17
};

// Curve by curve (f, g, h), each from left to right; a point of f that
// another of its points already names (the vertex on the x-axis) only once.
std::vector<TPointOfInterest> PointsOfInterest(const TQuadratic& f,
                                               std::string_view decimalSeparator = ".");

}  // namespace algebra
