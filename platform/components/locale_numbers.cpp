/*
 * Joins the number_text conversions to the user's locale: the separator is asked of the widget
 * set's shell at each call, with nothing cached here.
 */
#include "platform/components/locale_numbers.h"

#include "platform/components/widget_set.h"
#include "platform/core/number_text.h"

namespace locale_numbers {

std::string DecimalSeparator() { return WidgetSet().Shell().DecimalSeparator(); }

std::optional<long double> TextToExtended(const std::string& text) {
  return number_text::TextToExtended(text, DecimalSeparator());
}

std::string FormatFixed2(double value) {
  return number_text::FormatFixed2(value, DecimalSeparator());
}

}  // namespace locale_numbers
