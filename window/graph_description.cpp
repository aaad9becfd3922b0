/*
 * Puts a picture's coefficients, hidden flags and extents into one Japanese text. DescribeGraph
 * works out the facts from the coefficients once, then hands them to a function per curve together
 * with one TWording, which knows the extents and the separator. Those functions choose the
 * sentence by the kind of curve, while TWording decides how a number, point or range reads and
 * whether it is marked as off the plane. Nothing is kept between calls.
 */
#include "window/graph_description.h"

#include <cmath>
#include <string>
#include <vector>

#include "window/graph_facts.h"
#include "window/two_decimals.h"

namespace {

const std::string kOffPlane = "（画面の外）";
const std::string kVeryFar = "非常に遠く";

// The glue goes in only once there is text before it, so none leads or trails; no parts give an
// empty string.
std::string Join(const std::vector<std::string>& parts, const std::string& glue) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : glue) + part;
  return text;
}

// Numbers, positions and ranges in words, marked when they lie off the
// plane. A value beyond the double range (an infinity here) is told as very
// far in its direction, never as a number.
class TWording {
 public:
  TWording(const TExtents& extents, const std::string& decimalSeparator)
      : extents_(extents), separator_(decimalSeparator) {}

  std::string Number(double value) const { return TwoDecimals(value, separator_); }

  // ｘ＝1.50
  std::string X(double x) const {
    if (!std::isfinite(x)) return (x < 0 ? "左の" : "右の") + kVeryFar + kOffPlane;
    return "ｘ＝" + Bound(x);
  }

  // ｙ＝1.50
  std::string Y(double y) const {
    if (!std::isfinite(y)) return (y < 0 ? "下の" : "上の") + kVeryFar + kOffPlane;
    return "ｙ＝" + Number(y) + Mark(OffY(y));
  }

  // An x value within an inequality.
  std::string Bound(double x) const { return Number(x) + Mark(OffX(x)); }

  // (1.50, -2.00); (1,50; -2,00) where the decimal separator is a comma.
  std::string Point(double x, double y) const {
    // One infinite coordinate makes the whole point far, and no direction is told, unlike in X and
    // Y.
    if (!std::isfinite(x) || !std::isfinite(y)) return kVeryFar + kOffPlane;
    return "(" + Number(x) + Between() + Number(y) + ")" + Mark(OffX(x) || OffY(y));
  }

  // (0, c)
  std::string YIntercept(double c) const {
    // x = 0 is tested too, because the extents may leave the y axis itself out. c is a coefficient
    // and so finite.
    return "(0" + Between() + Number(c) + ")" + Mark(OffX(0) || OffY(c));
  }

  // What separates the two numbers of a point: never the decimal separator.
  std::string Between() const { return separator_.find(',') == std::string::npos ? ", " : "; "; }

  // The vertical line x = value.
  std::string VerticalLine(double x) const { return std::isfinite(x) ? "直線" + X(x) : X(x); }

  std::string Xs(const std::vector<double>& xs) const {
    std::vector<std::string> texts;
    for (const double x : xs) texts.push_back(X(x));
    return Join(texts, "と");
  }

  // The x where the pieces lie: ｘ≦-1.00と1.00≦ｘ. A far end bounds nothing
  // among the x the plane can show, so only a piece wholly beyond them is
  // told as far, and a piece bounded by far ends alone covers them all.
  std::string Range(const std::vector<TInterval>& pieces) const {
    std::vector<std::string> texts;
    for (const TInterval& piece : pieces) {
      // Equal ends come from a downward parabola with one zero, or two that look alike. This goes
      // before the tests for far ends, so a single point at infinity is still told as one point.
      if (piece.Lo && piece.Hi && *piece.Lo == *piece.Hi) {
        texts.push_back(X(*piece.Lo) + "の１点だけ");
        continue;
      }
      // Wholly to the left of everything finite: zeros at -∞ and 1 under an upward parabola give
      // this piece, then 1.00≦ｘ.
      if (piece.Hi && std::isinf(*piece.Hi) && *piece.Hi < 0) {
        texts.push_back(X(*piece.Hi));
        continue;
      }
      if (piece.Lo && std::isinf(*piece.Lo) && *piece.Lo > 0) {
        texts.push_back(X(*piece.Lo));
        continue;
      }
      // An infinite end that gets this far is a low -∞ or a high +∞ and counts as no end: the
      // piece from -∞ to 2 becomes ｘ≦2.00.
      const bool lo = piece.Lo && std::isfinite(*piece.Lo);
      const bool hi = piece.Hi && std::isfinite(*piece.Hi);
      // Returns at once, dropping pieces already worded, since this one covers them.
      if (!lo && !hi) return "すべてのｘ";
      if (lo && hi) {
        texts.push_back(Bound(*piece.Lo) + "≦ｘ≦" + Bound(*piece.Hi));
      } else if (hi) {
        texts.push_back("ｘ≦" + Bound(*piece.Hi));
      } else if (pieces.size() == 1) {
        // A lone piece starts with ｘ; beside a left piece the bound comes first, so that the two
        // read from left to right.
        texts.push_back("ｘ≧" + Bound(*piece.Lo));
      } else {
        texts.push_back(Bound(*piece.Lo) + "≦ｘ");
      }
    }
    return Join(texts, "と");
  }

 private:
  // The comparisons are strict, so a value exactly on the edge counts as on the plane.
  bool OffX(double x) const { return x < extents_.XMin || x > extents_.XMax; }
  bool OffY(double y) const { return y < extents_.YMin || y > extents_.YMax; }
  static std::string Mark(bool off) { return off ? kOffPlane : ""; }

  // Held by reference: a TWording must not outlive the extents and the separator it was made with.
  const TExtents& extents_;
  const std::string& separator_;
};

std::string DescribeF(const TGraph& graph, const TGraphFacts& facts, const TWording& w) {
  const std::string name = "青の曲線ｆ(ｘ)は";
  const std::string y_axis = "ｙ軸とは" + w.YIntercept(graph.Coef[3]) + "で交わります。";
  const std::vector<double>& zeros = facts.Zeros;
  switch (facts.Kind) {
    case TCurveKind::Zero:
      return name + "常に０で、ｘ軸と重なります。";
    case TCurveKind::Constant:
      return name + "ｘ軸に平行な直線" + w.Y(graph.Coef[3]) + "で、ｘ軸とは交わらず、" + y_axis;
    case TCurveKind::Line:
      // GraphFacts gives a line one zero, so zeros[0] exists; where -c/b overflows, X tells it as
      // far.
      return name + "傾き" + w.Number(graph.Coef[2]) + "の直線で、ｘ軸とは" + w.X(zeros[0]) +
             "で交わり、" + y_axis;
    case TCurveKind::Parabola:
      break;
  }
  std::string x_axis = "ｘ軸とは交わらず";
  // Two zeros that look alike arrive here as one and are told as touching: 1.001 and 1.002 both
  // read 1.00.
  if (zeros.size() == 1) x_axis = "ｘ軸とは" + w.X(zeros[0]) + "で接し";
  if (zeros.size() == 2) x_axis = "ｘ軸とは" + w.Xs(zeros) + "の２点で交わり";
  return name + (graph.Coef[1] > 0 ? "下に凸" : "上に凸") + "の放物線で、頂点は" +
         w.Point(facts.VertexX, facts.VertexY) + "、軸は" + w.VerticalLine(facts.VertexX) + "、" +
         x_axis + "、" + y_axis;
}

std::string DescribeG(const TGraphFacts& facts, const TWording& w) {
  const std::string name = "赤の曲線ｇ(ｘ)＝１／ｆ(ｘ)は";
  if (facts.Kind == TCurveKind::Zero) return name + "、ｆが常に０なのでどこでも定義されません。";
  // For a very small c, such as 1e-310, 1/c is infinite and Y words it as far up or down.
  if (facts.Kind == TCurveKind::Constant) return name + w.Y(facts.Reciprocal) + "の直線です。";

  std::vector<std::string> parts;
  // The zeros of f are where 1/f has no value, so the same list serves as the vertical asymptotes.
  parts.push_back(facts.Zeros.empty() ? "縦の漸近線はなく" : "縦の漸近線は" + w.Xs(facts.Zeros));
  parts.push_back("横の漸近線は" + w.Y(0));
  // Set only for a parabola whose vertex is off the x axis; a line has no turning point.
  if (facts.TurnY) {
    const double x = facts.VertexX;
    const double y = facts.VertexY;
    const double turn = *facts.TurnY;
    // At y = ±1 the turning point is the vertex itself.
    const bool same = std::isfinite(x) && std::isfinite(y) && w.Number(turn) == w.Number(y);
    // The turn lies nearer the x axis than a vertex beyond ±1, and farther from it otherwise:
    // vertex y 2.00 turns at 0.50, below; -2.00 turns at -0.50, above.
    const std::string where =
        same ? "ｆの頂点と同じ点" : std::string("ｆの頂点の") + (turn > y ? "上" : "下") + "の";
    parts.push_back(where + w.Point(x, turn) + "で折り返します");
  }
  return name + "、" + Join(parts, "、") + "。";
}

std::string DescribeH(const TGraphFacts& facts, const TWording& w) {
  const std::string name = "緑の曲線ｈ(ｘ)＝±√ｆ(ｘ)は、";
  // f is negative everywhere. Range would give an empty string for no pieces, so this must return
  // first.
  if (facts.NonNegative.empty()) return name + "どこにも描かれません。";
  std::string x_axis = "ｘ軸とは交わりません";
  if (facts.Kind == TCurveKind::Zero) x_axis = "ｘ軸と重なります";
  if (!facts.Zeros.empty()) x_axis = "ｘ軸とは" + w.Xs(facts.Zeros) + "で交わります";
  return name + w.Range(facts.NonNegative) + "で描かれ、" + x_axis + "。";
}

}  // namespace

std::string DescribeGraph(const TShownGraph& shown, const std::string& decimalSeparator) {
  const TGraph& graph = shown.Graph;
  // Coef and Hidden are used from index 1: Coef[1] to Coef[3] are a, b and c, Hidden[1] to
  // Hidden[3] are f, g and h.
  const TGraphFacts facts = GraphFacts(graph.Coef[1], graph.Coef[2], graph.Coef[3]);
  const TWording w(shown.Extents, decimalSeparator);
  std::string text = "１目盛り１の格子と座標軸。";
  text += graph.Hidden[1] ? "青の曲線ｆ(ｘ)は非表示です。" : DescribeF(graph, facts, w);
  text += graph.Hidden[2] ? "赤の曲線ｇ(ｘ)は非表示です。" : DescribeG(facts, w);
  text += graph.Hidden[3] ? "緑の曲線ｈ(ｘ)は非表示です。" : DescribeH(facts, w);
  return text;
}
