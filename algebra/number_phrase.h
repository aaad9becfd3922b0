#pragma once

#include "algebra/math_text.h"
#include "algebra/quadratic.h"

// Values written out: −3/4 「マイナス4分の3」, 2√3 「2ルート3」,
// (−3 ± √17)/4 「4分のマイナス3プラスマイナスルート17」, and a value that
// cannot be written exactly to four significant digits, ≈0.1235 「約0.1235」.
// In decimal precision, every value with two places as the edits show them.
namespace algebra {

inline const std::string kMinus = "−";  // U+2212, the sign as printed

// Whether a rounded value carries its own ≈, or stands bare in a line whose
// relation (y ≈ …) says so already. The reading always says 約.
enum class TMark { Own, Bare };

// Shown rounded although exact values were asked for.
bool Rounded(const TValue& value, TPrecision precision);

// The value with its sign in front.
TPhrase Number(const TValue& value, TPrecision precision, TMark mark);

// |value|, for a coefficient whose sign the term writes; value is rational
// where exact.
TPhrase Magnitude(const TValue& value, TPrecision precision, TMark mark);

// R ± S√N as one fraction: (−3 ± √17)/4, 2 ± √3, ±√2/2.
TPhrase PlusMinus(const TSurd& roots);

}  // namespace algebra
