// The lines of f itself: the function, its vertex form, vertex and axis,
// discriminant and crossings with the axes.
#include <utility>

#include "algebra/line_phrases.h"
#include "algebra/panel_lines.h"

namespace algebra {

namespace {

TPhrase Factor(const std::string& visual, const std::string& reading) {
  TPhrase result;
  result.Add(visual, reading);
  return result;
}

}  // namespace

std::optional<TPanelLine> FunctionLine(const TQuadratic& f) {
  const TPrecision precision = f.Precision;
  TPhrase line;
  // One rounded coefficient is enough to turn the whole line's = into ≈.
  line.Add("y", "ｙ").Add(Relation(precision, {&f.A, &f.B, &f.C}));
  bool first = true;
  if (f.A.Sign != 0) {
    AddTerm(line, f.A, precision, Factor("x²", "ｘの2乗"), first);
    first = false;
  }
  if (f.B.Sign != 0) {
    AddTerm(line, f.B, precision, Factor("x", "ｘ"), first);
    first = false;
  }
  // first is still true when a and b are both 0; c is then written even if it is 0, so that the
  // right side is not left empty.
  if (f.C.Sign != 0 || first) AddTerm(line, f.C, precision, TPhrase(), first);
  return MakeLine(TLineKind::Function, TCurve::F, std::move(line));
}

std::optional<TPanelLine> VertexFormLine(const TQuadratic& f) {
  if (f.Shape != TShape::Parabola) return std::nullopt;
  const TPrecision precision = f.Precision;
  TPhrase line;
  line.Add("", "ｙ").Add(Relation(precision, {&f.A, &f.P, &f.Q}));
  // Visual starts with Relation's text, since the ｙ before it went into the reading alone; the
  // character erased is that text's leading space.
  line.Visual.front().Text.erase(0, 1);  // = 2(x + 3/4)², below y = …
  TPhrase square;
  if (f.P.Sign == 0) {
    square.Add("x²", "ｘの2乗");
  } else {
    // (x − p)²
    square.Add("(x", "かっこｘ");
    // Adds −p, so p = −3/4 gives "x + 3/4". Exact value, approximation and sign are negated
    // together, as AddTerm takes the digits from one of the first two and the sign from the third.
    AddTerm(square,
            TValue{f.P.Exact ? std::optional<TSurd>(Surd(-f.P.Exact->R)) : std::nullopt,
                   -f.P.Approx, -f.P.Sign},
            precision, TPhrase(), false);
    square.Add(")²", "かっことじの2乗");
  }
  // Nothing but the relation stands before this term, so a plus sign is not written: a = −1, p =
  // 1, q = 4 gives "= −(x − 1)² + 4".
  AddTerm(line, f.A, precision, square, true);
  if (f.Q.Sign != 0) AddTerm(line, f.Q, precision, TPhrase(), false);
  return MakeLine(TLineKind::VertexForm, TCurve::F, std::move(line));
}

std::optional<TPanelLine> VertexAndAxisLine(const TQuadratic& f) {
  if (f.Shape != TShape::Parabola) return std::nullopt;
  const TPrecision precision = f.Precision;
  TPhrase line;
  line.Add("頂点 ", "頂点は、").Add(Point(f.P, f.Q, precision));
  // Point marks a rounded coordinate itself; the axis has a relation sign to carry the mark, so
  // its number is Bare.
  line.Add("　軸 x", "。軸は、ｘ").Add(Relation(precision, {&f.P}));
  line.Add(Number(f.P, precision, TMark::Bare));
  return MakeLine(TLineKind::VertexAndAxis, TCurve::F, std::move(line));
}

std::optional<TPanelLine> DiscriminantLine(const TQuadratic& f) {
  if (f.Shape != TShape::Parabola) return std::nullopt;
  const TPrecision precision = f.Precision;
  // The verdicts below rest on this sign, not on the digits, which may round to 0.00 for a D that
  // is not zero.
  const int sign = f.D.Sign;
  TPhrase line;
  line.Add("判別式 D", "判別式Ｄ").Add(Relation(precision, {&f.D}));
  line.Add(Number(f.D, precision, TMark::Bare));
  if (sign > 0) line.Add(" > 0", "で、0より大きい");
  if (sign < 0) line.Add(" < 0", "で、0より小さい");
  // The relation before D/4 depends on D/4 alone, whether or not D was rounded.
  if (f.DQuarter) {
    line.Add("（D/4", "。4分のＤ").Add(Relation(precision, {&*f.DQuarter}));
    line.Add(Number(*f.DQuarter, precision, TMark::Bare)).Add("）", "");
  }
  line.Add("：", "。");
  if (sign > 0) line.Add("x軸と2点で交わる", "ｘ軸と2点で交わる");
  if (sign < 0) line.Add("x軸との共有点はない", "ｘ軸との共有点はない");
  if (sign == 0) {
    line.Add("x軸と接する　接点 ", "ｘ軸と接する。接点は、");
    // Zero() is exact, so y is written 0 even in decimal precision.
    line.Add(Point(f.P, Zero(), precision));
  }
  return MakeLine(TLineKind::Discriminant, TCurve::F, std::move(line));
}

std::optional<TPanelLine> XCrossingsLine(const TQuadratic& f) {
  TPhrase line;
  if (f.Shape == TShape::Zero) {
    line.Add("x軸と重なる", "ｘ軸と重なる");
  } else if (f.Roots.empty()) {
    // Without a root there is no crossing to name, and the panel leaves the line out.
    return std::nullopt;
  } else {
    // A line has a single root too but crosses the axis there, so Shape is tested as well as D.
    const bool touch = f.Shape == TShape::Parabola && f.D.Sign == 0;
    line.Add(touch ? "x軸との接点 " : "x軸との交点 ",
             touch ? "ｘ軸との接点は、" : "ｘ軸との交点は、");
    line.Add(Roots(f));
  }
  return MakeLine(TLineKind::XCrossings, TCurve::F, std::move(line));
}

std::optional<TPanelLine> YCrossingLine(const TQuadratic& f) {
  TPhrase line;
  line.Add("y軸との交点 ", "ｙ軸との交点は、");
  line.Add(Point(Zero(), f.C, f.Precision));
  return MakeLine(TLineKind::YCrossing, TCurve::F, std::move(line));
}

}  // namespace algebra
