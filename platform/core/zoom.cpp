#include "platform/core/zoom.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zoom {

double InForce(double reported) {
  if (!std::isfinite(reported) || reported <= 0) return 1;
  return std::clamp(reported, kMin, kMax);
}

int DevicePixels(int designLength, double z) {
  // Within int for any length at a zoom in force; the clamp keeps a silly
  // one from overflowing the conversion.
  constexpr double kLargest = std::numeric_limits<int>::max();
  const double device = std::nearbyint(static_cast<double>(designLength) * z);
  return static_cast<int>(std::clamp(device, -kLargest, kLargest));
}

int PenWidth(int designWidth, double z) { return std::max(DevicePixels(designWidth, z), 1); }

namespace {

// A design length on the screen at the window's zoom, in device pixels.
double OnScreen(int designLength, double factor, double ratio) {
  return std::round(std::round(designLength * factor) * ratio);
}

}  // namespace

double FittingStep(const TScreenRoom& room, int designWidth, int designHeight, TZoomSteps steps) {
  const double ratio = InForce(room.Ratio);
  const auto fits = [&](double factor) {
    return OnScreen(designWidth, factor, ratio) + room.FrameWidth <= room.Width &&
           OnScreen(designHeight, factor, ratio) + room.FrameHeight <= room.Height;
  };
  // Counted in whole steps, so that no sum of steps drifts off the grid.
  const int count =
      static_cast<int>(std::floor((steps.Largest - steps.Smallest) / steps.Step + 1e-9));
  for (int k = count; k > 0; --k) {
    const double factor = steps.Smallest + k * steps.Step;
    if (fits(factor)) return factor;
  }
  return steps.Smallest;
}

}  // namespace zoom
