#include "platform/canvas.h"

#include <algorithm>
#include <cstddef>

#include "platform/bitmap.h"
#include "platform/line_raster.h"

void TCanvas::LineTo(std::int32_t x, std::int32_t y) {
  const LineRaster raster(bitmap_.Bits(), bitmap_.Width(), bitmap_.Height());
  raster.Draw(penPos_.X, penPos_.Y, x, y, Pen.Width, Pen.Style == TPenStyle::psDot,
              TBitmap::ToStored(Pen.Color));
  penPos_ = {x, y};
}

void TCanvas::FillRect(const TRect& rect) {
  const int width = bitmap_.Width();
  const int left = std::max(rect.Left, 0);
  const int top = std::max(rect.Top, 0);
  const int right = std::min(rect.Right, width);
  const int bottom = std::min(rect.Bottom, bitmap_.Height());
  if (left >= right || top >= bottom) return;
  const std::uint32_t word = TBitmap::ToStored(Brush.Color);
  std::uint32_t* const bits = bitmap_.Bits();
  const std::ptrdiff_t row = width;
  if (left == 0 && right == width) {
    // Whole rows are one contiguous run.
    std::fill(bits + top * row, bits + bottom * row, word);
    return;
  }
  for (std::ptrdiff_t y = top; y < bottom; ++y) {
    std::fill(bits + y * row + left, bits + y * row + right, word);
  }
}

TRect TCanvas::ClipRect() const { return {0, 0, bitmap_.Width(), bitmap_.Height()}; }
