#include "platform/web/web_scale.h"

#include <cmath>
#include <cstdio>

namespace {

TWebScale& Scale() {
  static TWebScale scale;
  return scale;
}

// A browser lays out in 1/64 of a CSS pixel (or finer), where a device
// pixel at a ratio such as 1.25 or 1.5 is no whole number of steps: a length
// taken a step short puts an edge a hair before its device pixel, and the
// next box over the last row of the one before. Each length is taken up to
// the next step instead, a hair after.
std::string Css(double pixels) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9gpx", std::ceil(pixels * 64 - 1e-6) / 64);
  return text;
}

double DeviceEdge(int design) { return std::round(design * Scale().Zoom()); }

}  // namespace

const TWebScale& WebScale() { return Scale(); }

void SetWebScale(const TWebScale& scale) { Scale() = scale; }

std::string CssSpan(int from, int to) {
  return Css((DeviceEdge(to) - DeviceEdge(from)) / Scale().PixelRatio);
}

std::string CssDevicePixels(int devicePixels) { return Css(devicePixels / Scale().PixelRatio); }

std::string CssScaled(double designPixels) { return Css(designPixels * Scale().Fit); }
