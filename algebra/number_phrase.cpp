#include "algebra/number_phrase.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/number_text.h"

namespace algebra {

namespace {

Integer Abs(const Integer& x) { return x < 0 ? Integer(-x) : x; }

std::string Superscript(int exponent) {
  static const std::array<const char*, 10> digits = {"⁰", "¹", "²", "³", "⁴",
                                                     "⁵", "⁶", "⁷", "⁸", "⁹"};
  std::string text = exponent < 0 ? "⁻" : "";
  for (const char ch : std::to_string(std::abs(exponent))) text += digits[ch - '0'];
  return text;
}

// Four significant digits: 0.1235, 4.050, 1.000×10²⁰⁰.
TPhrase FourDigits(long double magnitude) {
  std::array<char, 64> buffer{};
  std::snprintf(buffer.data(), buffer.size(), "%.3Le", magnitude);
  const std::string text = buffer.data();
  const std::size_t e = text.find('e');
  const int exponent = std::atoi(text.c_str() + e + 1);
  TPhrase phrase;
  if (exponent >= -3 && exponent < 4) {
    std::snprintf(buffer.data(), buffer.size(), "%.*Lf", 3 - exponent, magnitude);
    phrase.Add(buffer.data());
    return phrase;
  }
  const std::string mantissa = text.substr(0, e);
  const std::string power =
      exponent < 0 ? "マイナス" + std::to_string(-exponent) : std::to_string(exponent);
  phrase.Add(mantissa + "×10" + Superscript(exponent), mantissa + "かける10の" + power + "乗");
  return phrase;
}

// value >= 0 with two places as the edits show it. The last few are kept:
// an animation tick's lines write the vertex's x four times and most other
// values twice.
const std::string& TwoPlacesText(double value) {
  struct TWritten {
    double Value = -1;
    std::string Text;
  };
  thread_local std::array<TWritten, 8> written;
  thread_local std::size_t next = 0;
  for (const TWritten& w : written) {
    if (w.Value == value) return w.Text;
  }
  TWritten& w = written[next];
  next = (next + 1) % written.size();
  w.Value = value;
  w.Text = number_text::FormatFixed2(value, ".");
  w.Text.erase(0, w.Text.find_first_not_of(' '));  // the field's padding
  return w.Text;
}

TPhrase TwoPlaces(long double magnitude) {
  const double value = static_cast<double>(magnitude);
  if (!std::isfinite(value)) return FourDigits(magnitude);
  TPhrase result;
  result.Add(TwoPlacesText(value));
  return result;
}

TPhrase Whole(const Integer& n) {
  {
    TPhrase result;
    result.Add(DecimalText(Abs(n)));
    return result;
  }
}

// |x| for a rational x.
TPhrase RationalMagnitude(const Rational& x) {
  const Integer n = Abs(boost::multiprecision::numerator(x));
  const Integer& d = boost::multiprecision::denominator(x);
  if (d == 1) return Whole(n);
  TPhrase result;
  result.Add(FractionRun({TextRun(DecimalText(n))}, {TextRun(DecimalText(d))}),
             DecimalText(d) + "分の" + DecimalText(n));
  return result;
}

// |s|√n: √17, 2√3.
TPhrase RootTerm(const Integer& s, const Integer& n) {
  TPhrase phrase;
  if (Abs(s) != 1) phrase.Add(DecimalText(Abs(s)));
  phrase.Add(RootRun({TextRun(DecimalText(n))}), "ルート" + DecimalText(n));
  return phrase;
}

// (P op S√N)/D, where op is the sign of S, ±, or nothing when P is 0.
TPhrase OverDenominator(const TSurdParts& parts, bool plusMinus) {
  TPhrase numerator;
  std::string sign;  // before the whole, where P is 0
  if (parts.P != 0) {
    numerator.Add((parts.P < 0 ? kMinus : "") + DecimalText(Abs(parts.P)),
                  (parts.P < 0 ? "マイナス" : "") + DecimalText(Abs(parts.P)));
    if (plusMinus) {
      numerator.Add(" ± ", "プラスマイナス");
    } else {
      numerator.Add(parts.S < 0 ? " " + kMinus + " " : " + ", parts.S < 0 ? "マイナス" : "プラス");
    }
  } else if (plusMinus) {
    sign = "±";
  } else if (parts.S < 0) {
    sign = kMinus;
  }
  numerator.Add(RootTerm(parts.S, parts.N));
  TPhrase phrase;
  if (sign == "±") phrase.Add("±", "プラスマイナス");
  if (sign == kMinus) phrase.Add(kMinus, "マイナス");
  if (parts.D == 1) {
    phrase.Add(numerator);
    return phrase;
  }
  phrase.Add(FractionRun(numerator.Visual, {TextRun(DecimalText(parts.D))}),
             DecimalText(parts.D) + "分の" + numerator.Reading);
  return phrase;
}

}  // namespace

bool Rounded(const TValue& value, TPrecision precision) {
  return precision == TPrecision::Exact && !value.Exact;
}

namespace {

// |value| without any mark.
// An exact value in decimal precision is a literal of the line, such as the
// 0 of (0, c), and is written as it is.
TPhrase Digits(const TValue& value, TPrecision precision) {
  if (value.Exact) return RationalMagnitude(value.Exact->R);
  if (precision == TPrecision::Decimal) return TwoPlaces(std::fabs(value.Approx));
  return FourDigits(std::fabs(value.Approx));
}

TPhrase Marked(const TValue& value, TPrecision precision, TMark mark, bool sign) {
  const TPhrase digits = Digits(value, precision);
  // Two places that round to zero carry no sign, as in the edits.
  const bool zero = precision == TPrecision::Decimal && digits.Reading == "0.00";
  TPhrase phrase;
  if (Rounded(value, precision)) phrase.Add(mark == TMark::Own ? "≈" : "", "約");
  if (sign && value.Sign < 0 && !zero) phrase.Add(kMinus, "マイナス");
  phrase.Add(digits);
  return phrase;
}

}  // namespace

TPhrase Magnitude(const TValue& value, TPrecision precision, TMark mark) {
  return Marked(value, precision, mark, false);
}

TPhrase Number(const TValue& value, TPrecision precision, TMark mark) {
  if (precision == TPrecision::Exact && value.Exact && value.Exact->S != 0) {
    return OverDenominator(PartsOf(*value.Exact), false);
  }
  return Marked(value, precision, mark, true);
}

TPhrase PlusMinus(const TSurd& roots) { return OverDenominator(PartsOf(roots), true); }

}  // namespace algebra
