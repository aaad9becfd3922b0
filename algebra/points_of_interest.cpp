/*
 * Gathers the points to mark for a quadratic already worked out, each with plain double
 * coordinates and its label in three forms. Candidates go into one list, those of f through a
 * duplicate check, and are then sorted. The decimal separator is replaced last, in the finished
 * labels, so it affects neither coordinates nor order.
 */
#include "algebra/points_of_interest.h"

#include <algorithm>

#include "algebra/decimal_separator.h"
#include "algebra/line_phrases.h"

namespace algebra {

namespace {

TPointOfInterest MakePoint(TCurve curve, TPointKind kind, const std::string& name, const TValue& x,
                           const TValue& y, TPrecision precision) {
  TPhrase phrase;
  phrase.Add(name + " ", name + "、").Add(Point(x, y, precision));
  return {.Curve = curve,
          .Kind = kind,
          .X = static_cast<double>(x.Approx),
          .Y = static_cast<double>(y.Approx),
          .Name = name,
          .Visual = phrase.Visual,
          .Text = PlainText(phrase.Visual),
          .Reading = phrase.Reading};
}

// The first name given to a place wins, so the order of calls matters: for x² − 2x + 1 the vertex
// (1, 0) goes in first and the root 1 is dropped. The comparison is exact, on the narrowed
// doubles.
void AddOnce(std::vector<TPointOfInterest>& points, TPointOfInterest point) {
  for (const TPointOfInterest& other : points) {
    if (other.Curve == point.Curve && other.X == point.X && other.Y == point.Y) return;
  }
  points.push_back(std::move(point));
}

}  // namespace

std::vector<TPointOfInterest> PointsOfInterest(const TQuadratic& f,
                                               std::string_view decimalSeparator) {
  const TPrecision precision = f.Precision;
  std::vector<TPointOfInterest> points;
  if (f.Shape == TShape::Parabola) {
    AddOnce(points, MakePoint(TCurve::F, TPointKind::Vertex, "頂点", f.P, f.Q, precision));
  }
  if (f.Shape != TShape::Zero) {
    for (const TValue& root : f.Roots) {
      AddOnce(points,
              MakePoint(TCurve::F, TPointKind::XCrossing, "x軸との交点", root, Zero(), precision));
    }
    AddOnce(points,
            MakePoint(TCurve::F, TPointKind::YCrossing, "y軸との交点", Zero(), f.C, precision));
  }
  // Set only for a parabola with Q ≠ 0, so P is a real vertex here.
  if (f.TurnY) {
    points.push_back(MakePoint(TCurve::G, TPointKind::ReciprocalAtVertex, "fの頂点に対応する点",
                               f.P, *f.TurnY, precision));
  }
  // No duplicate check is needed: a double root is a single entry in Roots, and f's crossings at
  // the same places belong to another curve.
  for (const TValue& root : f.Roots) {
    points.push_back(MakePoint(TCurve::H, TPointKind::RootEnd, "hの端", root, Zero(), precision));
  }
  // For 2x² + 3x − 1, f's points arrive with x = −0.75, −1.78, 0.28, 0 and leave as −1.78, −0.75,
  // 0, 0.28. Stability keeps roots that narrow to the same double in their ascending order.
  std::stable_sort(points.begin(), points.end(),
                   [](const TPointOfInterest& l, const TPointOfInterest& r) {
                     if (l.Curve != r.Curve) return l.Curve < r.Curve;
                     return l.X < r.X;
                   });
  if (decimalSeparator != ".") {
    for (TPointOfInterest& point : points) {
      point.Visual = WithDecimalSeparator(point.Visual, decimalSeparator);
      // Made again from the changed Visual, so that both show the same separator.
      point.Text = PlainText(point.Visual);
      point.Reading = WithDecimalSeparator(point.Reading, decimalSeparator);
    }
  }
  return points;
}

}  // namespace algebra
