#pragma once

#include <boost/multiprecision/cpp_int.hpp>
#include <optional>
#include <string>

// Exact numbers of the algebra beside the graph: rationals, and the real
// quadratic surds r + s·√n that the roots of a quadratic are.
namespace algebra {

using Integer = boost::multiprecision::cpp_int;
using Rational = boost::multiprecision::cpp_rational;

// Beyond these a value is shown rounded: no numerator or denominator written
// exceeds kMaxWritten, and no radicand kMaxRadicand. Square factors are looked
// for among the primes below kSieveLimit; a cofactor below
// kSieveLimit³ = kMaxRadicand then has at most two prime factors, so it is
// either a square or free of squares.
inline constexpr long long kMaxWritten = 1'000'000'000'000'000;  // 10^15
inline constexpr long long kMaxRadicand = 1'000'000'000'000;     // 10^12
inline constexpr int kSieveLimit = 10'000;

// The shortest decimal that reads back to value (0.1 is 1/10, never the
// binary fraction), as a fraction in lowest terms. value is finite.
Rational ShortestDecimal(double value);

// R + S·√N with N free of squares; N is 1 exactly when S is 0.
struct TSurd {
  Rational R;
  Rational S;
  Integer N = 1;
};

// √x for x >= 0, simplified (√12 = 2√3, √(1/2) = √2/2); nullopt where the
// radicand may hold a square factor too large to find.
// r as a surd.
inline TSurd Surd(const Rational& r) { return TSurd{r, 0, 1}; }

std::optional<TSurd> SquareRoot(const Rational& x);

// n in decimal digits, with a leading '-' where negative. Written here
// rather than with cpp_int's own str(), which brings the C++ library's
// streams and locales into the page's module.
std::string DecimalText(Integer n);

// -1, 0 or 1, exactly.
int Sign(const Rational& x);
int Sign(const TSurd& x);

// n/d (d != 0) in lowest terms where that is within the bounds, else
// nullopt. Cheap for the fractions of decimals, whose big factors are
// powers of 2 and 5: those are cancelled on their own, and what is left of
// d is small, so no greatest common divisor of two big integers is sought.
std::optional<Rational> WritableFraction(Integer n, Integer d);
// The same within other bounds of numerator and denominator.
std::optional<Rational> ReducedWithin(Integer n, Integer d, const Integer& maxNumerator,
                                      const Integer& maxDenominator);

// Nearest long double, without loss to cancellation in R + S·√N.
long double Value(const Rational& x);
long double Value(const TSurd& x);

// Whether x, written over one denominator as (P + S√N)/d, keeps every
// integer within the bounds.
bool Writable(const Rational& x);
bool Writable(const TSurd& x);

// The integers of (P + S√N)/d, d > 0 the least common denominator.
struct TSurdParts {
  Integer P, S, N, D;
};
TSurdParts PartsOf(const TSurd& x);

}  // namespace algebra
