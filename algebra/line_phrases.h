#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "algebra/number_phrase.h"

// The pieces the panel's lines are made of.
namespace algebra {

// " = ", or " ≈ " where one of values is shown rounded; the reading's ＝.
TPhrase Relation(TPrecision precision, std::initializer_list<const TValue*> values);

// A term of a sum: its sign (none for a positive first term), its
// coefficient unless it is 1 or −1 before a factor, and the factor.
void AddTerm(TPhrase& sum, const TValue& coefficient, TPrecision precision, const TPhrase& factor,
             bool first);

// Words as shown and as read.
struct TWords {
  std::string_view Visual;
  std::string_view Reading;
};

// Two numbers between words: before, a, between, b, after.
TPhrase TwoNumbers(const TValue& a, const TValue& b, TPrecision precision, const TWords& before,
                   const TWords& between, const TWords& after);

// (x, y) and its reading 「ｘ＝…、ｙ＝…」.
TPhrase Point(const TValue& x, const TValue& y, TPrecision precision);

// The roots, ascending: x = (−3 ± √17)/4, or x = −2, 1/2; reading
// 「ｘ＝…」 or 「ｘ＝…と…」.
TPhrase Roots(const TQuadratic& f);

// The value zero, exactly.
TValue Zero();

}  // namespace algebra
