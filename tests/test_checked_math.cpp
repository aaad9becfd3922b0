#include "platform/core/checked_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/errors.h"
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
  };
  for (const auto& c : cases) EXPECT_EQ(checked::RoundToInt32(c.in), c.out) << (double)c.in;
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
