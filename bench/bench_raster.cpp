// The raster's share of a repaint at the design geometry: clearing the
// bitmap, the dotted grid with the axes, and curves made of many very short
// wide segments, beside a plain fill of a buffer of the same size.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "bench/plain_fill.h"
#include "platform/core/bitmap.h"
#include "platform/core/canvas.h"

namespace {

constexpr int kWidth = 854;
constexpr int kHeight = 520;
constexpr int kOriginX = 427;
constexpr int kOriginY = 260;
constexpr double kScale = 50;

// One stroke of a curve: a pen move, or a line to the point.
struct Stroke {
  TPoint to;
  bool draw;
};
using Curves = std::vector<std::vector<Stroke>>;

TPoint ToPixel(double x, double y) {
  return {static_cast<std::int32_t>(std::lround(kScale * x + kOriginX)),
          static_cast<std::int32_t>(std::lround(kOriginY - kScale * y))};
}

// The strokes of the plane's three curves for a = b = c = 1, with its
// sampling steps and its band of 2 units beyond the top and bottom edges:
// about 20,000 segments, nearly all of them 0 or 1 pixel long.
Curves CurveStrokes() {
  const double xMin = -double{kOriginX} / kScale;
  const double xMax = (kWidth - double{kOriginX}) / kScale;
  const double yMax = double{kOriginY} / kScale;
  const double yMin = (double{kOriginY} - kHeight) / kScale;
  const auto f = [](double x) { return (x + 1) * x + 1; };
  Curves curves;
  const auto banded = [&](double step, auto eval) {
    std::vector<Stroke> strokes{{ToPixel(xMin, eval(xMin)), false}};
    for (double x = xMin; x < xMax;) {
      x += step;
      const double y = eval(x);
      if (y < yMin - 2) {
        strokes.push_back({ToPixel(x, yMin), false});
      } else if (y <= yMax + 2) {
        strokes.push_back({ToPixel(x, y), true});
      } else {
        strokes.push_back({ToPixel(x, yMax), false});
      }
    }
    curves.push_back(std::move(strokes));
  };
  banded(1.0 / 64, f);
  banded(1.0 / 128, [&](double x) { return 1 / f(x); });
  for (const double sign : {1.0, -1.0}) {
    std::vector<Stroke> strokes{{ToPixel(xMin, sign * std::sqrt(f(xMin))), false}};
    for (double x = xMin; x < xMax;) {
      x += 1.0 / 512;
      strokes.push_back({ToPixel(x, sign * std::sqrt(f(x))), true});
    }
    curves.push_back(std::move(strokes));
  }
  return curves;
}

std::int64_t SegmentCount(const Curves& curves) {
  std::int64_t count = 0;
  for (const auto& strokes : curves) {
    count += std::count_if(strokes.begin(), strokes.end(), [](const Stroke& s) { return s.draw; });
  }
  return count;
}

void DrawCurves(TCanvas& canvas, const Curves& curves) {
  canvas.Pen.Width = 2;
  canvas.Pen.Style = TPenStyle::psSolid;
  canvas.Pen.Color = clBlue;
  for (const auto& strokes : curves) {
    for (const Stroke& s : strokes) {
      if (s.draw) {
        canvas.LineTo(s.to.X, s.to.Y);
      } else {
        canvas.MoveTo(s.to.X, s.to.Y);
      }
    }
  }
}

// 17 + 11 dotted grid lines and two solid axes, each running one pixel past
// the far edge, as the mapped world extents do.
void DrawGrid(TCanvas& canvas) {
  canvas.Pen.Width = 1;
  canvas.Pen.Color = clGray;
  canvas.Pen.Style = TPenStyle::psDot;
  for (int t = -8; t <= 8; ++t) {
    const int col = kOriginX + 50 * t;
    canvas.MoveTo(col, kHeight);
    canvas.LineTo(col, 0);
  }
  for (int t = -5; t <= 5; ++t) {
    const int row = kOriginY - 50 * t;
    canvas.MoveTo(0, row);
    canvas.LineTo(kWidth, row);
  }
  canvas.Pen.Color = clBlack;
  canvas.Pen.Style = TPenStyle::psSolid;
  canvas.MoveTo(kOriginX, kHeight);
  canvas.LineTo(kOriginX, 0);
  canvas.MoveTo(0, kOriginY);
  canvas.LineTo(kWidth, kOriginY);
}

BENCHMARK(BM_PlainFill);

void BM_FillRectWhole(benchmark::State& state) {
  TBitmap bitmap(kWidth, kHeight);
  TCanvas& canvas = bitmap.Canvas();
  for (auto _ : state) {
    canvas.FillRect(canvas.ClipRect());
    benchmark::DoNotOptimize(bitmap.Bits());
    benchmark::ClobberMemory();
    canvas.Brush.Color ^= 1;
  }
}
BENCHMARK(BM_FillRectWhole);

void BM_CurveSegments(benchmark::State& state) {
  TBitmap bitmap(kWidth, kHeight);
  const Curves curves = CurveStrokes();
  for (auto _ : state) {
    DrawCurves(bitmap.Canvas(), curves);
    benchmark::DoNotOptimize(bitmap.Bits());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * SegmentCount(curves));
}
BENCHMARK(BM_CurveSegments);

void BM_Grid(benchmark::State& state) {
  TBitmap bitmap(kWidth, kHeight);
  for (auto _ : state) {
    DrawGrid(bitmap.Canvas());
    benchmark::DoNotOptimize(bitmap.Bits());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Grid);

// Lines whose end points lie near the limits of 32 bits; only their visible
// parts may cost anything.
void BM_ExtremeLines(benchmark::State& state) {
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  const struct {
    TPoint from, to;
    int width;
    TPenStyle style;
  } lines[] = {
      {{-2'000'000'000, 5}, {2'000'000'000, 300}, 1, TPenStyle::psSolid},
      {{kMin, kMin}, {kMax, kMax}, 2, TPenStyle::psSolid},
      {{300, kMin}, {310, kMax}, 1, TPenStyle::psDot},
      {{kMax, 100}, {kMin, 400}, 3, TPenStyle::psDot},
      {{kMin, kMax}, {kMax, kMax - 5}, 2, TPenStyle::psSolid},  // misses
  };
  TBitmap bitmap(kWidth, kHeight);
  TCanvas& canvas = bitmap.Canvas();
  for (auto _ : state) {
    for (const auto& l : lines) {
      canvas.Pen.Width = l.width;
      canvas.Pen.Style = l.style;
      canvas.MoveTo(l.from.X, l.from.Y);
      canvas.LineTo(l.to.X, l.to.Y);
    }
    benchmark::DoNotOptimize(bitmap.Bits());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ExtremeLines);

// Clear, grid and curves: the raster work of one repaint.
void BM_Repaint(benchmark::State& state) {
  TBitmap bitmap(kWidth, kHeight);
  TCanvas& canvas = bitmap.Canvas();
  const Curves curves = CurveStrokes();
  for (auto _ : state) {
    canvas.Brush.Color = clWhite;
    canvas.FillRect(canvas.ClipRect());
    DrawGrid(canvas);
    DrawCurves(canvas, curves);
    benchmark::DoNotOptimize(bitmap.Bits());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Repaint);

}  // namespace

BENCHMARK_MAIN();
