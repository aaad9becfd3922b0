/*
 * Formats a number to two decimals and strips the leading spaces left by the fixed-width
 * formatting.
 */
#include "window/two_decimals.h"

#include "platform/core/number_text.h"

std::string TwoDecimals(double value, const std::string& decimalSeparator) {
  std::string text = number_text::FormatFixed2(value + 0.0, decimalSeparator);  // no -0
  text.erase(0, text.find_first_not_of(' '));
  return text;
}
