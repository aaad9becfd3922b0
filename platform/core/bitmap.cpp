/*
 * Creates the white pixel buffer and reads pixels back with a bounds check.
 */
#include "platform/core/bitmap.h"

#include <algorithm>
#include <cstddef>

#include "platform/core/errors.h"

// Negative sides become 0 before pixels_ is sized from them.
TBitmap::TBitmap(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
              ToStored(clWhite)),
      canvas_(*this) {}

TColor TBitmap::Pixel(int col, int row) const {
  if (col < 0 || col >= width_ || row < 0 || row >= height_) throw RangeError();
  // With width 10, column 3 of row 2 is word 23.
  return FromStored(pixels_[static_cast<std::size_t>(row) * width_ + col]);
}
