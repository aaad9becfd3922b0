/*
 * Joins numbers, signs and words into phrases, the drawn form and the reading together. A rounded
 * value is marked once in the drawn form: Relation turns the = before it into ≈ and the number is
 * written Bare, or, where no relation is drawn, as in TwoNumbers, the number carries its Own ≈.
 * The reading says 約 at the number in both cases, so Relation always reads ＝.
 */
#include "algebra/line_phrases.h"

namespace algebra {

TPhrase Relation(TPrecision precision, std::initializer_list<const TValue*> values) {
  for (const TValue* value : values) {
    if (Rounded(*value, precision)) {
      TPhrase result;
      result.Add(" ≈ ", "＝");
      return result;
    }
  }
  TPhrase result;
  result.Add(" = ", "＝");
  return result;
}

void AddTerm(TPhrase& sum, const TValue& coefficient, TPrecision precision, const TPhrase& factor,
             bool first) {
  TPhrase magnitude = Magnitude(coefficient, precision, TMark::Bare);
  // A small negative value that rounds to 0.00 is added with a plus, as zero has no sign.
  const bool negative = coefficient.Sign < 0 && magnitude.Reading != "0.00";
  if (negative) {
    sum.Add(first ? kMinus : " " + kMinus + " ", "マイナス");
  } else if (!first) {
    sum.Add(" + ", "プラス");
  }
  // Only exact precision drops a coefficient of 1 or −1, and only before a factor: a constant term
  // of 1 must still be written.
  const bool unit =
      precision == TPrecision::Exact && coefficient.Exact && abs(coefficient.Exact->R) == 1;
  if (factor.Visual.empty() || !unit) {
    // A rounded coefficient in powers of ten is set off from its factor.
    const std::string plain = PlainText(magnitude.Visual);
    if (!factor.Visual.empty() && plain.find("×") != std::string::npos) {
      magnitude.Visual = {TextRun("(" + plain + ")")};
    }
    sum.Add(magnitude);
  }
  sum.Add(factor);
}

TPhrase TwoNumbers(const TValue& a, const TValue& b, TPrecision precision, const TWords& before,
                   const TWords& between, const TWords& after) {
  TPhrase result;
  result.Add(before.Visual, before.Reading)
      .Add(Number(a, precision, TMark::Own))
      .Add(between.Visual, between.Reading)
      .Add(Number(b, precision, TMark::Own))
      .Add(after.Visual, after.Reading);
  return result;
}

TPhrase Point(const TValue& x, const TValue& y, TPrecision precision) {
  return TwoNumbers(x, y, precision, {"(", "ｘ＝"}, {", ", "、ｙ＝"}, {")", ""});
}

TPhrase Roots(const TQuadratic& f) {
  const TPrecision precision = f.Precision;
  TPhrase phrase;
  phrase.Add("x", "ｘ");
  if (f.PlusMinus && precision == TPrecision::Exact) {
    phrase.Add(" = ", "＝").Add(PlusMinus(*f.PlusMinus));
    return phrase;
  }
  // Roots must not be empty here, which the callers check first. With a single root lo and hi are
  // the same element.
  const TValue& lo = f.Roots.front();
  const TValue& hi = f.Roots.back();
  phrase.Add(Relation(precision, {&lo, &hi}));
  phrase.Add(Number(lo, precision, TMark::Bare));
  if (f.Roots.size() == 2) phrase.Add(", ", "と").Add(Number(hi, precision, TMark::Bare));
  return phrase;
}

TValue Zero() {
  // Holding an exact value, it is written 0 in either precision and never makes a relation ≈.
  static const TValue zero{Surd(Rational(0)), 0, 0};
  return zero;
}

}  // namespace algebra
