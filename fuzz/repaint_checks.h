#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "plane/zahyoukei2.h"
#include "platform/core/errors.h"

// What the repainting targets compare a repaint with the plain drawing
// rules by.

// The name of the error a repaint raised ("range", "invalid", "overflow"),
// null when it completed. Any other exception is none the plane raises: it
// goes on and ends the run as a crash.
template <typename Draw>
const char* RepaintError(TZahyoukei2& plane, Draw draw) {
  try {
    draw(plane);
  } catch (const RangeError&) {
    return "range";
  } catch (const InvalidOpError&) {
    return "invalid";
  } catch (const OverflowError&) {
    return "overflow";
  }
  return nullptr;
}

// Whole-bitmap checks, built without coverage (fuzz/coverage_ignore.txt):
// their loops guide nothing and, traced, cost more than the repaint.
struct PixelCheck {
  static bool Same(const TBitmap& x, const TBitmap& y) {
    if (x.Width() != y.Width() || x.Height() != y.Height()) return false;
    const std::size_t count = static_cast<std::size_t>(x.Width()) * x.Height();
    return std::memcmp(x.Bits(), y.Bits(), count * sizeof(std::uint32_t)) == 0;
  }
  static bool OnlyPlaneColours(const TBitmap& bitmap) {
    const std::uint32_t drawn[] = {TBitmap::ToStored(clWhite), TBitmap::ToStored(clGray),
                                   TBitmap::ToStored(clBlack), TBitmap::ToStored(clBlue),
                                   TBitmap::ToStored(clRed),   TBitmap::ToStored(clLime)};
    const std::uint32_t* bits = bitmap.Bits();
    const std::size_t count = static_cast<std::size_t>(bitmap.Width()) * bitmap.Height();
    for (std::size_t i = 0; i < count; ++i) {
      if (std::find(std::begin(drawn), std::end(drawn), bits[i]) == std::end(drawn)) return false;
    }
    return true;
  }
};
