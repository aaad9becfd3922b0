#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

// The yardstick for the raster and the repaint: a plain fill of a buffer of
// the design size, 854 x 520 words, with a value that changes every time so
// that nothing can be skipped.
inline void BM_PlainFill(benchmark::State& state) {
  std::vector<std::uint32_t> buffer(854 * 520);
  std::uint32_t value = 0xFFFFFFFF;
  for (auto _ : state) {
    std::fill(buffer.begin(), buffer.end(), value);
    benchmark::DoNotOptimize(buffer.data());
    benchmark::ClobberMemory();
    value ^= 1;
  }
}
