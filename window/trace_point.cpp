/*
 * Keeps a point on one of four curve branches and turns its value into spoken text and sound.
 * TraceValue supplies every y: Value asks it at the point's x, Sampled at evenly spaced x across
 * the plane. The point stores just its branch and x, and takes the graph anew with each call.
 * After a change of hidden curves, KeepOnDrawnCurve must therefore run to leave a hidden branch;
 * until then Value gives none.
 */
#include "window/trace_point.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/extended.h"
#include "platform/core/number_text.h"

namespace {

// The order must match the enum's, since IndexOf uses the enum value as the index here and in
// kNames.
constexpr std::array kCurves = {TTraceCurve::F, TTraceCurve::G, TTraceCurve::HUpper,
                                TTraceCurve::HLower};

// Within lo .. hi, without asking that lo <= hi.
double Held(double value, double lo, double hi) { return std::min(std::max(value, lo), hi); }

int IndexOf(TTraceCurve curve) { return static_cast<int>(curve); }

bool Drawn(const TGraphState& graph, TTraceCurve curve) {
  switch (curve) {
    case TTraceCurve::F:
      return !graph.Hidden[0];
    case TTraceCurve::G:
      return !graph.Hidden[1];
    default:
      return !graph.Hidden[2];
  }
}

// f in double, and where an intermediate leaves the double range, in the
// extended format, which holds every value of a quadratic with double
// coefficients at the plane's x: beyond doubles it is an infinity.
double FOf(const TGraphState& graph, double x) {
  // An intermediate can overflow though f does not: A = 1.8e307, B = -1.79e308, C = 0 at x = 10
  // overflows in A * x, yet f is about 1e307.
  const double f = (graph.A * x + graph.B) * x + graph.C;
  if (std::isfinite(f)) return f;
  const long double wide = extended::MulAdd(extended::MulAdd(graph.A, x, graph.B), x, graph.C);
  if (std::isnan(wide)) return f;  // no coefficient of the edits gives this
  return static_cast<double>(wide);
}

std::string Number(double value, const std::string& separator) {
  // Adding 0.0 turns a negative zero into a positive one.
  std::string text = number_text::FormatFixed2(value + 0.0, separator);
  text.erase(0, text.find_first_not_of(' '));  // the field's padding
  return text;
}

}  // namespace

std::optional<double> TraceValue(const TGraphState& graph, TTraceCurve curve, double x) {
  const double f = FOf(graph, x);
  switch (curve) {
    case TTraceCurve::F:
      return f;
    case TTraceCurve::G:
      if (f == 0 || std::isnan(f)) return std::nullopt;
      return 1 / f;
    case TTraceCurve::HUpper:
    case TTraceCurve::HLower:
      // Written as a negation so that NaN gives none too.
      if (!(f >= 0)) return std::nullopt;
      return curve == TTraceCurve::HUpper ? std::sqrt(f) : -std::sqrt(f);
  }
  return std::nullopt;
}

TTracePoint::TTracePoint(const TGraphState& graph) {
  x_ = Held(0, graph.XMin, graph.XMax) + 0.0;
  KeepOnDrawnCurve(graph);
}

bool TTracePoint::OnCurve(const TGraphState& graph) const { return Drawn(graph, curve_); }

void TTracePoint::Move(const TGraphState& graph, double dx) {
  // Rounding stops repeated steps of 0.1 from piling up error. Holding comes after it, so that
  // rounding cannot carry x past an edge: with XMax = 4.996, a move to 5.00 ends at 4.996.
  const double moved = std::round((x_ + dx) * 100) / 100;
  x_ = Held(moved, graph.XMin, graph.XMax) + 0.0;
}

void TTracePoint::ToLeftEdge(const TGraphState& graph) { x_ = graph.XMin; }

void TTracePoint::ToRightEdge(const TGraphState& graph) { x_ = graph.XMax; }

void TTracePoint::NextCurve(const TGraphState& graph, int direction) {
  const int count = static_cast<int>(kCurves.size());
  for (int k = 1; k <= count; ++k) {
    // Adding 2 * count keeps the dividend positive: from index 0 with direction -1, (0 - 1 + 8) %
    // 4 = 3. The last k comes back to the current branch, and with nothing drawn curve_ stays as
    // it is.
    const TTraceCurve next = kCurves[(IndexOf(curve_) + direction * k + 2 * count) % count];
    if (Drawn(graph, next)) {
      curve_ = next;
      return;
    }
  }
}

void TTracePoint::KeepOnDrawnCurve(const TGraphState& graph) {
  if (!Drawn(graph, curve_)) NextCurve(graph, 1);
}

std::optional<double> TTracePoint::Value(const TGraphState& graph) const {
  if (!OnCurve(graph)) return std::nullopt;
  return TraceValue(graph, curve_, x_);
}

std::string TTracePoint::Announcement(const TGraphState& graph,
                                      const std::string& decimalSeparator) const {
  if (!OnCurve(graph)) return "描かれている曲線はありません";
  static const std::array<std::string, 4> kNames = {"ｆ", "ｇ", "ｈ（上）", "ｈ（下）"};
  std::string text = kNames.at(IndexOf(curve_)) + "：ｘ＝" + Number(x_, decimalSeparator) + "、";
  const std::optional<double> y = Value(graph);
  // NaN has to be caught first, as it fails both comparisons below and would be read out as a
  // number. An infinity counts as off the screen.
  if (!y || std::isnan(*y)) return text + "値なし";
  if (*y > graph.YMax || *y < graph.YMin) return text + "画面の外";
  return text + "ｙ＝" + Number(*y, decimalSeparator);
}

TSoundBuffer TTracePoint::Tone(const TGraphState& graph) const {
  return TTraceSound::Tone(Value(graph), graph.YMin, graph.YMax);
}

TSampledCurve TTracePoint::Sampled(const TGraphState& graph) const {
  TSampledCurve sampled{{}, graph.YMin, graph.YMax};
  if (!OnCurve(graph)) return sampled;
  sampled.Y.reserve(kSweepSteps);
  for (int i = 0; i < kSweepSteps; ++i) {
    // The last x is XMax itself, free of rounding; i = 512 falls on the middle of the 1024 gaps.
    const double x = i == kSweepSteps - 1
                         ? graph.XMax
                         : graph.XMin + (graph.XMax - graph.XMin) * i / (kSweepSteps - 1);
    // Places without a value are stored as none, so an index in Y still tells its x.
    sampled.Y.push_back(TraceValue(graph, curve_, x));
  }
  return sampled;
}

TSoundBuffer TTracePoint::Sweep(const TGraphState& graph) const {
  return TTraceSound::Sweep(Sampled(graph));
}
