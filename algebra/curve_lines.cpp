// The lines of g = 1/f and h = ±√f, and the panel's lines in order.
#include <exception>
#include <utility>

#include "algebra/decimal_separator.h"
#include "algebra/line_phrases.h"
#include "algebra/panel_lines.h"

namespace algebra {

namespace {

// The colon has no reading because the caller goes on with a particle such as は; the fraction is
// read denominator first.
TPhrase ReciprocalName() {
  TPhrase result;
  result.Add("g = ", "ｇ＝")
      .Add(FractionRun({TextRun("1")}, {TextRun("f")}), "ｆ分の1")
      .Add("：", "");
  return result;
}

TPhrase RootName() {
  TPhrase result;
  result.Add("h = ±", "ｈ＝プラスマイナス").Add(RootRun({TextRun("f")}), "ルートｆ");
  return result;
}

// Where h is drawn, from the roots r1 <= r2 and the sign of the leading
// coefficient: 「ｘが…以下、または…以上」.
TPhrase Outside(const TValue& lo, const TValue& hi, TPrecision precision) {
  return TwoNumbers(lo, hi, precision, {"x ≤ ", "ｘが"}, {", ", "以下、または"}, {" ≤ x", "以上"});
}

// x is drawn between the numbers but read ahead of them: −2 and 2 give "−2 ≤ x ≤ 2", read
// ｘがマイナス2以上2以下.
TPhrase Between(const TValue& lo, const TValue& hi, TPrecision precision) {
  return TwoNumbers(lo, hi, precision, {"", "ｘが"}, {" ≤ x ≤ ", "以上"}, {"", "以下"});
}

TPhrase Everywhere() {
  {
    TPhrase result;
    result.Add("すべてのx", "すべてのｘ");
    return result;
  }
}

}  // namespace

// Each shape yields a line; the return type is optional to match the other builders, which
// PanelLines puts in one list.
std::optional<TPanelLine> ReciprocalLine(const TQuadratic& f) {
  const TPrecision precision = f.Precision;
  TPhrase line = ReciprocalName();
  switch (f.Shape) {
    case TShape::Zero:
      line.Add("定義されない", "はどこでも定義されない");
      break;
    case TShape::Constant:
      // Reciprocal must hold a value for this shape. Relation already shows ≈ for a rounded value,
      // so the number is written Bare.
      line.Add("y", "は、ｙ").Add(Relation(precision, {&*f.Reciprocal}));
      line.Add(Number(*f.Reciprocal, precision, TMark::Bare));
      break;
    case TShape::Line:
    case TShape::Parabola:
      line.Add("漸近線 ", "の漸近線は、");
      // A parabola may have no real root, as x² + 1: then no vertical asymptote is named and y = 0
      // stands alone.
      if (!f.Roots.empty()) line.Add(Roots(f)).Add(", ", "と、");
      line.Add("y = 0", "ｙ＝0");
      if (f.TurnY) {
        line.Add("　fの頂点に対応する点 ", "。ｆの頂点に対応する点は、");
        line.Add(Point(f.P, *f.TurnY, precision));
      }
      break;
  }
  return MakeLine(TLineKind::Reciprocal, TCurve::G, std::move(line));
}

// h is real just where f ≥ 0, so the switch finds that set from the shape, the signs and the
// roots; nowhere marks the empty set.
std::optional<TPanelLine> RootLine(const TQuadratic& f) {
  const TPrecision precision = f.Precision;
  const TPhrase name = RootName();
  TPhrase where;
  bool nowhere = false;
  switch (f.Shape) {
    case TShape::Zero:
      where = Everywhere();
      break;
    case TShape::Constant:
      nowhere = f.C.Sign < 0;
      if (!nowhere) where = Everywhere();
      break;
    // The root bounds a half-line whose side depends on the sign of b: −2x + 4 gives "x ≤ 2". The
    // reading puts its comparison after the number, hence the additions with one empty side.
    case TShape::Line:
      where.Add("x", "ｘが").Add(f.B.Sign > 0 ? " ≥ " : " ≤ ", "");
      where.Add(Number(f.Roots.front(), precision, TMark::Own));
      where.Add("", f.B.Sign > 0 ? "以上" : "以下");
      break;
    case TShape::Parabola:
      // Opening upwards, f is negative just between two roots, so one root or none leaves all x.
      // Opening downwards, −x² + 4 gives "−2 ≤ x ≤ 2", a single root leaves the vertex's x, and no
      // root leaves nothing.
      if (f.A.Sign > 0) {
        where = f.Roots.size() == 2 ? Outside(f.Roots[0], f.Roots[1], precision) : Everywhere();
      } else if (f.Roots.size() == 2) {
        where = Between(f.Roots[0], f.Roots[1], precision);
      } else if (f.Roots.size() == 1) {
        where.Add("x", "ｘ").Add(Relation(precision, {&f.P}));
        where.Add(Number(f.P, precision, TMark::Bare)).Add(" のみ", "のみ");
      } else {
        nowhere = true;
      }
      break;
  }
  TPhrase line = name;
  if (nowhere) {
    line.Add("：描かれない", "はどこにも描かれない");
  } else {
    line.Add("：", "が描かれるのは、").Add(where);
  }
  return MakeLine(TLineKind::Root, TCurve::H, std::move(line));
}

TPanelLine MakeLine(TLineKind kind, TCurve curve, TPhrase phrase) {
  // Made before the return moves Visual away.
  std::string text = PlainText(phrase.Visual);
  return {.Kind = kind,
          .Curve = curve,
          .Visual = std::move(phrase.Visual),
          .Text = std::move(text),
          .Reading = std::move(phrase.Reading)};
}

std::vector<TPanelLine> PanelLines(const TQuadratic& f) {
  std::vector<TPanelLine> lines;
  // The list's order is the panel's order. A builder that returns nullopt is skipped, as the
  // vertex form, vertex and discriminant lines are for all shapes but a parabola.
  for (auto* line : {FunctionLine, VertexFormLine, VertexAndAxisLine, DiscriminantLine,
                     XCrossingsLine, YCrossingLine, ReciprocalLine, RootLine}) {
    if (std::optional<TPanelLine> made = line(f)) lines.push_back(std::move(*made));
  }
  return lines;
}

TPanelLine WithDecimalSeparator(const TPanelLine& line, std::string_view separator) {
  TPanelLine result = line;
  result.Visual = WithDecimalSeparator(line.Visual, separator);
  // Made again from the converted runs, so that Text agrees with Visual.
  result.Text = PlainText(result.Visual);
  result.Reading = WithDecimalSeparator(line.Reading, separator);
  return result;
}

std::vector<TPanelLine> PanelLines(double a, double b, double c, TPrecision precision,
                                   std::string_view decimalSeparator) {
  const std::optional<TQuadratic> f = Quadratic(a, b, c, precision);
  if (!f) return {};
  return PanelLines(*f, decimalSeparator);
}

std::vector<TPanelLine> PanelLines(const TQuadratic& f, std::string_view decimalSeparator) {
  try {
    std::vector<TPanelLine> lines = PanelLines(f);
    // The builders write '.', so that separator needs no second pass.
    if (decimalSeparator != ".") {
      for (TPanelLine& line : lines) line = WithDecimalSeparator(line, decimalSeparator);
    }
    return lines;
  } catch (const std::exception&) {
    // Out of memory: no lines rather than an error report.
    return {};
  }
}

}  // namespace algebra
