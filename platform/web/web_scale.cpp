#include "platform/web/web_scale.h"

#include <cmath>
#include <cstdio>

namespace {

TWebScale& Scale() {
  static TWebScale scale;
  return scale;
}

// Enough digits that the browser lands on the device pixel meant: it lays
// out in 1/64 or 1/60 of a pixel.
std::string Css(double pixels) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9gpx", pixels);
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
