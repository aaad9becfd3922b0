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

void PlotBanded(TZahyoukei2& plane, const TGraph& graph, curves::CurveBuffers& buffers,
                curves::BandedCurve curve, double step) {
  curves::SamplePositions(plane.XMin, plane.XMax, step, buffers.positions);
  curves::BandedPixels pixels(buffers);
  if (pixels.Map(plane, graph, curve)) {
    pixels.Draw(plane.Canvas());
  } else if (curve == curves::BandedCurve::kF) {
    PlotBandedPointwise(plane, buffers.positions,
                        [&](double x) { return curves::EvalF(graph, x); });
  } else {
    PlotBandedPointwise(plane, buffers.positions,
                        [&](double x) { return curves::EvalG(graph, x); });
  }
}

// One branch of h point by point; sign is +1 for the upper and -1 for the
// lower branch. Where f < 0 the pen rests on the x-axis.
void PlotRootBranchPointwise(TZahyoukei2& plane, const TGraph& graph, std::span<const double> xs,
                             double sign) {
  plane.MoveToXY(xs[0], sign * curves::EvalH(graph, xs[0]));
  for (std::size_t i = 1; i < xs.size(); ++i) {
    const double y = curves::EvalH(graph, xs[i]);
    if (y >= 0) {
      plane.LineToXY(xs[i], sign * y);
    } else {
      plane.MoveToXY(xs[i], 0);
    }
  }
}

}  // namespace

double TZahyoukei2::EvalF(double x) const { return curves::EvalF(Graph(), x); }

double TZahyoukei2::EvalG(double x) const { return curves::EvalG(Graph(), x); }

double TZahyoukei2::EvalH(double x) const { return curves::EvalH(Graph(), x); }

void TZahyoukei2::PlotF() { PlotF(Graph()); }

void TZahyoukei2::PlotG() { PlotG(Graph()); }

void TZahyoukei2::PlotH() { PlotH(Graph()); }

void TZahyoukei2::PlotF(const TGraph& graph) {
  if (graph.Hidden[1]) return;
  Canvas().Pen.Width = zoom::PenWidth(kCurveWidth, Zoom());
  Canvas().Pen.Color = CurveColor(1);
  PlotBanded(*this, graph, *curveBuffers_, curves::BandedCurve::kF, kStepF);
}

void TZahyoukei2::PlotG(const TGraph& graph) {
  if (graph.Hidden[2]) return;
  Canvas().Pen.Width = zoom::PenWidth(kCurveWidth, Zoom());
  Canvas().Pen.Color = CurveColor(2);
  PlotBanded(*this, graph, *curveBuffers_, curves::BandedCurve::kG, kStepG);
}

void TZahyoukei2::PlotH(const TGraph& graph) {
  if (graph.Hidden[3]) return;
  Canvas().Pen.Width = zoom::PenWidth(kCurveWidth, Zoom());
  Canvas().Pen.Color = CurveColor(3);
  // Both branches share the sample positions, and in bulk the values of h.
  curves::SamplePositions(XMin, XMax, kStepH, curveBuffers_->positions);
  curves::RootPixels pixels(*curveBuffers_);
  if (pixels.Map(*this, graph)) {
    pixels.DrawUpperBranch(Canvas());
    pixels.DrawLowerBranch(Canvas());
    return;
  }
  PlotRootBranchPointwise(*this, graph, curveBuffers_->positions, +1);
  PlotRootBranchPointwise(*this, graph, curveBuffers_->positions, -1);
}

void TZahyoukei2::Redraw() { Redraw(Graph()); }

void TZahyoukei2::Redraw(const TGraph& graph) {
  ClearPlane(clWhite);
  DrawGrid();
  PlotF(graph);
  PlotG(graph);
  PlotH(graph);
}
