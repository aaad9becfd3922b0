// Exact numbers, their written forms and the values of the algebra beside
// the graph.
#include <gtest/gtest.h>

#include <array>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "algebra/number_phrase.h"
#include "algebra/panel_lines.h"
#include "algebra/points_of_interest.h"
#include "tests/math_value.h"

namespace {

using namespace algebra;

std::string Plain(const TPhrase& phrase) { return PlainText(phrase.Visual); }

// The result is the shortest decimal that reads back as the same double, not the double's binary
// value: 0.1 must give exactly 1/10.
TEST(ShortestDecimal, IsTheDecimalThatReadsBack) {
  EXPECT_EQ(ShortestDecimal(0.1), Rational(1, 10));
  EXPECT_EQ(ShortestDecimal(0.125), Rational(1, 8));
  EXPECT_EQ(ShortestDecimal(-2.5), Rational(-5, 2));
  // Negative zero loses its sign, as a rational has only one zero.
  EXPECT_EQ(ShortestDecimal(-0.0), Rational(0));
  EXPECT_EQ(ShortestDecimal(1e200), Rational(boost::multiprecision::pow(Integer(10), 200)));
  // The smallest denormal is really about 4.94e-324, but the single digit 5 is enough to read it
  // back.
  EXPECT_EQ(ShortestDecimal(5e-324), Rational(5, boost::multiprecision::pow(Integer(10), 324)));
  // The double that 0.1 + 0.2 gives. It needs all 17 digits, since 0.3 reads back as its
  // neighbour.
  EXPECT_EQ(ShortestDecimal(0.30000000000000004),
            Rational(30000000000000004, boost::multiprecision::pow(Integer(10), 17)));
}

TEST(DecimalText, WritesEveryDigitAsBoostDoes) {
  // 2^300 has 91 digits, so writing it takes several groups. 10^18 is a 1 followed by 18 zeros,
  // which shows whether the zeros inside a lower group are kept.
  const Integer big = Integer(1) << 300;
  const Integer group = Integer(1'000'000'000'000'000'000ULL);  // where a group of digits ends
  for (const Integer& n : std::vector<Integer>{Integer(0), Integer(7), Integer(-42), group - 1,
                                               group, group + 1, -group * group, big, -big + 1})
    EXPECT_EQ(DecimalText(n), n.str());
}

TEST(SquareRoot, TakesTheSquaresOut) {
  struct TCase {
    Rational X;
    std::string Written;
  };
  // Square factors leave the root and the denominator is made rational: 12 = 2² · 3 gives 2√3, and
  // 1/2 = 2/4 gives √2/2.
  const std::vector<TCase> cases = {
      {12, "2√3"}, {Rational(1, 2), "√2/2"},    {Rational(9, 4), "3/2"},
      {17, "√17"}, {Rational(12, 49), "2√3/7"}, {0, "0"}};
  for (const TCase& c : cases) {
    const std::optional<TSurd> root = SquareRoot(c.X);
    ASSERT_TRUE(root);
    const TValue value{root, Value(*root), Sign(*root)};
    EXPECT_EQ(Plain(Number(value, TPrecision::Exact, TMark::Own)), c.Written);
  }
  // The approximation passed here is 0, yet the text must still be √2/2: where an exact form is
  // present, the writing follows it and not the approximation.
  EXPECT_EQ(Plain(Number(TValue{*SquareRoot(Rational(1, 2)), 0, 1}, TPrecision::Exact, TMark::Own)),
            "√2/2");
}

// Square factors of primes beyond the sieve: found where the cofactor is a
// square or below the bound, else the root is not claimed simplified.
TEST(SquareRoot, LargeRadicands) {
  const Integer p = 1000003;  // prime, beyond the sieve
  const Integer q = 1000033;  // prime
  // The root of 3p² is p√3: S holds the factor taken out and N what stays under the root.
  const std::optional<TSurd> square = SquareRoot(Rational(p * p * 3));
  ASSERT_TRUE(square);
  EXPECT_EQ(square->S, Rational(p));
  EXPECT_EQ(square->N, 3);
  // Two different primes, so the product has no square factor and must stay whole under the root.
  const std::optional<TSurd> two_primes = SquareRoot(Rational(10007 * Integer(10009)));
  ASSERT_TRUE(two_primes);
  EXPECT_EQ(two_primes->N, 10007 * Integer(10009));
  // p²q does contain a square, but its cofactor is neither a square nor small enough, so the
  // result is empty rather than a root left unsimplified.
  EXPECT_FALSE(SquareRoot(Rational(p * p * q)));
}

TEST(Bounds, NumeratorsAndDenominatorsUpToTenToTheFifteen) {
  // Neither 10^15 nor 10^15 + 1 is divisible by 3, so the fractions below do not reduce and their
  // numerators stay right at the bound.
  const Integer limit = kMaxWritten;
  EXPECT_TRUE(Writable(Rational(limit, 3)));
  EXPECT_FALSE(Writable(Rational(limit + 1, 3)));
  EXPECT_FALSE(Writable(Rational(1, limit + 1)));
  // One below and one above the largest radicand; the bound itself is not pinned down by this
  // test.
  EXPECT_TRUE(Writable(TSurd{0, 1, Integer(kMaxRadicand) - 1}));
  EXPECT_FALSE(Writable(TSurd{0, 1, Integer(kMaxRadicand) + 1}));
}

TEST(Number, RoundedToFourSignificantDigits) {
  // Builds a value without an exact form, so that Number has to write the approximation with its ≈
  // mark even though TPrecision::Exact is asked for.
  const auto rounded = [](long double v) {
    return Plain(Number(TValue{std::nullopt, v, v < 0 ? -1 : 1}, TPrecision::Exact, TMark::Own));
  };
  EXPECT_EQ(rounded(0.123456789L), "≈0.1235");
  EXPECT_EQ(rounded(-4.05L), "≈−4.050");
  // Rounding carries into a new digit: four significant digits of 9.99996 are 10.00, with two
  // decimals and not three.
  EXPECT_EQ(rounded(9.99996L), "≈10.00");
  EXPECT_EQ(rounded(1e200L), "≈1.000×10²⁰⁰");
  EXPECT_EQ(rounded(-5e-201L), "≈−5.000×10⁻²⁰¹");
  EXPECT_EQ(Number(TValue{std::nullopt, -5e-201L, -1}, TPrecision::Exact, TMark::Own).Reading,
            "約マイナス5.000かける10のマイナス201乗");
}

TEST(PlainText, FractionBeforeAFactorInParentheses) {
  // Without the parentheses, 1/2(x − 3)² could be read as 1 over 2(x − 3)². The last fraction has
  // no factor after it and stays 1/2.
  const TMath math = {FractionRun({TextRun("1")}, {TextRun("2")}), TextRun("(x − 3)² − "),
                      FractionRun({TextRun("1")}, {TextRun("2")})};
  EXPECT_EQ(PlainText(math), "(1/2)(x − 3)² − 1/2");
}

TEST(Quadratic, NotFiniteGivesNoLines) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_FALSE(Quadratic(inf, 1, 1, TPrecision::Exact));
  EXPECT_TRUE(PanelLines(1, std::nan(""), 1, TPrecision::Exact).empty());
}

TEST(PointsOfInterest, NamedExactlyWithTheirCoordinates) {
  // For 2x² + 3x − 1 the discriminant is 9 + 8 = 17 and the vertex is (−3/4, −1 − 9/8) = (−3/4,
  // −17/8). The order of the points is part of the check: the first four run from left to right,
  // then come the point on g, at 1/(−17/8) = −8/17, and the two ends of h.
  const std::vector<TPointOfInterest> points =
      PointsOfInterest(*Quadratic(2, 3, -1, TPrecision::Exact));
  std::vector<std::string> texts;
  for (const TPointOfInterest& p : points) texts.push_back(p.Text);
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "x軸との交点 ((−3 − √17)/4, 0)", "頂点 (−3/4, −17/8)", "y軸との交点 (0, −1)",
                       "x軸との交点 ((−3 + √17)/4, 0)", "fの頂点に対応する点 (−3/4, −8/17)",
                       "hの端 ((−3 − √17)/4, 0)", "hの端 ((−3 + √17)/4, 0)"}));
  EXPECT_EQ(points[1].Kind, TPointKind::Vertex);
  EXPECT_EQ(points[1].Reading, "頂点、ｘ＝マイナス4分の3、ｙ＝マイナス8分の17");
  EXPECT_DOUBLE_EQ(points[1].X, -0.75);
  EXPECT_DOUBLE_EQ(points[1].Y, -2.125);
  EXPECT_NEAR(points[0].X, (-3 - std::sqrt(17.0)) / 4, 1e-15);
  EXPECT_EQ(points[4].Curve, TCurve::G);
  EXPECT_DOUBLE_EQ(points[4].Y, -8.0 / 17);
}

// Every value written for small whole coefficients, read back from its
// runs in long double, is the value the double formulas give.
TEST(ExactValues, AgreeWithTheDoubleFormulasForSmallWholeCoefficients) {
  int triples = 0;
  for (int a = -5; a <= 5; ++a) {
    if (a == 0) continue;
    for (int b = -5; b <= 5; ++b) {
      for (int c = -5; c <= 5; ++c) {
        ++triples;
        SCOPED_TRACE(testing::Message() << a << ", " << b << ", " << c);
        const TQuadratic f = *Quadratic(a, b, c, TPrecision::Exact);
        // Compares the number as it is written, not the stored approximation, with the double
        // formula. The ASSERTs leave only this lambda, so the remaining values of the triple are
        // still checked.
        const auto expect = [](const TValue& value, double expected) {
          ASSERT_TRUE(value.Exact);
          const auto written =
              WrittenValue<long double>(Number(value, TPrecision::Exact, TMark::Own).Visual);
          ASSERT_TRUE(written);
          EXPECT_FALSE(written->Rounded);
          EXPECT_NEAR(written->Lo, expected, 1e-9);
          // The double formula may miss zero by a rounding error, so anything within 1e-12 counts
          // as zero; the exact sign must then be 0.
          EXPECT_EQ(value.Sign, expected > 1e-12 ? 1 : (expected < -1e-12 ? -1 : 0));
        };
        const double d = double(b) * b - 4.0 * a * c;
        const double p = -b / (2.0 * a);
        const double q = c - double(b) * b / (4.0 * a);
        expect(f.P, p);
        expect(f.Q, q);
        expect(f.D, d);
        // For even b, D/4 = (b/2)² − ac is a whole number, and the value must be present.
        if (b % 2 == 0) expect(*f.DQuarter, d / 4);
        // The comparison with 0 is reliable here: when b² = 4ac, the quotient b²/(4a) is exactly
        // the whole number c, so q comes out as exactly 0.
        if (q != 0) expect(*f.TurnY, 1 / q);
        if (d < 0) {
          EXPECT_TRUE(f.Roots.empty());
          continue;
        }
        const double lo = (-b - std::sqrt(d)) / (2.0 * a);
        const double hi = (-b + std::sqrt(d)) / (2.0 * a);
        ASSERT_EQ(f.Roots.size(), d == 0 ? 1u : 2u);
        // For negative a the formula with the minus sign gives the larger root: −x² + 1 has lo = 1
        // and hi = −1. Hence min and max. With a double root, front and back are the same element.
        expect(f.Roots.front(), std::min(lo, hi));
        expect(f.Roots.back(), std::max(lo, hi));
        if (f.PlusMinus) {
          // One ± form stands for both roots, so reading it back yields a pair, Lo and Hi.
          const auto both = WrittenValue<long double>(PlusMinus(*f.PlusMinus).Visual);
          ASSERT_TRUE(both);
          EXPECT_NEAR(both->Lo, std::min(lo, hi), 1e-9);
          EXPECT_NEAR(both->Hi, std::max(lo, hi), 1e-9);
        }
      }
    }
  }
  // 10 values of a, without 0, times 11 of b and 11 of c; this fails if the loops ever skip cases.
  EXPECT_EQ(triples, 1210);
}

// The values while the animation runs, worked out from the doubles, are
// the exact values' nearest, with the same signs and the same values
// present: for small whole coefficients and for decimals such as an
// animation's steps gather, a discriminant that cancels to zero included.
TEST(TwoPlaceValues, AreTheExactValuesNearestWithTheirSigns) {
  std::vector<std::array<double, 3>> cases;
  // Here a = 0 is included, so straight lines and constants are compared too.
  for (int a = -3; a <= 3; ++a)
    for (int b = -3; b <= 3; ++b)
      for (int c = -3; c <= 3; ++c) cases.push_back({double(a), double(b), double(c)});
  // Three of these discriminants cancel to 0 as decimals: 0.04 − 0.04, 9 − 9 and 0.49 − 0.49. The
  // second case only comes close, leaving about 0.00004, and must keep its sign.
  for (const auto& c : std::vector<std::array<double, 3>>{{0.1, 0.2, 0.1},
                                                          {0.30000000000000004, 1, 0.8333},
                                                          {1e200, 1, 1},
                                                          {1e-300, 0, 0},
                                                          {0.5, -3, 4.5},
                                                          {2.45, -0.7, 0.05}})
    cases.push_back(c);
  for (const auto& [a, b, c] : cases) {
    SCOPED_TRACE(testing::Message() << a << ", " << b << ", " << c);
    const TQuadratic exact = *Quadratic(a, b, c, TPrecision::Exact);
    const TQuadratic near = *Quadratic(a, b, c, TPrecision::Decimal);
    // Both sides are divided by the exact value's size, which makes 1e-9 a relative tolerance that
    // still works near 1e200. An exact value of 0 is divided by 1 instead, so the tolerance is
    // then absolute.
    const auto same = [](const TValue& n, const TValue& e) {
      EXPECT_EQ(n.Sign, e.Sign);
      const long double value = e.Exact ? Value(*e.Exact) : e.Approx;
      EXPECT_NEAR(double(n.Approx / (value == 0 ? 1 : std::fabs(value))),
                  double(value / (value == 0 ? 1 : std::fabs(value))), 1e-9);
    };
    EXPECT_EQ(near.Shape, exact.Shape);
    same(near.P, exact.P);
    same(near.Q, exact.Q);
    same(near.D, exact.D);
    ASSERT_EQ(near.DQuarter.has_value(), exact.DQuarter.has_value());
    if (near.DQuarter) same(*near.DQuarter, *exact.DQuarter);
    ASSERT_EQ(near.TurnY.has_value(), exact.TurnY.has_value());
    if (near.TurnY) same(*near.TurnY, *exact.TurnY);
    ASSERT_EQ(near.Reciprocal.has_value(), exact.Reciprocal.has_value());
    if (near.Reciprocal) same(*near.Reciprocal, *exact.Reciprocal);
    // Has to be an ASSERT: the loop below indexes both lists by the length of the first.
    ASSERT_EQ(near.Roots.size(), exact.Roots.size());
    for (std::size_t i = 0; i < near.Roots.size(); ++i) same(near.Roots[i], exact.Roots[i]);
  }
}

}  // namespace
