#pragma once

#include <optional>
#include <vector>

#include "algebra/exact_number.h"

// The values the algebra of f(x) = a·x² + b·x + c names: its vertex,
// discriminant and roots, the reciprocal's turning point, worked out exactly
// from the coefficients' shortest decimals.
namespace algebra {

// Exact: the values as fractions and roots where they stay within the
// bounds. Decimal: only their nearest values, for the two-place lines shown
// while the animation runs (no square roots are simplified).
enum class TPrecision { Exact, Decimal };

// A value as it is written: exactly where it can be, else rounded. Its sign
// is always the exact one.
struct TValue {
  std::optional<TSurd> Exact;
  long double Approx = 0;
  int Sign = 0;
};

enum class TShape { Parabola, Line, Constant, Zero };

struct TQuadratic {
  TPrecision Precision = TPrecision::Exact;
  TShape Shape = TShape::Zero;
  TValue A, B, C;
  // Parabola: the vertex (P, Q), the discriminant b² − 4ac, and D/4 where b
  // is an even whole number.
  TValue P, Q, D;
  std::optional<TValue> DQuarter;
  // The zeros of f, ascending: two, one (D = 0, or a line) or none.
  std::vector<TValue> Roots;
  // Two irrational roots written exactly: R ± S√N, S > 0.
  std::optional<TSurd> PlusMinus;
  // The reciprocal at the vertex, 1/Q, where Q != 0.
  std::optional<TValue> TurnY;
  // Constant: 1/c.
  std::optional<TValue> Reciprocal;
};

// Any doubles; nullopt where one is not finite (the edits allow none such).
// Never throws.
std::optional<TQuadratic> Quadratic(double a, double b, double c, TPrecision precision);

}  // namespace algebra
