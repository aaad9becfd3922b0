// The plane's full repaint in WebAssembly, for the web edition's speed
// figures beside the native bench_redraw: the median time of one Redraw at
// the design geometry with a = b = c = 1 (a varying a little, as natively),
// and of a plain fill of a buffer of the same size. The browser's clock is
// coarse, so each sample times a batch. Writes its result as JSON to the
// page (the root element's data-result) and to the console.
#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "plane/zahyoukei2.h"

namespace {

constexpr int kBatch = 50;
constexpr int kSamples = 41;

// The median time of one call of work, in microseconds.
template <typename Work>
double MedianMicroseconds(Work work) {
  for (int i = 0; i < kBatch; ++i) work();  // warm up
  std::vector<double> samples;
  for (int s = 0; s < kSamples; ++s) {
    const double start = emscripten_get_now();
    for (int i = 0; i < kBatch; ++i) work();
    samples.push_back((emscripten_get_now() - start) * 1000.0 / kBatch);
  }
  std::nth_element(samples.begin(), samples.begin() + kSamples / 2, samples.end());
  return samples[kSamples / 2];
}

}  // namespace

int main() {
  TZahyoukei2 plane;
  plane.resize(854, 520);
  plane.SetOrigin(427, 260, 50);
  plane.Coef[1] = plane.Coef[2] = plane.Coef[3] = 1;
  double delta = 0.001;
  const double redraw = MedianMicroseconds([&] {
    plane.Coef[1] = plane.Coef[1] + delta;
    if (plane.Coef[1] > 1.1 || plane.Coef[1] < 0.9) delta = -delta;
    plane.Redraw();
  });

  std::vector<std::uint32_t> buffer(854 * 520);
  std::uint32_t value = 0xFFFFFFFF;
  volatile std::uint32_t sink = 0;
  const double fill = MedianMicroseconds([&] {
    std::fill(buffer.begin(), buffer.end(), value);
    value ^= 1;
    sink = buffer[value & 1023];
  });

  const std::string result = "{\"redraw_us\": " + std::to_string(redraw) +
                             ", \"plain_fill_us\": " + std::to_string(fill) + "}";
  std::printf("%s\n", result.c_str());
  EM_ASM({ document.documentElement.dataset.result = UTF8ToString($0); }, result.c_str());
  return 0;
}
