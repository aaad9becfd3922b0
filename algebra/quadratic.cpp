#include "algebra/quadratic.h"

#include <cmath>
#include <exception>

namespace algebra {

namespace {

TValue ValueOf(const TSurd& x, TPrecision precision) {
  TValue value{std::nullopt, Value(x), Sign(x)};
  if (precision == TPrecision::Exact && Writable(x)) value.Exact = x;
  return value;
}

TValue ValueOf(const Rational& x, TPrecision precision) { return ValueOf(Surd(x), precision); }

bool EvenWhole(const Rational& b) {
  const Rational half = b / 2;
  return boost::multiprecision::denominator(half) == 1;
}

// Roots that cannot be written exactly: their nearest values, by the
// quotient that adds terms of one sign; their signs from the product c/a
// and the vertex.
void RoundedRoots(TQuadratic& f, const Rational& a, const Rational& b, const Rational& c) {
  const long double la = Value(a);
  const long double lb = Value(b);
  const long double root = std::sqrt(Value(Rational(b * b - 4 * a * c)));
  const long double q = -(lb + std::copysign(root, lb)) / 2;
  long double x1 = q / la;
  long double x2 = Value(c) / q;
  if (x1 > x2) std::swap(x1, x2);
  const int product = Sign(c) * Sign(a);
  const int vertex = f.P.Sign;
  const int lo = product > 0 ? vertex : -1;
  const int hi = product > 0 ? vertex : 1;
  f.Roots = {TValue{std::nullopt, x1, lo}, TValue{std::nullopt, x2, hi}};
}

void Parabola(TQuadratic& f, const Rational& a, const Rational& b, const Rational& c) {
  const TPrecision precision = f.Precision;
  f.Shape = TShape::Parabola;
  const Rational p = -b / (2 * a);
  const Rational d = b * b - 4 * a * c;
  const Rational q = -d / (4 * a);
  f.P = ValueOf(p, precision);
  f.Q = ValueOf(q, precision);
  f.D = ValueOf(d, precision);
  if (EvenWhole(b)) f.DQuarter = ValueOf(Rational(d / 4), precision);
  if (q != 0) f.TurnY = ValueOf(Rational(1 / q), precision);

  const int sign = Sign(d);
  if (sign == 0) {
    f.Roots = {f.P};
  } else if (sign > 0) {
    // p ± √D/(2|a|)
    const std::optional<TSurd> width =
        precision == TPrecision::Exact ? SquareRoot(Rational(d / (4 * a * a))) : std::nullopt;
    if (!width) {
      RoundedRoots(f, a, b, c);
    } else if (width->S == 0) {
      f.Roots = {ValueOf(Rational(p - width->R), precision),
                 ValueOf(Rational(p + width->R), precision)};
    } else {
      const TSurd lo{p, -width->S, width->N};
      const TSurd hi{p, width->S, width->N};
      f.Roots = {ValueOf(lo, precision), ValueOf(hi, precision)};
      if (f.Roots[1].Exact) f.PlusMinus = hi;
    }
  }
}

}  // namespace

std::optional<TQuadratic> Quadratic(double a, double b, double c, TPrecision precision) {
  if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c)) return std::nullopt;
  try {
    const Rational ra = ShortestDecimal(a);
    const Rational rb = ShortestDecimal(b);
    const Rational rc = ShortestDecimal(c);
    TQuadratic f;
    f.Precision = precision;
    f.A = ValueOf(ra, precision);
    f.B = ValueOf(rb, precision);
    f.C = ValueOf(rc, precision);
    if (ra != 0) {
      Parabola(f, ra, rb, rc);
    } else if (rb != 0) {
      f.Shape = TShape::Line;
      f.Roots = {ValueOf(Rational(-rc / rb), precision)};
    } else if (rc != 0) {
      f.Shape = TShape::Constant;
      f.Reciprocal = ValueOf(Rational(1 / rc), precision);
    }
    return f;
  } catch (const std::exception&) {
    // Out of memory in a big integer: nothing is shown rather than anything
    // wrong.
    return std::nullopt;
  }
}

}  // namespace algebra
