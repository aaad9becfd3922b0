#include "window/safe_str_to_float.h"

#include "platform/components/locale_numbers.h"
#include "platform/core/checked_math.h"
#include "platform/core/number_text.h"

namespace {

double NarrowOrZero(const std::optional<long double>& value) {
  // Only "not a number" becomes 0; narrowing a huge value fails loudly.
  return value ? checked::ToDouble(*value) : 0.0;
}

}  // namespace

double SafeStrToFloat(const std::string& text) {
  return NarrowOrZero(locale_numbers::TextToExtended(text));
}

double SafeStrToFloat(const std::string& text, const std::string& decimalSeparator) {
  return NarrowOrZero(number_text::TextToExtended(text, decimalSeparator));
}
