/*
 * Tables of inputs and exact results pin how a reported pixel ratio becomes the zoom in force, and
 * how design lengths and pen widths become whole device pixels at a zoom. A failing row prints its
 * inputs and the rows after it still run.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/zoom.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(Zoom, ReportedRatiosGiveTheZoomInForce) {
  const struct {
    double reported, inForce;
  } cases[] = {
      {1, 1},
      {1.25, 1.25},
      {2, 2},
      {4, 4},
      {0, 1},  // no ratio at all
      {-0.0, 1},
      {-1, 1},
      {-kInf, 1},
      {kInf, 1},
      {kNaN, 1},
      {4.0000001, 4},  // the largest plane is 4 x the design's pixels
      {1e300, 4},
      {std::numeric_limits<double>::max(), 4},
      {0.1, 0.25},  // keeps the scale at 12 or more
      {std::numeric_limits<double>::denorm_min(), 0.25},
      {0.25, 0.25},
  };
  // Exact comparison works because each expected zoom is a binary fraction; NaN is only an input,
  // never compared.
  for (const auto& c : cases) EXPECT_EQ(zoom::InForce(c.reported), c.inForce) << c.reported;
}

TEST(Zoom, DesignLengthsAndPenWidthsRoundToDevicePixels) {
  const struct {
    int design;
    double z;
    int device, pen;
  } cases[] = {
      {854, 1, 854, 854},      {854, 4, 3416, 3416}, {520, 4, 2080, 2080},
      {854, 1.25, 1068, 1068},  // 1067.5: ties go to even
      {50, 1.25, 62, 62},       // 62.5, the scale at 125 %
      {50, 1.5, 75, 75},       {2, 1.25, 2, 2},      {2, 1.5, 3, 3},
      {1, 1.5, 2, 2},          {1, 2.5, 2, 2},       {1, 3, 3, 3},
      {2, 0.25, 0, 1},  // a pen keeps at least one pixel
      {1, 0.25, 0, 1},         {0, 2, 0, 1},         {-3, 2, -6, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(zoom::DevicePixels(c.design, c.z), c.device) << c.design << " at " << c.z;
    // For 2 at 0.25, 0.5 ties to the even 0, so the pen is raised to 1; -6 also gives 1.
    EXPECT_EQ(zoom::PenWidth(c.design, c.z), c.pen) << c.design << " at " << c.z;
  }
}

TEST(Zoom, DevicePixelsNeverOverflow) {
  const int largest = std::numeric_limits<int>::max();
  EXPECT_EQ(zoom::DevicePixels(largest, zoom::kMax), largest);
  // The negative limit is -largest, one above int's minimum, so the clamp is symmetric.
  EXPECT_EQ(zoom::DevicePixels(-largest, zoom::kMax), -largest);
}

}  // namespace
