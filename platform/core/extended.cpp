#include "platform/core/extended.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

namespace extended::emulated {
namespace {

// Wide enough for the exact product of two significands.
using Wide = unsigned __int128;

constexpr int kSignificandBits = 64;
// The place of the last significand bit of the smallest values, the denormals.
constexpr int kLowestPlace = -16445;
// Every finite extended value lies below 2^kRangeEnd.
constexpr int kRangeEnd = 16384;

int BitWidth(Wide value) {
  const auto high = static_cast<std::uint64_t>(value >> 64);
  if (high != 0) return 64 + std::bit_width(high);
  return std::bit_width(static_cast<std::uint64_t>(value));
}

bool IsFiniteNonZero(long double value) { return std::isfinite(value) && value != 0; }

// (-1)^negative * significand * 2^exponent.
struct Unpacked {
  bool negative;
  int exponent;
  Wide significand;
};

// All of a finite non-zero long double's significand bits, the top one set.
Unpacked Unpack(long double value) {
  constexpr int kBits = std::numeric_limits<long double>::digits;
  int exponent = 0;
  const long double fraction = std::frexp(std::fabs(value), &exponent);  // in [0.5, 1)
  return {std::signbit(value), exponent - kBits, static_cast<Wide>(std::ldexp(fraction, kBits))};
}

// An extended value's 64 significand bits, normalised so that the top one is
// set even for a denormal.
struct Operand {
  bool negative;
  int exponent;
  std::uint64_t significand;
};

Operand UnpackExtended(long double value) {
  const Unpacked unpacked = Unpack(value);
  const int dropped = std::numeric_limits<long double>::digits - kSignificandBits;
  return {unpacked.negative, unpacked.exponent + dropped,
          static_cast<std::uint64_t>(unpacked.significand >> dropped)};
}

// Where the last significand bit of the extended values around a number below
// 2^top lies.
int LastPlace(int top) { return std::max(top - kSignificandBits, kLowestPlace); }

struct Split {
  Wide kept;  // the bits at and above the extended format's last place
  Wide rest;  // the bits below it
  Wide half;  // half a unit of the last place; zero when beyond all bits
  int place;  // the last place
};

// Splits significand * 2^exponent at the last place of the extended format.
Split SplitAtLastPlace(int exponent, Wide significand) {
  const int place = LastPlace(exponent + BitWidth(significand));
  const int shift = place - exponent;
  if (shift <= 0) return {significand << -shift, 0, 0, place};
  if (shift > 128) return {0, significand, 0, place};  // below half a unit
  const Wide half = Wide{1} << (shift - 1);
  if (shift == 128) return {0, significand, half, place};
  return {significand >> shift, significand & ((half << 1) - 1), half, place};
}

// The extended value nearest to (-1)^negative * (significand + t) * 2^exponent,
// ties to even, where t is a fraction with the sign of tail and |t| < 1. A
// non-zero tail needs the significand to reach below the extended format's
// last place, as every caller's does.
long double RoundToExtended(bool negative, int exponent, Wide significand, int tail) {
  auto [kept, rest, half, place] = SplitAtLastPlace(exponent, significand);
  const bool odd = (kept & 1) != 0;
  const bool up = half != 0 && (rest > half || (rest == half && (tail > 0 || (tail == 0 && odd))));
  if (up) ++kept;
  if (BitWidth(kept) > kSignificandBits) {  // carried into the next binade
    kept >>= 1;
    ++place;
  }
  const long double magnitude =
      place + BitWidth(kept) > kRangeEnd
          ? std::numeric_limits<long double>::infinity()
          : std::ldexp(static_cast<long double>(static_cast<std::uint64_t>(kept)), place);
  return negative ? -magnitude : magnitude;
}

}  // namespace

long double Add(long double a, long double b) {
  // With a zero, an infinity or a NaN every format gives the same result.
  if (!IsFiniteNonZero(a) || !IsFiniteNonZero(b)) return a + b;
  Operand x = UnpackExtended(a);
  Operand y = UnpackExtended(b);
  if (std::pair(x.exponent, x.significand) < std::pair(y.exponent, y.significand)) {
    std::swap(x, y);
  }
  // |x| >= |y|. Both significands move 62 bits up, leaving room for a carry
  // and for the bits the rounding looks at; what y loses below that only
  // counts as a tail.
  constexpr int kGuard = 62;
  const Wide high = Wide{x.significand} << kGuard;
  const Wide low_unshifted = Wide{y.significand} << kGuard;
  const int distance = x.exponent - y.exponent;
  Wide low = 0;
  bool inexact = true;
  if (distance < 127) {
    low = low_unshifted >> distance;
    inexact = (low << distance) != low_unshifted;
  }
  const int exponent = x.exponent - kGuard;
  if (x.negative == y.negative) {
    return RoundToExtended(x.negative, exponent, high + low, inexact ? 1 : 0);
  }
  // Exact cancellation gives +0, as it does when rounding to nearest.
  if (high == low && !inexact) return 0.0L;
  return RoundToExtended(x.negative, exponent, high - low, inexact ? -1 : 0);
}

long double Mul(long double a, long double b) {
  if (!IsFiniteNonZero(a) || !IsFiniteNonZero(b)) return a * b;
  const Operand x = UnpackExtended(a);
  const Operand y = UnpackExtended(b);
  return RoundToExtended(x.negative != y.negative, x.exponent + y.exponent,
                         Wide{x.significand} * y.significand, 0);
}

long double Div(long double a, long double b) {
  if (!IsFiniteNonZero(a) || !IsFiniteNonZero(b)) return a / b;
  const Operand x = UnpackExtended(a);
  const Operand y = UnpackExtended(b);
  // 64 or 65 quotient bits, then two more, so that the rounding always has
  // a bit below the last place; the remainder tells whether more follow.
  const Wide numerator = Wide{x.significand} << 64;
  const Wide first = numerator / y.significand;
  const Wide remainder = (numerator % y.significand) << 2;
  const Wide quotient = (first << 2) | (remainder / y.significand);
  const bool inexact = remainder % y.significand != 0;
  return RoundToExtended(x.negative != y.negative, x.exponent - y.exponent - 66, quotient,
                         inexact ? 1 : 0);
}

bool IsHalfway(long double value) {
  if (kNative || !IsFiniteNonZero(value)) return false;
  const Unpacked unpacked = Unpack(value);
  const Split split = SplitAtLastPlace(unpacked.exponent, unpacked.significand);
  return split.half != 0 && split.rest == split.half;
}

long double Round(long double value, int tail) {
  if (kNative || !IsFiniteNonZero(value)) return value;
  const Unpacked unpacked = Unpack(value);
  return RoundToExtended(unpacked.negative, unpacked.exponent, unpacked.significand, tail);
}

}  // namespace extended::emulated
