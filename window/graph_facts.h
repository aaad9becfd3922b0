#pragma once

#include <optional>
#include <vector>

// What can be said about f(x) = a·x² + b·x + c, worked out once for the
// description of the plane. A value beyond the double range is kept as an
// infinity of its sign: it is "very far", never a number to print.

enum class TCurveKind { Parabola, Line, Constant, Zero };

// An interval of x; no end means it goes on without bound.
struct TInterval {
  std::optional<double> Lo, Hi;
};

struct TGraphFacts {
  TCurveKind Kind = TCurveKind::Zero;
  // The zeros of f, ascending. A double zero, or two zeros that look the same
  // with two decimals, is one.
  std::vector<double> Zeros;
  // Where f >= 0, from left to right: where ±√f is drawn.
  std::vector<TInterval> NonNegative;
  // Parabola: the vertex (VertexX, VertexY), and where 1/f turns back,
  // (VertexX, TurnY) with TurnY = 1/VertexY; none when the vertex is on the
  // x axis.
  double VertexX = 0, VertexY = 0;
  std::optional<double> TurnY;
  // Constant: 1/c.
  double Reciprocal = 0;
};

// For finite coefficients.
TGraphFacts GraphFacts(double a, double b, double c);
