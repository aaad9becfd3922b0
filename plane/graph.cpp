/*
 * Evaluates the quadratic, widening past double only on overflow, and picks curve colours by
 * number.
 */
#include "plane/graph.h"

#include <cmath>

#include "plane/curve_formulas.h"
#include "platform/core/errors.h"
#include "platform/core/extended.h"

long double TGraph::F(double x) const {
  const double a = Coef[1];
  const double b = Coef[2];
  const double c = Coef[3];
  const double f = curves::Quadratic(a, b, c, x);
  if (std::isfinite(f)) return f;
  // With a = 1e300 and x = 1e10, a * x is already infinite in double.
  return extended::MulAdd(extended::MulAdd(a, x, b), x, c);
}

TColor CurveColor(int t) {
  if (t < 1 || t > static_cast<int>(kCurveColors.size())) throw RangeError();
  return kCurveColors[t - 1];
}
