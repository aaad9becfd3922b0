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

}  // namespace zoom
