#include "platform/line_raster.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

// Products of a 33-bit step count and a 33-bit extent need more than 64 bits.
using Int128 = __int128;

// An inclusive range of step indices.
struct Steps {
  std::int64_t first;
  std::int64_t last;
};

// The steps i at which base + sign·i lies within [low, high].
Steps StepsWithin(std::int64_t base, int sign, std::int64_t low, std::int64_t high) {
  return sign > 0 ? Steps{low - base, high - base} : Steps{base - high, base - low};
}

// The smallest step i at which the minor offset floor((2ia + n) / 2n)
// reaches k, for 0 < k <= a.
std::int64_t FirstStepReaching(std::int64_t k, std::int64_t n, std::int64_t a) {
  const Int128 num = Int128{2} * n * k - n;
  const Int128 den = Int128{2} * a;
  return static_cast<std::int64_t>((num + den - 1) / den);
}

// A pixel box, all bounds inclusive.
struct Box {
  std::int64_t left;
  std::int64_t top;
  std::int64_t right;
  std::int64_t bottom;
};

// The path's stepping, in pixel units and doubled Bresenham units.
struct Stepping {
  std::int64_t majorX;
  std::int64_t majorY;
  std::int64_t minorX;
  std::int64_t minorY;
  std::int64_t twoN;
  std::int64_t twoA;
};

// A position on the path: its pixel and the remainder of 2ia + n over 2n.
struct Cursor {
  std::int64_t x;
  std::int64_t y;
  std::int64_t r;
};

// Visits count + 1 path pixels, kStride steps apart, starting at c.
template <int kStride, typename Visit>
void Walk(const Stepping& s, Cursor c, std::int64_t count, Visit&& visit) {
  for (std::int64_t j = 0;; ++j) {
    visit(c.x, c.y);
    if (j == count) break;
    for (int k = 0; k < kStride; ++k) {
      c.x += s.majorX;
      c.y += s.majorY;
      c.r += s.twoA;
      if (c.r >= s.twoN) {
        c.r -= s.twoN;
        c.x += s.minorX;
        c.y += s.minorY;
      }
    }
  }
}

// The buffer a wide pen stamps into.
struct Target {
  std::uint32_t* bits;
  std::int64_t width;
  std::int64_t height;
  std::uint32_t word;
};

void FillBox(const Target& t, const Box& b) {
  const std::int64_t left = std::max<std::int64_t>(b.left, 0);
  const std::int64_t right = std::min(b.right, t.width - 1);
  const std::int64_t top = std::max<std::int64_t>(b.top, 0);
  const std::int64_t bottom = std::min(b.bottom, t.height - 1);
  if (left > right) return;
  for (std::int64_t y = top; y <= bottom; ++y) {
    std::uint32_t* row = t.bits + y * t.width;
    std::fill(row + left, row + right + 1, t.word);
  }
}

// Fills the part of next that prev (the same size) has not covered already.
// Consecutive stamps overlap heavily, so this keeps wide pens linear.
void FillNewPart(const Target& t, const Box& next, const Box& prev) {
  const bool overlap = next.left <= prev.right && prev.left <= next.right &&
                       next.top <= prev.bottom && prev.top <= next.bottom;
  if (!overlap) {
    FillBox(t, next);
    return;
  }
  if (next.left < prev.left) FillBox(t, {next.left, next.top, prev.left - 1, next.bottom});
  if (next.right > prev.right) FillBox(t, {prev.right + 1, next.top, next.right, next.bottom});
  const std::int64_t left = std::max(next.left, prev.left);
  const std::int64_t right = std::min(next.right, prev.right);
  if (next.top < prev.top) FillBox(t, {left, next.top, right, prev.top - 1});
  if (next.bottom > prev.bottom) FillBox(t, {left, prev.bottom + 1, right, next.bottom});
}

}  // namespace

void LineRaster::Draw(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                      int penWidth, bool dotted, std::uint32_t word) const {
  if (!dotted && penWidth <= 2) {
    // Solid thin lines well inside need no clipping math.
    const int reach = penWidth <= 1 ? 0 : 1;
    if (std::min(x0, x1) >= 0 && std::max(x0, x1) < width_ - reach && std::min(y0, y1) >= 0 &&
        std::max(y0, y1) < height_ - reach) {
      DrawInside(x0, y0, x1, y1, reach, word);
      return;
    }
  }
  DrawClipped(x0, y0, x1, y1, penWidth, dotted, word);
}

void LineRaster::DrawInside(int x0, int y0, int x1, int y1, int reach, std::uint32_t word) const {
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
  std::uint32_t* p = bits_ + y0 * row + x0;
  std::int64_t r = n;
  const auto walk = [&](auto stamp) {
    for (std::int64_t i = 0;; ++i) {
      stamp(p);
      if (i == n) break;
      p += major;
      r += twoA;
      if (r >= twoN) {
        r -= twoN;
        p += minor;
      }
    }
  };
  if (reach == 0) {
    walk([word](std::uint32_t* q) { q[0] = word; });
  } else {
    walk([word, row](std::uint32_t* q) { q[0] = q[1] = q[row] = q[row + 1] = word; });
  }
}

void LineRaster::DrawClipped(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                             int penWidth, bool dotted, std::uint32_t word) const {
  if (width_ <= 0 || height_ <= 0) return;
  // Wider pens are drawn this wide: that still floods the whole buffer from
  // any path pixel on it, and keeps the work of silly widths bounded.
  const std::int64_t widest = 2 * (std::int64_t{width_} + height_);
  const std::int64_t w = std::clamp<std::int64_t>(penWidth, 1, widest);
  const std::int64_t lo = (w - 1) / 2;
  const std::int64_t hi = w / 2;

  const std::int64_t dx = std::int64_t{x1} - x0;
  const std::int64_t dy = std::int64_t{y1} - y0;
  const std::int64_t adx = dx < 0 ? -dx : dx;
  const std::int64_t ady = dy < 0 ? -dy : dy;
  const int sx = dx < 0 ? -1 : 1;
  const int sy = dy < 0 ? -1 : 1;
  const bool xMajor = adx >= ady;
  const std::int64_t n = xMajor ? adx : ady;
  const std::int64_t a = xMajor ? ady : adx;
  const std::int64_t m0 = xMajor ? x0 : y0;
  const std::int64_t q0 = xMajor ? y0 : x0;
  const int sm = xMajor ? sx : sy;
  const int sq = xMajor ? sy : sx;
  const std::int64_t majorSize = xMajor ? width_ : height_;
  const std::int64_t minorSize = xMajor ? height_ : width_;

  // Steps whose stamp reaches the buffer along the major axis.
  const Steps byMajor = StepsWithin(m0, sm, -hi, majorSize - 1 + lo);
  // Minor offsets whose stamp reaches it, turned into steps: the offset
  // never decreases along the path, so the steps form one range too.
  const Steps offsets = StepsWithin(q0, sq, -hi, minorSize - 1 + lo);
  const std::int64_t kFirst = std::max<std::int64_t>(offsets.first, 0);
  const std::int64_t kLast = std::min(offsets.last, a);
  if (kFirst > kLast) return;
  Steps byMinor{0, n};
  if (a > 0) {
    if (kFirst > 0) byMinor.first = FirstStepReaching(kFirst, n, a);
    if (kLast < a) byMinor.last = FirstStepReaching(kLast + 1, n, a) - 1;
  }

  std::int64_t first = std::max({std::int64_t{0}, byMajor.first, byMinor.first});
  std::int64_t last = std::min({n, byMajor.last, byMinor.last});
  if (dotted) {
    first += first & 1;
    last -= last & 1;
  }
  if (first > last) return;

  Cursor start{0, 0, 0};
  std::int64_t k = 0;
  if (n > 0) {
    const Int128 z = Int128{2} * first * a + n;
    k = static_cast<std::int64_t>(z / (2 * n));
    start.r = static_cast<std::int64_t>(z % (2 * n));
  }
  const std::int64_t m = m0 + sm * first;
  const std::int64_t q = q0 + sq * k;
  start.x = xMajor ? m : q;
  start.y = xMajor ? q : m;
  const Stepping stepping{xMajor ? sx : 0, xMajor ? 0 : sy, xMajor ? 0 : sx,
                          xMajor ? sy : 0, 2 * n,           2 * a};
  const int stride = dotted ? 2 : 1;
  const std::int64_t count = (last - first) / stride;

  auto walk = [&](auto&& visit) {
    if (dotted) {
      Walk<2>(stepping, start, count, visit);
    } else {
      Walk<1>(stepping, start, count, visit);
    }
  };

  if (w == 1 && a == 0) {
    // Grid lines and axes: a plain run, every pixel of it inside.
    const std::ptrdiff_t step = (xMajor ? sx : sy * std::ptrdiff_t{width_}) * stride;
    std::uint32_t* p = bits_ + start.y * width_ + start.x;
    for (std::int64_t j = 0; j <= count; ++j, p += step) *p = word;
    return;
  }
  if (w == 1) {
    // Every visited pixel lies inside: both axes were clipped to the buffer.
    std::uint32_t* const bits = bits_;
    const std::int64_t row = width_;
    walk([bits, row, word](std::int64_t x, std::int64_t y) { bits[y * row + x] = word; });
    return;
  }

  const Target target{bits_, width_, height_, word};
  std::optional<Box> prev;
  walk([&](std::int64_t x, std::int64_t y) {
    const Box box{x - lo, y - lo, x + hi, y + hi};
    if (prev) {
      FillNewPart(target, box, *prev);
    } else {
      FillBox(target, box);
    }
    prev = box;
  });
}
