#include "window/safe_str_to_float.h"

#include "platform/checked_math.h"
#include "platform/locale_numbers.h"

namespace {

double NarrowOrZero(const std::optional<long double>& value) {
  // Only "not a number" becomes 0; narrowing a huge value fails loudly.
  return value ? checked::ToDouble(*value) : 0.0;
}

}  // namespace

double SafeStrToFloat(const QString& text) {
  return NarrowOrZero(locale_numbers::TextToExtended(text));
}

double SafeStrToFloat(const QString& text, const QString& decimalSeparator) {
  return NarrowOrZero(locale_numbers::TextToExtended(text, decimalSeparator));
}
