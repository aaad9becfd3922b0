// Bytes as a device pixel ratio (any double, bit for bit: zero, negative,
// NaN, infinite, huge, denormal) and a plane at the zoom it gives. Besides
// the sanitizers it checks that
//  - the zoom in force is the ratio held to zoom::kMin .. zoom::kMax, and 1
//    for a ratio that is no ratio (zero, negative, NaN, infinite);
//  - the plane at that zoom has the zoom's geometry (origin in the middle,
//    50 z pixels per unit, rounded) and a bitmap of its design size times z,
//    at most 3416 x 2080 for the design plane of 854 x 520;
//  - its repaint leaves the same pixels and pen, and stops with the same
//    error, as the drawing rules followed point by point.
// A plane that already had a bitmap gets a new white one at the new zoom.
//
// The design plane is repainted, at zoom kMin, 1 and kMax, once as the
// target starts: a repaint of it costs half a second at zoom 4, and the
// search kept many such inputs for their long loops alone (about 40 inputs
// a second). Each input's design plane is held to its geometry and device
// size without a bitmap; the repaint of each input is on a small plane.
//
// Input, read front to back (zeros once it is used up):
//   ratio     8 bytes, a big-endian double
//   size      255: the design plane of 854 x 520 (geometry only); else a
//             small one of 8 + byte % 89 by 8 + next byte % 57 design pixels
//   flags     bits 0..2 hide f, g, h; bit 3 draws a bitmap at zoom 1 first
//   a, b, c   8 bytes each, big-endian doubles (0 for one not finite)
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "fuzz/fuzz_input.h"
#include "fuzz/repaint_checks.h"
#include "plane/zahyoukei2.h"
#include "platform/core/errors.h"
#include "platform/core/zoom.h"
#include "tests/plain_redraw.h"

namespace {

[[noreturn]] void Fail(const char* what, double ratio, const TZahyoukei2& plane) {
  std::fprintf(stderr,
               "%s: ratio %a, zoom %a, a=%a b=%a c=%a on %dx%d (device %dx%d) origin %d,%d "
               "scale %d\n",
               what, ratio, plane.Zoom(), plane.Coef[1], plane.Coef[2], plane.Coef[3],
               plane.Width(), plane.Height(), plane.DeviceWidth(), plane.DeviceHeight(),
               plane.OriginX, plane.OriginY, plane.Scale);
  std::abort();
}

double Finite(double v) { return std::isfinite(v) ? v : 0; }

}  // namespace

namespace {

struct Params {
  double ratio;
  int width, height;
  std::uint8_t flags;
  double a, b, c;
};

std::unique_ptr<TZahyoukei2> Make(const Params& p, bool drawnBefore) {
  auto plane = std::make_unique<TZahyoukei2>();
  plane->resize(p.width, p.height);
  if (drawnBefore) plane->Picture();  // a bitmap at zoom 1 that the zoom replaces
  plane->SetZoom(p.ratio);
  plane->Coef[1] = p.a;
  plane->Coef[2] = p.b;
  plane->Coef[3] = p.c;
  for (int t = 1; t <= 3; ++t) plane->Hidden[t] = (p.flags >> (t - 1)) & 1;
  return plane;
}

// The plane at zoom z (the one in force for p.ratio): its geometry and
// device size, and with repaint its bitmap and its repaint.
void CheckPlane(const Params& p, double z, bool repaint) {
  const double ratio = p.ratio;
  const std::unique_ptr<TZahyoukei2> plane = Make(p, repaint && (p.flags & 8) != 0);
  if (plane->Zoom() != z) Fail("not the zoom in force", ratio, *plane);
  const int deviceWidth = zoom::DevicePixels(p.width, z);
  const int deviceHeight = zoom::DevicePixels(p.height, z);
  if (plane->DeviceWidth() != deviceWidth || plane->DeviceHeight() != deviceHeight)
    Fail("not the design size times the zoom", ratio, *plane);
  if (p.width <= 854 && p.height <= 520 && (deviceWidth > 3416 || deviceHeight > 2080))
    Fail("a device size beyond 3416 x 2080", ratio, *plane);
  if (plane->OriginX != deviceWidth / 2 || plane->OriginY != deviceHeight / 2 ||
      plane->Scale != zoom::DevicePixels(TZahyoukei2::kDesignScale, z) || plane->Scale < 10)
    Fail("not the zoom's geometry", ratio, *plane);
  if (!repaint) return;

  const TBitmap& bitmap = plane->Picture();
  if (bitmap.Width() != deviceWidth || bitmap.Height() != deviceHeight)
    Fail("a bitmap not of the device size", ratio, *plane);
  const std::unique_ptr<TZahyoukei2> plain = Make(p, false);
  const char* raised = RepaintError(*plane, [](TZahyoukei2& q) { q.Redraw(); });
  const char* rules = RepaintError(*plain, PlainRedraw);
  if (raised != rules) Fail("not the error of the drawing rules", ratio, *plane);
  if (!PixelCheck::Same(plane->Picture(), plain->Picture()) ||
      plane->Canvas().PenPos() != plain->Canvas().PenPos())
    Fail("not the picture of the drawing rules", ratio, *plane);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The design plane drawn in full at the smallest, the plain and the
  // largest zoom: at most 3416 x 2080, and the picture of the rules.
  for (const double z : {zoom::kMin, 1.0, zoom::kMax})
    CheckPlane({z, 854, 520, 0, 1, 1, 1}, z, /*repaint=*/true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  const double ratio = in.Double();
  const std::uint8_t sizeByte = in.Byte();
  const bool design = sizeByte == 255;
  const int width = design ? 854 : 8 + sizeByte % 89;
  const int height = design ? 520 : 8 + in.Byte() % 57;
  const std::uint8_t flags = in.Byte();
  const double a = Finite(in.Double());
  const double b = Finite(in.Double());
  const double c = Finite(in.Double());

  // The zoom in force.
  const double z = zoom::InForce(ratio);
  const bool isRatio = std::isfinite(ratio) && ratio > 0;
  const double expected = !isRatio             ? 1
                          : ratio < zoom::kMin ? zoom::kMin
                          : ratio > zoom::kMax ? zoom::kMax
                                               : ratio;
  if (!(z == expected) || !(z >= zoom::kMin && z <= zoom::kMax)) {
    std::fprintf(stderr, "ratio %a gives zoom %a, not %a\n", ratio, z, expected);
    std::abort();
  }

  const Params params{ratio, width, height, flags, a, b, c};
  CheckPlane(params, z, /*repaint=*/!design);
  return 0;
}
