#include "window/graph_facts.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/number_text.h"

namespace {

// v = m·2^Exponent(v) with 1 <= |m| < 2; 0 for 0, which has no exponent.
int Exponent(double v) { return v == 0 ? 0 : std::ilogb(v); }

// Two zeros a listener could not tell apart are told as one.
bool LookAlike(double x1, double x2) {
  return std::isfinite(x1) && std::isfinite(x2) &&
         number_text::FormatFixed2(x1, ".") == number_text::FormatFixed2(x2, ".");
}

TGraphFacts ParabolaFacts(double a, double b, double c) {
  TGraphFacts facts;
  facts.Kind = TCurveKind::Parabola;

  // b² and 4ac overflow, or vanish, long before the zeros and the vertex do.
  // So they are taken at a common power-of-two scale 2^-2k that brings the
  // larger near 1: scaling by powers of two is exact, so ordinary
  // coefficients give the plain formulas' results, and only a true overflow
  // gives an infinity when the results are scaled back.
  const int ea = Exponent(a);
  const int eb = Exponent(b);
  const int ec = Exponent(c);
  const double am = std::ldexp(a, -ea);  // 1 <= |am| < 2
  int larger = 0;
  if (b != 0) larger = 2 * eb;
  if (c != 0) larger = b != 0 ? std::max(larger, ea + ec) : ea + ec;
  const int k = static_cast<int>(std::floor(larger / 2.0));
  const double bs = std::ldexp(b, -k);                // |bs| < 2
  const double cs = std::ldexp(c, ea - 2 * k);        // |cs| < 4; am·cs = ac·2^-2k
  const double discriminant = bs * bs - 4 * am * cs;  // (b² - 4ac)·2^-2k

  // -b/(2a), -D/(4a) and its reciprocal -4a/D.
  facts.VertexX = std::ldexp(-std::ldexp(b, -eb) / am, eb - ea - 1);
  facts.VertexY = std::ldexp(-discriminant / am, 2 * k - ea - 2);
  if (discriminant != 0) facts.TurnY = std::ldexp(-am / discriminant, ea + 2 - 2 * k);

  if (discriminant == 0) {
    facts.Zeros = {facts.VertexX};
  } else if (discriminant > 0) {
    // q = -(b + sign(b)·√D)/2 adds terms of one sign, so it loses nothing
    // to cancellation; the zeros are q/a and c/q. |qs| >= 1/2 at this scale.
    const double qs = -(bs + std::copysign(std::sqrt(discriminant), bs)) / 2;  // q·2^-k
    const double x1 = std::ldexp(qs / am, k - ea);
    const double x2 = std::ldexp(std::ldexp(c, -ec) / qs, ec - k);
    const auto [lo, hi] = std::minmax(x1, x2);
    facts.Zeros = LookAlike(lo, hi) ? std::vector<double>{lo} : std::vector<double>{lo, hi};
  }

  const std::vector<double>& z = facts.Zeros;
  if (a > 0) {
    if (z.size() < 2) {
      facts.NonNegative = {TInterval{}};
    } else {
      facts.NonNegative = {{std::nullopt, z[0]}, {z[1], std::nullopt}};
    }
  } else if (!z.empty()) {
    facts.NonNegative = {{z.front(), z.back()}};
  }
  return facts;
}

}  // namespace

TGraphFacts GraphFacts(double a, double b, double c) {
  if (a != 0) return ParabolaFacts(a, b, c);
  TGraphFacts facts;
  if (b != 0) {
    facts.Kind = TCurveKind::Line;
    const double x0 = -c / b;
    facts.Zeros = {x0};
    facts.NonNegative = {b > 0 ? TInterval{x0, std::nullopt} : TInterval{std::nullopt, x0}};
  } else if (c != 0) {
    facts.Kind = TCurveKind::Constant;
    facts.Reciprocal = 1 / c;
    if (c > 0) facts.NonNegative = {TInterval{}};
  } else {
    facts.Kind = TCurveKind::Zero;
    facts.NonNegative = {TInterval{}};
  }
  return facts;
}
