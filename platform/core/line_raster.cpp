#include "platform/core/line_raster.h"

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

// A line in major and minor axis terms: n steps along the major axis from
// m0, while the minor coordinate moves a pixels from q0.
struct Path {
  std::int64_t n;
  std::int64_t a;
  std::int64_t m0;
  std::int64_t q0;
  int sm;
  int sq;
  std::int64_t majorSize;
  std::int64_t minorSize;
};

// The steps whose path pixel c lies within [low, size - 1 - high] on both
// axes. The minor offset never decreases along the path, so these steps
// form one range; it is empty when first > last.
Steps StepsInside(const Path& p, std::int64_t low, std::int64_t high) {
  const Steps byMajor = StepsWithin(p.m0, p.sm, low, p.majorSize - 1 - high);
  const Steps offsets = StepsWithin(p.q0, p.sq, low, p.minorSize - 1 - high);
  const std::int64_t kFirst = std::max<std::int64_t>(offsets.first, 0);
  const std::int64_t kLast = std::min(offsets.last, p.a);
  if (kFirst > kLast) return {0, -1};
  Steps byMinor{0, p.n};
  if (p.a > 0) {
    if (kFirst > 0) byMinor.first = FirstStepReaching(kFirst, p.n, p.a);
    if (kLast < p.a) byMinor.last = FirstStepReaching(kLast + 1, p.n, p.a) - 1;
  }
  return {std::max({std::int64_t{0}, byMajor.first, byMinor.first}),
          std::min({p.n, byMajor.last, byMinor.last})};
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

// The position at step i, straight from the formula.
Cursor CursorAt(const Path& p, bool xMajor, std::int64_t i) {
  std::int64_t k = 0;
  std::int64_t r = 0;
  if (p.n > 0) {
    const Int128 z = Int128{2} * i * p.a + p.n;
    k = static_cast<std::int64_t>(z / (2 * p.n));
    r = static_cast<std::int64_t>(z % (2 * p.n));
  }
  const std::int64_t m = p.m0 + p.sm * i;
  const std::int64_t q = p.q0 + p.sq * k;
  return {xMajor ? m : q, xMajor ? q : m, r};
}

// Visits count + 1 path pixels, stride steps apart, starting at c.
template <typename Visit>
void Walk(const Stepping& s, Cursor c, std::int64_t count, std::int64_t stride, Visit&& visit) {
  for (std::int64_t j = 0;; ++j) {
    visit(c.x, c.y);
    if (j == count) break;
    for (std::int64_t k = 0; k < stride; ++k) {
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
                      const RasterPen& pen, std::uint32_t word) const {
  if (!pen.dotted && pen.width <= 2) {
    // Solid thin lines well inside need no clipping math.
    const int reach = pen.width <= 1 ? 0 : 1;
    if (std::min(x0, x1) >= 0 && std::max(x0, x1) < width_ - reach && std::min(y0, y1) >= 0 &&
        std::max(y0, y1) < height_ - reach) {
      DrawInside(x0, y0, x1, y1, reach, word);
      return;
    }
  } else if (!pen.dotted) {
    // Nor do the wider pens of a zoomed plane's curves.
    const std::int64_t lo = (pen.width - 1) / 2;
    const std::int64_t hi = pen.width / 2;
    if (std::min(x0, x1) >= lo && std::max(x0, x1) < width_ - hi && std::min(y0, y1) >= lo &&
        std::max(y0, y1) < height_ - hi) {
      DrawInsideSquare(x0, y0, x1, y1, pen.width, word);
      return;
    }
  }
  DrawClipped(x0, y0, x1, y1, pen, word);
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

void LineRaster::DrawInsideSquare(int x0, int y0, int x1, int y1, int penWidth,
                                  std::uint32_t word) const {
  const std::ptrdiff_t row = width_;
  const std::ptrdiff_t w = penWidth;
  const std::ptrdiff_t lo = (w - 1) / 2;
  const int dx = x1 - x0;
  const int dy = y1 - y0;
  const int adx = dx < 0 ? -dx : dx;
  const int ady = dy < 0 ? -dy : dy;
  const bool xMajor = adx >= ady;
  const std::int64_t n = xMajor ? adx : ady;
  const std::int64_t twoN = 2 * n;
  const std::int64_t twoA = 2 * std::int64_t{xMajor ? ady : adx};
  const std::ptrdiff_t stepX = dx < 0 ? -1 : 1;
  const std::ptrdiff_t stepY = dy < 0 ? -row : row;
  // The column and the row that a step right or left, down or up adds, from
  // the stamp's top-left corner.
  const std::ptrdiff_t newColumn = dx < 0 ? 0 : w - 1;
  const std::ptrdiff_t newRow = dy < 0 ? 0 : (w - 1) * row;
  std::uint32_t* p = bits_ + (y0 - lo) * row + (x0 - lo);
  for (std::ptrdiff_t i = 0; i < w; ++i) std::fill(p + i * row, p + i * row + w, word);
  std::int64_t r = n;
  for (std::int64_t i = 0; i < n; ++i) {
    r += twoA;
    const bool minor = r >= twoN;
    if (minor) r -= twoN;
    const bool movesX = xMajor || minor;
    const bool movesY = !xMajor || minor;
    if (movesX) p += stepX;
    if (movesY) p += stepY;
    if (movesX) {
      std::uint32_t* q = p + newColumn;
      for (std::ptrdiff_t k = 0; k < w; ++k) q[k * row] = word;
    }
    if (movesY) std::fill(p + newRow, p + newRow + w, word);
  }
}

void LineRaster::DrawClipped(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                             const RasterPen& pen, std::uint32_t word) const {
  if (width_ <= 0 || height_ <= 0) return;
  // Wider pens are drawn this wide: that still floods the whole buffer from
  // any path pixel on it, and keeps the work of silly widths bounded.
  const std::int64_t widest = 2 * (std::int64_t{width_} + height_);
  const std::int64_t w = std::clamp<std::int64_t>(pen.width, 1, widest);
  const std::int64_t lo = (w - 1) / 2;
  const std::int64_t hi = w / 2;

  const std::int64_t dx = std::int64_t{x1} - x0;
  const std::int64_t dy = std::int64_t{y1} - y0;
  const std::int64_t adx = dx < 0 ? -dx : dx;
  const std::int64_t ady = dy < 0 ? -dy : dy;
  const int sx = dx < 0 ? -1 : 1;
  const int sy = dy < 0 ? -1 : 1;
  const bool xMajor = adx >= ady;
  const Path path{xMajor ? adx : ady,        xMajor ? ady : adx,       xMajor ? x0 : y0,
                  xMajor ? y0 : x0,          xMajor ? sx : sy,         xMajor ? sy : sx,
                  xMajor ? width_ : height_, xMajor ? height_ : width_};

  // Steps whose stamp reaches the buffer, and the steps whose stamp lies
  // wholly inside it, which need no clipping; a dotted pen keeps the
  // multiples of its stride only.
  const bool dotted = pen.dotted;
  const std::int64_t stride = dotted ? 2 * std::max<std::int64_t>(pen.dotLength, 1) : 1;
  const auto align = [stride](Steps s) {
    // Rounds first up and last down to multiples of the stride (first is
    // never negative; last may be, for an empty range).
    const auto below = [stride](std::int64_t i) { return i - ((i % stride) + stride) % stride; };
    return Steps{below(s.first + stride - 1), below(s.last)};
  };
  const Steps reaching = align(StepsInside(path, -hi, -lo));
  if (reaching.first > reaching.last) return;
  Steps whole = align(StepsInside(path, lo, hi));
  if (w > 4 || whole.first > whole.last) whole = {reaching.last + stride, reaching.last};

  const Stepping stepping{xMajor ? sx : 0, xMajor ? 0 : sy, xMajor ? 0 : sx,
                          xMajor ? sy : 0, 2 * path.n,      2 * path.a};
  const auto walk = [&](Steps s, auto&& visit) {
    if (s.first > s.last) return;
    const Cursor start = CursorAt(path, xMajor, s.first);
    Walk(stepping, start, (s.last - s.first) / stride, stride, visit);
  };

  // The ends, where stamps may be cut by the edges: each stamp fills only
  // what the one before has not.
  const Target target{bits_, width_, height_, word};
  const auto clipped = [&](Steps s) {
    std::optional<Box> prev;
    walk(s, [&](std::int64_t x, std::int64_t y) {
      const Box box{x - lo, y - lo, x + hi, y + hi};
      if (prev) {
        FillNewPart(target, box, *prev);
      } else {
        FillBox(target, box);
      }
      prev = box;
    });
  };
  clipped({reaching.first, whole.first - stride});
  clipped({whole.last + stride, reaching.last});

  // The middle, stamped without any checks.
  if (whole.first > whole.last) return;
  const std::ptrdiff_t row = width_;
  const std::int64_t count = (whole.last - whole.first) / stride;
  const Cursor start = CursorAt(path, xMajor, whole.first);
  std::uint32_t* p = bits_ + (start.y - lo) * row + (start.x - lo);
  if (path.a == 0) {
    // Grid lines and axes: a plain run of stamps, one pixel wide at zoom 1.
    const std::ptrdiff_t step = (xMajor ? sx : sy * row) * stride;
    if (w == 1) {
      for (std::int64_t j = 0; j <= count; ++j, p += step) *p = word;
    } else if (w == 2) {
      for (std::int64_t j = 0; j <= count; ++j, p += step) p[0] = p[1] = p[row] = p[row + 1] = word;
    } else {
      for (std::int64_t j = 0; j <= count; ++j, p += step) {
        for (std::int64_t i = 0; i < w; ++i) std::fill(p + i * row, p + i * row + w, word);
      }
    }
    return;
  }
  const std::ptrdiff_t major = xMajor ? sx : sy * row;
  const std::ptrdiff_t minor = xMajor ? sy * row : sx;
  const auto walkInside = [&](auto stamp) {
    std::int64_t r = start.r;
    for (std::int64_t j = 0;; ++j) {
      stamp(p);
      if (j == count) break;
      for (std::int64_t k = 0; k < stride; ++k) {
        p += major;
        r += stepping.twoA;
        if (r >= stepping.twoN) {
          r -= stepping.twoN;
          p += minor;
        }
      }
    }
  };
  if (w == 1) {
    walkInside([word](std::uint32_t* q) { q[0] = word; });
  } else if (w == 2) {
    walkInside([word, row](std::uint32_t* q) { q[0] = q[1] = q[row] = q[row + 1] = word; });
  } else {
    walkInside([word, row, w](std::uint32_t* q) {
      for (std::int64_t i = 0; i < w; ++i) std::fill(q + i * row, q + i * row + w, word);
    });
  }
}
