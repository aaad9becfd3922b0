#include "platform/canvas.h"

#include <algorithm>
#include <cstddef>

#include "platform/bitmap.h"
#include "platform/line_raster.h"

namespace {

// TBitmap::ToStored in three instructions: the byte swap turns 0x00BBGGRR
// into 0xRRGGBB00.
std::uint32_t StoredWord(TColor color) { return (__builtin_bswap32(color) >> 8) | 0xFF000000u; }

// Out of line, so that the common case in LineTo stays small.
[[gnu::noinline]] void DrawLine(TBitmap& bitmap, const TPen& pen, TPoint from, TPoint to) {
  LineRaster(bitmap.Bits(), bitmap.Width(), bitmap.Height())
      .Draw(from.X, from.Y, to.X, to.Y, pen.Width, pen.Style == TPenStyle::psDot,
            TBitmap::ToStored(pen.Color));
}

}  // namespace

void TCanvas::LineTo(std::int32_t x, std::int32_t y) {
  const TPoint from = penPos_;
  penPos_ = {x, y};
  // A repaint draws some 20,000 curve segments of width 2, nearly all of
  // them 0 or 1 pixel long; those take the short way.
  if (Pen.Width == 2 && Pen.Style == TPenStyle::psSolid &&
      LineRaster(bitmap_.Bits(), bitmap_.Width(), bitmap_.Height())
          .DrawShortWide(from.X, from.Y, x, y, StoredWord(Pen.Color))) {
    return;
  }
  DrawLine(bitmap_, Pen, from, penPos_);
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
