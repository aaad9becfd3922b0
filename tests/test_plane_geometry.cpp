#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "plane/zahyoukei2.h"
#include "platform/core/errors.h"
#include "platform/core/zoom.h"
#include "tests/plane_fixture.h"

namespace {

// The plane's extents: right, left, top and bottom.
void ExpectExtents(const TZahyoukei2& plane, double xMax, double xMin, double yMax, double yMin) {
  EXPECT_DOUBLE_EQ(plane.XMax, xMax);
  EXPECT_DOUBLE_EQ(plane.XMin, xMin);
  EXPECT_DOUBLE_EQ(plane.YMax, yMax);
  EXPECT_DOUBLE_EQ(plane.YMin, yMin);
}

TEST(PlaneCreation, AllFieldsStartAtZero) {
  TZahyoukei2 plane;
  EXPECT_EQ(plane.OriginX, 0);
  EXPECT_EQ(plane.OriginY, 0);
  EXPECT_EQ(plane.Scale, 0);
  EXPECT_EQ(plane.XMax, 0);
  EXPECT_EQ(plane.YMin, 0);
  EXPECT_EQ(plane.AnimIndex, 0);
  EXPECT_EQ(plane.AnimStep, 0);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(plane.Coef[i], 0);
    EXPECT_FALSE(plane.Hidden[i]);
  }
  EXPECT_THROW(plane.Coef[4], RangeError);
  EXPECT_THROW(plane.Hidden[0], RangeError);
}

using Geometry = DesignPlane;

TEST_F(Geometry, DesignExtents) { ExpectExtents(plane, 8.54, -8.54, 5.2, -5.2); }

TEST_F(Geometry, WorldToPixelRoundsTiesToEven) {
  const struct {
    double x, y;
    TPoint pixel;
  } cases[] = {
      {0, 0, {427, 260}},
      {1, 1, {477, 210}},
      {plane.XMin, plane.YMin, {0, 520}},
      {plane.XMax, plane.YMax, {854, 0}},
      {0.75, 0.75, {464, 222}},   // 464.5 and 222.5 go to even
      {-0.01, 0.01, {426, 260}},  // 426.5 -> 426, 259.5 -> 260
  };
  for (const auto& c : cases) EXPECT_EQ(plane.WorldToPixel(c.x, c.y), c.pixel) << c.x << "," << c.y;
}

TEST_F(Geometry, WorldToPixelOutOfRange) {
  EXPECT_THROW(plane.WorldToPixel(0, 1e8), RangeError);
  EXPECT_THROW(plane.WorldToPixel(0, -1e8), RangeError);
  EXPECT_THROW(plane.WorldToPixel(0, 1e18), InvalidOpError);
  EXPECT_THROW(plane.WorldToPixel(std::numeric_limits<double>::quiet_NaN(), 0), InvalidOpError);
  // The column is converted first, so its error is the one raised.
  EXPECT_THROW(plane.WorldToPixel(1e18, 1e8), InvalidOpError);
  EXPECT_THROW(plane.WorldToPixel(1e8, 1e18), RangeError);
}

TEST_F(Geometry, SetOriginScaleRules) {
  plane.SetOrigin(427, 260, 5);  // below 10: ignored
  EXPECT_EQ(plane.Scale, 50);
  EXPECT_DOUBLE_EQ(plane.XMax, 8.54);
  plane.SetOrigin(0, 0, 100);
  EXPECT_EQ(plane.Scale, 100);
  EXPECT_DOUBLE_EQ(plane.XMax, 8.54);
  EXPECT_DOUBLE_EQ(plane.YMin, -5.2);
  EXPECT_THROW(plane.SetOrigin(0, 0, 65536), RangeError);
  EXPECT_THROW(plane.SetOrigin(std::numeric_limits<std::int32_t>::min(), 0, 50), IntOverflowError);
}

TEST(PlaneSetOrigin, WithoutAnyValidScaleTheExtentsFail) {
  TZahyoukei2 plane;
  plane.resize(100, 100);
  EXPECT_THROW(plane.SetOrigin(50, 50, 5), ZeroDivideError);
}

TEST_F(Geometry, FirstDrawingCreatesAFixedWhiteBitmap) {
  EXPECT_FALSE(plane.HasPicture());
  plane.DrawLine(-100, -100, -99, -99);  // entirely off the surface
  ASSERT_TRUE(plane.HasPicture());
  EXPECT_EQ(plane.Picture().Width(), 854);
  EXPECT_EQ(plane.Picture().Height(), 520);
  EXPECT_FALSE(AnyAnywhere(clBlack));
  plane.resize(1000, 700);
  plane.ClearPlane(clRed);
  EXPECT_EQ(plane.Picture().Width(), 854);
  EXPECT_EQ(At(853, 519), clRed);
}

TEST_F(Geometry, ClearPlaneKeepsPenAndRestoresBrush) {
  TCanvas& canvas = plane.Canvas();
  canvas.Pen = {3, clNavy, TPenStyle::psDot, TPenMode::pmCopy};
  canvas.Brush.Color = clSilver;
  plane.ClearPlane(clLime);
  EXPECT_EQ(At(0, 0), clLime);
  EXPECT_EQ(At(853, 519), clLime);
  EXPECT_EQ(canvas.Brush.Color, clSilver);
  EXPECT_EQ(canvas.Pen.Width, 3);
  EXPECT_EQ(canvas.Pen.Color, clNavy);
  EXPECT_EQ(canvas.Pen.Style, TPenStyle::psDot);
}

TEST_F(Geometry, LineToLeavesThePenAtTheEndPoint) {
  plane.DrawLine(0, 0, 1, 1);
  EXPECT_EQ(plane.Canvas().PenPos(), (TPoint{477, 210}));
  EXPECT_TRUE(AnyNear({450, 237}, clBlack, 1));
}

TEST_F(Geometry, GridHasSeventeenVerticalAndElevenHorizontalLinesThenAxes) {
  plane.DrawGrid();
  // A dotted line skips pixels, so each line is looked for over a stretch.
  for (int x = -8; x <= 8; ++x) {
    if (x == 0) continue;
    const int col = 427 + 50 * x;
    EXPECT_TRUE(AnyIn(col, 200, col, 240, clGray)) << "x=" << x;
  }
  for (int y = -5; y <= 5; ++y) {
    if (y == 0) continue;
    const int row = 260 - 50 * y;
    EXPECT_TRUE(AnyIn(380, row, 420, row, clGray)) << "y=" << y;
  }
  // Nothing grey inside a grid cell.
  EXPECT_FALSE(AnyIn(28, 211, 76, 259, clGray));
  EXPECT_FALSE(AnyIn(778, 11, 826, 59, clGray));
  // Solid black axes through column 427 and row 260, along their whole length.
  for (int row = 0; row < 520; row += 7) EXPECT_EQ(At(427, row), clBlack) << row;
  for (int col = 0; col < 854; col += 7) EXPECT_EQ(At(col, 260), clBlack) << col;
  const TCanvas& canvas = plane.Canvas();
  EXPECT_EQ(canvas.Pen.Color, clBlack);
  EXPECT_EQ(canvas.Pen.Style, TPenStyle::psSolid);
  EXPECT_EQ(canvas.Pen.Width, 1);
  EXPECT_EQ(canvas.PenPos(), (TPoint{854, 260}));
}

TEST(PlaneGrid, FirstLineByTruncationTowardZero) {
  // Extents -3.7 .. 2.5 in x: lines at -3 .. 2, none at -4.
  TZahyoukei2 plane;
  plane.resize(310, 100);
  plane.SetOrigin(185, 50, 50);
  ASSERT_DOUBLE_EQ(plane.XMin, -3.7);
  ASSERT_DOUBLE_EQ(plane.XMax, 2.5);
  plane.DrawGrid();
  const TBitmap& bitmap = plane.Picture();
  // Rows 5..45 lie between the horizontal lines at rows 0 and 50.
  auto greyInColumn = [&](int col) {
    for (int row = 5; row <= 45; ++row)
      if (bitmap.Pixel(col, row) == clGray) return true;
    return false;
  };
  for (int x = -3; x <= 2; ++x) {
    if (x != 0) {
      EXPECT_TRUE(greyInColumn(185 + 50 * x)) << x;
    }
  }
  // Only the lines at whole x: every other column is free of grey.
  for (int col = 0; col < 310; ++col) {
    if ((col - 185) % 50 != 0) {
      EXPECT_FALSE(greyInColumn(col)) << col;
    }
  }
}

// The extents follow the control's size when SetOrigin runs, not the size
// its bitmap was made at.
TEST(PlaneSetOrigin, ExtentsFollowTheControlsSizeAtTheCall) {
  TZahyoukei2 plane;
  plane.resize(100, 100);
  plane.ClearPlane(clWhite);  // the bitmap: 100 x 100 from now on
  plane.resize(62, 62);
  plane.SetOrigin(37, 25, 10);
  ExpectExtents(plane, 2.5, -3.7, 2.5, -3.7);
  plane.DrawGrid();
  const TBitmap& bitmap = plane.Picture();
  ASSERT_EQ(bitmap.Width(), 100);
  auto greyInColumn = [&](int col) {
    for (int row = 0; row < bitmap.Height(); ++row)
      if (bitmap.Pixel(col, row) == clGray) return true;
    return false;
  };
  // Lines at x = -3 .. 2 (but 0, the axis), none at 3 .. 6 beyond the edge.
  for (const int col : {7, 17, 27, 47, 57}) EXPECT_TRUE(greyInColumn(col)) << col;
  for (const int col : {67, 77, 87, 97}) EXPECT_FALSE(greyInColumn(col)) << col;
}

// At a zoom the control's size counts in device pixels.
TEST(PlaneSetOrigin, ExtentsAreInDevicePixelsAtTheZoom) {
  TZahyoukei2 plane;
  plane.resize(100, 100);
  plane.SetZoom(2);
  plane.ClearPlane(clWhite);  // a bitmap of 200 x 200
  plane.resize(62, 40);
  plane.SetOrigin(74, 50, 20);
  ExpectExtents(plane, 2.5, -3.7, 2.5, -1.5);
}

TEST_F(Geometry, AFailedPointStopsTheDrawingAndKeepsWhatWasDrawn) {
  plane.DrawGrid();
  plane.Canvas().Pen.Color = clRed;
  plane.MoveToXY(0, 0);
  plane.LineToXY(2, 2);
  EXPECT_THROW(plane.LineToXY(3, 1e8), RangeError);
  EXPECT_TRUE(AnyNear({477, 210}, clRed, 1));
  EXPECT_EQ(At(427, 10), clBlack);
  EXPECT_EQ(plane.Canvas().PenPos(), (TPoint{527, 160}));  // the pen did not move
}

// The design plane at the zooms of common screens: the same picture in
// more pixels.
struct ZoomedGeometry {
  double zoom;
  int width, height;  // the bitmap's
  TPoint origin;
  int scale;
};

void PrintTo(const ZoomedGeometry& g, std::ostream* os) { *os << "zoom " << g.zoom; }

constexpr ZoomedGeometry kZooms[] = {
    {1, 854, 520, {427, 260}, 50},
    {1.25, 1068, 650, {534, 325}, 62},  // 1067.5 and 62.5 round to even
    {1.5, 1281, 780, {640, 390}, 75},
    {2, 1708, 1040, {854, 520}, 100},
    {3, 2562, 1560, {1281, 780}, 150},
    {4, 3416, 2080, {1708, 1040}, 200},  // the largest
};

class ZoomedPlane : public ::testing::TestWithParam<ZoomedGeometry> {
 protected:
  ZoomedPlane() {
    plane.resize(854, 520);  // the control keeps its design size
    plane.SetZoom(GetParam().zoom);
  }

  // The runs of columns (or rows) with grey between the two lines of the
  // other direction at 0 and 1, clear of both: one run per grid line.
  std::vector<int> GreyRunWidths(bool columns) {
    const ZoomedGeometry& g = GetParam();
    const TBitmap& bitmap = plane.Picture();
    const int width = zoom::PenWidth(1, g.zoom);
    const int across = columns ? g.origin.Y : g.origin.X;
    const int from = columns ? across - g.scale + width + 1 : across + width + 1;
    const int to = columns ? across - width - 1 : across + g.scale - width - 1;
    std::vector<int> runs;
    int run = 0;
    const int length = columns ? bitmap.Width() : bitmap.Height();
    for (int i = 0; i <= length; ++i) {
      bool grey = false;
      for (int j = from; i < length && j <= to && !grey; ++j) {
        grey = (columns ? bitmap.Pixel(i, j) : bitmap.Pixel(j, i)) == clGray;
      }
      if (grey) {
        ++run;
      } else if (run > 0) {
        runs.push_back(run);
        run = 0;
      }
    }
    return runs;
  }

  TZahyoukei2 plane;
};

TEST_P(ZoomedPlane, HasTheDesignGeometryInDevicePixels) {
  const ZoomedGeometry& g = GetParam();
  EXPECT_EQ(plane.Zoom(), g.zoom);
  EXPECT_EQ(plane.OriginX, g.origin.X);
  EXPECT_EQ(plane.OriginY, g.origin.Y);
  EXPECT_EQ(plane.Scale, g.scale);
  ExpectExtents(plane, double(g.width - g.origin.X) / g.scale, double(-g.origin.X) / g.scale,
                double(g.origin.Y) / g.scale, double(g.origin.Y - g.height) / g.scale);
  EXPECT_EQ(plane.WorldToPixel(0, 0), g.origin);
  EXPECT_EQ(plane.WorldToPixel(1, 1), (TPoint{g.origin.X + g.scale, g.origin.Y - g.scale}));
  EXPECT_EQ(plane.WorldToPixel(plane.XMin, plane.YMin), (TPoint{0, g.height}));
  EXPECT_EQ(plane.WorldToPixel(plane.XMax, plane.YMax), (TPoint{g.width, 0}));

  plane.DrawGrid();
  EXPECT_EQ(plane.Picture().Width(), g.width);
  EXPECT_EQ(plane.Picture().Height(), g.height);
}

TEST_P(ZoomedPlane, GridAndAxesAreTheDesignsInPensOfTheZoomedWidth) {
  const ZoomedGeometry& g = GetParam();
  plane.DrawGrid();
  const int width = zoom::PenWidth(1, g.zoom);
  const int lo = (width - 1) / 2;  // the pen's square reaches lo before, width - 1 - lo after
  // 17 vertical and 11 horizontal lines, the ones at 0 under the axes.
  EXPECT_EQ(GreyRunWidths(true), std::vector<int>(16, width));
  EXPECT_EQ(GreyRunWidths(false), std::vector<int>(10, width));
  // Solid black axes through the middle, as wide as the grid lines.
  for (int row = 0; row < g.height; row += 7) {
    if (std::abs(row - g.origin.Y) <= width) continue;  // the x-axis crosses
    EXPECT_EQ(plane.Picture().Pixel(g.origin.X - lo, row), clBlack) << row;
    EXPECT_EQ(plane.Picture().Pixel(g.origin.X - lo + width - 1, row), clBlack) << row;
    EXPECT_NE(plane.Picture().Pixel(g.origin.X - lo + width, row), clBlack) << row;
  }
  for (int col = 0; col < g.width; col += 7) {
    EXPECT_EQ(plane.Picture().Pixel(col, g.origin.Y - lo), clBlack) << col;
    EXPECT_EQ(plane.Picture().Pixel(col, g.origin.Y - lo + width - 1), clBlack) << col;
  }
  EXPECT_EQ(plane.Canvas().Pen.Width, width);
  EXPECT_EQ(plane.Canvas().PenPos(), (TPoint{g.width, g.origin.Y}));
}

TEST_P(ZoomedPlane, GridDotsAndGapsScaleWithTheZoom) {
  // Along the line x = 1, drawn upwards from the bottom edge: square dots of
  // the pen's width, gaps as long, the first dot on the bottom edge.
  const ZoomedGeometry& g = GetParam();
  plane.DrawGrid();
  const int width = zoom::PenWidth(1, g.zoom);
  const int lo = (width - 1) / 2;
  const int col = g.origin.X + g.scale - lo;
  for (int row = g.origin.Y + width; row < g.height; ++row) {  // below the x-axis
    const int fromEdge = g.height + (width - 1 - lo) - row;    // the dot's far side is 0
    const bool dot = fromEdge % (2 * width) < width;
    const bool onHorizontalLine = (row - g.origin.Y + lo) % g.scale < width;
    if (onHorizontalLine) continue;
    EXPECT_EQ(plane.Picture().Pixel(col, row) == clGray, dot) << "row " << row;
  }
}

INSTANTIATE_TEST_SUITE_P(Plane, ZoomedPlane, ::testing::ValuesIn(kZooms), [](const auto& info) {
  return "x" + std::to_string(int(info.param.zoom * 100));
});

TEST(PlaneZoom, RatiosThatAreNoZoomGiveTheDesignGeometry) {
  for (const double ratio : {0.0, -1.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
    TZahyoukei2 plane;
    plane.resize(854, 520);
    plane.SetZoom(ratio);
    EXPECT_EQ(plane.Zoom(), 1) << ratio;
    EXPECT_EQ(plane.WorldToPixel(0, 0), (TPoint{427, 260})) << ratio;
    EXPECT_DOUBLE_EQ(plane.XMax, 8.54) << ratio;
  }
}

// At zoom z a point leaves the 32-bit pixel range z times nearer the origin.
TEST(PlaneZoom, PixelRangeErrorsComeAtTheDevicePixels) {
  const struct {
    double zoom, y;
    bool fails;
  } cases[] = {
      {1, 4e7, false}, {2, 4e7, true}, {2, 2e7, false}, {4, 1e7, false}, {4, 1.1e7, true},
  };
  for (const auto& c : cases) {
    TZahyoukei2 plane;
    plane.resize(854, 520);
    plane.SetZoom(c.zoom);
    if (c.fails) {
      EXPECT_THROW(plane.WorldToPixel(0, c.y), RangeError) << c.zoom << " " << c.y;
    } else {
      EXPECT_NO_THROW(plane.WorldToPixel(0, c.y)) << c.zoom << " " << c.y;
    }
  }
}

}  // namespace
