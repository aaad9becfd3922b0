// The three curves f, g = 1/f and h = +-sqrt(f), and the full repaint.
#include <cmath>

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

// f and g share one drawing rule; only the function and the step differ.
template <typename Eval>
void PlotBanded(TZahyoukei2& plane, double step, Eval eval) {
  double x = plane.XMin;
  plane.MoveToXY(x, eval(x));  // the first point is not held to the band
  const double below = plane.YMin - kBand;
  const double above = plane.YMax + kBand;
  do {
    x = x + step;
    const double y = eval(x);
    if (y < below) {
      plane.MoveToXY(x, plane.YMin);
    } else if (y <= above) {
      plane.LineToXY(x, y);
    } else {
      plane.MoveToXY(x, plane.YMax);
    }
  } while (!(x >= plane.XMax));
}

// One branch of h; sign is +1 for the upper and -1 for the lower branch.
// Where f < 0 the pen rests on the x-axis.
void PlotRootBranch(TZahyoukei2& plane, double sign) {
  double x = plane.XMin;
  plane.MoveToXY(x, sign * plane.EvalH(x));
  do {
    x = x + kStepH;
    const double y = plane.EvalH(x);
    if (y >= 0) {
      plane.LineToXY(x, sign * y);
    } else {
      plane.MoveToXY(x, 0);
    }
  } while (!(x >= plane.XMax));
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
  PlotRootBranch(*this, +1);
  PlotRootBranch(*this, -1);
}

void TZahyoukei2::Redraw() {
  ClearPlane(clWhite);
  DrawGrid();
  PlotF();
  PlotG();
  PlotH();
}
