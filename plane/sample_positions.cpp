#include "plane/sample_positions.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "plane/vector_clones.h"

namespace curves {

namespace {

// Whether every step from `from` on, up to one step beyond `to`, adds
// exactly. Then x_k = from + k * step holds for each k, and the positions
// need not be computed one after the other: a chain of dependent additions
// is the slowest part of sampling thousands of points.
//
// With 2^e the least power of two above every position involved, the
// positions are multiples of 2^(e-53) below 2^e in magnitude when from and
// step are such multiples; every such number is a double, so no addition
// rounds.
bool StepsAddExactly(double from, double to, double step) {
  const double reach = std::max(std::fabs(from), std::fabs(to)) + 2 * step;
  int e = 0;
  std::frexp(reach, &e);  // reach < 2^e
  const double grid = std::ldexp(1.0, e - 53);
  return step >= grid && std::fmod(from, grid) == 0;
}

// The positions by adding the steps one after the other.
void Accumulate(double from, double to, double step, SampleArray<double>& xs) {
  std::vector<double> accumulated;
  double x = from;
  accumulated.push_back(x);
  do {
    x = x + step;
    accumulated.push_back(x);
  } while (!(x >= to));
  xs.Resize(accumulated.size());
  std::copy(accumulated.begin(), accumulated.end(), xs.begin());
}

// xs[k] = from + k * step for every k, independent of each other. A 32-bit
// k converts to double in vector instructions.
ZAHYOU_VECTOR_CLONES void Multiples(double from, double step, SampleArray<double>& xs) {
  double* const x = xs.data();
  const auto count = static_cast<std::int32_t>(xs.size());
  for (std::int32_t k = 0; k < count; ++k) x[k] = from + static_cast<double>(k) * step;
}

}  // namespace

void SamplePositions(double from, double to, double step, SampleArray<double>& xs) {
  if (!StepsAddExactly(from, to, step)) {
    Accumulate(from, to, step, xs);
    return;
  }
  // The number of steps: the least k >= 1 with from + k * step >= to. The
  // division only estimates it; exact sums settle it.
  const auto at = [&](std::int64_t k) { return from + static_cast<double>(k) * step; };
  auto steps = static_cast<std::int64_t>(std::max(1.0, std::ceil((to - from) / step)));
  while (steps > 1 && at(steps - 1) >= to) --steps;
  while (at(steps) < to) ++steps;
  // Far more positions than any window has pixels: not worth a faster way.
  if (steps >= std::numeric_limits<std::int32_t>::max()) {
    Accumulate(from, to, step, xs);
    return;
  }
  xs.Resize(static_cast<std::size_t>(steps) + 1);
  Multiples(from, step, xs);
}

}  // namespace curves
