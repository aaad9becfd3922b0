/*
 * Turns the sampled positions into pixel columns, a row for each branch and pen steps in one pass,
 * then passes either branch to DrawPenSteps. Map must have returned true before a draw, which
 * reads the shared buffers and the first point Map stored. Mapping again into the same buffers
 * replaces the pixels.
 */
#include "plane/root_pixels.h"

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

// EvalH and WorldToPixel at each of xs, for both branches.
ZAHYOU_VECTOR_CLONES void MapRoot(const TZahyoukei2& plane, const TGraph& graph,
                                  std::span<const double> xs, std::int32_t* column,
                                  std::int32_t* upper, std::int32_t* lower, std::int32_t* step) {
  const CurveTerms t(plane, graph);
  const double* const x = xs.data();
  for (std::size_t i = 0; i < xs.size(); ++i) {
    const double h = RootOrMarker(Quadratic(t.a, t.b, t.c, x[i]));
    // Where there is no root the pen moves to y = 0 on both branches.
    const double y = h >= 0 ? h : 0;
    // These roundings rely on the bounds Map has checked; the loop cannot report an error.
    column[i] = checked::RoundInRangeToInt32(t.scale * x[i] + t.originX);
    upper[i] = checked::RoundInRangeToInt32(t.originY - t.scale * y);
    // With originY 100, scale 50 and f = 4, upper is row 0 and lower row 200.
    lower[i] = checked::RoundInRangeToInt32(t.originY - t.scale * -y);
    step[i] = h >= 0 ? kLine : kMove;
  }
}

}  // namespace

bool RootPixels::Map(const TZahyoukei2& plane, const TGraph& graph) {
  const std::span<const double> xs(buffers_.positions);
  // |h| <= sqrt(|f|), and the marker is 0.001 from the axis.
  if (!ColumnsFit(plane, xs) || !RowsFit(plane, std::sqrt(QuadraticBound(graph, xs)) + 1)) {
    return false;
  }
  const std::size_t n = xs.size();
  // Resize may reallocate, so it comes before the data pointers are taken.
  buffers_.columns.Resize(n);
  buffers_.rows.Resize(n);
  buffers_.lower.Resize(n);
  buffers_.steps.Resize(n);
  MapRoot(plane, graph, xs, buffers_.columns.data(), buffers_.rows.data(), buffers_.lower.data(),
          buffers_.steps.data());

  // MapRoot replaced the marker with 0, so h is evaluated again: where f < 0, the branches start
  // from -0.001 and +0.001.
  const double h0 = EvalH(graph, xs[0]);
  firstUpper_ = plane.WorldToPixel(xs[0], h0);
  firstLower_ = plane.WorldToPixel(xs[0], -h0);
  return true;
}

void RootPixels::DrawUpperBranch(TCanvas& canvas) const {
  DrawPenSteps(canvas, firstUpper_, buffers_.rows, buffers_);
}

void RootPixels::DrawLowerBranch(TCanvas& canvas) const {
  DrawPenSteps(canvas, firstLower_, buffers_.lower, buffers_);
}

}  // namespace curves
