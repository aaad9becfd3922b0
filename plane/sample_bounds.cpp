#include "plane/sample_bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "plane/zahyoukei2.h"
#include "platform/core/checked_math.h"

namespace curves {

bool ColumnsFit(const TZahyoukei2& plane, std::span<const double> xs) {
  // Columns grow with x, and rounding keeps that order: the ends bound them.
  const double s = plane.Scale;
  const double first = s * xs.front() + plane.OriginX;
  const double last = s * xs.back() + plane.OriginX;
  return first > checked::kRoundsBelow && last < checked::kRoundsAbove;
}

double QuadraticBound(const TGraph& graph, std::span<const double> xs) {
  // |f(x)| <= |a|x^2 + |b||x| + |c| at the largest |x|, as are the
  // intermediates of Horner's form; evaluating in double stays within a few
  // units in the last place of that sum, and the margin covers both that
  // and the sum's own rounding.
  const double x = std::max(std::fabs(xs.front()), std::fabs(xs.back()));
  const double sum =
      std::fabs(graph.Coef[1]) * x * x + std::fabs(graph.Coef[2]) * x + std::fabs(graph.Coef[3]);
  const double bound = sum + sum * 0x1p-20 + 1;
  if (!(bound <= std::numeric_limits<double>::max()))
    return std::numeric_limits<double>::infinity();
  return bound;
}

bool RowsFit(const TZahyoukei2& plane, double reach) {
  // Half a pixel to spare absorbs this estimate's own rounding.
  return std::fabs(static_cast<double>(plane.OriginY)) + plane.Scale * reach < 2147483647.0;
}

}  // namespace curves
