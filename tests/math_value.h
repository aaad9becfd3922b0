/*
 * Turns the runs of an algebra::TMath back into a numeric value. WrittenValue calls Evaluate,
 * which reads the runs from left to right, multiplies neighbouring factors into a pending term and
 * adds that term to a sum at each sign and at the end. Fractions and roots recurse into their own
 * runs. Two values travel side by side throughout, one for each reading of ±, and an unknown
 * character anywhere makes the whole result nullopt.
 */
#pragma once

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "algebra/math_text.h"

// Reads back the value a number's runs show, with its own arithmetic, so a
// test can check what is written rather than what was computed: −3/4,
// (−3 ± √17)/4 (both values), 2√3, ≈−1.025, ≈1.000×10²⁰⁰.
template <class Number>
struct TWrittenValue {
  // Lo takes the minus of ± and Hi the plus, so Lo is not always the smaller: a negative divisor
  // turns them round.
  Number Lo = 0, Hi = 0;  // equal unless written with ±
  bool Rounded = false;   // written after ≈
};

namespace math_value_detail {

template <class Number>
struct TPair {
  Number Lo, Hi;
};

template <class Number>
TPair<Number> Times(const TPair<Number>& l, const TPair<Number>& r) {
  return {l.Lo * r.Lo, l.Hi * r.Hi};
}

inline int SuperscriptDigit(std::string_view s) {
  static const char* digits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
  for (int i = 0; i < 10; ++i) {
    if (s.substr(0, std::string_view(digits[i]).size()) == digits[i]) return i;
  }
  return -1;
}

template <class Number>
Number FromText(const std::string& text) {
  if constexpr (std::is_floating_point_v<Number>) {
    return std::strtold(text.c_str(), nullptr);
  } else {
    return Number(text);
  }
}

template <class Number>
std::optional<TPair<Number>> Evaluate(const algebra::TMath& math, bool& rounded) {
  using std::sqrt;
  TPair<Number> sum{0, 0};
  std::optional<TPair<Number>> term;
  int sign = 1;
  bool plusMinus = false;
  // Uses the sign read before the term, so it must run before the next sign replaces it. For −3 ±
  // √17 the sum goes from −3 to about −7.12 in Lo and 1.12 in Hi.
  auto flush = [&] {
    if (!term) return;
    if (plusMinus) {
      sum.Lo -= term->Lo;
      sum.Hi += term->Hi;
    } else {
      sum.Lo += sign * term->Lo;
      sum.Hi += sign * term->Hi;
    }
    term.reset();
  };
  // Factors side by side multiply: 2 followed by a root of 3 gives about 3.46.
  auto multiply = [&](const TPair<Number>& factor) { term = term ? Times(*term, factor) : factor; };
  for (const algebra::TMathRun& run : math) {
    if (run.Kind == algebra::TRunKind::Fraction) {
      const auto upper = Evaluate<Number>(run.Upper, rounded);
      const auto lower = Evaluate<Number>(run.Lower, rounded);
      if (!upper || !lower) return std::nullopt;
      multiply({upper->Lo / lower->Lo, upper->Hi / lower->Hi});
      continue;
    }
    if (run.Kind == algebra::TRunKind::Root) {
      const auto radicand = Evaluate<Number>(run.Upper, rounded);
      if (!radicand) return std::nullopt;
      multiply({Number(sqrt(radicand->Lo)), Number(sqrt(radicand->Hi))});
      continue;
    }
    const std::string_view text = run.Text;
    std::size_t i = 0;
    auto starts = [&](std::string_view token) { return text.substr(i, token.size()) == token; };
    while (i < text.size()) {
      if (text[i] == ' ') {
        ++i;
      } else if (starts("−") || starts("+") || starts("±")) {
        flush();
        plusMinus = starts("±");
        sign = starts("−") ? -1 : 1;
        // Advances last, because starts looks at position i; the signs differ in their UTF-8
        // length.
        i += starts("+") ? 1 : std::string_view(starts("−") ? "−" : "±").size();
      } else if (starts("≈")) {
        rounded = true;
        i += std::string_view("≈").size();
      } else if (std::isdigit(static_cast<unsigned char>(text[i]))) {
        std::size_t end = i;
        while (end < text.size() &&
               (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.')) {
          ++end;
        }
        const Number value = FromText<Number>(std::string(text.substr(i, end - i)));
        multiply({value, value});
        i = end;
      } else if (starts("×10")) {
        i += std::string_view("×10").size();
        int exponentSign = 1;
        if (starts("⁻")) {
          exponentSign = -1;
          i += std::string_view("⁻").size();
        }
        int exponent = 0;
        // ¹, ² and ³ take two bytes in UTF-8 and the other superscripts three, hence the step of
        // one less. ²⁰⁰ builds up as 2, 20, 200.
        for (int digit; (digit = SuperscriptDigit(text.substr(i))) >= 0;
             i += std::string_view("⁰").size() + (digit >= 1 && digit <= 3 ? -1 : 0)) {
          exponent = exponent * 10 + digit;
        }
        using std::pow;
        const Number scale = pow(Number(10), exponentSign * exponent);
        // A power of ten only scales a number already read; with none before it, the text is
        // rejected.
        if (!term) return std::nullopt;
        multiply({scale, scale});
      } else {
        return std::nullopt;
      }
    }
  }
  flush();
  return sum;
}

}  // namespace math_value_detail

// nullopt where the runs are not a number as the panel writes one.
template <class Number>
std::optional<TWrittenValue<Number>> WrittenValue(const algebra::TMath& math) {
  bool rounded = false;
  const auto pair = math_value_detail::Evaluate<Number>(math, rounded);
  if (!pair) return std::nullopt;
  return TWrittenValue<Number>{pair->Lo, pair->Hi, rounded};
}
