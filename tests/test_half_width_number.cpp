// Number characters from a Japanese input method, in their ASCII forms.
#include <gtest/gtest.h>

#include <string>

#include "window/half_width_number.h"
#include "window/safe_str_to_float.h"

namespace {

struct TCase {
  std::string Text, Expected;
};

void PrintTo(const TCase& c, std::ostream* out) { *out << c.Text; }

class HalfWidthNumberTable : public testing::TestWithParam<TCase> {};

TEST_P(HalfWidthNumberTable, GivesTheAsciiForms) {
  EXPECT_EQ(HalfWidthNumber(GetParam().Text), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HalfWidthNumberTable,
    testing::Values(
        // What students type through the input method.
        TCase{"１２", "12"}, TCase{"０．５", "0.5"}, TCase{"－３", "-3"}, TCase{"−３", "-3"},
        TCase{"＋４", "+4"}, TCase{"１，５", "1,5"}, TCase{"０１２３４５６７８９", "0123456789"},
        // Mixed with ASCII, and what stays: letters, the exponent, blanks
        // (the full-width space too), and every other character.
        TCase{"1２.５e－3", "12.5e-3"}, TCase{" ２ ", " 2 "},
        TCase{"\u3000２",
              "\u3000"
              "2"},
        TCase{"ｅ", "ｅ"}, TCase{"１Ｅ５", "1Ｅ5"}, TCase{"あ１", "あ1"}, TCase{"。、", "。、"},
        TCase{"‐３", "‐3"},  // U+2010 HYPHEN is no minus
        TCase{"", ""}, TCase{"1.000", "1.000"}, TCase{"abc", "abc"},
        // Characters beside the ones replaced, and bytes that are no UTF-8.
        TCase{"\uFF0F\uFF1A\uFF0A", "\uFF0F\uFF1A\uFF0A"}, TCase{"\u2211\u2213", "\u2211\u2213"},
        TCase{"\xEF\xBC", "\xEF\xBC"}, TCase{"\xEF\xBC\x31", "\xEF\xBC\x31"},
        TCase{"\xEF\xBC\x91\xEF", "1\xEF"}, TCase{"😀１", "😀1"}));

// The reading itself is unchanged: full-width text still reads as 0 until
// it has been converted.
TEST(HalfWidthNumberReading, ReadsOnlyOnceConverted) {
  EXPECT_EQ(SafeStrToFloat("０．５", "."), 0);
  EXPECT_EQ(SafeStrToFloat(HalfWidthNumber("０．５"), "."), 0.5);
  EXPECT_EQ(SafeStrToFloat(HalfWidthNumber("－１２"), "."), -12);
  EXPECT_EQ(SafeStrToFloat(HalfWidthNumber("１，５"), ","), 1.5);
}

}  // namespace
