#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "platform/core/bitmap.h"
#include "platform/core/canvas.h"
#include "platform/core/errors.h"

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr TColor kInk = clRed;

struct Line {
  std::int32_t x0, y0, x1, y1;
  int width = 1;
  bool dotted = false;
  int dot = 1;  // the pen's dot length
};

// The bitmap's pixels, row by row.
std::vector<TColor> Pixels(const TBitmap& b) {
  std::vector<TColor> out;
  for (int row = 0; row < b.Height(); ++row) {
    for (int col = 0; col < b.Width(); ++col) out.push_back(b.Pixel(col, row));
  }
  return out;
}

void Draw(TBitmap& b, const Line& l) {
  TCanvas& c = b.Canvas();
  c.Pen.Width = l.width;
  c.Pen.Style = l.dotted ? TPenStyle::psDot : TPenStyle::psSolid;
  c.Pen.DotLength = l.dot;
  c.Pen.Color = kInk;
  c.MoveTo(l.x0, l.y0);
  c.LineTo(l.x1, l.y1);
}

std::vector<TColor> Drawn(int width, int height, const Line& l) {
  TBitmap b(width, height);
  Draw(b, l);
  return Pixels(b);
}

// The expected picture, the slow way: for every major coordinate within the
// pen's reach of the bitmap, the path point there straight from the formula
// minor = floor((2·i·a + n) / 2n), stamped pixel by pixel; a dotted pen
// stamps the multiples of twice its dot length.
std::vector<TColor> Reference(int width, int height, const Line& l) {
  std::vector<TColor> out(static_cast<std::size_t>(width) * height, clWhite);
  const std::int64_t dx = std::int64_t{l.x1} - l.x0;
  const std::int64_t dy = std::int64_t{l.y1} - l.y0;
  const bool xMajor = std::abs(dx) >= std::abs(dy);
  const std::int64_t n = xMajor ? std::abs(dx) : std::abs(dy);
  const std::int64_t a = xMajor ? std::abs(dy) : std::abs(dx);
  const std::int64_t m0 = xMajor ? l.x0 : l.y0;
  const std::int64_t q0 = xMajor ? l.y0 : l.x0;
  const int sm = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const int sq = (xMajor ? dy : dx) < 0 ? -1 : 1;
  const std::int64_t w = std::max(l.width, 1);
  const std::int64_t lo = (w - 1) / 2;
  const std::int64_t hi = w / 2;
  const std::int64_t majorSize = xMajor ? width : height;
  const std::int64_t stride = 2 * std::max(l.dot, 1);
  for (std::int64_t m = -hi; m <= majorSize - 1 + lo; ++m) {
    const std::int64_t i = (m - m0) * sm;
    if (i < 0 || i > n || (l.dotted && i % stride != 0)) continue;
    const std::int64_t k =
        n == 0 ? 0 : static_cast<std::int64_t>((__int128{2} * i * a + n) / (__int128{2} * n));
    const std::int64_t q = q0 + sq * k;
    const std::int64_t px = xMajor ? m : q;
    const std::int64_t py = xMajor ? q : m;
    for (std::int64_t y = py - lo; y <= py + hi; ++y) {
      for (std::int64_t x = px - lo; x <= px + hi; ++x) {
        if (x >= 0 && x < width && y >= 0 && y < height) out[y * width + x] = kInk;
      }
    }
  }
  return out;
}

std::vector<TColor> PictureOf(int width, int height, auto inked) {
  std::vector<TColor> out;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) out.push_back(inked(x, y) ? kInk : clWhite);
  }
  return out;
}

// --- bitmap -----------------------------------------------------------------

TEST(Bitmap, StartsWhiteWithItsSize) {
  TBitmap b(7, 4);
  EXPECT_EQ(b.Width(), 7);
  EXPECT_EQ(b.Height(), 4);
  EXPECT_EQ(b.BytesPerLine(), 28);
  EXPECT_EQ(Pixels(b), std::vector<TColor>(28, clWhite));
  EXPECT_EQ(b.Canvas().ClipRect(), (TRect{0, 0, 7, 4}));
}

TEST(Bitmap, StoresColoursAsTheWidgetSetShowsThem) {
  // The word each widget set shows as it is: Qt's 0xFFRRGGBB, or R, G, B, A
  // bytes for a browser's ImageData.
  const std::uint32_t stored = kBytesRGBA ? 0xFF563412u : 0xFF123456u;
  EXPECT_EQ(TBitmap::ToStored(RGBColor(0x12, 0x34, 0x56)), stored);
  EXPECT_EQ(TBitmap::FromStored(stored), RGBColor(0x12, 0x34, 0x56));
}

TEST(Bitmap, NegativeSizesAreEmpty) {
  TBitmap b(-5, 3);
  EXPECT_EQ(b.Width(), 0);
  EXPECT_EQ(b.Height(), 3);
  EXPECT_EQ(b.Canvas().ClipRect(), (TRect{0, 0, 0, 3}));
  // Drawing on an empty bitmap does nothing and does not fail.
  b.Canvas().FillRect({kMin, kMin, kMax, kMax});
  b.Canvas().Pen.Width = 5;
  b.Canvas().LineTo(10, 10);
  EXPECT_THROW(b.Pixel(0, 0), RangeError);
}

TEST(Bitmap, PixelOutsideIsRangeError) {
  const TBitmap b(5, 3);
  const struct {
    int col, row;
  } outside[] = {{-1, 0}, {0, -1}, {5, 0}, {0, 3}, {kMin, kMin}, {kMax, kMax}, {5, 3}};
  for (const auto& p : outside) {
    EXPECT_THROW(b.Pixel(p.col, p.row), RangeError) << p.col << "," << p.row;
  }
  EXPECT_EQ(b.Pixel(4, 2), clWhite);
}

// --- FillRect ----------------------------------------------------------------

TEST(FillRect, FillsTheClippedPartOnly) {
  const TRect cases[] = {
      {1, 1, 4, 3},       {-3, -2, 2, 2}, {5, 4, 20, 20},     {kMin, kMin, kMax, kMax},
      {0, 0, 9, 6},       {3, 2, 3, 5},   {6, 1, 2, 4},       {1, 5, 4, 2},
      {-10, -10, -1, -1}, {9, 0, 20, 6},  {kMin, 2, kMax, 3}, {4, kMin, 5, kMax},
  };
  for (const TRect& r : cases) {
    TBitmap b(9, 6);
    b.Canvas().Brush.Color = clNavy;
    b.Canvas().FillRect(r);
    for (int y = 0; y < 6; ++y) {
      for (int x = 0; x < 9; ++x) {
        const bool in = x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
        ASSERT_EQ(b.Pixel(x, y), in ? clNavy : clWhite)
            << "rect " << r.Left << "," << r.Top << "," << r.Right << "," << r.Bottom << " at " << x
            << "," << y;
      }
    }
  }
}

// --- lines: shapes -------------------------------------------------------------

TEST(LineTo, LeavesThePenAtTheEndPoint) {
  TBitmap b(10, 10);
  b.Canvas().MoveTo(2, 3);
  b.Canvas().LineTo(7, 8);
  EXPECT_EQ(b.Canvas().PenPos(), (TPoint{7, 8}));
  b.Canvas().LineTo(kMin, kMax);  // entirely outside
  EXPECT_EQ(b.Canvas().PenPos(), (TPoint{kMin, kMax}));
}

TEST(LineTo, AxisAndDiagonalLinesCoverExactlyTheirPixels) {
  const struct {
    Line line;
    bool (*inked)(int x, int y);
  } cases[] = {
      {{2, 3, 8, 3}, [](int x, int y) { return y == 3 && x >= 2 && x <= 8; }},
      // Widths below 1 draw as 1.
      {{2, 3, 8, 3, 0}, [](int x, int y) { return y == 3 && x >= 2 && x <= 8; }},
      {{2, 3, 8, 3, -5}, [](int x, int y) { return y == 3 && x >= 2 && x <= 8; }},
      {{8, 3, 2, 3}, [](int x, int y) { return y == 3 && x >= 2 && x <= 8; }},
      {{4, 1, 4, 9}, [](int x, int y) { return x == 4 && y >= 1 && y <= 9; }},
      {{4, 9, 4, 1}, [](int x, int y) { return x == 4 && y >= 1 && y <= 9; }},
      {{1, 1, 8, 8}, [](int x, int y) { return x == y && x >= 1 && x <= 8; }},
      {{8, 1, 1, 8}, [](int x, int y) { return x + y == 9 && x >= 1 && x <= 8; }},
      {{5, 5, 5, 5}, [](int x, int y) { return x == 5 && y == 5; }},
      // Width 2 reaches one pixel right and down of the path.
      {{2, 3, 8, 3, 2}, [](int x, int y) { return y >= 3 && y <= 4 && x >= 2 && x <= 9; }},
      {{4, 9, 4, 1, 2}, [](int x, int y) { return x >= 4 && x <= 5 && y >= 1 && y <= 10; }},
      {{5, 5, 5, 5, 2}, [](int x, int y) { return x >= 5 && x <= 6 && y >= 5 && y <= 6; }},
      // Width 3 is centred.
      {{2, 3, 8, 3, 3}, [](int x, int y) { return y >= 2 && y <= 4 && x >= 1 && x <= 9; }},
      // Dots: every other pixel from the start point, whichever end it is.
      {{2, 3, 8, 3, 1, true},
       [](int x, int y) { return y == 3 && x >= 2 && x <= 8 && x % 2 == 0; }},
      {{9, 3, 2, 3, 1, true},
       [](int x, int y) { return y == 3 && x >= 2 && x <= 9 && x % 2 == 1; }},
      {{4, 1, 4, 8, 1, true},
       [](int x, int y) { return x == 4 && y >= 1 && y <= 8 && y % 2 == 1; }},
      {{0, 0, 9, 9, 1, true}, [](int x, int y) { return x == y && x <= 9 && x % 2 == 0; }},
      // Clipped dots keep the phase of the start point.
      {{-3, 5, 20, 5, 1, true}, [](int x, int y) { return y == 5 && x % 2 == 1; }},
      {{6, -4, 6, 30, 1, true}, [](int x, int y) { return x == 6 && y % 2 == 0; }},
      {{6, 30, 6, -4, 1, true}, [](int x, int y) { return x == 6 && y % 2 == 0; }},
      {{-3, -3, 20, 20, 1, true}, [](int x, int y) { return x == y && x % 2 == 1; }},
      // Longer dots: a pen as wide as its dots makes square dots with gaps
      // of their size, still in the phase of the start point.
      {{1, 2, 11, 2, 2, true, 2},
       [](int x, int y) {
         return y >= 2 && y <= 3 && (x == 1 || x == 2 || x == 5 || x == 6 || x == 9 || x == 10);
       }},
      {{7, 10, 7, -5, 3, true, 3},
       [](int x, int y) { return x >= 6 && x <= 8 && (y >= 9 || (y >= 3 && y <= 5)); }},
      {{-6, 4, 11, 4, 1, true, 3}, [](int x, int y) { return y == 4 && (x == 0 || x == 6); }},
      // Dot lengths below 1 count as 1.
      {{2, 3, 8, 3, 1, true, 0},
       [](int x, int y) { return y == 3 && x >= 2 && x <= 8 && x % 2 == 0; }},
      {{2, 3, 8, 3, 1, true, -7},
       [](int x, int y) { return y == 3 && x >= 2 && x <= 8 && x % 2 == 0; }},
  };
  for (const auto& c : cases) {
    const Line& l = c.line;
    EXPECT_EQ(Drawn(12, 12, l), PictureOf(12, 12, c.inked))
        << l.x0 << "," << l.y0 << " -> " << l.x1 << "," << l.y1 << " w" << l.width
        << (l.dotted ? " dotted " : "") << l.dot;
  }
}

// Sloped lines: one pixel per step of the major axis, each the nearest to the
// ideal line, both end points included.
TEST(LineTo, SlopedLinesFollowTheIdealLine) {
  const Line cases[] = {{1, 2, 17, 7},  {17, 7, 1, 2},   {3, 1, 6, 18}, {6, 18, 3, 1},
                        {0, 19, 19, 0}, {2, 15, 15, 11}, {1, 1, 4, 18}};
  for (const Line& l : cases) {
    TBitmap b(20, 20);
    Draw(b, l);
    const bool xMajor = std::abs(l.x1 - l.x0) >= std::abs(l.y1 - l.y0);
    const int m0 = xMajor ? l.x0 : l.y0;
    const int m1 = xMajor ? l.x1 : l.y1;
    const int q0 = xMajor ? l.y0 : l.x0;
    const int q1 = xMajor ? l.y1 : l.x1;
    EXPECT_EQ(b.Pixel(l.x0, l.y0), kInk);
    EXPECT_EQ(b.Pixel(l.x1, l.y1), kInk);
    int inked = 0;
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 20; ++x) {
        if (b.Pixel(x, y) != kInk) continue;
        ++inked;
        const int m = xMajor ? x : y;
        const int q = xMajor ? y : x;
        ASSERT_GE(m, std::min(m0, m1));
        ASSERT_LE(m, std::max(m0, m1));
        const double ideal = q0 + double(q1 - q0) * (m - m0) / (m1 - m0);
        EXPECT_LE(std::abs(q - ideal), 0.5) << x << "," << y;
      }
    }
    EXPECT_EQ(inked, std::abs(m1 - m0) + 1);
  }
}

// --- lines: clipping -------------------------------------------------------------

TEST(LineTo, ClippedLinesMatchTheSlowReference) {
  constexpr int kW = 37, kH = 23;
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> near(-40, 80);
  std::uniform_int_distribution<int> width(0, 6);
  std::bernoulli_distribution dotted(0.3);
  std::uniform_int_distribution<int> dot(1, 4);
  for (int t = 0; t < 600; ++t) {
    const Line l{near(rng), near(rng), near(rng), near(rng), width(rng), dotted(rng), dot(rng)};
    ASSERT_EQ(Drawn(kW, kH, l), Reference(kW, kH, l))
        << l.x0 << "," << l.y0 << " -> " << l.x1 << "," << l.y1 << " w" << l.width
        << (l.dotted ? " dotted " : "") << l.dot;
  }
}

// Lines wholly on the bitmap, as a zoomed plane's curves and grid are, in
// pens of every width up to past those that take a short way: sloped, and
// along either axis, solid and dotted with dots as long as the pen is wide.
TEST(LineTo, WideLinesInsideMatchTheSlowReference) {
  constexpr int kW = 41, kH = 33;
  std::mt19937 rng(31);
  std::uniform_int_distribution<int> x(9, kW - 10);
  std::uniform_int_distribution<int> y(9, kH - 10);
  for (int width = 1; width <= 18; ++width) {
    for (int t = 0; t < 60; ++t) {
      Line l{x(rng), y(rng), x(rng), y(rng), width, t % 2 == 1, width};
      if (t % 3 == 1) l.y1 = l.y0;
      if (t % 3 == 2) l.x1 = l.x0;
      ASSERT_EQ(Drawn(kW, kH, l), Reference(kW, kH, l))
          << l.x0 << "," << l.y0 << " -> " << l.x1 << "," << l.y1 << " w" << l.width
          << (l.dotted ? " dotted" : "");
    }
  }
}

// Curve segments are mostly 0 or 1 step long; try every such segment on and
// around a small bitmap, solid and dotted, thin and wide.
TEST(LineTo, OneStepSegmentsEverywhereMatchTheSlowReference) {
  constexpr int kW = 6, kH = 5;
  for (int y = -3; y < kH + 3; ++y) {
    for (int x = -3; x < kW + 3; ++x) {
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          for (const int width : {1, 2, 3, 4, 5}) {
            for (const bool dotted : {false, true}) {
              const Line l{x, y, x + dx, y + dy, width, dotted};
              ASSERT_EQ(Drawn(kW, kH, l), Reference(kW, kH, l))
                  << l.x0 << "," << l.y0 << " -> " << l.x1 << "," << l.y1 << " w" << l.width
                  << (l.dotted ? " dotted" : "");
            }
          }
        }
      }
    }
  }
}

TEST(LineTo, ExtremeEndPointsMatchTheSlowReference) {
  constexpr int kW = 41, kH = 29;
  std::mt19937 rng(77);
  std::uniform_int_distribution<std::int32_t> far(kMin, kMax);
  std::uniform_int_distribution<std::int32_t> mid(-3'000'000, 3'000'000);
  std::uniform_int_distribution<std::int32_t> near(-20, 60);
  std::uniform_int_distribution<int> width(1, 4);
  std::bernoulli_distribution dotted(0.3);
  std::uniform_int_distribution<int> dot(1, 3);
  const auto pick = [&](int kind) {
    return kind == 0 ? far(rng) : kind == 1 ? mid(rng) : near(rng);
  };
  std::vector<Line> cases = {
      {-2'000'000'000, 5, 2'000'000'000, 30},
      {kMin, kMin, kMax, kMax},
      {kMax, kMin, kMin, kMax},
      {kMin, 10, kMax, 11, 3, true},
      {10, kMax, 11, kMin, 2, true},
      {kMin, kMin, kMin, kMin},
      {kMin, 12, kMax, 13, 2, true, 2},
      {-7, kMax, 15, kMin, 3, true, 1'000'000'000},
  };
  std::uniform_int_distribution<int> kind(0, 2);
  for (int t = 0; t < 400; ++t) {
    // One end near the bitmap makes most of these lines cross it.
    const int k0 = kind(rng);
    cases.push_back({pick(k0), pick(k0), near(rng), near(rng), width(rng), dotted(rng), dot(rng)});
    cases.push_back({pick(kind(rng)), pick(kind(rng)), pick(kind(rng)), pick(kind(rng)), width(rng),
                     dotted(rng), dot(rng)});
  }
  int crossing = 0;
  for (const Line& l : cases) {
    const auto expected = Reference(kW, kH, l);
    crossing += std::count(expected.begin(), expected.end(), kInk) > 0;
    ASSERT_EQ(Drawn(kW, kH, l), expected)
        << l.x0 << "," << l.y0 << " -> " << l.x1 << "," << l.y1 << " w" << l.width
        << (l.dotted ? " dotted " : "") << l.dot;
  }
  EXPECT_GT(crossing, 200);  // the table really exercises visible parts
}

// The same ideal line with far and with near end points: where both paths lie
// on the bitmap they are the same pixels, including the dots.
TEST(LineTo, FarEndPointsDrawTheSameVisiblePartAsNearOnes) {
  const struct {
    Line nearLine;
    std::int32_t ux, uy;  // a lattice step along the line
    std::int32_t t;       // a multiple of 12, so the dot phase is kept
  } cases[] = {
      {{-9, 100, 891, 400}, 3, 1, 600'000'000},
      {{-9, 400, 891, 100, 2}, 3, -1, 600'000'000},
      {{-9, 100, 891, 400, 1, true}, 3, 1, 600'000'000},
      {{100, -7, 300, 593, 1, true}, 1, 3, 700'000'000},
      {{860, 520, -8, 24}, -7, -4, 300'000'000},
      {{-10, 250, 900, 250, 1, true}, 1, 0, 2'000'000'000},
      {{-10, 250, 900, 250, 2, true, 2}, 1, 0, 2'000'000'000},
      {{100, -7, 300, 593, 3, true, 3}, 1, 3, 600'000'000},
  };
  for (const auto& c : cases) {
    const Line& n = c.nearLine;
    // Steps back and forth along the line, as many as keep it within 32 bits.
    const std::int64_t s = c.t / std::max(std::abs(c.ux), std::abs(c.uy)) / 12 * 12;
    const Line farLine{static_cast<std::int32_t>(n.x0 - s * c.ux),
                       static_cast<std::int32_t>(n.y0 - s * c.uy),
                       static_cast<std::int32_t>(n.x1 + s * c.ux),
                       static_cast<std::int32_t>(n.y1 + s * c.uy),
                       n.width,
                       n.dotted,
                       n.dot};
    const auto expected = Drawn(854, 520, n);
    EXPECT_EQ(Drawn(854, 520, farLine), expected)
        << farLine.x0 << "," << farLine.y0 << " -> " << farLine.x1 << "," << farLine.y1;
    EXPECT_GT(std::count(expected.begin(), expected.end(), kInk), 100);
  }
}

TEST(LineTo, LinesThatMissTheBitmapDrawNothing) {
  const Line cases[] = {
      {-5, -5, -1, -1},
      {20, 3, 40, 3, 3},
      {-2, 3, -2, 9},
      {-10, 9, 9, -10},  // passes just beyond the top-left corner
      {kMin, 3, -1, 3},
      {kMin, kMin, kMax, kMin},
      {kMin, kMax, kMax, kMax, 7},
      {kMax, kMin, kMax, kMax},
      {kMin, 20, kMax, 21},
      {-2'000'000'000, -1'000'020, 2'000'000'000, 999'980, 1, true},
      {-2, 0, -2, 0, 2},
      {10, 0, 10, 9},
  };
  for (const Line& l : cases) {
    EXPECT_EQ(Drawn(10, 10, l), std::vector<TColor>(100, clWhite))
        << l.x0 << "," << l.y0 << " -> " << l.x1 << "," << l.y1;
  }
}

// A line of no length draws its stamp, whatever was drawn before it; a
// curve asks for the same point many times in a row.
TEST(LineTo, RepeatedPointIsDrawnAfterOtherDrawing) {
  const struct {
    const char* name;
    void (*between)(TCanvas&);
  } cases[] = {
      {"fill", [](TCanvas& c) { c.FillRect(c.ClipRect()); }},
      {"line across in another colour",
       [](TCanvas& c) {
         c.Pen.Width = 1;
         c.Pen.Color = clBlue;
         c.MoveTo(0, 4);
         c.LineTo(9, 4);
         c.Pen.Width = 2;
         c.Pen.Color = kInk;
         c.MoveTo(4, 4);
       }},
      {"short wide segment in another colour",
       [](TCanvas& c) {
         c.Pen.Color = clBlue;
         c.MoveTo(3, 3);
         c.LineTo(4, 4);
         c.Pen.Color = kInk;
       }},
      {"nothing", [](TCanvas&) {}},
  };
  for (const auto& c : cases) {
    TBitmap b(10, 10);
    TCanvas& canvas = b.Canvas();
    canvas.Pen.Width = 2;
    canvas.Pen.Color = kInk;
    canvas.MoveTo(4, 4);
    canvas.LineTo(4, 4);
    c.between(canvas);
    canvas.LineTo(4, 4);
    EXPECT_EQ(b.Pixel(4, 4), kInk) << c.name;
    EXPECT_EQ(b.Pixel(5, 5), kInk) << c.name;
  }
}

// A plotted curve is a long chain of short segments, and the canvas stamps
// only the far end of each once the chain runs. Chains that wander on and
// off a small bitmap, change colour and jump or move in between must leave
// what drawing every segment in full leaves, whether the points go to
// LineTo one by one or to LinesTo in runs: with the curves' pen of width 2
// in half the trials, and with the widths of other zooms in the rest.
TEST(LineTo, ChainsOfSegmentsMatchDrawingEachInFull) {
  constexpr int kW = 7, kH = 6;
  std::mt19937 random(2024);
  auto coordinate = [&](int size) {
    return std::uniform_int_distribution<int>(-3, size + 2)(random);
  };
  constexpr int kOtherWidths[] = {1, 3, 4, 5, 6};
  for (int trial = 0; trial < 600; ++trial) {
    const int width = trial % 2 == 0 ? 2 : kOtherWidths[trial / 2 % 5];
    TBitmap single(kW, kH);
    TBitmap runs(kW, kH);
    std::vector<TColor> expected(kW * kH, clWhite);
    std::vector<TPoint> run;
    TColor color = kInk;
    TPoint pen{coordinate(kW), coordinate(kH)};
    for (TBitmap* b : {&single, &runs}) {
      b->Canvas().Pen.Width = width;
      b->Canvas().Pen.Color = color;
      b->Canvas().MoveTo(pen.X, pen.Y);
    }
    auto flush = [&] {
      runs.Canvas().LinesTo(run);
      run.clear();
    };
    for (int step = 0; step < 60; ++step) {
      const int action = std::uniform_int_distribution<int>(0, 19)(random);
      if (action == 0) {  // move elsewhere
        flush();
        pen = {coordinate(kW), coordinate(kH)};
        single.Canvas().MoveTo(pen.X, pen.Y);
        runs.Canvas().MoveTo(pen.X, pen.Y);
        continue;
      }
      if (action == 1) {  // change colour
        flush();
        color = color == kInk ? clBlue : kInk;
        single.Canvas().Pen.Color = color;
        runs.Canvas().Pen.Color = color;
        continue;
      }
      TPoint next{coordinate(kW), coordinate(kH)};  // a jump
      if (action > 2) {                             // mostly a step of at most one pixel, or none
        next = {pen.X + std::uniform_int_distribution<int>(-1, 1)(random),
                pen.Y + std::uniform_int_distribution<int>(-1, 1)(random)};
      }
      const std::vector<TColor> segment = Reference(kW, kH, {pen.X, pen.Y, next.X, next.Y, width});
      for (std::size_t i = 0; i < segment.size(); ++i) {
        if (segment[i] == kInk) expected[i] = color;
      }
      single.Canvas().LineTo(next.X, next.Y);
      run.push_back(next);
      pen = next;
    }
    flush();
    ASSERT_EQ(Pixels(single), expected) << "trial " << trial << " w" << width;
    ASSERT_EQ(Pixels(runs), expected) << "trial " << trial << " w" << width;
    EXPECT_EQ(runs.Canvas().PenPos(), pen);
  }
}

// A segment from one end of the 32-bit range to the other, after one that
// ended off the bitmap at the first: the two ends differ by 2^32 - 1, which
// in 32-bit arithmetic is one step back, but the line crosses the bitmap.
TEST(LineTo, ASegmentAcrossTheWholeRangeIsNoShortStep) {
  for (const int width : {1, 2, 3, 4}) {
    for (const bool vertical : {false, true}) {
      TBitmap b(10, 10);
      TCanvas& c = b.Canvas();
      c.Pen.Width = width;
      c.Pen.Color = kInk;
      const auto at = [&](std::int32_t along) {
        return vertical ? TPoint{5, along} : TPoint{along, 5};
      };
      const TPoint points[] = {at(kMin + 1), at(kMin), at(kMax)};
      c.MoveTo(points[0].X, points[0].Y);
      c.LinesTo(points);
      const Line across = vertical ? Line{5, kMin, 5, kMax, width} : Line{kMin, 5, kMax, 5, width};
      EXPECT_EQ(Pixels(b), Reference(10, 10, across)) << "w" << width << (vertical ? " down" : "");
    }
  }
}

TEST(LineTo, AbsurdPenWidthFloodsTheBitmap) {
  for (const int width : {kMax, 1'000'000}) {
    EXPECT_EQ(Drawn(30, 20, {kMin, 10, kMax, 10, width}), std::vector<TColor>(600, kInk));
  }
}

}  // namespace
