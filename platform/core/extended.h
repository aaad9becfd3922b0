#pragma once

#include <limits>

// Arithmetic in the x87 80-bit extended format, in which the program's
// intermediate values are defined: a 64-bit significand, each result rounded
// to nearest with ties to even, denormals down to 2^-16445 and overflow to
// infinity from about 1.19e4932 on. On x86-64 long double is that format and
// these are its own operations, inlined. Where long double is wider (binary128
// on WebAssembly, which holds every extended value exactly), each result is
// rounded to the extended format as if computed there, so that both builds
// give the same numbers.
namespace extended {

// Whether long double is the extended format itself.
inline constexpr bool kNative = std::numeric_limits<long double>::digits == 64 &&
                                std::numeric_limits<long double>::max_exponent == 16384;

// The emulation the wider formats use. It works on any long double holding
// extended values, so the desktop tests can hold it to the hardware.
namespace emulated {

// Operands must be extended values; the results are too.
long double Add(long double a, long double b);
long double Mul(long double a, long double b);
long double Div(long double a, long double b);

// Whether value lies exactly halfway between two neighbouring extended
// values (never so for an extended long double).
bool IsHalfway(long double value);

// Rounds value, the long double nearest to some exact number, to the
// extended value nearest to that number. tail tells whether the number's
// magnitude lies above (1), below (-1) or at (0) that of value; only a
// halfway value needs it.
long double Round(long double value, int tail);

}  // namespace emulated

// a + b, a * b and a / b in the extended format, for operands that are
// extended values (every double is one).
inline long double Add(long double a, long double b) {
  if constexpr (kNative) {
    return a + b;
  } else {
    return emulated::Add(a, b);
  }
}

inline long double Mul(long double a, long double b) {
  if constexpr (kNative) {
    return a * b;
  } else {
    return emulated::Mul(a, b);
  }
}

inline long double Div(long double a, long double b) {
  if constexpr (kNative) {
    return a / b;
  } else {
    return emulated::Div(a, b);
  }
}

// a * x + b with two roundings, the multiply's and the add's, never fused.
inline long double MulAdd(long double a, long double x, long double b) { return Add(Mul(a, x), b); }

inline bool IsHalfway(long double value) {
  if constexpr (kNative) {
    return false;
  } else {
    return emulated::IsHalfway(value);
  }
}

inline long double Round(long double value, int tail) {
  if constexpr (kNative) {
    return value;
  } else {
    return emulated::Round(value, tail);
  }
}

}  // namespace extended
