#include "platform/core/checked_math.h"

#include <cmath>
#include <limits>

#include "platform/core/errors.h"
#include "platform/core/extended.h"

namespace checked {

// NaN arrives here from both inline overloads, because it fails their range comparisons.
std::int32_t RoundToInt32Slow(long double value) {
  if (std::isnan(value)) throw InvalidOpError();
  // The current rounding mode is round-to-nearest-even, which nearbyint uses.
  const long double rounded = std::nearbyint(value);
  // 2^63 is exactly representable; anything at or beyond it does not fit 64 bits.
  constexpr long double kTwo63 = 9223372036854775808.0L;
  // This test must precede the 32-bit one, which would also catch these values: 3e9 gives
  // RangeError, 1e19 InvalidOpError.
  if (rounded >= kTwo63 || rounded < -kTwo63) throw InvalidOpError();
  if (rounded > std::numeric_limits<std::int32_t>::max() ||
      rounded < std::numeric_limits<std::int32_t>::min()) {
    throw RangeError();
  }
  return static_cast<std::int32_t>(rounded);
}

std::int32_t Sub32(std::int32_t a, std::int32_t b) {
  std::int32_t result;
  if (__builtin_sub_overflow(a, b, &result)) throw IntOverflowError();
  return result;
}

std::uint16_t NarrowToUInt16(std::int64_t value) {
  if (value < 0 || value > std::numeric_limits<std::uint16_t>::max()) throw RangeError();
  return static_cast<std::uint16_t>(value);
}

std::uint8_t NarrowToUInt8(std::int64_t value) {
  if (value < 0 || value > std::numeric_limits<std::uint8_t>::max()) throw RangeError();
  return static_cast<std::uint8_t>(value);
}

double ToDouble(long double value) {
  if (std::isnan(value)) throw InvalidOpError();
  const double narrowed = static_cast<double>(value);
  // Catches an infinite argument as well as a finite one too large for double, such as 1e400.
  if (std::isinf(narrowed)) throw OverflowError();
  return narrowed;
}

double Finite(double result) {
  if (std::isnan(result)) throw InvalidOpError();
  if (std::isinf(result)) throw OverflowError();
  return result;
}

double Divide(double a, double b) {
  // Also true for -0.0.
  if (b == 0.0) {
    if (a == 0.0 || std::isnan(a)) throw InvalidOpError();
    throw ZeroDivideError();
  }
  return ToDouble(extended::Div(a, b));
}

double Sqrt(double value) {
  // -0.0 passes, since it is not below zero, and comes back as -0.0.
  if (value < 0.0 || std::isnan(value)) throw InvalidOpError();
  return std::sqrt(value);
}

}  // namespace checked
