#pragma once

#include <optional>
#include <string>
#include <string_view>

// Text <-> number conversions of the coefficient edits. Both work on UTF-8
// and take the decimal separator explicitly (the user's locale's), so they
// never depend on the process's C locale.
namespace number_text {

// Reads text of the form
//   [blanks] [+|-] digits-with-at-most-one-separator [(E|e) [+|-] [digits]] [blanks]
// where blanks are spaces only, at least one digit or the separator stands in
// the mantissa, and exponent digits are read only until their value reaches
// 500 (a further digit makes the text invalid). The value is converted to the
// 80-bit extended format, correctly rounded; values too small for it give 0
// or a denormal, and "-0" gives -0. Returns nullopt when the text is not a
// number of that form or lies beyond the extended range. The separator is
// one or more UTF-8 bytes other than digits, signs, blanks and E; an empty one
// matches nothing.
std::optional<long double> TextToExtended(std::string_view text, std::string_view decimalSeparator);

// "%5.2f" of the program: the value is taken to 18 significant digits, rounded
// at the second decimal with halves away from zero, written without a sign when
// it rounds to zero, in E-notation from 10^18 on, right-aligned to five
// characters (UTF-8 code points) and never cut. NaN and infinities, which the
// program never formats, come out as "NAN", "INF" and "-INF", padded alike.
std::string FormatFixed2(double value, std::string_view decimalSeparator);

}  // namespace number_text
