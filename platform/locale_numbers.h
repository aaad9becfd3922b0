#pragma once

#include <QString>
#include <optional>

// The text <-> number conversions of the controls, with the decimal separator
// of the user's locale (and only that taken from the locale).
namespace locale_numbers {

// The user's decimal separator, from the environment's locale settings.
QString DecimalSeparator();

// The number the text spells, in extended precision; nullopt when it is not a
// number (see number_text::TextToExtended for the accepted form).
std::optional<long double> TextToExtended(const QString& text);
std::optional<long double> TextToExtended(const QString& text, const QString& decimalSeparator);

// "%5.2f" of the program (see number_text::FormatFixed2).
QString FormatFixed2(double value);
QString FormatFixed2(double value, const QString& decimalSeparator);

}  // namespace locale_numbers
