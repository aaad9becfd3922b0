#pragma once

#include <optional>
#include <string>

// The text <-> number conversions of the controls, with the decimal separator
// of the user's locale (and only that taken from the locale).
namespace locale_numbers {

// The user's decimal separator, UTF-8. The widget set gives it from its
// own idea of the user's locale (the environment, the browser's language).
std::string DecimalSeparator();

// The number the text spells, in extended precision; nullopt when it is not a
// number (see number_text::TextToExtended for the accepted form).
std::optional<long double> TextToExtended(const std::string& text);

// "%5.2f" of the program (see number_text::FormatFixed2).
std::string FormatFixed2(double value);

}  // namespace locale_numbers
