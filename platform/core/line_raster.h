#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

// The pen as the raster sees it.
struct RasterPen {
  int width = 1;
  bool dotted = false;
  int dotLength = 1;  // below 1 counts as 1
};

// Draws lines into a row-major buffer of 32-bit pixel words.
//
// The path from P0 to P1 takes n = max(|dx|, |dy|) steps along the major
// axis; at step i the minor axis has moved floor((2·i·a + n) / (2n)) pixels,
// a being the minor extent (the Bresenham path, ties rounded away from P0).
// Every path pixel gets a square stamp of the pen width, covering offsets
// -(w-1)/2 .. w/2 on both axes. A dotted pen stamps only the steps that are
// multiples of twice its dot length (the even steps, at the usual dot
// length 1), counted from P0, so clipping never shifts the dots.
//
// Any 32-bit endpoints are exact. Only the steps whose stamp reaches the
// buffer are visited; nothing outside the buffer is written.
class LineRaster {
 public:
  LineRaster(std::uint32_t* bits, int width, int height)
      : bits_(bits), width_(width), height_(height) {}

  void Draw(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
            const RasterPen& pen, std::uint32_t word) const;

  // The bulk of a plotted curve: a solid segment of pen width 2 and at most
  // one step, whose stamps lie well inside the buffer or miss it
  // altogether. Draws such a segment and returns true; returns false,
  // drawing nothing, for anything else. startDrawn says that the stamp at
  // (x0, y0) is already there in this colour, or lies wholly off the
  // buffer, as the end of the segment before; then only the end's stamp
  // counts. Small enough to inline into the caller.
  bool DrawShortWide(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                     std::uint32_t word, bool startDrawn) const {
    const bool oneStep = OneStep(x0, y0, x1, y1);
    if (oneStep) [[likely]] {
      // The path is just the two end points.
      if (startDrawn) {
        if (StampInside(x1, y1)) [[likely]] {
          Stamp2(x1, y1, word);
          return true;
        }
        return StampOff(x1, y1);
      }
      if (StampInside(x0, y0) && StampInside(x1, y1)) {
        Stamp2(x0, y0, word);
        Stamp2(x1, y1, word);
        return true;
      }
    }
    // The stamp reaches one pixel right and down.
    return std::max(x0, x1) < -1 || std::min(x0, x1) >= width_ || std::max(y0, y1) < -1 ||
           std::min(y0, y1) >= height_;
  }

  // The same for a solid pen of another width up to kWidestShort, as a
  // zoomed plane's curves have. Each step adds only the row and the column
  // of the end's stamp that the start's does not cover.
  static constexpr int kWidestShort = 8;
  template <int kWidth>
  bool DrawShortSquare(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                       std::uint32_t word, bool startDrawn) const {
    static_assert(kWidth >= 1 && kWidth <= kWidestShort);
    const bool oneStep = OneStep(x0, y0, x1, y1);
    if (oneStep) [[likely]] {
      if (startDrawn) {
        if (SquareInside<kWidth>(x1, y1)) [[likely]] {
          StampNewPart<kWidth>(x0, y0, x1, y1, word);
          return true;
        }
        return SquareOff<kWidth>(x1, y1, x1, y1);
      }
      if (SquareInside<kWidth>(x0, y0) && SquareInside<kWidth>(x1, y1)) {
        StampSquare<kWidth>(x0, y0, word);
        StampNewPart<kWidth>(x0, y0, x1, y1, word);
        return true;
      }
    }
    return SquareOff<kWidth>(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1),
                             std::max(y0, y1));
  }

 private:
  // Whether the segment moves at most one pixel on either axis. Unsigned
  // differences test both directions at once, in 64 bits: in 32, the ends
  // of the whole range would be one step apart.
  static bool OneStep(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
    return static_cast<std::uint64_t>(std::int64_t{x1} - x0 + 1) <= 2 &&
           static_cast<std::uint64_t>(std::int64_t{y1} - y0 + 1) <= 2;
  }
  // Whether the 2 x 2 stamp at (x, y) lies wholly inside the buffer.
  // Unsigned compares test both bounds at once, and 64 bits keep x + 1 from
  // wrapping round.
  bool StampInside(std::int32_t x, std::int32_t y) const {
    return std::uint64_t{static_cast<std::uint32_t>(x)} + 1 < std::uint64_t(width_) &&
           std::uint64_t{static_cast<std::uint32_t>(y)} + 1 < std::uint64_t(height_);
  }
  // Whether it misses the buffer altogether.
  bool StampOff(std::int32_t x, std::int32_t y) const {
    return x < -1 || x >= width_ || y < -1 || y >= height_;
  }
  void Stamp2(int x, int y, std::uint32_t word) const {
    std::uint32_t* p = bits_ + static_cast<std::ptrdiff_t>(y) * width_ + x;
    p[0] = word;
    p[1] = word;
    p[width_] = word;
    p[width_ + 1] = word;
  }

  // The square stamp of a pen kWidth wide covers lo before the path pixel
  // and hi after it, on both axes.
  template <int kWidth>
  static constexpr std::int64_t kLo = (kWidth - 1) / 2;
  template <int kWidth>
  static constexpr std::int64_t kHi = kWidth / 2;
  // Whether the stamp at (x, y) lies wholly inside the buffer; 64 bits keep
  // the reach from wrapping round.
  template <int kWidth>
  bool SquareInside(std::int32_t x, std::int32_t y) const {
    return x - kLo<kWidth> >= 0 && x + kHi<kWidth> < width_ && y - kLo<kWidth> >= 0 &&
           y + kHi<kWidth> < height_;
  }
  // Whether the stamps of the box of path pixels all miss the buffer.
  template <int kWidth>
  bool SquareOff(std::int64_t left, std::int64_t top, std::int64_t right,
                 std::int64_t bottom) const {
    return right + kHi<kWidth> < 0 || left - kLo<kWidth> >= width_ || bottom + kHi<kWidth> < 0 ||
           top - kLo<kWidth> >= height_;
  }
  // The top-left pixel of the stamp at (x, y).
  template <int kWidth>
  std::uint32_t* SquareCorner(std::int32_t x, std::int32_t y) const {
    const std::ptrdiff_t top = y - kLo<kWidth>;
    return bits_ + top * width_ + (x - kLo<kWidth>);
  }
  template <int kWidth>
  void StampSquare(std::int32_t x, std::int32_t y, std::uint32_t word) const {
    std::uint32_t* p = SquareCorner<kWidth>(x, y);
    for (int i = 0; i < kWidth; ++i, p += width_) std::fill(p, p + kWidth, word);
  }
  // The stamp at (x1, y1) less the one at (x0, y0), at most one step away: a
  // column where x moved, a row where y did.
  template <int kWidth>
  void StampNewPart(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                    std::uint32_t word) const {
    std::uint32_t* const p = SquareCorner<kWidth>(x1, y1);
    if (x1 != x0) {
      std::uint32_t* q = p + (x1 > x0 ? kWidth - 1 : 0);
      for (int i = 0; i < kWidth; ++i, q += width_) *q = word;
    }
    if (y1 != y0) {
      std::uint32_t* q = p + (y1 > y0 ? (kWidth - 1) * static_cast<std::ptrdiff_t>(width_) : 0);
      std::fill(q, q + kWidth, word);
    }
  }

  // A solid line whose stamps all lie inside the buffer; reach is 0 or 1.
  void DrawInside(int x0, int y0, int x1, int y1, int reach, std::uint32_t word) const;
  // The same for a wider pen: after the first stamp each step adds only the
  // row and column of its stamp that the one before did not cover.
  void DrawInsideSquare(int x0, int y0, int x1, int y1, int penWidth, std::uint32_t word) const;
  // Any end points, widths and styles.
  void DrawClipped(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                   const RasterPen& pen, std::uint32_t word) const;

  std::uint32_t* bits_;
  int width_;
  int height_;
};
