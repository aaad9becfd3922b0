#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "plane/sample_positions.h"
#include "plane/zahyoukei2.h"
#include "platform/core/errors.h"
#include "platform/core/zoom.h"
#include "tests/plain_redraw.h"
#include "tests/plane_fixture.h"

namespace {

using Curves = DesignPlane;

TEST_F(Curves, EvalUsesHornersFormAndTheGuards) {
  SetCoefficients(2, -3, 1);
  EXPECT_EQ(plane.EvalF(2), 3);
  EXPECT_EQ(plane.EvalF(0.5), 0);

  const struct {
    double f, g;
  } guarded[] = {{0.005, 100},  {-0.005, -100}, {0, -100},  {0.01, 100},
                 {-0.01, -100}, {0.5, 2},       {-4, -0.25}};
  for (const auto& c : guarded) {
    SetCoefficients(0, 0, c.f);
    EXPECT_EQ(plane.EvalG(1.5), c.g) << "f=" << c.f;
  }

  SetCoefficients(0, 0, -4);
  EXPECT_EQ(plane.EvalH(3), -0.001);
  SetCoefficients(0, 0, 6.25);
  EXPECT_EQ(plane.EvalH(3), 2.5);
}

TEST_F(Curves, EvalFOverflowIsAnError) {
  SetCoefficients(1e308, 0, 0);
  EXPECT_THROW(plane.EvalF(10), OverflowError);
  SetCoefficients(0, 1.7e308, 1.7e308);
  EXPECT_THROW(plane.EvalF(1), OverflowError);
}

TEST_F(Curves, RedrawDrawsTheThreeCurvesInTheirColours) {
  SetCoefficients(1, 1, 1);
  plane.Redraw();
  // At x = 1: f = 3, g = 1/3, h = +-sqrt(3).
  EXPECT_TRUE(AnyNear(plane.WorldToPixel(1, 3), clBlue));
  EXPECT_TRUE(AnyNear(plane.WorldToPixel(1, 1.0 / 3), clRed));
  EXPECT_TRUE(AnyNear(plane.WorldToPixel(1, std::sqrt(3.0)), clLime));
  EXPECT_TRUE(AnyNear(plane.WorldToPixel(1, -std::sqrt(3.0)), clLime));
  // g peaks at 4/3 at x = -0.5 and never reaches 2.
  EXPECT_TRUE(AnyNear(plane.WorldToPixel(-0.5, 4.0 / 3), clRed));
  EXPECT_FALSE(AnyIn(0, 0, 853, plane.WorldToPixel(0, 1.5).Y, clRed));
  // Each root branch runs without a lift: every column has lime above and
  // below the axis, up to where |h| > 5.2 takes it off the surface.
  EXPECT_FALSE(AnyIn(0, 0, plane.WorldToPixel(-5.7, 0).X, 519, clLime));
  for (int col = plane.WorldToPixel(-5.6, 0).X; col <= plane.WorldToPixel(4.6, 0).X; col += 3) {
    EXPECT_TRUE(AnyIn(col, 0, col, 258, clLime)) << col;
    EXPECT_TRUE(AnyIn(col, 262, col, 519, clLime)) << col;
  }
  // The grid lies under the curves.
  EXPECT_EQ(At(427, 5), clBlack);
}

TEST_F(Curves, RedrawClearsWhatWasThereBefore) {
  SetCoefficients(1, 0, 0);
  plane.Redraw();
  ASSERT_TRUE(AnyNear(plane.WorldToPixel(2, 4), clBlue));
  SetCoefficients(-1, 0, 0);
  plane.Redraw();
  EXPECT_FALSE(AnyNear(plane.WorldToPixel(2, 4), clBlue));
  EXPECT_TRUE(AnyNear(plane.WorldToPixel(2, -4), clBlue));
}

TEST_F(Curves, ZeroCoefficientsDrawNoReciprocalAndRootsOnTheAxis) {
  SetCoefficients(0, 0, 0);
  plane.Redraw();
  EXPECT_FALSE(AnyAnywhere(clRed));
  for (int col = 0; col < 854; col += 10) EXPECT_TRUE(AnyIn(col, 259, col, 261, clLime)) << col;
  EXPECT_FALSE(AnyIn(0, 0, 853, 257, clLime));
  EXPECT_FALSE(AnyIn(0, 263, 853, 519, clLime));
}

TEST_F(Curves, RootBranchesLiftWhereFIsNegative) {
  SetCoefficients(1, 0, -1);  // no real root for -1 < x < 1
  plane.Redraw();
  const TPoint left = plane.WorldToPixel(-0.95, 0);
  const TPoint right = plane.WorldToPixel(0.95, 0);
  EXPECT_FALSE(AnyIn(left.X, 0, right.X, 519, clLime));
  // The parts outside start again from the axis.
  EXPECT_TRUE(AnyNear(plane.WorldToPixel(1.5, std::sqrt(1.25)), clLime));
  EXPECT_TRUE(AnyNear(plane.WorldToPixel(-1.5, -std::sqrt(1.25)), clLime));
  EXPECT_TRUE(AnyNear(plane.WorldToPixel(1, 0), clLime));
}

TEST_F(Curves, BandedCurveEndsAtTheEdgeWithoutRunningAlongIt) {
  SetCoefficients(2, 0, 0);  // leaves the band above 7.2 for |x| > 1.897
  plane.Redraw();
  // The visible parabola reaches the top edge near |x| = sqrt(2.6) = 1.61 ...
  EXPECT_TRUE(AnyIn(plane.WorldToPixel(1.5, 0).X, 0, plane.WorldToPixel(1.95, 0).X, 1, clBlue));
  // ... but no line runs along the edge outside.
  EXPECT_FALSE(AnyIn(0, 0, plane.WorldToPixel(-2, 0).X, 3, clBlue));
  EXPECT_FALSE(AnyIn(plane.WorldToPixel(2, 0).X, 0, 853, 3, clBlue));
}

TEST_F(Curves, ReciprocalIsNotJoinedAcrossItsAsymptotes) {
  SetCoefficients(1, 0, -1);  // g has poles at x = +-1
  plane.Redraw();
  // Between the branches near x = 1 the red curve leaves through the edges;
  // no vertical line joins them at the pole.
  const int pole = plane.WorldToPixel(1, 0).X;
  EXPECT_FALSE(AnyIn(pole - 1, 150, pole + 1, 240, clRed));
  EXPECT_TRUE(AnyNear(plane.WorldToPixel(2, 1.0 / 3), clRed));
  EXPECT_TRUE(AnyNear(plane.WorldToPixel(0, -1), clRed));
}

TEST_F(Curves, HiddenCurvesAreSkipped) {
  SetCoefficients(1, 1, 1);
  plane.Hidden[2] = true;
  plane.Redraw();
  EXPECT_FALSE(AnyAnywhere(clRed));
  EXPECT_TRUE(AnyAnywhere(clBlue));
  EXPECT_TRUE(AnyAnywhere(clLime));

  plane.Hidden[1] = plane.Hidden[3] = true;
  plane.Redraw();
  for (TColor curve : {clBlue, clRed, clLime}) EXPECT_FALSE(AnyAnywhere(curve));
  EXPECT_EQ(At(427, 100), clBlack);
  EXPECT_TRUE(AnyIn(477, 0, 477, 519, clGray));
}

TEST_F(Curves, AHiddenCurveLeavesThePenAlone) {
  plane.Hidden[1] = true;
  plane.Canvas().Pen.Width = 5;
  plane.Canvas().Pen.Color = clNavy;
  plane.PlotF();
  EXPECT_EQ(plane.Canvas().Pen.Width, 5);
  EXPECT_EQ(plane.Canvas().Pen.Color, clNavy);
}

TEST_F(Curves, CurvesLeaveThePenAtTheirLastPoint) {
  SetCoefficients(0, 0, 1);
  plane.PlotF();
  // The last sample of f is the first at or beyond XMax.
  EXPECT_GE(plane.Canvas().PenPos().X, 854);
  EXPECT_EQ(plane.Canvas().PenPos().Y, 210);
  EXPECT_EQ(plane.Canvas().Pen.Color, clBlue);
  EXPECT_EQ(plane.Canvas().Pen.Width, 2);
}

// Coefficients that make a repaint fail, with the error each one raises.
struct FailingRepaint {
  double a, b, c;
  const char* expected;
};

class FailingRepaints : public DesignPlane, public ::testing::WithParamInterface<FailingRepaint> {};

TEST_P(FailingRepaints, StopWithTheirErrorAndKeepWhatWasDrawn) {
  const FailingRepaint& p = GetParam();
  SetCoefficients(p.a, p.b, p.c);
  std::string raised;
  try {
    plane.Redraw();
  } catch (const RangeError&) {
    raised = "range";
  } catch (const InvalidOpError&) {
    raised = "invalid";
  } catch (const OverflowError&) {
    raised = "overflow";
  }
  EXPECT_EQ(raised, p.expected);
  // The clear and the grid came before the curves and stay.
  EXPECT_EQ(At(427, 5), clBlack);
  EXPECT_TRUE(AnyIn(477, 0, 477, 519, clGray));
}

INSTANTIATE_TEST_SUITE_P(Plane, FailingRepaints,
                         ::testing::Values(FailingRepaint{1e8, 0, 0,
                                                          "range"},  // f's unbanded first point
                                           FailingRepaint{1e18, 0, 0, "invalid"},
                                           FailingRepaint{1e308, 0, 0, "overflow"},
                                           // f is 0 at both edges and huge between: f and g stay on
                                           // their band, but h is not held to one.
                                           FailingRepaint{-1e14, 0, 1e14 * 8.54 * 8.54, "range"}));

}  // namespace

namespace {

// What a drawing call left: the error it raised, if any, and the pixels.
struct Outcome {
  std::string error;
  std::vector<std::uint32_t> pixels;
  TPoint pen;
};

template <typename Draw>
Outcome Drawn(TZahyoukei2& plane, Draw draw) {
  Outcome outcome;
  try {
    draw(plane);
  } catch (const AppError& e) {
    outcome.error = e.Message();
  }
  const TBitmap& b = plane.Picture();
  outcome.pixels.assign(b.Bits(), b.Bits() + b.Width() * b.Height());
  outcome.pen = plane.Canvas().PenPos();
  return outcome;
}

TEST(PlaneRepaint, DrawsExactlyWhatThePlainRulesGive) {
  // A scale of 0 leaves the geometry that the zoom gives.
  struct Geometry {
    int width, height, originX, originY, scale;
  };
  constexpr Geometry kDesign{854, 520, 427, 260, 50};
  constexpr Geometry kZoomed{854, 520, 0, 0, 0};
  const struct {
    Geometry at;
    double a, b, c;
    bool hideG;
    double zoom = 1;
  } cases[] = {
      // The design geometry: ordinary curves, roots lifting, the band, the
      // guard of g, and coefficients up to where drawing fails.
      {kDesign, 1, 1, 1, false},
      {kDesign, 1, 0, -1, false},
      {kDesign, 2, 0, 0, false},
      {kDesign, 0, 0, 0, false},
      {kDesign, -0.5, 1, 3, false},
      {kDesign, 0.3, -2, 0.01, true},
      {kDesign, 0, 0, 0.01, false},
      {kDesign, 0, 1, 0, false},
      // h has a root at the first two samples only, on one pixel: its one
      // stamp is where the second sample draws a line of no length.
      {kDesign, 0, -0.01, 3e-5 - 0.0854, false},
      {kDesign, 5e-324, -5e-324, 1e-300, false},
      {kDesign, 1e6, -3, 7, false},
      {kDesign, -1e12, 1, 0, false},
      {kDesign, 1e8, 0, 0, false},
      {kDesign, 1e18, 0, 0, false},
      {kDesign, -1e14, 0, 1e14 * 8.54 * 8.54, false},
      {kDesign, 1e308, 0, 0, false},
      {kDesign, 0, 1.7e308, 1.7e308, false},
      // Other planes: the origin off to one side or outside, other scales,
      // extents whose steps do not add exactly, and tiny surfaces.
      {{854, 520, 17, 500, 50}, 0.2, -1, -3, false},
      {{400, 300, -30, -20, 10}, 1, -20, 90, false},
      {{400, 300, 900, 150, 13}, -0.1, -4, 2, false},
      {{640, 480, 320, 240, 1000}, 3, 0, -0.0001, false},
      {{640, 480, 2000000000, 240, 65535}, 1, 1, 1, false},
      {{3, 2, 1, 1, 10}, 1, 1, 1, false},
      // The design plane at other zooms: wider pens, and pixel ranges left
      // nearer the origin (4e5 fails from zoom 2 on, 2e5 at zoom 4).
      {kZoomed, 1, 1, 1, false, 1.25},
      {kZoomed, 1, 0, -1, false, 1.5},
      {kZoomed, 2, 0, 0, false, 2},
      {kZoomed, -0.5, 1, 3, false, 3},
      {kZoomed, 0, 0, 0.01, false, 2},
      {kZoomed, 0, -0.01, 3e-5 - 0.0854, false, 2.5},
      {kZoomed, 4e5, 0, 0, false, 1},
      {kZoomed, 4e5, 0, 0, false, 2},
      {kZoomed, 2e5, 0, 0, false, 2},
      {kZoomed, 2e5, 0, 0, false, 4},
      {kZoomed, -1e14, 0, 1e14 * 8.54 * 8.54, false, 3},
      {kZoomed, 1e308, 0, 0, false, 1.5},
      // Wide pens at and beyond the edges.
      {{400, 300, -30, -20, 10}, 1, -20, 90, false, 3},
      {{400, 300, 900, 150, 13}, -0.1, -4, 2, false, 4},
      {{3, 2, 1, 1, 10}, 1, 1, 1, false, 4},
  };
  for (const auto& c : cases) {
    auto make = [&] {
      auto plane = std::make_unique<TZahyoukei2>();
      plane->resize(c.at.width, c.at.height);
      plane->SetZoom(c.zoom);
      if (c.at.scale != 0) plane->SetOrigin(c.at.originX, c.at.originY, c.at.scale);
      plane->Coef[1] = c.a;
      plane->Coef[2] = c.b;
      plane->Coef[3] = c.c;
      plane->Hidden[2] = c.hideG;
      return plane;
    };
    const auto fast = make();
    const auto plain = make();
    const Outcome drawn = Drawn(*fast, [](TZahyoukei2& p) { p.Redraw(); });
    const Outcome expected = Drawn(*plain, PlainRedraw);
    const std::string where = ::testing::PrintToString(c.a) + " " + ::testing::PrintToString(c.b) +
                              " " + ::testing::PrintToString(c.c) + " on " +
                              std::to_string(c.at.width) + "x" + std::to_string(c.at.height) +
                              " origin " + std::to_string(c.at.originX) + "," +
                              std::to_string(c.at.originY) + " scale " +
                              std::to_string(c.at.scale) + " zoom " + std::to_string(c.zoom);
    EXPECT_EQ(drawn.error, expected.error) << where;
    EXPECT_TRUE(drawn.pixels == expected.pixels) << where;
    EXPECT_EQ(drawn.pen, expected.pen) << where;
  }
}

// At any zoom the curves go through the device pixels of their points, with
// a pen two design pixels wide.
TEST(PlaneZoom, CurvesAreDrawnThroughTheirDevicePixelsWithZoomedPens) {
  for (const double z : {1.0, 1.25, 1.5, 2.0, 3.0}) {
    TZahyoukei2 plane;
    plane.resize(854, 520);
    plane.SetZoom(z);
    plane.Coef[3] = 2;  // f = 2, g = 1/2, h = +-sqrt(2): level lines
    plane.Redraw();
    const TBitmap& bitmap = plane.Picture();
    const int width = zoom::PenWidth(2, z);
    const int lo = (width - 1) / 2;
    const struct {
      double y;
      TColor color;
    } curves[] = {{2, clBlue}, {0.5, clRed}, {std::sqrt(2.0), clLime}, {-std::sqrt(2.0), clLime}};
    for (const auto& curve : curves) {
      for (const double x : {-7.3, -2.0, 0.6, 5.1}) {
        const TPoint p = plane.WorldToPixel(x, curve.y);
        for (int row = p.Y - lo - 2; row <= p.Y - lo + width + 1; ++row) {
          const bool inked = row >= p.Y - lo && row < p.Y - lo + width;
          EXPECT_EQ(bitmap.Pixel(p.X, row) == curve.color, inked)
              << "zoom " << z << " y " << curve.y << " at x " << x << " row " << row;
        }
      }
    }
  }
}

// A new zoom makes a new white bitmap of the new size, and the next repaint
// draws the picture there as a plane made at that zoom does; back at zoom 1
// it is the design picture again.
TEST(PlaneZoom, AZoomChangeThenARepaintGivesThePictureAtTheNewSize) {
  auto made = [](double z) {
    auto plane = std::make_unique<TZahyoukei2>();
    plane->resize(854, 520);
    plane->SetZoom(z);
    plane->Coef[1] = 1;
    plane->Coef[2] = -1;
    plane->Coef[3] = -2;
    return plane;
  };
  auto pixels = [](TZahyoukei2& plane) {
    const TBitmap& b = plane.Picture();
    return std::vector<std::uint32_t>(b.Bits(), b.Bits() + b.Width() * b.Height());
  };
  const auto plane = made(1);
  plane->Redraw();
  const std::vector<std::uint32_t> design = pixels(*plane);
  for (const double z : {2.0, 1.25, 3.0}) {
    plane->SetZoom(z);
    const TBitmap& fresh = plane->Picture();
    EXPECT_EQ(fresh.Width(), zoom::DevicePixels(854, z));
    EXPECT_EQ(fresh.Height(), zoom::DevicePixels(520, z));
    EXPECT_TRUE(std::all_of(fresh.Bits(), fresh.Bits() + fresh.Width() * fresh.Height(),
                            [&](std::uint32_t w) { return w == TBitmap::ToStored(clWhite); }))
        << z;
    plane->Redraw();
    const auto direct = made(z);
    direct->Redraw();
    EXPECT_TRUE(pixels(*plane) == pixels(*direct)) << z;
  }
  plane->SetZoom(1);
  plane->Redraw();
  EXPECT_TRUE(pixels(*plane) == design);
}

// The positions a curve is sampled at are those of the loop that adds the
// step again and again, also where the sums round.
TEST(SamplePositions, AreThoseOfAddingTheStepAgainAndAgain) {
  const struct {
    double from, to, step;
  } cases[] = {
      {-8.54, 8.54, 1.0 / 512}, {-8.54, 8.54, 1.0 / 64}, {-0.34, 16.74, 1.0 / 128},
      {3, 13, 1.0 / 512},       {-0.1, 0.1, 1.0 / 512},  {0, 0, 1.0 / 64},
      {5, 5, 1.0 / 512},        {2, 1, 1.0 / 64},        {-1e6, -999999.99, 1.0 / 512},
      {0.1, 100, 1.0 / 64},
  };
  for (const auto& c : cases) {
    std::vector<double> expected;
    double x = c.from;
    expected.push_back(x);
    do {
      x = x + c.step;
      expected.push_back(x);
    } while (!(x >= c.to));
    curves::SampleArray<double> xs;
    curves::SamplePositions(c.from, c.to, c.step, xs);
    EXPECT_TRUE(std::equal(xs.begin(), xs.end(), expected.begin(), expected.end()))
        << c.from << " .. " << c.to << " by " << c.step;
  }
}

}  // namespace
