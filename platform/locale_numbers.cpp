/*
 * Wraps the number_text conversions for QString; the overloads without a separator look up the
 * system locale's on each call and forward to the others.
 */
#include "platform/locale_numbers.h"

#include <QLocale>

#include "platform/number_text.h"

namespace locale_numbers {

// Asks system(), not a default-constructed QLocale, so QLocale::setDefault has no effect on the
// separator.
QString DecimalSeparator() { return QLocale::system().decimalPoint(); }

std::optional<long double> TextToExtended(const QString& text) {
  return TextToExtended(text, DecimalSeparator());
}

std::optional<long double> TextToExtended(const QString& text, const QString& decimalSeparator) {
  // toStdString encodes as UTF-8, so a separator outside ASCII arrives as several bytes.
  return number_text::TextToExtended(text.toStdString(), decimalSeparator.toStdString());
}

QString FormatFixed2(double value) { return FormatFixed2(value, DecimalSeparator()); }

QString FormatFixed2(double value, const QString& decimalSeparator) {
  return QString::fromStdString(number_text::FormatFixed2(value, decimalSeparator.toStdString()));
}

}  // namespace locale_numbers
