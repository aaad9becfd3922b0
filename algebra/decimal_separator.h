#pragma once

#include <string>
#include <string_view>

#include "algebra/math_text.h"

// The user's decimal separator in written numbers, as the edits show them:
// 0,75 where it is a comma, and then "; " between the numbers of a point or
// a list, never the separator itself: (−0,75; −2,13).
namespace algebra {

std::string WithDecimalSeparator(std::string_view text, std::string_view separator);
TMath WithDecimalSeparator(const TMath& math, std::string_view separator);

}  // namespace algebra
