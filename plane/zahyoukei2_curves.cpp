// The three curves f, g = 1/f and h = +-sqrt(f), and the full repaint.
//
// Each curve is drawn one of two ways, with the same pixels, pen and errors:
// in bulk (banded_pixels, root_pixels) when bounds show that no sample can
// raise an error, which is nearly always; otherwise point by point, exactly
// as the drawing rules read, so that an error stops the curve where they
// say and what was drawn before it stays.
#include <cmath>
#include <cstddef>
#include <span>

#include "plane/banded_pixels.h"
#include "plane/curve_buffers.h"
#include "plane/curve_formulas.h"
#include "plane/root_pixels.h"
#include "plane/sample_positions.h"
#include "plane/zahyoukei2.h"
#include "platform/core/checked_math.h"
#include "platform/core/extended.h"
#include "platform/core/zoom.h"

namespace {

constexpr double kStepF = 1.0 / 64;
constexpr double kStepG = 1.0 / 128;
constexpr double kStepH = 1.0 / 512;
// Two design pixels, at any zoom.
constexpr int kCurveWidth = 2;

// f or g point by point; only the function differs.
template <typename Eval>
void PlotBandedPointwise(TZahyoukei2& plane, std::span<const double> xs, Eval eval) {
  plane.MoveToXY(xs[0], eval(xs[0]));  // the first point is not held to the band
  const double below = plane.YMin - curves::kBand;
  const double above = plane.YMax + curves::kBand;
  for (std::size_t i = 1; i < xs.size(); ++i) {
    const double y = eval(xs[i]);
    if (y < below) {
      plane.MoveToXY(xs[i], plane.YMin);
    } else if (y <= above) {
      plane.LineToXY(xs[i], y);
    } else {
      plane.MoveToXY(xs[i], plane.YMax);
    }
  }
}

void PlotBanded(TZahyoukei2& plane, curves::CurveBuffers& buffers, curves::BandedCurve curve,
                double step) {
  curves::SamplePositions(plane.XMin, plane.XMax, step, buffers.positions);
  curves::BandedPixels pixels(buffers);
  if (pixels.Map(plane, curve)) {
    pixels.Draw(plane.Canvas());
  } else if (curve == curves::BandedCurve::kF) {
    PlotBandedPointwise(plane, buffers.positions, [&](double x) { return plane.EvalF(x); });
  } else {
    PlotBandedPointwise(plane, buffers.positions, [&](double x) { return plane.EvalG(x); });
  }
}

// One branch of h point by point; sign is +1 for the upper and -1 for the
// lower branch. Where f < 0 the pen rests on the x-axis.
void PlotRootBranchPointwise(TZahyoukei2& plane, std::span<const double> xs, double sign) {
  plane.MoveToXY(xs[0], sign * plane.EvalH(xs[0]));
  for (std::size_t i = 1; i < xs.size(); ++i) {
    const double y = plane.EvalH(xs[i]);
    if (y >= 0) {
      plane.LineToXY(xs[i], sign * y);
    } else {
      plane.MoveToXY(xs[i], 0);
    }
  }
}

}  // namespace

double TZahyoukei2::EvalF(double x) const {
  const double a = Coef[1];
  const double b = Coef[2];
  const double c = Coef[3];
  const double f = curves::Quadratic(a, b, c, x);
  if (std::isfinite(f)) return f;
  // An intermediate overflowed in double. Extended precision decides whether
  // the result itself lies beyond the double range.
  const long double wide = extended::MulAdd(extended::MulAdd(a, x, b), x, c);
  return checked::ToDouble(wide);
}

double TZahyoukei2::EvalG(double x) const { return curves::GuardedReciprocal(EvalF(x)); }

double TZahyoukei2::EvalH(double x) const { return curves::RootOrMarker(EvalF(x)); }

void TZahyoukei2::PlotF() {
  if (Hidden[1]) return;
  Canvas().Pen.Width = zoom::PenWidth(kCurveWidth, Zoom());
  Canvas().Pen.Color = clBlue;
  PlotBanded(*this, *curveBuffers_, curves::BandedCurve::kF, kStepF);
}

void TZahyoukei2::PlotG() {
  if (Hidden[2]) return;
  Canvas().Pen.Width = zoom::PenWidth(kCurveWidth, Zoom());
  Canvas().Pen.Color = clRed;
  PlotBanded(*this, *curveBuffers_, curves::BandedCurve::kG, kStepG);
}

void TZahyoukei2::PlotH() {
  if (Hidden[3]) return;
  Canvas().Pen.Width = zoom::PenWidth(kCurveWidth, Zoom());
  Canvas().Pen.Color = clLime;
  // Both branches share the sample positions, and in bulk the values of h.
  curves::SamplePositions(XMin, XMax, kStepH, curveBuffers_->positions);
  curves::RootPixels pixels(*curveBuffers_);
  if (pixels.Map(*this)) {
    pixels.DrawUpperBranch(Canvas());
    pixels.DrawLowerBranch(Canvas());
    return;
  }
  PlotRootBranchPointwise(*this, curveBuffers_->positions, +1);
  PlotRootBranchPointwise(*this, curveBuffers_->positions, -1);
}

void TZahyoukei2::Redraw() {
  ClearPlane(clWhite);
  DrawGrid();
  PlotF();
  PlotG();
  PlotH();
}
