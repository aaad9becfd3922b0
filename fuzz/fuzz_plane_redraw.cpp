// Bytes as the plane's three coefficients (any finite doubles, bit for bit:
// denormals and values at the double limit included), its hidden flags, its
// size and its zoom; then one full repaint. The repaint must complete or raise one of
// the plane's errors: a range error, an invalid operation or a floating-point
// overflow. Besides the sanitizers it checks that
//  - coefficients small enough that no point can leave the 32-bit pixel
//    range always give a complete repaint;
//  - a complete repaint holds only the colours the plane draws with;
//  - the repaint leaves the same pixels and pen, and stops with the same
//    error, as the drawing rules followed point by point.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "plane/zahyoukei2.h"
#include "platform/core/errors.h"
#include "tests/plain_redraw.h"

namespace {

// Reads the input front to back; zeros once it is used up.
class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  double Double() {
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits = (bits << 8) | Byte();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

[[noreturn]] void Fail(const char* what, const TZahyoukei2& plane) {
  std::fprintf(stderr, "%s: a=%a b=%a c=%a on %dx%d at zoom %g\n", what, plane.Coef[1],
               plane.Coef[2], plane.Coef[3], plane.Width(), plane.Height(), plane.Zoom());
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
      plane.Scale * std::max(x, y) + std::max(std::abs(plane.OriginX), std::abs(plane.OriginY));
  return reach < 2e9L;
}

// Runs a repaint; the name of the error it raised, or null.
template <typename Draw>
const char* Repaint(TZahyoukei2& plane, Draw draw) {
  try {
    draw(plane);
  } catch (const RangeError&) {
    return "range";
  } catch (const InvalidOpError&) {
    return "invalid";
  } catch (const OverflowError&) {
    return "overflow";
  } catch (...) {
    Fail("an error the plane never raises", plane);
  }
  return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Reader in(data, size);
  const double a = in.Double();
  const double b = in.Double();
  const double c = in.Double();
  if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c)) return 0;
  const std::uint8_t hidden = in.Byte();
  // Mostly the program's own size; now and then a small, odd one.
  int width = 854;
  int height = 520;
  int originX = 427;
  int originY = 260;
  int scale = 50;
  const bool design = in.Byte() < 192;
  if (!design) {
    // A small surface with the origin anywhere near it, at any scale.
    width = 1 + in.Byte() % 64;
    height = 1 + in.Byte() % 64;
    originX = in.Byte() - 96;
    originY = in.Byte() - 96;
    scale = 10 + in.Byte() * 4;
  }
  // Last, so that inputs without it draw at zoom 1: mostly that, now and then
  // up to 4, the pens and the grid's dots as wide as there.
  const std::uint8_t zoomByte = in.Byte();
  const double z = zoomByte < 160 ? 1 : 1 + (zoomByte - 160) / 32.0;

  auto make = [&](TZahyoukei2& plane) {
    plane.resize(width, height);
    plane.SetZoom(z);  // the design plane's geometry at that zoom
    if (!design) plane.SetOrigin(originX, originY, scale);
    plane.Coef[1] = a;
    plane.Coef[2] = b;
    plane.Coef[3] = c;
    for (int t = 1; t <= 3; ++t) plane.Hidden[t] = (hidden >> (t - 1)) & 1;
  };
  TZahyoukei2 plane;
  make(plane);
  TZahyoukei2 plain;
  make(plain);

  const char* raised = Repaint(plane, [](TZahyoukei2& p) { p.Redraw(); });
  const char* expected = Repaint(plain, PlainRedraw);
  if (raised != expected) Fail("not the error of the drawing rules", plane);
  const TBitmap& bitmap = plane.Picture();
  const std::uint32_t* bits = bitmap.Bits();
  const int count = bitmap.Width() * bitmap.Height();
  if (!std::equal(bits, bits + count, plain.Picture().Bits()) ||
      plane.Canvas().PenPos() != plain.Canvas().PenPos()) {
    Fail("not the picture of the drawing rules", plane);
  }
  if (raised != nullptr) {
    if (AlwaysInRange(plane)) Fail("an error for modest coefficients", plane);
    return 0;
  }

  const std::uint32_t drawn[] = {TBitmap::ToStored(clWhite), TBitmap::ToStored(clGray),
                                 TBitmap::ToStored(clBlack), TBitmap::ToStored(clBlue),
                                 TBitmap::ToStored(clRed),   TBitmap::ToStored(clLime)};
  for (int i = 0; i < count; ++i) {
    if (std::find(std::begin(drawn), std::end(drawn), bits[i]) == std::end(drawn))
      Fail("a colour the plane never draws with", plane);
  }
  return 0;
}
