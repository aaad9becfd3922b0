#pragma once

#include <cmath>

#include "plane/zahyoukei2.h"
#include "platform/core/checked_math.h"

// The values of the three curves, written once for both ways of drawing
// them: the plane's EvalF, EvalG and EvalH one point at a time, and the bulk
// loops over all samples. Branch-free (every value computed, then
// selected), so that those loops vectorise.
namespace curves {

// f and g: points this far beyond the top or bottom edge are still joined
// by lines; further out the pen only moves along the edge.
constexpr double kBand = 2;
// EvalG's guard: below this |f| the reciprocal is pinned to +-100.
constexpr double kGuardF = 0.01;
constexpr double kGuardG = 100;
// EvalH's marker for "f has no real square root here".
constexpr double kNoRoot = -0.001;

// The plane's numbers that the bulk loops work with, read once, so that the
// loops see plain values.
struct CurveTerms {
  CurveTerms(const TZahyoukei2& plane, const TGraph& graph)
      : a(graph.Coef[1]),
        b(graph.Coef[2]),
        c(graph.Coef[3]),
        scale(plane.Scale),
        originX(plane.OriginX),
        originY(plane.OriginY) {}

  double a, b, c;  // of f
  double scale, originX, originY;
};

// f in Horner's form, in double.
inline double Quadratic(double a, double b, double c, double x) { return (a * x + b) * x + c; }

// f, g and h one point at a time, as the drawing takes them: f beyond the
// double range is an OverflowError.
inline double EvalF(const TGraph& graph, double x) { return checked::ToDouble(graph.F(x)); }

// g from f: 1/f, or +-100 where |f| < 0.01 (-100 at f = 0).
inline double GuardedReciprocal(double f) {
  const bool pinned = std::fabs(f) < kGuardF;
  const double reciprocal = 1 / (pinned ? 1.0 : f);
  const double pin = f > 0 ? kGuardG : -kGuardG;
  return pinned ? pin : reciprocal;
}

// h from f: sqrt(f), or the marker where f < 0.
inline double RootOrMarker(double f) {
  const double root = std::sqrt(f >= 0 ? f : 0);
  return f >= 0 ? root : kNoRoot;
}

inline double EvalG(const TGraph& graph, double x) { return GuardedReciprocal(EvalF(graph, x)); }
inline double EvalH(const TGraph& graph, double x) { return RootOrMarker(EvalF(graph, x)); }

}  // namespace curves
