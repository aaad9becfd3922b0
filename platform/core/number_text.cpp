#include "platform/core/number_text.h"

#include <locale.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <vector>
#include <version>

#include "platform/core/extended.h"

namespace number_text {
namespace {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The "C" locale, so that strtold_l reads '.' whatever locale Qt has put the
// process in. std::from_chars would do as well, but libstdc++ reports
// denormal results of long double as out of range instead of returning them.
locale_t CLocale() {
  static const locale_t locale = [] {
    const locale_t made = newlocale(LC_ALL_MASK, "C", locale_t{});
    if (made == locale_t{}) std::abort();  // "C" always exists.
    return made;
  }();
  return locale;
}

// 0.D x 10^E with E above this is at least 10^4933, beyond the extended
// range (largest value about 1.19e4932).
constexpr std::int64_t kOverflowExponent = 4933;
// 0.D x 10^E with E below this is under 10^-4960, less than half the smallest
// extended denormal (about 3.6e-4951), so it rounds to zero.
constexpr std::int64_t kZeroExponent = -4960;

// Exponent digits are taken while their value is below this.
constexpr int kExponentDigitLimit = 500;

// A natural number in 32-bit limbs, least significant first, with what the
// comparison below needs.
class Natural {
 public:
  explicit Natural(unsigned __int128 value) {
    for (; value != 0; value >>= 32) limbs_.push_back(static_cast<std::uint32_t>(value));
  }

  // *this = *this * factor + addend.
  void MulAdd(std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (std::uint32_t& limb : limbs_) {
      carry += std::uint64_t{limb} * factor;
      limb = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  }

  void MulPowerOfFive(std::int64_t exponent) {
    constexpr int kStep = 13;  // 5^13 is the largest power of five in 32 bits
    constexpr std::uint32_t kFiveToStep = 1220703125;
    for (; exponent >= kStep; exponent -= kStep) MulAdd(kFiveToStep, 0);
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent) rest *= 5;
    MulAdd(rest, 0);
  }

  void ShiftLeft(std::int64_t bits) {
    if (limbs_.empty()) return;
    const auto shift = static_cast<int>(bits % 32);
    if (shift != 0) MulAdd(std::uint32_t{1} << shift, 0);
    limbs_.insert(limbs_.begin(), static_cast<std::size_t>(bits / 32), 0);
  }

  // The sign of a - b.
  friend int Compare(const Natural& a, const Natural& b) {
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    const auto [a_limb, b_limb] =
        std::mismatch(a.limbs_.rbegin(), a.limbs_.rend(), b.limbs_.rbegin());
    if (a_limb == a.limbs_.rend()) return 0;
    return *a_limb < *b_limb ? -1 : 1;
  }

 private:
  std::vector<std::uint32_t> limbs_;
};

// The most significant digits the exact decimal form of a value halfway
// between two extended values can have: (2^65 - 1) * 2^-16446 has 11515.
// Digits beyond these only tell that a number lies above such a value.
constexpr std::size_t kHalfwayDigits = 11515;

// The sign of 0.digits x 10^decimalExponent - |binary|, for digits without
// leading or trailing zeros and a finite non-zero binary. Only reached where
// long double is wider than the extended format, for the rare number that
// rounds to a value halfway between two extended ones there.
int CompareDecimal(std::string_view digits, std::int64_t decimalExponent, long double binary) {
  const bool cut = digits.size() > kHalfwayDigits;
  if (cut) digits = digits.substr(0, kHalfwayDigits);

  // The decimal is D * 10^e and the binary M * 2^b: compare
  // D * 5^e * 2^(e - b) with M, moving negative powers to the other side.
  Natural decimal(0);
  constexpr std::size_t kChunk = 9;  // 10^9 fits 32 bits
  for (std::size_t at = 0; at < digits.size(); at += kChunk) {
    const std::string_view chunk = digits.substr(at, kChunk);
    std::uint32_t value = 0;
    std::uint32_t scale = 1;
    for (const char c : chunk) {
      value = value * 10 + static_cast<std::uint32_t>(c - '0');
      scale *= 10;
    }
    decimal.MulAdd(scale, value);
  }
  const std::int64_t e = decimalExponent - static_cast<std::int64_t>(digits.size());

  constexpr int kBits = std::numeric_limits<long double>::digits;
  int binary_exponent = 0;
  const long double fraction = std::frexp(std::fabs(binary), &binary_exponent);
  Natural significand(static_cast<unsigned __int128>(std::ldexp(fraction, kBits)));
  const std::int64_t b = binary_exponent - kBits;

  if (e >= 0) {
    decimal.MulPowerOfFive(e);
  } else {
    significand.MulPowerOfFive(-e);
  }
  if (e >= b) {
    decimal.ShiftLeft(e - b);
  } else {
    significand.ShiftLeft(b - e);
  }
  const int order = Compare(decimal, significand);
  // The digits cut off are not all zero, so they put the decimal above.
  return order == 0 && cut ? 1 : order;
}

}  // namespace

std::optional<long double> TextToExtended(std::string_view text,
                                          std::string_view decimalSeparator) {
  std::size_t pos = 0;
  const auto at_end = [&] { return pos >= text.size(); };
  const auto skip_blanks = [&] {
    while (!at_end() && text[pos] == ' ') ++pos;
  };

  skip_blanks();

  bool negative = false;
  if (!at_end() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }

  // Mantissa: the digits before and after the separator.
  const std::size_t integer_begin = pos;
  while (!at_end() && IsDigit(text[pos])) ++pos;
  const std::string_view integer_part = text.substr(integer_begin, pos - integer_begin);
  std::string_view fraction_part;
  const bool has_separator =
      !decimalSeparator.empty() && text.substr(pos).starts_with(decimalSeparator);
  if (has_separator) {
    pos += decimalSeparator.size();
    const std::size_t fraction_begin = pos;
    while (!at_end() && IsDigit(text[pos])) ++pos;
    fraction_part = text.substr(fraction_begin, pos - fraction_begin);
  }
  if (integer_part.empty() && !has_separator) return std::nullopt;

  std::int64_t exponent = 0;
  if (!at_end() && (text[pos] == 'E' || text[pos] == 'e')) {
    ++pos;
    bool exponent_negative = false;
    if (!at_end() && (text[pos] == '+' || text[pos] == '-')) {
      exponent_negative = text[pos] == '-';
      ++pos;
    }
    while (!at_end() && IsDigit(text[pos])) {
      if (exponent >= kExponentDigitLimit) return std::nullopt;
      exponent = exponent * 10 + (text[pos] - '0');
      ++pos;
    }
    if (exponent_negative) exponent = -exponent;
  }

  skip_blanks();
  if (!at_end()) return std::nullopt;

  // The value is 0.D x 10^decimal_exponent with D the significant digits,
  // from the first to the last non-zero one. The counts are bounded by the
  // text's length, so this cannot overflow.
  const long double zero = negative ? -0.0L : 0.0L;
  std::string_view significant_integer;
  std::string_view significant_fraction;
  std::int64_t decimal_exponent = exponent;
  if (const auto first = integer_part.find_first_not_of('0'); first != std::string_view::npos) {
    significant_integer = integer_part.substr(first);
    significant_fraction = fraction_part;
    decimal_exponent += static_cast<std::int64_t>(significant_integer.size());
  } else if (const auto first_in_fraction = fraction_part.find_first_not_of('0');
             first_in_fraction != std::string_view::npos) {
    significant_fraction = fraction_part.substr(first_in_fraction);
    decimal_exponent -= static_cast<std::int64_t>(first_in_fraction);
  } else {
    return zero;
  }
  if (decimal_exponent > kOverflowExponent) return std::nullopt;
  if (decimal_exponent < kZeroExponent) return zero;
  significant_fraction = significant_fraction.substr(
      0, significant_fraction.find_last_not_of('0') + 1);  // npos + 1 == 0

  // A plain ASCII form of the number for the C library, which rounds
  // correctly for any number of digits in linear time.
  std::string normal;
  normal.reserve(significant_integer.size() + significant_fraction.size() + 32);
  if (negative) normal += '-';
  normal += "0.";
  const std::size_t digits_begin = normal.size();
  normal += significant_integer;
  normal += significant_fraction;
  const std::size_t digit_count = normal.size() - digits_begin;
  std::array<char, 24> exponent_text{};
  const auto [exponent_end, ec] = std::to_chars(
      exponent_text.data(), exponent_text.data() + exponent_text.size(), decimal_exponent);
  (void)ec;  // 24 characters hold any 64-bit integer.
  normal += 'e';
  normal.append(exponent_text.data(), exponent_end);

  const long double nearest = strtold_l(normal.c_str(), nullptr, CLocale());
  // Where long double is wider than the extended format, rounding its
  // nearest value again gives the extended one nearest to the text, except
  // when it lies halfway between two: then the digits decide.
  const auto digits = std::string_view(normal).substr(digits_begin, digit_count);
  const int tail =
      extended::IsHalfway(nearest) ? CompareDecimal(digits, decimal_exponent, nearest) : 0;
  const long double value = extended::Round(nearest, tail);
  // ERANGE without an infinity is underflow, which is no error.
  if (std::isinf(value)) return std::nullopt;
  return value;
}

namespace {

// Width of the "%5.2f" field in characters; UTF-8 continuation bytes do not
// count, so a multi-byte separator takes one place like '.'.
constexpr std::size_t kFieldWidth = 5;

std::string PadToField(std::string text) {
  std::size_t characters = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
  }
  if (characters < kFieldWidth) text.insert(0, kFieldWidth - characters, ' ');
  return text;
}

// Significant digits kept before rounding at the second decimal.
constexpr int kSignificantDigits = 18;

// Writes value as d.ddd...e[+-]x with the given number of decimals, correctly
// rounded, and returns the end of the text. std::to_chars does so without any
// locale; a C++ library that lacks it for floating point (libc++ 13, which
// Emscripten 3.1 brings) falls back on snprintf, whose decimal point may
// follow the C locale: the caller reads only the digits and the exponent.
const char* WriteScientific(std::array<char, 32>& buffer, double value, int decimals) {
#if defined(__cpp_lib_to_chars)
  // 32 characters hold any double with 17 decimals.
  return std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                       std::chars_format::scientific, decimals)
      .ptr;
#else
  const int length = std::snprintf(buffer.data(), buffer.size(), "%.*e", decimals, value);
  return buffer.data() + std::min<std::size_t>(static_cast<std::size_t>(length), buffer.size() - 1);
#endif
}

}  // namespace

std::string FormatFixed2(double value, std::string_view decimalSeparator) {
  // The program never produces these; write them readably rather than fail.
  if (std::isnan(value)) return PadToField("NAN");
  if (std::isinf(value)) return PadToField(value < 0 ? "-INF" : "INF");

  // d.ddddddddddddddddde[+-]x: the correctly rounded 18 significant digits.
  std::array<char, 32> buffer{};
  const char* const end = WriteScientific(buffer, std::fabs(value), kSignificantDigits - 1);
  std::string digits;
  const char* p = buffer.data();
  for (; p != end && *p != 'e'; ++p) {
    if (IsDigit(*p)) digits += *p;
  }
  int exponent = 0;  // of the first digit
  std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);

  const std::string sign = value < 0 ? "-" : "";

  if (exponent >= kSignificantDigits) {
    // Too large for fixed notation: d[.ddd]E<exponent>.
    digits.erase(digits.find_last_not_of('0') + 1);
    std::string text = sign + digits.front();
    if (digits.size() > 1) {
      text += decimalSeparator;
      text.append(digits, 1);
    }
    text += 'E';
    text += std::to_string(exponent);
    return PadToField(text);
  }

  // The value in hundredths: the digits down to 10^-2, then rounded with
  // halves away from zero on the next of the 18 digits.
  const int kept = exponent + 3;  // digits of weight 10^-2 or more
  std::string hundredths;
  if (kept >= kSignificantDigits) {
    hundredths = digits + std::string(static_cast<std::size_t>(kept - kSignificantDigits), '0');
  } else {
    if (kept > 0) hundredths = digits.substr(0, static_cast<std::size_t>(kept));
    const bool round_up = kept >= 0 && digits[static_cast<std::size_t>(kept)] >= '5';
    if (round_up) {
      std::size_t i = hundredths.size();
      while (i > 0 && hundredths[i - 1] == '9') hundredths[--i] = '0';
      if (i == 0) {
        hundredths.insert(0, 1, '1');
      } else {
        ++hundredths[i - 1];
      }
    }
  }

  const bool is_zero = hundredths.find_first_not_of('0') == std::string::npos;
  if (hundredths.size() < 3) hundredths.insert(0, 3 - hundredths.size(), '0');
  const std::size_t units = hundredths.size() - 2;
  std::string text = is_zero ? "" : sign;
  text.append(hundredths, 0, units);
  text += decimalSeparator;
  text.append(hundredths, units);
  return PadToField(text);
}

}  // namespace number_text
