#pragma once

#include <cstdint>
#include <cstring>
#include <limits>

// Arithmetic with the program's checking rules: integers that do not fit and
// floating-point results that go wrong raise errors (platform/core/errors.h)
// instead of wrapping or turning into infinities.
namespace checked {

// The general case of RoundToInt32: out of line and cold, so that the fast
// path stays small enough to inline into every drawing call.
[[gnu::cold, gnu::noinline]] std::int32_t RoundToInt32Slow(long double value);

// The open interval of doubles that round to a 32-bit integer.
constexpr double kRoundsBelow = -2147483648.5;
constexpr double kRoundsAbove = 2147483647.5;

// Rounds to nearest, ties to even, a value already known to lie between
// kRoundsBelow and kRoundsAbove. Branch-free and without a conversion
// instruction, so loops over many values vectorise on every target,
// WebAssembly's 128-bit SIMD included (it has no vector conversion of
// doubles to integers that LLVM uses).
inline std::int32_t RoundInRangeToInt32(double value) {
  // Adding 1.5 * 2^52 rounds to an integer by the double format's own
  // round-to-nearest-even, exact for |value| < 2^51, and leaves that integer
  // in the low bits of the significand: its low 32 bits are the result in
  // two's complement.
  constexpr double kShift = 6755399441055744.0;
  const double shifted = value + kShift;
  std::uint64_t bits;  // std::bit_cast, which the web build's library lacks
  std::memcpy(&bits, &shifted, sizeof bits);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
}

// Rounds a double to nearest, ties to even, with the same errors as the
// extended version below. Inline with a fast path: every drawn point passes
// here twice, and a repaint draws some twenty thousand of them.
inline std::int32_t RoundToInt32(double value) {
  if (value > kRoundsBelow && value < kRoundsAbove) return RoundInRangeToInt32(value);
  return RoundToInt32Slow(value);
}

// Rounds to nearest, ties to even. RangeError when the result lies outside
// 32 bits but inside 64 bits; InvalidOpError beyond that and for NaN.
inline std::int32_t RoundToInt32(long double value) {
  if (value > -2147483648.5L && value < 2147483647.5L) {
    // Adding and removing 1.5 * 2^(p - 1), p the significand's bits, leaves
    // value rounded to an integer by the format's own round-to-nearest-even:
    // exact for |value| < 2^(p - 2). p is 64 for the x87 extended format and
    // 113 where long double is binary128 (WebAssembly).
    constexpr long double kShift = [] {
      long double shift = 1.5L;
      for (int bit = 1; bit < std::numeric_limits<long double>::digits; ++bit) shift *= 2;
      return shift;
    }();
    const long double shifted = value + kShift;
    return static_cast<std::int32_t>(shifted - kShift);
  }
  return RoundToInt32Slow(value);
}

// a - b; IntOverflowError when the difference does not fit in 32 bits.
std::int32_t Sub32(std::int32_t a, std::int32_t b);

// Narrowing conversions; RangeError when the value does not fit.
std::uint16_t NarrowToUInt16(std::int64_t value);
std::uint8_t NarrowToUInt8(std::int64_t value);

// Narrows an extended intermediate to double. OverflowError when it lies
// beyond the double range, InvalidOpError for NaN. Underflow is no error.
// (An extended value narrows alike from any long double that holds it.)
double ToDouble(long double value);

// Checks a double result computed from finite operands: OverflowError when
// it overflowed to infinity, InvalidOpError when it became NaN.
double Finite(double result);

// a / b for doubles, rounded to the extended format and then to double;
// ZeroDivideError for a finite non-zero a over zero, InvalidOpError for 0/0,
// OverflowError when the quotient overflows.
double Divide(double a, double b);

// Square root; InvalidOpError for a negative argument.
double Sqrt(double value);

}  // namespace checked
