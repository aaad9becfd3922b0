#include "platform/core/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/checked_math.h"
#include "platform/core/errors.h"
#include "platform/core/extended.h"

namespace {

using number_text::FormatFixed2;
using number_text::TextToExtended;

constexpr std::optional<long double> kInvalid = std::nullopt;
constexpr const char* kArabicSeparator = "\xD9\xAB";  // U+066B, two bytes in UTF-8

struct ReadCase {
  std::string text;
  std::string separator;
  std::optional<long double> expected;
};

// 1 + 2^-64, exactly halfway between 1 and the next extended value.
const std::string kHalfUlpAboveOne =
    "1.0000000000000000000542101086242752217003726400434970855712890625";

// The ends of the extended format, written out: where long double is wider
// (binary128), numeric_limits<long double> describes that format instead.
// Hexadecimal literals of at most 64 bits mean the same value in both.
constexpr long double kExtendedMax = 0x1.fffffffffffffffep+16383L;
constexpr long double kExtendedDenormMin = 0x1p-16445L;
static_assert(!extended::kNative || kExtendedMax == std::numeric_limits<long double>::max());
static_assert(!extended::kNative ||
              kExtendedDenormMin == std::numeric_limits<long double>::denorm_min());

std::vector<ReadCase> ReadCases() {
  const long double max = kExtendedMax;
  const long double denorm_min = kExtendedDenormMin;
  return {
      // The grammar.
      {"1.000", ".", 1.0L},
      {"+4", ".", 4.0L},
      {"-3e-1", ".", -0x9.99999999999999ap-5L},  // -0.3
      {" 2.5 ", ".", 2.5L},
      {"   7", ".", 7.0L},
      {"5.", ".", 5.0L},
      {".5", ".", 0.5L},
      {".", ".", 0.0L},
      {"-.", ".", -0.0L},
      {".e5", ".", 0.0L},
      {"00012.5000", ".", 12.5L},
      {"2e", ".", 2.0L},
      {"2E+", ".", 2.0L},
      {"2e- ", ".", 2.0L},
      {"1E3", ".", 1000.0L},
      {"", ".", kInvalid},
      {"   ", ".", kInvalid},
      {"abc", ".", kInvalid},
      {"-", ".", kInvalid},
      {"+", ".", kInvalid},
      {"--1", ".", kInvalid},
      {"- 1", ".", kInvalid},
      {"1 e5", ".", kInvalid},
      {"e5", ".", kInvalid},
      {"1.2.3", ".", kInvalid},
      {"1e1.5", ".", kInvalid},
      {"1e5x", ".", kInvalid},
      {"0x10", ".", kInvalid},
      {"inf", ".", kInvalid},
      {"nan", ".", kInvalid},
      {"\t1", ".", kInvalid},
      {"1\n", ".", kInvalid},
      {"1 000", ".", kInvalid},
      {"1,000.5", ".", kInvalid},
      {"\xEF\xBC\x91", ".", kInvalid},  // full-width 1
      {"\xE3\x80\x80"
       "1",
       ".", kInvalid},  // ideographic space
      {std::string("1\0", 2), ".", kInvalid},
      // The locale's separator, and only it.
      {"1,5", ".", kInvalid},
      {"1,5", ",", 1.5L},
      {"1.5", ",", kInvalid},
      {",", ",", 0.0L},
      {"-2,25e1", ",", -22.5L},
      {std::string("1") + kArabicSeparator + "25", kArabicSeparator, 1.25L},
      {"1.25", kArabicSeparator, kInvalid},
      {"1\xD9", kArabicSeparator, kInvalid},  // separator cut short
      // Exponent digits are read while their value is below 500.
      {"1e499", ".", 0xc.7c265ea160544acp+1654L},
      {"1e500", ".", 0xf.9b2ff649b8695d7p+1657L},
      {"1e-500", ".", 0x8.33ada2003db9a8p-1664L},
      {"1e5000", ".", kInvalid},
      {"1e5001", ".", kInvalid},
      {"0e4999", ".", 0.0L},
      {"1e4999", ".", kInvalid},
      {"1e-4999", ".", 0.0L},
      {"1e0000000000003", ".", 1000.0L},
      // The ends of the extended range.
      {"1.18973149535723176502e4932", ".", max},
      {"-1.18973149535723176502e4932", ".", -max},
      {"1.19e4932", ".", kInvalid},
      {"1e4933", ".", kInvalid},
      {"3.6451995318824746025e-4951", ".", denorm_min},
      {"1e-4952", ".", 0.0L},
      {"-1e-4952", ".", -0.0L},
      // Correct rounding: a tie goes to even, anything above it goes up.
      {kHalfUlpAboveOne, ".", 1.0L},
      {kHalfUlpAboveOne + std::string(3000, '0') + "1", ".", 0x1.0000000000000002p+0L},
      // Long digit strings count in full.
      {std::string(5000, '9'), ".", kInvalid},
      {"1" + std::string(4932, '0'), ".", 0xd.72cb2a95c7ef6cdp+16380L},  // 1e4932
      {std::string(4933, '2'), ".", kInvalid},
      {std::string(4932, '0') + "1", ".", 1.0L},
      {"0." + std::string(6000, '0') + "1", ".", 0.0L},
      {"0." + std::string(6000, '0') + "1e4999", ".", 0xa.c367cd7e21205a3p-3332L},  // 1e-1002
      {std::string(4000, '0') + "." + std::string(4000, '0') + "e499", ".", 0.0L},
  };
}

TEST(TextToExtended, ReadsTheNumberFormExactly) {
  for (const ReadCase& c : ReadCases()) {
    SCOPED_TRACE("text \"" + c.text.substr(0, 80) + "\" separator \"" + c.separator + "\"");
    const std::optional<long double> actual = TextToExtended(c.text, c.separator);
    ASSERT_EQ(actual.has_value(), c.expected.has_value());
    if (!actual) continue;
    EXPECT_EQ(*actual, *c.expected);
    EXPECT_EQ(std::signbit(*actual), std::signbit(*c.expected));
  }
}

TEST(TextToExtended, IgnoresTheProcessLocale) {
  const std::string old_locale = std::setlocale(LC_ALL, nullptr);
  // A C library may accept a locale's name and still keep the point (musl,
  // under WebAssembly, does).
  if ((std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr &&
       std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") == nullptr) ||
      std::string_view(std::localeconv()->decimal_point) != ",") {
    std::setlocale(LC_ALL, old_locale.c_str());
    GTEST_SKIP() << "no locale with a comma separator installed";
  }
  const std::optional<long double> with_point = TextToExtended("1.5", ".");
  const std::optional<long double> with_comma = TextToExtended("1,5", ",");
  const std::string formatted = FormatFixed2(1.5, ".");
  std::setlocale(LC_ALL, old_locale.c_str());
  EXPECT_EQ(with_point, 1.5L);
  EXPECT_EQ(with_comma, 1.5L);
  EXPECT_EQ(formatted, " 1.50");
}

// The exact decimal form of (significand + 1/2) * 2^exponent, the number
// halfway between significand * 2^exponent and the next multiple of 2^exponent.
std::string HalfwayText(std::uint64_t significand, int exponent) {
  // Base 10^9 digits, least significant first.
  std::vector<std::uint32_t> digits;
  constexpr std::uint32_t kBase = 1000000000;
  const auto mul_add = [&](std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (std::uint32_t& digit : digits) {
      carry += std::uint64_t{digit} * factor;
      digit = static_cast<std::uint32_t>(carry % kBase);
      carry /= kBase;
    }
    for (; carry != 0; carry /= kBase) digits.push_back(static_cast<std::uint32_t>(carry % kBase));
  };
  for (std::uint64_t rest = significand; rest != 0; rest /= kBase) {
    digits.push_back(static_cast<std::uint32_t>(rest % kBase));
  }
  mul_add(2, 1);
  int power = exponent - 1;  // of two
  for (; power >= 29; power -= 29) mul_add(std::uint32_t{1} << 29, 0);
  if (power > 0) mul_add(std::uint32_t{1} << power, 0);
  // n * 2^-k = n * 5^k * 10^-k
  const int decimals = power < 0 ? -power : 0;
  for (int k = decimals; k > 0; k -= 13) {  // 5^13 fits 32 bits
    std::uint32_t factor = 1;
    for (int i = 0; i < std::min(k, 13); ++i) factor *= 5;
    mul_add(factor, 0);
  }

  std::string text = std::to_string(digits.back());
  for (auto digit = digits.rbegin() + 1; digit != digits.rend(); ++digit) {
    const std::string part = std::to_string(*digit);
    text += std::string(9 - part.size(), '0') + part;
  }
  if (decimals == 0) return text;
  if (text.size() <= static_cast<std::size_t>(decimals)) {
    text.insert(0, static_cast<std::size_t>(decimals) - text.size() + 1, '0');
  }
  text.insert(text.size() - static_cast<std::size_t>(decimals), 1, '.');
  return text;
}

// The exact decimal text with one unit added or taken away 61 places after
// its last digit: far too little for any format to hold.
std::string JustAbove(std::string exact) {
  if (exact.find('.') == std::string::npos) exact += '.';
  return exact + std::string(60, '0') + "1";
}

std::string JustBelow(std::string exact) {
  if (exact.find('.') == std::string::npos) exact += '.';
  exact += std::string(61, '0');
  // Borrow up to the first non-zero digit; the number is positive.
  for (auto c = exact.rbegin(); c != exact.rend(); ++c) {
    if (*c == '.') continue;
    if (*c != '0') {
      --*c;
      break;
    }
    *c = '9';
  }
  return exact;
}

std::optional<long double> Finite(long double value) {
  if (std::isinf(value)) return std::nullopt;
  return value;
}

// Exactly halfway between two neighbouring extended values the tie goes to
// the even one; the least bit more or less decides. Where long double is
// wider, its nearest value is that halfway value in all three cases.
TEST(TextToExtended, RoundsHalfwayCasesAtTheSixtyFourthBit) {
  constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
  constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};
  // significand * 2^exponent: the lower of the two neighbours.
  std::vector<std::pair<std::uint64_t, int>> lowers = {
      {kTop, -63},                // 1
      {kTop + 1, -63},            // 1 + 2^-63: the tie goes up
      {kAllOnes, -64},            // just below 1
      {0xcccccccccccccccc, -66},  // about 0.2
      {kAllOnes, 16320},          // the largest value: above it lies overflow
      {kAllOnes - 1, 16320},
      {kTop, -16445},      // the smallest normal value
      {kTop - 1, -16445},  // the largest denormal
      {12345, -16445},
      {1, -16445},  // the smallest denormal
      {0, -16445},  // zero
  };
  std::mt19937_64 random(4951);
  for (int i = 0; i < 12; ++i) {
    const std::uint64_t significand = random() | kTop;
    lowers.emplace_back(significand, static_cast<int>(random() % (16320 + 16446)) - 16445);
  }

  for (const auto& [significand, exponent] : lowers) {
    const long double lower = std::ldexp(static_cast<long double>(significand), exponent);
    const long double upper = std::ldexp(static_cast<long double>(significand) + 1, exponent);
    const std::optional<long double> tie = Finite(significand % 2 == 0 ? lower : upper);
    const std::string halfway = HalfwayText(significand, exponent);
    for (const bool negative : {false, true}) {
      SCOPED_TRACE(std::to_string(significand) + " * 2^" + std::to_string(exponent) +
                   (negative ? ", negative" : ""));
      const std::string sign = negative ? "-" : "";
      const auto signed_value = [&](std::optional<long double> value) {
        return value && negative ? std::optional<long double>(-*value) : value;
      };
      EXPECT_EQ(TextToExtended(sign + halfway, "."), signed_value(tie));
      EXPECT_EQ(TextToExtended(sign + JustAbove(halfway), "."), signed_value(Finite(upper)));
      EXPECT_EQ(TextToExtended(sign + JustBelow(halfway), "."), signed_value(lower));
    }
  }
}

// A text is read into the extended format and only then narrowed to double,
// which can round differently from reading it into a double directly.
TEST(TextToExtended, NarrowsToDoubleFromTheExtendedValue) {
  constexpr std::uint64_t kTwo52 = std::uint64_t{1} << 52;
  const struct {
    std::string text;
    double narrowed;
    double direct;  // the double nearest to the text, for contrast
  } cases[] = {
      // 1 + 2^-53, halfway between two doubles, and a little more: the
      // extended value is the halfway one, whose tie goes to even.
      {HalfwayText(kTwo52, -52), 1.0, 1.0},
      {JustAbove(HalfwayText(kTwo52, -52)), 1.0, 0x1.0000000000001p+0},
      {JustBelow(HalfwayText(kTwo52 + 1, -52)), 0x1.0000000000002p+0, 0x1.0000000000001p+0},
      // 2^-1075, halfway between zero and the smallest double.
      {JustAbove(HalfwayText(0, -1074)), 0.0, 0x1p-1074},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<long double> read = TextToExtended(c.text, ".");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(checked::ToDouble(*read), c.narrowed);
    EXPECT_EQ(std::strtod(c.text.c_str(), nullptr), c.direct);
  }
  // Just below halfway between the largest double and 2^1024: the extended
  // value is that halfway one, which narrows to 2^1024, an overflow.
  const std::string above_max = JustBelow(HalfwayText((std::uint64_t{1} << 53) - 1, 971));
  EXPECT_EQ(std::strtod(above_max.c_str(), nullptr), DBL_MAX);
  const std::optional<long double> read = TextToExtended(above_max, ".");
  ASSERT_TRUE(read.has_value());
  EXPECT_THROW(checked::ToDouble(*read), OverflowError);
}

struct FormatCase {
  double value;
  std::string expected;
  std::string separator = ".";
};

TEST(FormatFixed2, WritesTwoDecimalsOrENotation) {
  const double max = std::numeric_limits<double>::max();
  const double denorm_min = std::numeric_limits<double>::denorm_min();
  const std::vector<FormatCase> cases = {
      {1.0, " 1.00"},
      {4.0, " 4.00"},
      {-0.3, "-0.30"},
      {123.456, "123.46"},
      {-12.5, "-12.50"},
      // Halves go away from zero, decided on 18 significant digits.
      {0.125, " 0.13"},
      {0.625, " 0.63"},
      {-0.625, "-0.63"},
      {1.005, " 1.00"},       // 1.00499999999999989...
      {9.995, " 9.99"},       // 9.99499999999999922...
      {10.005, "10.01"},      // 10.0050000000000008...
      {1000.005, "1000.01"},  // below the half in binary, exactly half in 18 digits
      {0.005, " 0.01"},
      {-0.005, "-0.01"},
      {0.0099999, " 0.01"},
      {99.999, "100.00"},
      {-999.996, "-1000.00"},
      // Zero and what rounds to it carry no sign.
      {0.0, " 0.00"},
      {-0.0, " 0.00"},
      {0.0049, " 0.00"},
      {-0.001, " 0.00"},
      {0.00099, " 0.00"},
      {denorm_min, " 0.00"},
      {-denorm_min, " 0.00"},
      {DBL_MIN, " 0.00"},
      // Fixed notation up to just below 10^18, never cut.
      {123456789.987654321, "123456789.99"},
      {1e17, "100000000000000000.00"},
      {999999999999999872.0, "999999999999999872.00"},
      {-999999999999999872.0, "-999999999999999872.00"},
      // E-notation from 10^18 on.
      {1e18, " 1E18"},
      {1e20, " 1E20"},
      {1.5e20, "1.5E20"},
      {-1.5e20, "-1.5E20"},
      {-1e22, "-1E22"},
      {1e100, "1.00000000000000002E100"},
      {123456789012345678901234.0, "1.23456789012345686E23"},
      {max, "1.79769313486231571E308"},
      {-max, "-1.79769313486231571E308"},
      // The locale's separator; the field is counted in characters.
      {1.0, " 1,00", ","},
      {-12.5, "-12,50", ","},
      {1.5e20, "1,5E20", ","},
      {1.0, std::string(" 1") + kArabicSeparator + "00", kArabicSeparator},
      {12.0, std::string("12") + kArabicSeparator + "00", kArabicSeparator},
      // Never produced by the program; written readably.
      {std::numeric_limits<double>::quiet_NaN(), "  NAN"},
      {std::numeric_limits<double>::infinity(), "  INF"},
      {-std::numeric_limits<double>::infinity(), " -INF"},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(FormatFixed2(c.value, c.separator), c.expected);
  }
}

// What the edits rely on: E-notation gives back the very double, fixed
// notation the value rounded to two decimals, and writing that again gives
// the same text.
TEST(FormatFixed2, ReadsBack) {
  std::mt19937_64 random(20240601);
  std::uniform_int_distribution<int> exponent(-6, 30);
  std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
  std::vector<double> values = {1.0, 0.125, 1.005, -0.005, 1000.005, 1e18, 1.5e20, DBL_MAX};
  for (int i = 0; i < 2000; ++i)
    values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
  while (values.size() < 4000) {
    const auto bits = static_cast<std::uint64_t>(random());
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);  // std::bit_cast is missing from libc++ 13
    if (std::isfinite(value)) values.push_back(value);
  }

  for (const double value : values) {
    for (const std::string separator : {".", ","}) {
      const std::string text = FormatFixed2(value, separator);
      SCOPED_TRACE(text);
      const std::optional<long double> read = TextToExtended(text, separator);
      ASSERT_TRUE(read.has_value());
      if (text.find('E') != std::string::npos) {
        EXPECT_EQ(static_cast<double>(*read), value);
        continue;
      }
      const long double hundredths = *read * 100.0L;
      EXPECT_LE(std::fabs(hundredths - std::nearbyint(hundredths)),
                std::fabs(hundredths) * 0x1p-62L);
      // Off by at most half a hundredth plus the rounding to 18 digits.
      const long double slack = 0.005L + std::fabs(static_cast<long double>(value)) * 1e-17L;
      EXPECT_LE(std::fabs(*read - value), slack);
      // Doubles are fine enough below 2^46 to hold every hundredth.
      if (std::fabs(value) < 1e13) {
        EXPECT_EQ(FormatFixed2(static_cast<double>(*read), separator), text);
      }
    }
  }
}

}  // namespace
