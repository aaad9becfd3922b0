#pragma once

#include <string>

// How the page shows the components' design pixels: Fit CSS pixels each
// (the window fitted to the viewport), PixelRatio device pixels per CSS
// pixel (the screen's density and the browser's zoom). Their product is the
// form's zoom, the device pixels per design pixel.
struct TWebScale {
  double Fit = 1;
  double PixelRatio = 1;
  double Zoom() const { return Fit * PixelRatio; }
};

// The scale now; (1, 1) until the page tells another.
const TWebScale& WebScale();
void SetWebScale(const TWebScale& scale);

// The CSS length from design pixel `from` to `to`, each rounded to a whole
// device pixel first, so that boxes placed this way meet without gaps and
// their edges stay sharp.
std::string CssSpan(int from, int to);
// That many device pixels as a CSS length.
std::string CssDevicePixels(int devicePixels);
// A length that scales with the window, such as a font's size.
std::string CssScaled(double designPixels);
