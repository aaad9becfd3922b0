#include "algebra/quadratic.h"

#include <cmath>
#include <exception>
#include <utility>

namespace algebra {

namespace {

using boost::multiprecision::denominator;
using boost::multiprecision::numerator;

// N/D with D > 0, not reduced: a reduction of big integers (their greatest
// common divisor) costs far more than their products, so only the values
// that may be written exactly are reduced, once each.
struct TFraction {
  Integer N, D;
};

TFraction Fraction(Integer n, Integer d) {
  if (d < 0) return {-std::move(n), -std::move(d)};
  return {std::move(n), std::move(d)};
}

long double ValueOfFraction(const TFraction& x) {
  return x.N.convert_to<long double>() / x.D.convert_to<long double>();
}

TValue ValueOf(const TSurd& x, TPrecision precision) {
  TValue value{std::nullopt, Value(x), Sign(x)};
  if (precision == TPrecision::Exact && Writable(x)) value.Exact = x;
  return value;
}

TValue ValueOf(const Rational& x, TPrecision precision) { return ValueOf(Surd(x), precision); }

// Exact where it reduces to a fraction within the bounds.
TValue ValueOf(const TFraction& x, TPrecision precision) {
  if (precision == TPrecision::Exact) {
    if (const std::optional<Rational> reduced = WritableFraction(x.N, x.D)) {
      return ValueOf(*reduced, precision);
    }
  }
  return TValue{std::nullopt, ValueOfFraction(x), x.N.sign()};
}

// w2 = S²N/d² of roots p ± √w2 written within the bounds has a numerator
// below kMaxWritten²·kMaxRadicand and a denominator below kMaxWritten²;
// beyond, the radicand is not factored.
std::optional<Rational> MayBeWritable(const TFraction& w2) {
  static const Integer written = kMaxWritten;
  static const Integer numerators = written * written * kMaxRadicand;
  static const Integer denominators = written * written;
  return ReducedWithin(w2.N, w2.D, numerators, denominators);
}

// Roots that cannot be written exactly: their nearest values, by the
// quotient that adds terms of one sign; their signs from the product c/a
// (not 0) and the vertex.
// Every value in long double; d > 0, c != 0.
void NearestRoots(TQuadratic& f, long double a, long double b, long double c, long double d) {
  const long double q = -(b + std::copysign(std::sqrt(d), b)) / 2;
  long double x1 = q / a;
  long double x2 = c / q;
  if (x1 > x2) std::swap(x1, x2);
  const int product = f.C.Sign * f.A.Sign;
  const int vertex = f.P.Sign;
  const int lo = product > 0 ? vertex : -1;
  const int hi = product > 0 ? vertex : 1;
  f.Roots = {TValue{std::nullopt, x1, lo}, TValue{std::nullopt, x2, hi}};
}

void Roots(TQuadratic& f, const Rational& a, const Rational& b, const Rational& c,
           const TFraction& d) {
  const TPrecision precision = f.Precision;
  if (c == 0) {
    // 0 and −b/a
    const TFraction other = Fraction(-numerator(b) * denominator(a), denominator(b) * numerator(a));
    const TValue zero = ValueOf(Rational(0), precision);
    const TValue root = ValueOf(other, precision);
    f.Roots = root.Sign < 0 ? std::vector<TValue>{root, zero} : std::vector<TValue>{zero, root};
    return;
  }
  // p ± √w2 with w2 = D/(4a²)
  std::optional<TSurd> width;
  if (precision == TPrecision::Exact && f.P.Exact) {
    const TFraction w2{d.N * denominator(a) * denominator(a),
                       d.D * 4 * numerator(a) * numerator(a)};
    if (const std::optional<Rational> reduced = MayBeWritable(w2)) width = SquareRoot(*reduced);
  }
  if (!width) {
    NearestRoots(f, Value(a), Value(b), Value(c), f.D.Approx);
    return;
  }
  const Rational& p = f.P.Exact->R;
  if (width->S == 0) {
    f.Roots = {ValueOf(Rational(p - width->R), precision),
               ValueOf(Rational(p + width->R), precision)};
    return;
  }
  const TSurd lo{p, -width->S, width->N};
  const TSurd hi{p, width->S, width->N};
  f.Roots = {ValueOf(lo, precision), ValueOf(hi, precision)};
  if (f.Roots[1].Exact) f.PlusMinus = hi;
}

void Parabola(TQuadratic& f, const Rational& a, const Rational& b, const Rational& c) {
  const TPrecision precision = f.Precision;
  f.Shape = TShape::Parabola;
  const Integer &na = numerator(a), &da = denominator(a);
  const Integer &nb = numerator(b), &db = denominator(b);
  const Integer &nc = numerator(c), &dc = denominator(c);
  // p = −b/(2a), D = b² − 4ac, q = −D/(4a)
  const TFraction p = Fraction(-nb * da, 2 * na * db);
  const TFraction d{nb * nb * da * dc - 4 * na * nc * db * db, db * db * da * dc};
  const TFraction q = Fraction(-d.N * da, 4 * na * d.D);
  f.P = ValueOf(p, precision);
  f.Q = ValueOf(q, precision);
  f.D = ValueOf(d, precision);
  if (db == 1 && nb % 2 == 0) {
    f.DQuarter = f.D.Exact ? ValueOf(Rational(f.D.Exact->R / 4), precision)
                           : ValueOf(TFraction{d.N, d.D * 4}, TPrecision::Decimal);
  }
  if (q.N != 0) {
    // 1/q is written exactly where q is.
    f.TurnY = f.Q.Exact ? ValueOf(Rational(1 / f.Q.Exact->R), precision)
                        : ValueOf(Fraction(q.D, q.N), TPrecision::Decimal);
  }
  const int sign = f.D.Sign;
  if (sign == 0) {
    f.Roots = {f.P};
  } else if (sign > 0) {
    Roots(f, a, b, c, d);
  }
}

int SignOf(long double x) { return (x > 0) - (x < 0); }

TValue Nearest(long double x, int sign) { return TValue{std::nullopt, x, sign}; }

// Decimal precision, on each animation tick: the nearest values straight
// from the doubles, in long double, whose range holds every product and
// quotient of doubles. The shortest decimals differ from the doubles by
// under 2^-53 of each, so only a discriminant that nearly cancels needs
// them for its sign; nullopt then, and the exact way decides.
std::optional<TQuadratic> NearestQuadratic(double a, double b, double c) {
  const long double la = a, lb = b, lc = c;
  TQuadratic f;
  f.Precision = TPrecision::Decimal;
  f.A = Nearest(la, SignOf(la));
  f.B = Nearest(lb, SignOf(lb));
  f.C = Nearest(lc, SignOf(lc));
  if (a == 0) {
    if (b != 0) {
      f.Shape = TShape::Line;
      f.Roots = {Nearest(-lc / lb, -f.C.Sign * f.B.Sign)};
    } else if (c != 0) {
      f.Shape = TShape::Constant;
      f.Reciprocal = Nearest(1 / lc, f.C.Sign);
    }
    return f;
  }
  const long double square = lb * lb;
  const long double product = 4 * la * lc;
  const long double d = square - product;
  if (std::fabs(d) <= 1e-12L * (square + std::fabs(product))) return std::nullopt;
  f.Shape = TShape::Parabola;
  f.D = Nearest(d, SignOf(d));
  f.P = Nearest(-lb / (2 * la), -f.B.Sign * f.A.Sign);
  f.Q = Nearest(-d / (4 * la), -f.D.Sign * f.A.Sign);
  if (b == std::floor(b) && std::fmod(b, 2.0) == 0) f.DQuarter = Nearest(d / 4, f.D.Sign);
  f.TurnY = Nearest(1 / f.Q.Approx, f.Q.Sign);
  if (f.D.Sign < 0) return f;
  if (c == 0) {
    const TValue zero{std::nullopt, 0, 0};
    const TValue other = Nearest(-lb / la, -f.B.Sign * f.A.Sign);
    f.Roots = other.Sign < 0 ? std::vector<TValue>{other, zero} : std::vector<TValue>{zero, other};
    return f;
  }
  NearestRoots(f, la, lb, lc, d);
  return f;
}

}  // namespace

std::optional<TQuadratic> Quadratic(double a, double b, double c, TPrecision precision) {
  if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c)) return std::nullopt;
  if (precision == TPrecision::Decimal) {
    if (std::optional<TQuadratic> f = NearestQuadratic(a, b, c)) return f;
  }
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
      f.Roots = {ValueOf(
          Fraction(-numerator(rc) * denominator(rb), denominator(rc) * numerator(rb)), precision)};
    } else if (rc != 0) {
      f.Shape = TShape::Constant;
      f.Reciprocal = ValueOf(Fraction(denominator(rc), numerator(rc)), precision);
    }
    return f;
  } catch (const std::exception&) {
    // Out of memory in a big integer: nothing is shown rather than anything
    // wrong.
    return std::nullopt;
  }
}

}  // namespace algebra
