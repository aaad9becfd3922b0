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

TEST(Zoom, TheWindowOpensAndGrowsToTheLargestStepThatFitsItsScreen) {
  const struct {
    zoom::TScreenRoom room;
    double step;
  } cases[] = {
      // 1920 x 1080 with no window manager: 1.75 gives 1495 x 1054.
      {{1920, 1080, 0, 0, 1}, 1.75},
      // A frame of 2 + 2 by 24 + 4: 1054 + 28 no longer fits.
      {{1920, 1080, 4, 28, 1}, 1.5},
      {{1920, 1080, 4, 26, 1}, 1.75},  // 1080 exactly
      {{1920, 1040, 0, 0, 1}, 1.5},    // a task bar of 40
      // At a ratio of 2 the design size takes 1708 x 1204 device pixels.
      {{1920, 1080, 0, 0, 2}, 0.75},  // 641 x 452 logical, 1282 x 904
      {{1920, 1080, 8, 56, 2}, 0.75},
      {{3840, 2160, 0, 0, 2}, 1.75},
      {{1920, 1080, 0, 0, 1.5}, 1},  // 1281 x 903
      {{1366, 768, 0, 0, 1}, 1.25},  // 1068 x 753 (752.5 rounded up)
      {{1366, 753, 0, 0, 1}, 1.25},
      {{1366, 752, 0, 0, 1}, 1},
      {{854, 602, 0, 0, 1}, 1},  // the design size exactly
      {{853, 602, 0, 0, 1}, 0.75},
      {{8000, 8000, 0, 0, 1}, 4},  // never past the largest step
      {{640, 480, 0, 0, 2}, 0.5},  // nothing fits: the smallest step
      {{0, 0, 0, 0, 1}, 0.5},
      {{1920, 1080, 0, 0, 0}, 1.75},  // no ratio counts as 1
  };
  for (const auto& c : cases) {
    const zoom::TScreenRoom& r = c.room;
    EXPECT_EQ(zoom::FittingStep(r, 854, 602, {.Step = 0.25, .Smallest = 0.5, .Largest = 4}), c.step)
        << r.Width << " x " << r.Height << ", frame " << r.FrameWidth << " x " << r.FrameHeight
        << ", ratio " << r.Ratio;
  }
}

}  // namespace
