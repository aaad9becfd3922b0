#include "plane/banded_pixels.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

#include "plane/curve_buffers.h"
#include "plane/curve_formulas.h"
#include "plane/pen_steps.h"
#include "plane/sample_bounds.h"
#include "plane/vector_clones.h"
#include "plane/zahyoukei2.h"
#include "platform/core/checked_math.h"

namespace curves {

namespace {

// EvalF or EvalG, the band rule and WorldToPixel at each of xs.
ZAHYOU_VECTOR_CLONES void MapBanded(const TZahyoukei2& plane, const TGraph& graph,
                                    BandedCurve curve, std::span<const double> xs,
                                    std::int32_t* column, std::int32_t* row, std::int32_t* step) {
  const CurveTerms t(plane, graph);
  const double yMin = plane.YMin;
  const double yMax = plane.YMax;
  const bool reciprocal = curve == BandedCurve::kG;
  const double below = yMin - kBand;
  const double above = yMax + kBand;
  const double* const x = xs.data();
  for (std::size_t i = 0; i < xs.size(); ++i) {
    const double f = Quadratic(t.a, t.b, t.c, x[i]);
    const double y = reciprocal ? GuardedReciprocal(f) : f;
    // Below the band the pen moves along the bottom edge, above it along the
    // top edge; inside it draws.
    const double to = y < below ? yMin : (y <= above ? y : yMax);
    column[i] = checked::RoundInRangeToInt32(t.scale * x[i] + t.originX);
    row[i] = checked::RoundInRangeToInt32(t.originY - t.scale * to);
    // The step as a number converted like the rows: a choice between two
    // integers on two comparisons of doubles keeps this compiler from
    // vectorising the loop.
    const double line = y < below ? 0.0 : (y <= above ? 1.0 : 0.0);
    step[i] = kMove + checked::RoundInRangeToInt32(line);
  }
}

}  // namespace

bool BandedPixels::Map(const TZahyoukei2& plane, const TGraph& graph, BandedCurve curve) {
  const std::span<const double> xs(buffers_.positions);
  // Beyond the first point, every row lies within the band.
  const double below = plane.YMin - kBand;
  const double above = plane.YMax + kBand;
  if (!ColumnsFit(plane, xs) || !RowsFit(plane, std::max(std::fabs(below), std::fabs(above))) ||
      !std::isfinite(QuadraticBound(graph, xs))) {
    return false;
  }
  const double x0 = xs[0];
  first_ = plane.WorldToPixel(x0, curve == BandedCurve::kF ? EvalF(graph, x0) : EvalG(graph, x0));

  const std::size_t n = xs.size();
  buffers_.columns.Resize(n);
  buffers_.rows.Resize(n);
  buffers_.steps.Resize(n);
  MapBanded(plane, graph, curve, xs, buffers_.columns.data(), buffers_.rows.data(),
            buffers_.steps.data());
  return true;
}

void BandedPixels::Draw(TCanvas& canvas) const {
  DrawPenSteps(canvas, first_, buffers_.rows, buffers_);
}

}  // namespace curves
