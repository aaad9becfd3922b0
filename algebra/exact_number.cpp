#include "algebra/exact_number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace algebra {

namespace {

// The shortest text that reads back to value. Where the library has no
// shortest conversion (the web's), the fewest significant digits whose
// correctly rounded text reads back.
std::string ShortestText(double value) {
#if defined(__cpp_lib_to_chars)
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
#else
  std::array<char, 64> buffer{};
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(buffer.data(), buffer.size(), "%.*e", digits - 1, value);
    if (std::strtod(buffer.data(), nullptr) == value) break;
  }
  return buffer.data();
#endif
}

Integer PowerOfTen(unsigned exponent) { return boost::multiprecision::pow(Integer(10), exponent); }

const std::vector<std::uint32_t>& SmallPrimes() {
  static const std::vector<std::uint32_t> primes = [] {
    std::vector<bool> composite(kSieveLimit, false);
    std::vector<std::uint32_t> found;
    for (std::uint32_t p = 2; p < static_cast<std::uint32_t>(kSieveLimit); ++p) {
      if (composite[p]) continue;
      found.push_back(p);
      for (std::uint32_t q = p * p; q < static_cast<std::uint32_t>(kSieveLimit); q += p) {
        composite[q] = true;
      }
    }
    return found;
  }();
  return primes;
}

// m = k²·r with r free of squares; false where a square factor of m may
// lie among the primes beyond the sieve.
bool SplitSquares(Integer m, Integer& k, Integer& r) {
  k = 1;
  r = 1;
  const Integer limit_cubed = Integer(kSieveLimit) * kSieveLimit * kSieveLimit;
  for (const std::uint32_t p : SmallPrimes()) {
    if (Integer(p) * p > m) {
      // What is left is 1 or a prime.
      r *= m;
      return true;
    }
    if (boost::multiprecision::integer_modulus(m, p) != 0) continue;
    int count = 0;
    do {
      m /= p;
      ++count;
    } while (boost::multiprecision::integer_modulus(m, p) == 0);
    k *= boost::multiprecision::pow(Integer(p), static_cast<unsigned>(count / 2));
    if (count % 2 != 0) r *= p;
  }
  // m's prime factors all lie beyond the sieve: below its cube it is a prime,
  // a product of two distinct primes or a prime's square.
  const Integer root = boost::multiprecision::sqrt(m);
  if (root * root == m) {
    k *= root;
    return true;
  }
  if (m >= limit_cubed) return false;
  r *= m;
  return true;
}

Integer Abs(const Integer& x) { return x < 0 ? Integer(-x) : x; }

}  // namespace

Rational ShortestDecimal(double value) {
  if (value == 0) return 0;
  const std::string text = ShortestText(value);
  Integer mantissa = 0;
  long exponent = 0;
  bool negative = false;
  bool fraction = false;
  std::size_t i = 0;
  if (text[i] == '-') {
    negative = true;
    ++i;
  }
  for (; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch == '.') {
      fraction = true;
    } else if (ch == 'e' || ch == 'E') {
      exponent += std::strtol(text.c_str() + i + 1, nullptr, 10);
      break;
    } else {
      mantissa = mantissa * 10 + (ch - '0');
      if (fraction) --exponent;
    }
  }
  if (negative) mantissa = -mantissa;
  if (exponent >= 0) return Rational(mantissa * PowerOfTen(static_cast<unsigned>(exponent)));
  return Rational(mantissa, PowerOfTen(static_cast<unsigned>(-exponent)));
}

std::optional<TSurd> SquareRoot(const Rational& x) {
  if (x <= 0) return TSurd{};
  const Integer& d = boost::multiprecision::denominator(x);
  Integer k, r;
  // √(n/d) = √(n·d)/d
  if (!SplitSquares(boost::multiprecision::numerator(x) * d, k, r)) return std::nullopt;
  if (r == 1) return Surd(Rational(k, d));
  return TSurd{0, Rational(k, d), r};
}

int Sign(const Rational& x) { return x.sign(); }

int Sign(const TSurd& x) {
  const int r = Sign(x.R);
  const int s = Sign(x.S);
  if (r == 0 || s == 0 || r == s) return r != 0 ? r : s;
  // R and S·√N of opposite signs: compare R² with S²·N.
  const int cmp = Rational(x.R * x.R).compare(Rational(x.S * x.S * x.N));
  return cmp == 0 ? 0 : (cmp > 0 ? r : s);
}

long double Value(const Rational& x) { return x.convert_to<long double>(); }

long double Value(const TSurd& x) {
  const long double root = Value(x.S) * std::sqrt(x.N.convert_to<long double>());
  if (Sign(x.R) * Sign(x.S) >= 0) return Value(x.R) + root;
  // (R² − S²N)/(R − S√N): the denominator adds terms of one sign.
  return Value(Rational(x.R * x.R - x.S * x.S * x.N)) / (Value(x.R) - root);
}

TSurdParts PartsOf(const TSurd& x) {
  const Integer d = boost::multiprecision::lcm(boost::multiprecision::denominator(x.R),
                                               boost::multiprecision::denominator(x.S));
  const Rational p = x.R * d;
  const Rational s = x.S * d;
  return {.P = boost::multiprecision::numerator(p),
          .S = boost::multiprecision::numerator(s),
          .N = x.N,
          .D = d};
}

namespace {

constexpr std::uint64_t kFivePower = 7450580596923828125ULL;  // 5^27

bool DividesBy(const Integer& x, std::uint64_t divisor) {
  return boost::multiprecision::integer_modulus(x, divisor) == 0;
}

// x without its factors 2 and 5.
Integer WithoutTwosAndFives(Integer x) {
  x >>= boost::multiprecision::lsb(x);
  while (DividesBy(x, kFivePower)) x /= kFivePower;
  while (DividesBy(x, 5)) x /= 5;
  return x;
}

}  // namespace

std::optional<Rational> WritableFraction(Integer n, Integer d) {
  static const Integer most = kMaxWritten;
  return ReducedWithin(std::move(n), std::move(d), most, most);
}

std::optional<Rational> ReducedWithin(Integer n, Integer d, const Integer& maxNumerator,
                                      const Integer& maxDenominator) {
  if (n == 0) return Rational(0);
  if (d < 0) {
    n = -n;
    d = -d;
  }
  const bool negative = n < 0;
  if (negative) n = -n;
  const unsigned twos = std::min(boost::multiprecision::lsb(n), boost::multiprecision::lsb(d));
  n >>= twos;
  d >>= twos;
  while (DividesBy(n, kFivePower) && DividesBy(d, kFivePower)) {
    n /= kFivePower;
    d /= kFivePower;
  }
  while (DividesBy(n, 5) && DividesBy(d, 5)) {
    n /= 5;
    d /= 5;
  }
  // What n and d still share divides d's part prime to 10.
  const Integer rest = WithoutTwosAndFives(d);
  const Integer common = boost::multiprecision::gcd(Integer(n % rest), rest);
  n /= common;
  d /= common;
  if (n > maxNumerator || d > maxDenominator) return std::nullopt;
  return Rational(negative ? Integer(-n) : n, d);
}

bool Writable(const Rational& x) {
  return Abs(boost::multiprecision::numerator(x)) <= kMaxWritten &&
         boost::multiprecision::denominator(x) <= kMaxWritten;
}

bool Writable(const TSurd& x) {
  // d is a multiple of R's and S's denominators, and P and S·d multiples of
  // their numerators: either beyond the bounds puts the whole beyond them.
  if (!Writable(x.R) || !Writable(x.S) || x.N > kMaxRadicand) return false;
  if (x.S == 0) return true;
  const TSurdParts parts = PartsOf(x);
  return Abs(parts.P) <= kMaxWritten && Abs(parts.S) <= kMaxWritten && parts.D <= kMaxWritten;
}

std::string DecimalText(Integer n) {
  const bool negative = n < 0;
  if (negative) n = -n;
  // Eighteen digits at a time, the most a 64-bit word holds.
  const Integer base = 1'000'000'000'000'000'000ULL;
  std::vector<unsigned long long> groups;
  do {
    Integer quotient, remainder;
    divide_qr(n, base, quotient, remainder);
    groups.push_back(remainder.convert_to<unsigned long long>());
    n = std::move(quotient);
  } while (n != 0);
  std::string text = std::to_string(groups.back());
  for (auto group = groups.rbegin() + 1; group != groups.rend(); ++group) {
    char digits[24];
    std::snprintf(digits, sizeof digits, "%018llu", *group);
    text += digits;
  }
  return negative ? "-" + text : text;
}

}  // namespace algebra
