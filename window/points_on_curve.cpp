/*
 * Picks out the algebra's points that a trace on one curve can land on, and steps through them
 * with wrap-around. Of builds the list for a picture, keeping the order in which PointsOfInterest
 * yields the points. Next only searches that list, so it must be given points in ascending X.
 */
#include "window/points_on_curve.h"

#include <cmath>

#include "algebra/quadratic.h"

namespace points_on_curve {

namespace {

algebra::TCurve AlgebraCurve(TTraceCurve curve) {
  switch (curve) {
    case TTraceCurve::F:
      return algebra::TCurve::F;
    case TTraceCurve::G:
      return algebra::TCurve::G;
    case TTraceCurve::HUpper:
    case TTraceCurve::HLower:
      break;
  }
  // Both branches of h map to one algebra curve, so tracing either one offers the same points.
  return algebra::TCurve::H;
}

}  // namespace

std::vector<algebra::TPointOfInterest> Of(const TShownGraph& graph, TTraceCurve curve,
                                          const std::string& decimalSeparator) {
  const TGraph& g = graph.Graph;
  const auto f = algebra::Quadratic(g.Coef[1], g.Coef[2], g.Coef[3], algebra::TPrecision::Exact);
  if (!f) return {};
  std::vector<algebra::TPointOfInterest> points;
  for (algebra::TPointOfInterest& point : algebra::PointsOfInterest(*f, decimalSeparator)) {
    // The trace's point stays on the plane: one beyond its edges is not reached.
    if (point.Curve == AlgebraCurve(curve) && std::isfinite(point.X) &&
        point.X >= graph.Extents.XMin && point.X <= graph.Extents.XMax)
      points.push_back(std::move(point));
  }
  return points;
}

std::optional<algebra::TPointOfInterest> Next(const std::vector<algebra::TPointOfInterest>& points,
                                              double x, int direction) {
  if (points.empty()) return std::nullopt;
  if (direction > 0) {
    // Strictly greater, so a jump leaves the current point: with points at 1 and 3, x = 1 gives 3,
    // and x = 3 wraps to 1.
    for (const algebra::TPointOfInterest& point : points)
      if (point.X > x) return point;
    return points.front();
  }
  for (auto point = points.rbegin(); point != points.rend(); ++point)
    if (point->X < x) return *point;
  return points.back();
}

}  // namespace points_on_curve
