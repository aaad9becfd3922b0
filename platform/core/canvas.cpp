#include "platform/core/canvas.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "platform/core/bitmap.h"
#include "platform/core/line_raster.h"

namespace {

// Out of line, so that the common case in LineTo stays small.
[[gnu::noinline]] void DrawLine(TBitmap& bitmap, const TPen& pen, std::int32_t x0, std::int32_t y0,
                                std::int32_t x1, std::int32_t y1) {
  LineRaster(bitmap.Bits(), bitmap.Width(), bitmap.Height())
      .Draw(x0, y0, x1, y1, {pen.Width, pen.Style == TPenStyle::psDot, pen.DotLength},
            TBitmap::ToStored(pen.Color));
}

// The short ways of drawing a segment, by the pen's width: each draws a
// segment and returns true, or returns false for the full way. Types of
// their own, so that each inlines into a loop of its own.
struct Wide {
  bool operator()(const LineRaster& raster, TPoint from, TPoint to, std::uint32_t word,
                  bool stamped) const {
    return raster.DrawShortWide(from.X, from.Y, to.X, to.Y, word, stamped);
  }
};
template <int kWidth>
struct Square {
  bool operator()(const LineRaster& raster, TPoint from, TPoint to, std::uint32_t word,
                  bool stamped) const {
    return raster.DrawShortSquare<kWidth>(from.X, from.Y, to.X, to.Y, word, stamped);
  }
};
// Dotted pens and very wide ones.
struct None {
  bool operator()(const LineRaster&, TPoint, TPoint, std::uint32_t, bool) const { return false; }
};

}  // namespace

void TCanvas::LinesTo(std::span<const TPoint> points) {
  // A repaint draws some thousands of curve segments of width 2, nearly all
  // of them 0 or 1 pixel long; those take the short way, with the pen kept
  // in registers from one to the next. A zoomed plane's curves have pens of
  // other widths, each with a short way of its own.
  if (Pen.Style == TPenStyle::psSolid) {
    if (Pen.Width == 2) return LinesToShort(points, Wide{});
    // Returns true where one of the square pens' short ways drew the lines.
    const auto square = [&]<int... kWidths>(std::integer_sequence<int, kWidths...>) {
      return ((Pen.Width == kWidths && (LinesToShort(points, Square<kWidths>{}), true)) || ...);
    };
    if (square(std::integer_sequence<int, 1, 3, 4, 5, 6, 7, 8>{})) return;
  }
  // No short way knows of the stamps such a pen leaves.
  stampValid_ = false;
  LinesToShort(points, None{});
}

template <typename ShortWay>
void TCanvas::LinesToShort(std::span<const TPoint> points, ShortWay drawShort) {
  const LineRaster raster(bitmap_.Bits(), bitmap_.Width(), bitmap_.Height());
  const std::uint32_t word = TBitmap::ToStored(Pen.Color);
  // One coordinate at a time: reading both at once, just after they were
  // stored one by one, stalls on store forwarding for longer than a short
  // segment takes to draw.
  TPoint pos;
  pos.X = penPos_.X;
  pos.Y = penPos_.Y;
  // Whether this pen's stamp is already at the pen position. A curve sampled
  // more finely than its pixels asks again and again for that stamp, which
  // adds nothing.
  bool stamped =
      stampValid_ && stampPos_ == pos && stampColor_ == Pen.Color && stampWidth_ == Pen.Width;
  for (const TPoint& p : points) {
    if (stamped && p == pos) continue;  // only that stamp again
    if (drawShort(raster, pos, p, word, stamped)) {
      stamped = true;
    } else {
      DrawLine(bitmap_, Pen, pos.X, pos.Y, p.X, p.Y);
      stamped = false;
    }
    pos = p;
  }
  penPos_.X = pos.X;
  penPos_.Y = pos.Y;
  stampPos_ = pos;
  stampColor_ = Pen.Color;
  stampWidth_ = Pen.Width;
  stampValid_ = stamped;
}

void TCanvas::FillRect(const TRect& rect) {
  const int width = bitmap_.Width();
  const int left = std::max(rect.Left, 0);
  const int top = std::max(rect.Top, 0);
  const int right = std::min(rect.Right, width);
  const int bottom = std::min(rect.Bottom, bitmap_.Height());
  if (left >= right || top >= bottom) return;
  stampValid_ = false;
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
