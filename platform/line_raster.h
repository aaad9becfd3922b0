#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

// Draws lines into a row-major buffer of 32-bit pixel words.
//
// The path from P0 to P1 takes n = max(|dx|, |dy|) steps along the major
// axis; at step i the minor axis has moved floor((2·i·a + n) / (2n)) pixels,
// a being the minor extent (the Bresenham path, ties rounded away from P0).
// Every path pixel gets a square stamp of the pen width, covering offsets
// -(w-1)/2 .. w/2 on both axes. A dotted pen stamps the even steps only,
// counted from P0, so clipping never shifts the dots.
//
// Any 32-bit endpoints are exact. Only the steps whose stamp reaches the
// buffer are visited; nothing outside the buffer is written.
class LineRaster {
 public:
  LineRaster(std::uint32_t* bits, int width, int height)
      : bits_(bits), width_(width), height_(height) {}

  void Draw(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, int penWidth,
            bool dotted, std::uint32_t word) const {
    // The common case, a short solid curve segment well inside the buffer,
    // needs no clipping at all.
    if (!dotted && penWidth <= 2) {
      const int reach = penWidth <= 1 ? 0 : 1;
      if (std::min(x0, x1) >= 0 && std::max(x0, x1) < width_ - reach && std::min(y0, y1) >= 0 &&
          std::max(y0, y1) < height_ - reach) {
        if (reach == 0) {
          DrawInside<1>(x0, y0, x1, y1, word);
        } else {
          DrawInside<2>(x0, y0, x1, y1, word);
        }
        return;
      }
    }
    DrawClipped(x0, y0, x1, y1, penWidth, dotted, word);
  }

 private:
  // Both end points, with the stamp, lie inside the buffer.
  template <int kPenWidth>
  void DrawInside(int x0, int y0, int x1, int y1, std::uint32_t word) const {
    static_assert(kPenWidth == 1 || kPenWidth == 2);
    std::uint32_t* p = bits_ + static_cast<std::ptrdiff_t>(y0) * width_ + x0;
    const std::ptrdiff_t row = width_;
    const int dx = x1 - x0;
    const int dy = y1 - y0;
    const int adx = dx < 0 ? -dx : dx;
    const int ady = dy < 0 ? -dy : dy;
    const std::ptrdiff_t stepX = dx < 0 ? -1 : 1;
    const std::ptrdiff_t stepY = dy < 0 ? -row : row;
    const bool xMajor = adx >= ady;
    const std::int64_t n = xMajor ? adx : ady;
    const std::int64_t twoN = 2 * n;
    const std::int64_t twoA = 2 * std::int64_t{xMajor ? ady : adx};
    const std::ptrdiff_t major = xMajor ? stepX : stepY;
    const std::ptrdiff_t minor = xMajor ? stepY : stepX;
    std::int64_t r = n;
    for (std::int64_t i = 0;; ++i) {
      p[0] = word;
      if constexpr (kPenWidth == 2) {
        p[1] = word;
        p[row] = word;
        p[row + 1] = word;
      }
      if (i == n) break;
      p += major;
      r += twoA;
      if (r >= twoN) {
        r -= twoN;
        p += minor;
      }
    }
  }

  void DrawClipped(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, int penWidth,
                   bool dotted, std::uint32_t word) const;

  std::uint32_t* bits_;
  int width_;
  int height_;
};
