#pragma once

#include <cstdint>
#include <span>

#include "platform/core/color.h"
#include "platform/core/point.h"
#include "platform/core/rect.h"

enum class TPenStyle { psSolid, psDot };
enum class TPenMode { pmCopy };
enum class TBrushStyle { bsSolid };

struct TPen {
  int Width = 1;
  TColor Color = clBlack;
  TPenStyle Style = TPenStyle::psSolid;
  TPenMode Mode = TPenMode::pmCopy;
  // A dotted pen stamps every (2 * DotLength)th step of the path: with a pen
  // DotLength wide, square dots and gaps of DotLength pixels, so that a
  // zoomed picture keeps the pattern of one-pixel dots. Values below 1
  // count as 1.
  int DotLength = 1;
};

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = TBrushStyle::bsSolid;
};

class TBitmap;

// Drawing on a bitmap's pixels: a pen for lines, a brush for fills and a
// current pen position. Lines are exact between the given pixel points, for
// any 32-bit coordinates, and clipped to the bitmap.
class TCanvas {
 public:
  explicit TCanvas(TBitmap& bitmap) : bitmap_(bitmap) {}
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TPen Pen;
  TBrush Brush;

  void MoveTo(std::int32_t x, std::int32_t y) { penPos_ = {x, y}; }
  // Draws from the pen position to (x, y), both end pixels included, and
  // leaves the pen at (x, y).
  void LineTo(std::int32_t x, std::int32_t y) {
    const TPoint end{x, y};
    LinesTo({&end, 1});
  }
  // LineTo each of points in turn: the same pixels and pen, at a fraction of
  // the cost per point for the many short segments of a plotted curve.
  void LinesTo(std::span<const TPoint> points);
  // Fills the part of rect that lies on the bitmap with the brush colour.
  void FillRect(const TRect& rect);
  // The whole bitmap.
  TRect ClipRect() const;
  TPoint PenPos() const { return penPos_; }

 private:
  // LinesTo with the short way for the pen, a function of the raster, the
  // segment's ends, the pen's word and whether the start is stamped.
  template <typename ShortWay>
  void LinesToShort(std::span<const TPoint> points, ShortWay drawShort);

  TBitmap& bitmap_;
  TPoint penPos_;
  // The end of the last short segment, its colour and its width, while
  // nothing else has drawn since. Only the canvas writes the pixels, so a
  // request for that same stamp again can be skipped, and a segment starting
  // there need only stamp its other end.
  TPoint stampPos_;
  TColor stampColor_ = 0;
  int stampWidth_ = 0;
  bool stampValid_ = false;
};
