#include "platform/core/checked_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "platform/core/errors.h"
#include "platform/core/extended.h"
#include "platform/core/one_based_array.h"

namespace {

TEST(RoundToInt32, RoundsToNearestWithTiesToEven) {
  const struct {
    long double in;
    std::int32_t out;
  } cases[] = {
      {464.5L, 464},
      {222.5L, 222},
      {465.5L, 466},
      {-0.5L, 0},
      {-1.5L, -2},
      {2.4999L, 2},
      {2.5001L, 3},
      {-7.6L, -8},
      {2147483647.4L, 2147483647},
      {-2147483648.5L, -2147483648},
      {2147483646.5L, 2147483646},
      {-2147483647.5L, -2147483648},
      // The last bits of the extended format count.
      {0x1.fffffffffffffffep-2L, 0},    // 0.5 - 2^-64
      {0x1.0000000000000002p-1L, 1},    // 0.5 + 2^-64
      {-0x1.4000000000000002p+1L, -3},  // -2.5 - 2^-62
      {0x1.fffffffcp+30L, 2147483647},  // 2^31 - 1
  };
  for (const auto& c : cases) EXPECT_EQ(checked::RoundToInt32(c.in), c.out) << (double)c.in;
}

// The double fast path takes the result from the bits of a shifted double:
// negative values, ties and both ends of the range.
TEST(RoundToInt32, DoublesInRangeRoundToNearestWithTiesToEven) {
  const struct {
    double in;
    std::int32_t out;
  } cases[] = {
      {0.0, 0},
      {-0.0, 0},
      {-0.5, 0},
      {0.5, 0},
      {1.5, 2},
      {-1.5, -2},
      {-2.5, -2},
      {-7.6, -8},
      {1e-300, 0},
      {426.49999, 426},
      {-1e6 - 0.5, -1000000},
      {2147483647.4, 2147483647},
      {2147483646.5, 2147483646},
      {-2147483648.4, -2147483647 - 1},
      {-2147483647.5, -2147483647 - 1},
  };
  for (const auto& c : cases) EXPECT_EQ(checked::RoundToInt32(c.in), c.out) << c.in;
}

TEST(RoundToInt32, OutOfRangeIsRangeErrorThenInvalidOp) {
  EXPECT_THROW(checked::RoundToInt32(2147483647.5L), RangeError);  // ties up to 2^31
  EXPECT_THROW(checked::RoundToInt32(-2147483649.0L), RangeError);
  EXPECT_THROW(checked::RoundToInt32(-5e9L), RangeError);
  EXPECT_THROW(checked::RoundToInt32(9.2e18L), RangeError);
  EXPECT_THROW(checked::RoundToInt32(9.3e18L), InvalidOpError);
  EXPECT_THROW(checked::RoundToInt32(-9.3e18L), InvalidOpError);
  EXPECT_THROW(checked::RoundToInt32(std::numeric_limits<long double>::infinity()), InvalidOpError);
  EXPECT_THROW(checked::RoundToInt32(std::nanl("")), InvalidOpError);
}

TEST(CheckedIntegers, SubtractionAndNarrowing) {
  EXPECT_EQ(checked::Sub32(854, 427), 427);
  EXPECT_EQ(checked::Sub32(0, 2147483647), -2147483647);
  EXPECT_THROW(checked::Sub32(0, std::numeric_limits<std::int32_t>::min()), IntOverflowError);
  EXPECT_THROW(checked::Sub32(-2, 2147483647), IntOverflowError);

  EXPECT_EQ(checked::NarrowToUInt16(65535), 65535);
  EXPECT_THROW(checked::NarrowToUInt16(65536), RangeError);
  EXPECT_THROW(checked::NarrowToUInt16(-1), RangeError);
  EXPECT_EQ(checked::NarrowToUInt8(255), 255);
  EXPECT_THROW(checked::NarrowToUInt8(256), RangeError);
}

TEST(CheckedFloatingPoint, OverflowAndInvalidRaiseUnderflowDoesNot) {
  EXPECT_EQ(checked::ToDouble(1.5L), 1.5);
  EXPECT_THROW(checked::ToDouble(1e309L), OverflowError);
  EXPECT_THROW(checked::ToDouble(-1e309L), OverflowError);
  EXPECT_THROW(checked::ToDouble(std::nanl("")), InvalidOpError);
  EXPECT_EQ(checked::ToDouble(1e-400L), 0.0);

  EXPECT_EQ(checked::Divide(1, 4), 0.25);
  EXPECT_THROW(checked::Divide(1, 0), ZeroDivideError);
  EXPECT_THROW(checked::Divide(0, 0), InvalidOpError);
  EXPECT_THROW(checked::Divide(1e308, 1e-10), OverflowError);
  EXPECT_THROW(checked::Sqrt(-4), InvalidOpError);
}

// The quotient is rounded to the extended format first, then to double; that
// can differ from dividing in double, both ways.
TEST(CheckedFloatingPoint, DivideRoundsThroughTheExtendedFormat) {
  const struct {
    double a;
    double b;
    double quotient;
    double direct;  // a / b in double, for contrast
  } cases[] = {
      {62986, 74937, 0x1.ae588e0834aap-1, 0x1.ae588e0834aa1p-1},
      {77335, 44659, 0x1.bb4f3ceadd6acp+0, 0x1.bb4f3ceadd6abp+0},
      {1, 3, 0x1.5555555555555p-2, 0x1.5555555555555p-2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(checked::Divide(c.a, c.b), c.quotient) << c.a << " / " << c.b;
    EXPECT_EQ(c.a / c.b, c.direct) << c.a << " / " << c.b;
  }
}

bool SameValue(long double a, long double b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return a == b && std::signbit(a) == std::signbit(b);
}

struct ExtendedCase {
  char operation;
  long double a;
  long double b;
  long double expected;
};

long double Apply(char operation, long double a, long double b) {
  switch (operation) {
    case '+':
      return extended::Add(a, b);
    case '*':
      return extended::Mul(a, b);
    default:
      return extended::Div(a, b);
  }
}

// What the x87 unit gives. Most cases come out otherwise in a wider format
// (binary128) unless each result is rounded to 64 significant bits within
// the extended range.
TEST(Extended, RoundsEachResultToTheExtendedFormat) {
  constexpr long double kMax = 0x1.fffffffffffffffep+16383L;
  constexpr long double kDenormMin = 0x1p-16445L;
  constexpr long double kInf = std::numeric_limits<long double>::infinity();
  const ExtendedCase cases[] = {
      // Ties to even at the 64th bit.
      {'*', 0x1.0000000000000002p+0L, 1.5L, 0x1.8000000000000004p+0L},
      {'+', 1.0L, 0x1p-64L, 1.0L},
      {'+', 0x1.0000000000000002p+0L, 0x1p-64L, 0x1.0000000000000004p+0L},
      // Bits far below the tie break it.
      {'+', 1.0L, -0x1.0000000000000002p-65L, 0x1.fffffffffffffffep-1L},
      {'+', 1.0L, -0x1p-16000L, 1.0L},
      {'+', 1.0L, 0x1.0000000000000002p-64L, 0x1.0000000000000002p+0L},
      {'/', 0x1p-16000L, 0x1.fffffffffffffffep+445L, kDenormMin},
      {'/', 1.0L, 0x1.fffffffffffffffep+0L, 0x1.0000000000000002p-1L},
      {'/', 1.0L, 3.0L, 0x1.5555555555555556p-2L},
      {'/', 62986.0L, 74937.0L, 0x1.ae588e0834aa08p-1L},
      {'*', 0x1.fffffffffffffffep+0L, 0x1.fffffffffffffffep+0L, 0x1.fffffffffffffffcp+1L},
      // Denormals keep fewer bits, down to 2^-16445.
      {'*', 0x1.00000000001p+0L, 0x1p-16420L, 0x1p-16420L},
      {'*', 0x1p-16000L, 0x1p-446L, 0.0L},
      {'*', 0x1.8p-16000L, 0x1p-446L, kDenormMin},
      {'*', -0x1p-16000L, 0x1p-1000L, -0.0L},
      {'/', 0x1p-16000L, 0x1p+446L, 0.0L},
      {'+', 0x1p-16382L, -kDenormMin, 0x1.fffffffffffffffcp-16383L},
      {'+', kDenormMin, kDenormMin, 0x1p-16444L},
      // Overflow from half a unit above the largest value on.
      {'+', kMax, 0x1p+16319L, kInf},
      {'+', kMax, 0x1p+16318L, kMax},
      {'*', kMax, 0x1.0000000000000002p+0L, kInf},
      {'/', 0x1p+16000L, 0x1p-1000L, kInf},
      // Exact results, zeros and the rest.
      {'+', 0x1.0000000000000002p+0L, -1.0L, 0x1p-63L},
      {'+', 3.0L, -3.0L, 0.0L},
      {'+', -0.0L, -0.0L, -0.0L},
      {'*', kInf, 0.0L, std::numeric_limits<long double>::quiet_NaN()},
      {'/', -1.0L, 0.0L, -kInf},
  };
  for (const ExtendedCase& c : cases) {
    const long double result = Apply(c.operation, c.a, c.b);
    EXPECT_TRUE(SameValue(result, c.expected))
        << static_cast<double>(c.a) << ' ' << c.operation << ' ' << static_cast<double>(c.b);
  }
}

// A random extended value of any size, a denormal one time in three.
long double RandomExtended(std::mt19937_64& random) {
  constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
  auto significand = random() | kTop;
  switch (random() % 4) {
    case 0:  // zeros at the end: sums and products with ties
      significand &= ~std::uint64_t{0} << (random() % 64);
      break;
    case 1:  // zeros in the middle: a tie and the bits below it that break it
      significand = kTop | random() >> (1 + random() % 63);
      break;
    default:
      break;
  }
  // The exponent of the top bit.
  int exponent = 0;
  switch (random() % 3) {
    case 0:
      exponent = static_cast<int>(random() % 200) - 100;
      break;
    case 1:
      exponent = static_cast<int>(random() % 32766) - 16382;
      break;
    default:
      exponent = static_cast<int>(random() % 64) - 16446;
      break;
  }
  const auto top = static_cast<long double>(significand);
  const long double value =
      exponent >= -16382
          ? std::ldexp(top, exponent - 63)
          // A denormal: scaled exactly, then rounded once.
          : extended::Mul(std::ldexp(top, -100), std::ldexp(1.0L, exponent + 100 - 63));
  return random() % 2 == 0 ? value : -value;
}

// The emulation holds the wider formats to what the x87 unit computes; here
// it is compared with the unit itself over operands of every kind.
TEST(Extended, EmulationMatchesTheX87Unit) {
  if constexpr (!extended::kNative) {
    GTEST_SKIP() << "long double is not the x87 extended format here: no unit to compare with";
  }
  std::mt19937_64 random(80);
  for (int i = 0; i < 200000; ++i) {
    const long double a = RandomExtended(random);
    long double b = RandomExtended(random);
    if (i % 2 == 0) {
      // b's top bit at most 70 places below a's, often at or just below a's
      // last place, where the ties and the bits that break them are.
      int a_exponent = 0;
      int b_exponent = 0;
      std::frexp(a, &a_exponent);
      const long double b_fraction = std::frexp(b, &b_exponent);
      const auto below = static_cast<int>(random() % 2 == 0 ? 63 + random() % 3 : random() % 70);
      b = extended::Mul(b_fraction, std::ldexp(1.0L, a_exponent - below));
    }
    if (i % 5 == 0) b = -b;
    // volatile: computed by the unit at run time, not folded by the compiler.
    const volatile long double x = a;
    const volatile long double y = b;
    ASSERT_TRUE(SameValue(extended::emulated::Add(a, b), x + y)) << i;
    ASSERT_TRUE(SameValue(extended::emulated::Mul(a, b), x * y)) << i;
    ASSERT_TRUE(SameValue(extended::emulated::Div(a, b), x / y)) << i;
  }
}

TEST(Errors, ShareOneBaseWithJapaneseMessages) {
  const ArithmeticError& e = OverflowError();
  EXPECT_EQ(e.Message(), "浮動小数点オーバーフロー");
  EXPECT_STREQ(RangeError().what(), "範囲チェックエラー");
  EXPECT_EQ(IntOverflowError().Message(), "整数オーバーフロー");
  EXPECT_EQ(InvalidOpError().Message(), "無効な浮動小数点演算");
  EXPECT_EQ(ZeroDivideError().Message(), "ゼロによる浮動小数点除算");
}

TEST(OneBasedArray, IndexesOneToNAndRejectsTheRest) {
  OneBasedArray<double, 3> a;
  a[1] = 1;
  a[3] = 3;
  EXPECT_EQ(a[1] + a[2] + a[3], 4);
  for (std::int64_t bad : {0, 4, -1, 256}) EXPECT_THROW(a[bad], RangeError) << bad;
}

}  // namespace
