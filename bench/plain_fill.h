#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// The yardstick for the raster and the repaint: a plain fill of a buffer of
// width x height words, with a value that changes every time so that nothing
// can be skipped.
inline void PlainFill(benchmark::State& state, int width, int height) {
  std::vector<std::uint32_t> buffer(static_cast<std::size_t>(width) * height);
  std::uint32_t value = 0xFFFFFFFF;
  for (auto _ : state) {
    std::fill(buffer.begin(), buffer.end(), value);
    benchmark::DoNotOptimize(buffer.data());
    benchmark::ClobberMemory();
    value ^= 1;
  }
}

// At the design size, 854 x 520.
inline void BM_PlainFill(benchmark::State& state) { PlainFill(state, 854, 520); }
