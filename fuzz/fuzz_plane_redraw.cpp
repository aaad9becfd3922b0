// Bytes as the plane's three coefficients (any finite doubles, bit for bit:
// denormals and values at the double limit included), its hidden flags, a
// small plane (8 x 8 to 96 x 64 design pixels) with any origin and scale it
// accepts, and its zoom; then one full repaint. The repaint must complete or
// raise one of the plane's errors: a range error, an invalid operation or a
// floating-point overflow. Besides the sanitizers it checks that
//  - coefficients small enough that no point can leave the 32-bit pixel
//    range always give a complete repaint;
//  - a complete repaint holds only the colours the plane draws with;
//  - the repaint leaves the same pixels and pen, and stops with the same
//    error, as the drawing rules followed point by point.
//
// The plane is small on purpose: the cost of a run is its pixels (two
// bitmaps cleared, compared and scanned under the sanitizers) and its
// samples (every 1/512 unit across the width), not the coefficients, which
// are what is searched. The design plane at every zoom is fuzz_zoom's.
//
// Input, read front to back (zeros once it is used up):
//   a, b, c        8 bytes each, big-endian doubles
//   hidden         bits 0..2 hide f, g, h; bit 3 keeps the zoom's geometry
//                  (origin in the middle, 50 z pixels per unit)
//   width, height  design pixels: 8 + byte % 89, 8 + byte % 57
//   originX/Y      4 bytes each, big-endian int32
//   scale          2 bytes, big-endian: 0 .. 65535 (below 10 is ignored)
//   zoom           the pixel ratio byte / 64 (0 is no ratio: zoom 1)
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

#include "fuzz/fuzz_input.h"
#include "fuzz/repaint_checks.h"
#include "plane/zahyoukei2.h"
#include "platform/core/errors.h"
#include "tests/plain_redraw.h"

namespace {

[[noreturn]] void Fail(const char* what, const TZahyoukei2& plane) {
  std::fprintf(stderr,
               "%s: a=%a b=%a c=%a on %dx%d (device %dx%d) origin %d,%d scale %d at zoom %g\n",
               what, plane.Coef[1], plane.Coef[2], plane.Coef[3], plane.Width(), plane.Height(),
               plane.DeviceWidth(), plane.DeviceHeight(), plane.OriginX, plane.OriginY, plane.Scale,
               plane.Zoom());
  std::abort();
}

// Whether every point a repaint can map stays well inside 32 bits: f is
// bounded by |a|x² + |b||x| + |c| over the sampled x (up to one step past
// either edge), h by the larger of that and 1, and g and the pen's edge
// moves by the band of 100 and the extents.
bool AlwaysInRange(const TZahyoukei2& plane) {
  const long double x = std::max(std::fabs(plane.XMin), std::fabs(plane.XMax)) + 1.0L;
  const long double f = std::fabs(static_cast<long double>(plane.Coef[1])) * x * x +
                        std::fabs(static_cast<long double>(plane.Coef[2])) * x +
                        std::fabs(static_cast<long double>(plane.Coef[3]));
  const long double y = std::max({f, 100.0L, std::fabs(static_cast<long double>(plane.YMin)) + 2,
                                  std::fabs(static_cast<long double>(plane.YMax)) + 2});
  const long double reach =
      plane.Scale * std::max(x, y) + std::max(std::abs(static_cast<long double>(plane.OriginX)),
                                              std::abs(static_cast<long double>(plane.OriginY)));
  return reach < 2e9L;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  const double a = in.Double();
  const double b = in.Double();
  const double c = in.Double();
  if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c)) return 0;
  const std::uint8_t flags = in.Byte();
  const bool zoomGeometry = (flags & 8) != 0;
  const int width = 8 + in.Byte() % 89;
  const int height = 8 + in.Byte() % 57;
  const auto originX = static_cast<std::int32_t>(static_cast<std::uint32_t>(in.Bits(4)));
  const auto originY = static_cast<std::int32_t>(static_cast<std::uint32_t>(in.Bits(4)));
  const auto scale = static_cast<std::int32_t>(in.Bits(2));
  const double ratio = in.Byte() / 64.0;

  // The extents are differences of 32-bit pixel numbers: an origin whose
  // difference from an edge does not fit is one the plane refuses.
  const std::int64_t deviceWidth = zoom::DevicePixels(width, zoom::InForce(ratio));
  const std::int64_t deviceHeight = zoom::DevicePixels(height, zoom::InForce(ratio));
  const auto fits = [](std::int64_t v) {
    return v >= std::numeric_limits<std::int32_t>::min() &&
           v <= std::numeric_limits<std::int32_t>::max();
  };
  const bool accepted =
      zoomGeometry || (fits(deviceWidth - originX) && fits(-std::int64_t{originX}) &&
                       fits(std::int64_t{originY} - deviceHeight));

  auto make = [&] {
    auto plane = std::make_unique<TZahyoukei2>();
    plane->resize(width, height);
    plane->SetZoom(ratio);  // the zoom's own geometry at that size
    if (!zoomGeometry) plane->SetOrigin(originX, originY, scale);
    plane->Coef[1] = a;
    plane->Coef[2] = b;
    plane->Coef[3] = c;
    for (int t = 1; t <= 3; ++t) plane->Hidden[t] = (flags >> (t - 1)) & 1;
    return plane;
  };
  std::unique_ptr<TZahyoukei2> plane;
  try {
    plane = make();
  } catch (const IntOverflowError&) {
    if (accepted) std::abort();  // refused an origin whose extents fit
    return 0;
  }
  if (!accepted) Fail("an origin whose extents do not fit", *plane);
  const std::unique_ptr<TZahyoukei2> plain = make();

  const char* raised = RepaintError(*plane, [](TZahyoukei2& p) { p.Redraw(); });
  const char* expected = RepaintError(*plain, PlainRedraw);
  if (raised != expected) Fail("not the error of the drawing rules", *plane);
  const TBitmap& bitmap = plane->Picture();
  if (bitmap.Width() != plane->DeviceWidth() || bitmap.Height() != plane->DeviceHeight())
    Fail("a bitmap not of the plane's device size", *plane);
  if (!PixelCheck::Same(bitmap, plain->Picture()) ||
      plane->Canvas().PenPos() != plain->Canvas().PenPos()) {
    Fail("not the picture of the drawing rules", *plane);
  }
  if (raised != nullptr) {
    if (AlwaysInRange(*plane)) Fail("an error for modest coefficients", *plane);
    return 0;
  }
  if (!PixelCheck::OnlyPlaneColours(bitmap)) Fail("a colour the plane never draws with", *plane);
  return 0;
}
