#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "algebra/math_text.h"
#include "algebra/quadratic.h"

// The lines of the values panel, one function each. A line that does not
// apply (no vertex form of a line, no crossings where D < 0) is nullopt.
namespace algebra {

enum class TCurve { F, G, H };

enum class TLineKind {
  Function,       // y = 2x² + 3x − 1
  VertexForm,     // = 2(x + 3/4)² − 17/8
  VertexAndAxis,  // 頂点 (−3/4, −17/8)　軸 x = −3/4
  Discriminant,   // 判別式 D = 17 > 0：x軸と2点で交わる
  XCrossings,     // x軸との交点 x = (−3 ± √17)/4
  YCrossing,      // y軸との交点 (0, −1)
  Reciprocal,     // g = 1/f：漸近線 …　fの頂点に対応する点 (−3/4, −8/17)
  Root,           // h = ±√f：x ≤ (−3 − √17)/4, (−3 + √17)/4 ≤ x
};

struct TPanelLine {
  TLineKind Kind = TLineKind::Function;
  TCurve Curve = TCurve::F;  // whose line it is, for a hidden curve's mark
  TMath Visual;              // to be typeset
  std::string Text;          // the same on one line
  std::string Reading;       // for screen readers
};

std::optional<TPanelLine> FunctionLine(const TQuadratic& f);
std::optional<TPanelLine> VertexFormLine(const TQuadratic& f);
std::optional<TPanelLine> VertexAndAxisLine(const TQuadratic& f);
std::optional<TPanelLine> DiscriminantLine(const TQuadratic& f);
std::optional<TPanelLine> XCrossingsLine(const TQuadratic& f);
std::optional<TPanelLine> YCrossingLine(const TQuadratic& f);
std::optional<TPanelLine> ReciprocalLine(const TQuadratic& f);
std::optional<TPanelLine> RootLine(const TQuadratic& f);

// Every line that applies, in the order above.
std::vector<TPanelLine> PanelLines(const TQuadratic& f);

// The lines for coefficients as drawn, numbers with the given decimal
// separator (the user's, as in the edits); none where a coefficient is not
// finite. Never throws.
std::vector<TPanelLine> PanelLines(double a, double b, double c, TPrecision precision,
                                   std::string_view decimalSeparator = ".");

// The same for values worked out already.
std::vector<TPanelLine> PanelLines(const TQuadratic& f, std::string_view decimalSeparator);

// A line with another decimal separator than the point.
TPanelLine WithDecimalSeparator(const TPanelLine& line, std::string_view separator);

// Builds a line from its phrase.
TPanelLine MakeLine(TLineKind kind, TCurve curve, TPhrase phrase);

}  // namespace algebra
