/*
 * Rewrites finished text for the user's decimal separator: the string overload scans one text, and
 * the TMath overload applies it to each run and calls itself for the runs nested in Upper and
 * Lower.
 */
#include "algebra/decimal_separator.h"

#include <cctype>

namespace algebra {

namespace {

// isdigit must not be given a negative value, which a byte of UTF-8 text can be as a char.
bool Digit(char ch) { return std::isdigit(static_cast<unsigned char>(ch)) != 0; }

}  // namespace

std::string WithDecimalSeparator(std::string_view text, std::string_view separator) {
  if (separator == ".") return std::string(text);
  const bool comma = separator.find(',') != std::string_view::npos;
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    // A point is decimal just between two digits: 1.5 becomes 1,5.
    if (ch == '.' && i > 0 && i + 1 < text.size() && Digit(text[i - 1]) && Digit(text[i + 1])) {
      result += separator;
    } else if (comma && ch == ',' && i + 1 < text.size() && text[i + 1] == ' ') {
      result += ';';
    } else {
      result += ch;
    }
  }
  return result;
}

TMath WithDecimalSeparator(const TMath& math, std::string_view separator) {
  TMath result;
  for (const TMathRun& run : math) {
    result.push_back({run.Kind, WithDecimalSeparator(run.Text, separator),
                      WithDecimalSeparator(run.Upper, separator),
                      WithDecimalSeparator(run.Lower, separator)});
  }
  return result;
}

}  // namespace algebra
