// The graph as a value: its f with the extended fallback, the curves'
// colours, and a plane drawing a graph other than its fields'.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <vector>

#include "plane/graph.h"
#include "plane/zahyoukei2.h"
#include "platform/core/errors.h"
#include "tests/plane_fixture.h"

namespace {

// Coef is indexed from 1, and a, b and c are the factors of x², x and 1: GraphOf(2, -3, 1) at x =
// 2 gives 8 - 6 + 1 = 3.
TGraph GraphOf(double a, double b, double c) {
  TGraph graph;
  graph.Coef[1] = a;
  graph.Coef[2] = b;
  graph.Coef[3] = c;
  return graph;
}

TEST(Graph, FIsHornersFormInDoubleAndExtendedBeyondIt) {
  const struct {
    double a, b, c, x;
    long double f;
  } cases[] = {
      {2, -3, 1, 2, 3},
      {2, -3, 1, 0.5, 0},
      {0, 0, -4, 1e300, -4},
      // a·x overflows in double; f does not.
      {1.7e308, -1.7e308, 0, 1.2, (1.7e308L * 1.2L - 1.7e308L) * 1.2L},
      // beyond the double range, kept for the caller to judge.
      {1e300, 0, 0, 1e10, 1e320L},
  };
  for (const auto& c : cases) {
    const long double f = GraphOf(c.a, c.b, c.c).F(c.x);
    // Compared as a quotient, so the tolerance is relative and even 1e320, which no double holds,
    // comes down to about 1. An expected 0 cannot be a divisor; there f itself is compared with 0.
    EXPECT_NEAR(static_cast<double>(f / (c.f == 0 ? 1 : c.f)), c.f == 0 ? 0 : 1, 1e-15)
        << c.a << " " << c.b << " " << c.c << " at " << c.x;
  }
  EXPECT_GT(GraphOf(1e300, 0, 0).F(1e10), static_cast<long double>(DBL_MAX));
}

TEST(Graph, TheCurvesColoursAreBlueRedAndLime) {
  EXPECT_EQ(CurveColor(1), clBlue);
  EXPECT_EQ(CurveColor(2), clRed);
  EXPECT_EQ(CurveColor(3), clLime);
  EXPECT_THROW(CurveColor(0), RangeError);
  EXPECT_THROW(CurveColor(4), RangeError);
}

using GraphOnPlane = DesignPlane;

// Copies the pixels out, so that the result no longer depends on the plane. The plane must have
// drawn before this is called.
std::vector<std::uint32_t> PixelsOf(TZahyoukei2& plane) {
  const TBitmap& b = plane.Picture();
  return {b.Bits(), b.Bits() + b.Width() * b.Height()};
}

TEST_F(GraphOnPlane, RedrawOfAGraphDrawsItAsTheFieldsWouldAndLeavesThemAlone) {
  TGraph graph = GraphOf(0.5, -1, -2);
  graph.Hidden[2] = true;
  SetCoefficients(1, 1, 1);
  // Taken before the redraw: the fields hold 1, 1, 1, so a Redraw that stored its argument would
  // show in the comparison below.
  const TGraph fields = plane.Graph();
  plane.Redraw(graph);
  const auto drawn = PixelsOf(plane);
  EXPECT_EQ(plane.Graph(), fields);

  // Same size, origin and scale as the fixture's plane, so the two bitmaps can be compared pixel
  // by pixel.
  TZahyoukei2 other;
  other.resize(854, 520);
  other.SetOrigin(427, 260, 50);
  other.Coef = graph.Coef;
  other.Hidden = graph.Hidden;
  other.Redraw();
  EXPECT_EQ(drawn, PixelsOf(other));
  EXPECT_EQ(other.Graph(), graph);
}

// The graph's f may exceed a double, the plane's may not: 1e300 · (1e10)² = 1e320 raises here,
// while at x = 1 the value 1e300 still fits.
TEST_F(GraphOnPlane, EvalFRaisesWhereTheGraphsFLeavesTheDoubleRange) {
  SetCoefficients(1e300, 0, 0);
  EXPECT_EQ(plane.Graph().F(1), static_cast<long double>(1e300));
  EXPECT_THROW(plane.EvalF(1e10), OverflowError);
}

TEST_F(GraphOnPlane, ExtentsAreThoseOfTheGeometry) {
  const TExtents e = plane.Extents();
  EXPECT_EQ(e.XMin, plane.XMin);
  EXPECT_EQ(e.XMax, 8.54);
  EXPECT_EQ(e.YMin, -5.2);
  EXPECT_EQ(e.YMax, plane.YMax);
}

}  // namespace
