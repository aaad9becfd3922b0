// Any bytes as the text of a coefficient edit. Checks, besides the
// sanitizers:
//  - the choice of separator changes nothing but the separator;
//  - whatever strtold reads completely it reads to the same value;
//  - a value that fits a double is written by FormatFixed2 in a form that
//    reads back: E-notation to the same double, fixed notation to a whole
//    number of hundredths within half a hundredth (plus the 18-digit rounding).
#include <locale.h>
#include <stdlib.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/number_text.h"

namespace {

constexpr std::string_view kArabicSeparator = "\xD9\xAB";  // U+066B

void Fail(const char* what, std::string_view text) {
  std::fprintf(stderr, "%s: \"%.*s\"\n", what, static_cast<int>(text.size()), text.data());
  std::abort();
}

bool SameResult(const std::optional<long double>& a, const std::optional<long double>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || (*a == *b && std::signbit(*a) == std::signbit(*b));
}

std::string Replace(std::string_view text, char from, std::string_view to) {
  std::string out;
  for (const char c : text) {
    if (c == from) {
      out += to;
    } else {
      out += c;
    }
  }
  return out;
}

// The C library's reading of a text that has only number characters, when it
// takes the text whole.
std::optional<long double> StrtoldWhole(std::string_view text) {
  const std::string_view trimmed =
      text.substr(0, text.find_last_not_of(' ') + 1);  // leading blanks strtold skips itself
  if (trimmed.find_first_not_of(" +-.0123456789eE") != std::string_view::npos) return std::nullopt;
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  const std::string copy(trimmed);
  char* end = nullptr;
  const long double value = strtold_l(copy.c_str(), &end, c_locale);
  if (copy.empty() || end != copy.c_str() + copy.size()) return std::nullopt;
  return value;
}

void CheckFormat(long double read, std::string_view separator, std::string_view text) {
  if (!(std::fabs(read) <= DBL_MAX)) return;  // SafeStrToFloat's overflow, not ours
  const double value = static_cast<double>(read);
  const std::string written = number_text::FormatFixed2(value, separator);
  const std::optional<long double> back = number_text::TextToExtended(written, separator);
  if (!back) Fail("written text does not read back", written);
  if (written.find('E') != std::string::npos) {
    if (static_cast<double>(*back) != value) Fail("E-notation changes the value", text);
    return;
  }
  const long double slack = 0.005L + std::fabs(read) * 1e-17L;
  if (std::fabs(*back - value) > slack) Fail("fixed notation off by more than rounding", text);
  const long double hundredths = *back * 100.0L;
  if (std::fabs(hundredths - std::nearbyint(hundredths)) > std::fabs(hundredths) * 0x1p-62L) {
    Fail("fixed notation is no whole number of hundredths", text);
  }
  if (written.size() < 5) Fail("field narrower than five", written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const std::optional<long double> with_point = number_text::TextToExtended(text, ".");
  const std::optional<long double> with_comma = number_text::TextToExtended(text, ",");

  // '.' and ',' trade places: the same number.
  std::string swapped(text);
  for (char& c : swapped) {
    if (c == '.') {
      c = ',';
    } else if (c == ',') {
      c = '.';
    }
  }
  if (!SameResult(number_text::TextToExtended(swapped, ","), with_point)) {
    Fail("separator swap changes the result", text);
  }
  // A two-byte separator in place of '.'.
  if (text.find('\xD9') == std::string_view::npos &&
      !SameResult(
          number_text::TextToExtended(Replace(text, '.', kArabicSeparator), kArabicSeparator),
          with_point)) {
    Fail("multi-byte separator changes the result", text);
  }

  if (with_point) {
    if (!std::isfinite(*with_point)) Fail("accepted value is not finite", text);
    if (const auto reference = StrtoldWhole(text);
        reference && !SameResult(reference, with_point)) {
      Fail("value differs from strtold", text);
    }
    CheckFormat(*with_point, ".", text);
  }
  if (with_comma) CheckFormat(*with_comma, ",", text);
  return 0;
}
