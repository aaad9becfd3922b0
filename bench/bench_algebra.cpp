// The values panel's algebra: every line, with its text and reading, and
// the points of interest, for the table of cases the tests check; exactly as
// after Execute or Stop, and with two places as on each animation tick.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "algebra/panel_lines.h"
#include "algebra/points_of_interest.h"

namespace {

using algebra::TPrecision;

const std::vector<std::array<double, 3>> kTable = {
    {2, 3, -1},    {1, -4, 1},    {1, -2, 1}, {1, 0, 1},       {-1, 0, 4},
    {0.5, -3, 4},  {0, 2, -1},    {0, 0, 3},  {0.1, 0.2, 0.3}, {0.12345678901234568, 1, 1},
    {1e200, 1, 1}, {1e-300, 0, 0}};

void Table(benchmark::State& state, TPrecision precision) {
  for (auto _ : state) {
    for (const auto& [a, b, c] : kTable) {
      const auto f = algebra::Quadratic(a, b, c, precision);
      benchmark::DoNotOptimize(algebra::PanelLines(*f));
      benchmark::DoNotOptimize(algebra::PointsOfInterest(*f));
    }
  }
}

void BM_TableExact(benchmark::State& state) { Table(state, TPrecision::Exact); }
BENCHMARK(BM_TableExact)->Unit(benchmark::kMicrosecond);

void BM_TableTwoPlaces(benchmark::State& state) { Table(state, TPrecision::Decimal); }
BENCHMARK(BM_TableTwoPlaces)->Unit(benchmark::kMicrosecond);

// One tick's lines while b swings: coefficients that have gathered the
// rounding of many steps, such as 0.30000000000000004.
void BM_TickLines(benchmark::State& state) {
  double b = -5;
  for (auto _ : state) {
    b += 0.025;
    if (b > 5) b = -5;
    benchmark::DoNotOptimize(algebra::PanelLines(2, b, -1, TPrecision::Decimal));
  }
}
BENCHMARK(BM_TickLines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
