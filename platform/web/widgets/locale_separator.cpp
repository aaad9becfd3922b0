// The user's decimal separator on the web: the one of the browser's
// language.
#include <cstdlib>
#include <memory>

#include "platform/common/locale_numbers.h"
#include "widgets/dom.h"

std::string locale_numbers::DecimalSeparator() {
  // Asked once: the language does not change while the page runs.
  static const std::string separator = [] {
    const std::unique_ptr<char, decltype(&std::free)> text(zw_decimal_separator(), &std::free);
    return text ? std::string(text.get()) : std::string(".");
  }();
  return separator;
}
