#include "window/coefficient_link_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <version>

#include "platform/core/checked_math.h"
#include "platform/core/errors.h"
#include "platform/core/number_text.h"

namespace {

// Significant digits tried at most. 17 give back any double when read
// directly; the edits read through the extended format first, whose second
// rounding may, very rarely, need a few more.
constexpr int kMaxDigits = 30;

// Plain notation for exponents (of the first digit) in this range, as
// JavaScript writes numbers.
constexpr int kPlainFrom = -7;
constexpr int kPlainTo = 20;

// |value| rounded to digits significant digits: the digits, trailing zeros
// dropped, and the exponent of the first.
struct TDecimal {
  std::string Digits;
  int Exponent = 0;
};

TDecimal Rounded(double magnitude, int digits) {
  std::array<char, 64> buffer{};
#if defined(__cpp_lib_to_chars)
  const char* const end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                        std::chars_format::scientific, digits - 1)
                              .ptr;
#else
  // Without std::to_chars for floating point (the page's C++ library), the
  // C library's; its decimal point may follow the C locale, so only the
  // digits and the exponent are read.
  const int length = std::snprintf(buffer.data(), buffer.size(), "%.*e", digits - 1, magnitude);
  const char* const end = buffer.data() + (length > 0 ? length : 0);
#endif
  TDecimal decimal;
  const char* p = buffer.data();
  for (; p != end && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') decimal.Digits += *p;
  if (p != end) decimal.Exponent = std::atoi(p + 1);
  decimal.Digits.erase(decimal.Digits.find_last_not_of('0') + 1);
  if (decimal.Digits.empty()) decimal.Digits = "0";
  return decimal;
}

std::string Written(bool negative, const TDecimal& d) {
  std::string text = negative ? "-" : "";
  const int count = static_cast<int>(d.Digits.size());
  if (d.Exponent < kPlainFrom || d.Exponent > kPlainTo) {
    text += d.Digits.front();
    if (count > 1) text += "." + d.Digits.substr(1);
    return text + "e" + std::to_string(d.Exponent);
  }
  if (d.Exponent < 0) return text + "0." + std::string(-d.Exponent - 1, '0') + d.Digits;
  const int units = d.Exponent + 1;
  if (count <= units) return text + d.Digits + std::string(units - count, '0');
  return text + d.Digits.substr(0, units) + "." + d.Digits.substr(units);
}

// Whether the edits make value of text, read with a full stop. Near the
// largest double, fewer digits may round beyond it: no such text.
bool ReadsBackAs(const std::string& text, double value) {
  const auto read = number_text::TextToExtended(text, ".");
  if (!read) return false;
  try {
    const double back = checked::ToDouble(*read);
    return back == value && std::signbit(back) == std::signbit(value);
  } catch (const OverflowError&) {
    return false;
  }
}

}  // namespace

namespace graph_link {

std::string CoefficientText(double value) {
  // The program never holds these; written readably rather than failing.
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  const bool negative = std::signbit(value);
  if (value == 0) return negative ? "-0" : "0";

  std::string text;
  for (int digits = 1; digits <= kMaxDigits; ++digits) {
    text = Written(negative, Rounded(std::fabs(value), digits));
    if (ReadsBackAs(text, value)) return text;
  }
  return text;
}

}  // namespace graph_link
