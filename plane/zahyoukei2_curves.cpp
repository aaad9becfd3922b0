// The three curves f, g = 1/f and h = +-sqrt(f), and the full repaint.
#include <cmath>
#include <cstddef>
#include <exception>
#include <vector>

#include "plane/zahyoukei2.h"
#include "platform/checked_math.h"

namespace {

constexpr double kStepF = 1.0 / 64;
constexpr double kStepG = 1.0 / 128;
constexpr double kStepH = 1.0 / 512;
// Points this far beyond the top or bottom edge are still joined by lines;
// further out the pen only moves along the edge.
constexpr double kBand = 2;
// EvalG's guard: below this |f| the reciprocal is pinned to +-100.
constexpr double kGuardF = 0.01;
constexpr double kGuardG = 100;
// EvalH's marker for "f has no real square root here".
constexpr double kNoRoot = -0.001;

}  // namespace

double TZahyoukei2::EvalF(double x) const {
  const double a = Coef[1];
  const double b = Coef[2];
  const double c = Coef[3];
  const double f = (a * x + b) * x + c;
  if (std::isfinite(f)) return f;
  // An intermediate overflowed in double. Extended precision decides whether
  // the result itself lies beyond the double range.
  const long double wide = (static_cast<long double>(a) * x + b) * x + c;
  return checked::ToDouble(wide);
}

double TZahyoukei2::EvalG(double x) const {
  const double v = EvalF(x);
  if (std::fabs(v) < kGuardF) return v > 0 ? kGuardG : -kGuardG;
  return 1 / v;
}

double TZahyoukei2::EvalH(double x) const {
  const double v = EvalF(x);
  return v >= 0 ? std::sqrt(v) : kNoRoot;
}

namespace {

// Moves and draws a curve's sample points, as MoveToXY and LineToXY do, on
// the canvas it takes once: a repaint maps some twenty thousand points, and
// the canvas itself passes over those that only repeat the last stamp.
class CurveTracer {
 public:
  explicit CurveTracer(TZahyoukei2& plane) : plane_(plane), canvas_(plane.Canvas()) {}

  void MoveTo(double x, double y) {
    const TPoint p = plane_.WorldToPixel(x, y);
    canvas_.MoveTo(p.X, p.Y);
  }

  void LineTo(double x, double y) {
    const TPoint p = plane_.WorldToPixel(x, y);
    canvas_.LineTo(p.X, p.Y);
  }

 private:
  const TZahyoukei2& plane_;
  TCanvas& canvas_;
};

// f and g share one drawing rule; only the function and the step differ.
template <typename Eval>
void PlotBanded(TZahyoukei2& plane, double step, Eval eval) {
  CurveTracer pen(plane);
  double x = plane.XMin;
  pen.MoveTo(x, eval(x));  // the first point is not held to the band
  const double below = plane.YMin - kBand;
  const double above = plane.YMax + kBand;
  do {
    x = x + step;
    const double y = eval(x);
    if (y < below) {
      pen.MoveTo(x, plane.YMin);
    } else if (y <= above) {
      pen.LineTo(x, y);
    } else {
      pen.MoveTo(x, plane.YMax);
    }
  } while (!(x >= plane.XMax));
}

// The sample points of h, which its two branches share: x from XMin on in
// steps of 1/512, up to the first x at or beyond XMax, and EvalH(x) at each.
// Computing them once halves the evaluations. An evaluation that fails ends
// the samples, and its error is kept for the branch that reaches that point.
struct RootSamples {
  std::vector<double> x;
  std::vector<double> h;
  std::exception_ptr failure;
};

RootSamples SampleRoot(const TZahyoukei2& plane) {
  RootSamples samples;
  const auto expected = static_cast<std::size_t>((plane.XMax - plane.XMin) / kStepH) + 2;
  samples.x.reserve(expected);
  samples.h.reserve(expected);
  try {
    double x = plane.XMin;
    samples.h.push_back(plane.EvalH(x));
    samples.x.push_back(x);
    do {
      x = x + kStepH;
      samples.h.push_back(plane.EvalH(x));
      samples.x.push_back(x);
    } while (!(x >= plane.XMax));
  } catch (...) {
    samples.failure = std::current_exception();
  }
  return samples;
}

// One branch of h; sign is +1 for the upper and -1 for the lower branch.
// Where f < 0 the pen rests on the x-axis.
void PlotRootBranch(TZahyoukei2& plane, const RootSamples& samples, double sign) {
  CurveTracer pen(plane);
  if (!samples.h.empty()) pen.MoveTo(samples.x[0], sign * samples.h[0]);
  for (std::size_t i = 1; i < samples.h.size(); ++i) {
    const double y = samples.h[i];
    if (y >= 0) {
      pen.LineTo(samples.x[i], sign * y);
    } else {
      pen.MoveTo(samples.x[i], 0);
    }
  }
  if (samples.failure) std::rethrow_exception(samples.failure);
}

}  // namespace

void TZahyoukei2::PlotF() {
  if (Hidden[1]) return;
  Canvas().Pen.Width = 2;
  Canvas().Pen.Color = clBlue;
  PlotBanded(*this, kStepF, [this](double x) { return EvalF(x); });
}

void TZahyoukei2::PlotG() {
  if (Hidden[2]) return;
  Canvas().Pen.Width = 2;
  Canvas().Pen.Color = clRed;
  PlotBanded(*this, kStepG, [this](double x) { return EvalG(x); });
}

void TZahyoukei2::PlotH() {
  if (Hidden[3]) return;
  Canvas().Pen.Width = 2;
  Canvas().Pen.Color = clLime;
  const RootSamples samples = SampleRoot(*this);
  PlotRootBranch(*this, samples, +1);
  PlotRootBranch(*this, samples, -1);
}

void TZahyoukei2::Redraw() {
  ClearPlane(clWhite);
  DrawGrid();
  PlotF();
  PlotG();
  PlotH();
}
