#pragma once

#include <string>

// The number an edit's text spells, or 0 when it is not a number. A number
// beyond the double range raises OverflowError: it is no conversion failure.
double SafeStrToFloat(const std::string& text);
// The same with an explicit decimal separator instead of the user's locale's.
double SafeStrToFloat(const std::string& text, const std::string& decimalSeparator);
