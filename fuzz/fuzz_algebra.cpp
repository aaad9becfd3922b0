// The algebra beside the graph for any three coefficients. Besides the
// sanitizers it checks that
//  - the shortest decimal reads back to the coefficient;
//  - every value the panel writes, read back from its runs, is the value
//    worked out independently in 50-digit decimal floating point: to 18
//    digits where it is written exactly, to four significant digits after ≈,
//    and always with the right sign;
//  - every line, in both precisions, is made without an exception and holds
//    no NaN or infinity;
//  - non-finite coefficients give no lines.
//
// Input, read front to back (zeros once it is used up):
//   kinds     a byte: bit k set, coefficient k is small and decimal (the
//             next two bytes a signed whole number, over 10 to the power of
//             the byte after % 4), else the next 8 bytes a big-endian double,
//             bit for bit (denormals, limits, infinities and NaN)
#include <boost/multiprecision/cpp_dec_float.hpp>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "algebra/number_phrase.h"
#include "algebra/panel_lines.h"
#include "algebra/points_of_interest.h"
#include "fuzz/fuzz_input.h"
#include "tests/math_value.h"

namespace {

using Decimal = boost::multiprecision::cpp_dec_float_50;
using namespace algebra;

void Require(bool holds) {
  if (!holds) std::abort();
}

Decimal ToDecimal(const Rational& x) {
  return Decimal(boost::multiprecision::numerator(x)) /
         Decimal(boost::multiprecision::denominator(x));
}

int SignOf(const Decimal& x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

bool Close(const Decimal& written, const Decimal& expected, const Decimal& relative) {
  if (expected == 0) return written == 0;
  return abs(written - expected) <= relative * abs(expected);
}

// What the runs say against the value expected; rounded where the line's
// relation says ≈ for a bare value.
void CheckWritten(const TPhrase& phrase, const Decimal& lo, const Decimal& hi, bool rounded) {
  const auto written = WrittenValue<Decimal>(phrase.Visual);
  Require(written.has_value());
  Require(SignOf(written->Lo) == SignOf(lo) && SignOf(written->Hi) == SignOf(hi));
  const Decimal relative = written->Rounded || rounded ? Decimal("6e-4") : Decimal("1e-18");
  Require(Close(written->Lo, lo, relative) && Close(written->Hi, hi, relative));
}

void Check(const TValue& value, const Decimal& expected) {
  Require(value.Sign == SignOf(expected));
  const bool rounded = Rounded(value, TPrecision::Exact);
  const TPhrase own = Number(value, TPrecision::Exact, TMark::Own);
  Require(WrittenValue<Decimal>(own.Visual)->Rounded == rounded);
  CheckWritten(own, expected, expected, false);
  // Bare, the same without its ≈.
  std::string bare = PlainText(Number(value, TPrecision::Exact, TMark::Bare).Visual);
  if (rounded) bare.insert(0, "≈");
  Require(bare == PlainText(own.Visual));
}

double Coefficient(FuzzInput& input, bool small) {
  if (!small) return input.Double();
  const auto whole = static_cast<std::int16_t>(input.Bits(2));
  return whole / std::pow(10.0, input.Byte() % 4);
}

bool Printable(const std::string& text) {
  for (const char* bad : {"nan", "NAN", "inf", "INF"}) {
    if (text.find(bad) != std::string::npos) return false;
  }
  return !text.empty();
}

void CheckValues(const TQuadratic& f, double a, double b, const Decimal& da, const Decimal& db,
                 const Decimal& dc) {
  Check(f.A, da);
  Check(f.B, db);
  Check(f.C, dc);
  if (a == 0) {
    if (b != 0) Check(f.Roots.at(0), -dc / db);
    if (b == 0 && dc != 0) Check(*f.Reciprocal, 1 / dc);
    return;
  }
  const Decimal d = db * db - 4 * da * dc;
  const Decimal q = -d / (4 * da);
  Check(f.P, -db / (2 * da));
  Check(f.Q, q);
  Check(f.D, d);
  if (f.DQuarter) Check(*f.DQuarter, d / 4);
  Require(f.TurnY.has_value() == (q != 0));
  if (f.TurnY) Check(*f.TurnY, 1 / q);
  Require(f.Roots.size() == (d > 0 ? 2u : (d == 0 ? 1u : 0u)));
  if (d <= 0) {
    if (d == 0) Check(f.Roots[0], -db / (2 * da));
    return;
  }
  // The quotient that adds terms of one sign.
  const Decimal root = sqrt(d);
  const Decimal half = -(db + (db < 0 ? -root : root)) / 2;
  Decimal lo = half / da;
  Decimal hi = dc / half;
  if (lo > hi) std::swap(lo, hi);
  Check(f.Roots[0], lo);
  Check(f.Roots[1], hi);
  if (f.PlusMinus) CheckWritten(PlusMinus(*f.PlusMinus), lo, hi, false);
}

void CheckLines(const std::vector<TPanelLine>& lines) {
  for (const TPanelLine& line : lines) {
    Require(Printable(line.Text) && Printable(line.Reading));
    Require(line.Text == PlainText(line.Visual));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const std::uint8_t kinds = input.Byte();
  const double a = Coefficient(input, kinds & 1);
  const double b = Coefficient(input, kinds & 2);
  const double c = Coefficient(input, kinds & 4);
  const bool finite = std::isfinite(a) && std::isfinite(b) && std::isfinite(c);

  const std::vector<TPanelLine> decimal = PanelLines(a, b, c, TPrecision::Decimal);
  Require(decimal.empty() == !finite);
  CheckLines(decimal);
  for (const TPanelLine& line : decimal) CheckLines({WithDecimalSeparator(line, ",")});
  const std::optional<TQuadratic> f = Quadratic(a, b, c, TPrecision::Exact);
  Require(f.has_value() == finite);
  if (!finite) return 0;
  CheckLines(PanelLines(*f));
  // The shortest decimals read back.
  const Decimal da = ToDecimal(ShortestDecimal(a));
  const Decimal db = ToDecimal(ShortestDecimal(b));
  const Decimal dc = ToDecimal(ShortestDecimal(c));
  for (const auto& [coefficient, decimal] : {std::pair{a, da}, {b, db}, {c, dc}}) {
    const std::string digits = decimal.str(30, std::ios::scientific);
    Require(std::strtod(digits.c_str(), nullptr) == coefficient || coefficient == 0);
  }
  CheckValues(*f, a, b, da, db, dc);
  for (const TPointOfInterest& point : PointsOfInterest(*f)) {
    Require(!std::isnan(point.X) && !std::isnan(point.Y) && Printable(point.Reading));
  }
  return 0;
}
