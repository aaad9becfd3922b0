#pragma once

#include <optional>
#include <string>
#include <vector>

#include "algebra/points_of_interest.h"
#include "window/shown_graph.h"
#include "window/trace_point.h"

// The points the algebra names on a traced curve, for P and Shift+P to jump
// between: f's vertex and crossings, g's point at f's vertex, h's ends.
namespace points_on_curve {

// Those of curve within the plane's width, from left to right, read with
// the user's decimal separator.
std::vector<algebra::TPointOfInterest> Of(const TShownGraph& graph, TTraceCurve curve,
                                          const std::string& decimalSeparator);

// The first point right of x (direction 1) or left of it (-1), round again
// past the last; none where there are none.
std::optional<algebra::TPointOfInterest> Next(const std::vector<algebra::TPointOfInterest>& points,
                                              double x, int direction);

}  // namespace points_on_curve
