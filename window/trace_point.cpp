/*
 * Keeps the position of the audio trace, a curve and an x, and turns it into a value, a spoken
 * text or a sound. The graph is passed to each call rather than stored, so after it changes the
 * caller has to run KeepOnDrawnCurve to leave a curve that is now hidden. Every y comes from
 * TraceValue, which lets the words, the tone and the sweep agree on where a curve has no value.
 */
#include "window/trace_point.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "window/two_decimals.h"

namespace {

constexpr std::array kCurves = {TTraceCurve::F, TTraceCurve::G, TTraceCurve::HUpper,
                                TTraceCurve::HLower};

// Within lo .. hi, without asking that lo <= hi.
double Held(double value, double lo, double hi) { return std::min(std::max(value, lo), hi); }

// The enum's order must match kCurves and the names in Announcement, since both are indexed by
// this number.
int IndexOf(TTraceCurve curve) { return static_cast<int>(curve); }

bool Drawn(const TShownGraph& graph, TTraceCurve curve) {
  return !graph.Graph.Hidden[CurveIndexOf(curve)];
}

// f where the extended format holds it; beyond doubles it is an infinity.
double FOf(const TShownGraph& graph, double x) { return static_cast<double>(graph.Graph.F(x)); }

}  // namespace

// The lower branch would give 3 + 1 = 4; the cap brings it back to 3, the number it shares with
// the upper one.
int CurveIndexOf(TTraceCurve curve) { return std::min(IndexOf(curve) + 1, 3); }

std::optional<double> TraceValue(const TShownGraph& graph, TTraceCurve curve, double x) {
  const double f = FOf(graph, x);
  switch (curve) {
    case TTraceCurve::F:
      return f;
    case TTraceCurve::G:
      if (f == 0 || std::isnan(f)) return std::nullopt;
      return 1 / f;
    case TTraceCurve::HUpper:
    case TTraceCurve::HLower:
      // Written as a negation so that NaN is refused along with negative values.
      if (!(f >= 0)) return std::nullopt;
      return curve == TTraceCurve::HUpper ? std::sqrt(f) : -std::sqrt(f);
  }
  return std::nullopt;
}

TTracePoint::TTracePoint(const TShownGraph& graph) {
  // Adding 0.0 turns a negative zero into a plain one.
  x_ = Held(0, graph.Extents.XMin, graph.Extents.XMax) + 0.0;
  KeepOnDrawnCurve(graph);
}

bool TTracePoint::OnCurve(const TShownGraph& graph) const { return Drawn(graph, curve_); }

void TTracePoint::Move(const TShownGraph& graph, double dx) {
  // Rounding to hundredths stops binary error from building up over repeated steps of 0.1. Holding
  // comes second, because an edge need not be a whole hundredth and the rounded x could pass it.
  const double moved = std::round((x_ + dx) * 100) / 100;
  x_ = Held(moved, graph.Extents.XMin, graph.Extents.XMax) + 0.0;
}

void TTracePoint::ToLeftEdge(const TShownGraph& graph) { x_ = graph.Extents.XMin; }

void TTracePoint::ToRightEdge(const TShownGraph& graph) { x_ = graph.Extents.XMax; }

void TTracePoint::MoveTo(const TShownGraph& graph, double x) {
  x_ = Held(x, graph.Extents.XMin, graph.Extents.XMax) + 0.0;
}

void TTracePoint::NextCurve(const TShownGraph& graph, int direction) {
  const int count = static_cast<int>(kCurves.size());
  for (int k = 1; k <= count; ++k) {
    // Adding 2 * count keeps the dividend positive for direction -1: from F, (0 - 1 + 8) % 4 = 3,
    // the lower branch. The last k comes back to the current curve, so a lone drawn curve stays
    // selected, and with none drawn curve_ is unchanged.
    const TTraceCurve next = kCurves[(IndexOf(curve_) + direction * k + 2 * count) % count];
    if (Drawn(graph, next)) {
      curve_ = next;
      return;
    }
  }
}

void TTracePoint::KeepOnDrawnCurve(const TShownGraph& graph) {
  if (!Drawn(graph, curve_)) NextCurve(graph, 1);
}

std::optional<double> TTracePoint::Value(const TShownGraph& graph) const {
  if (!OnCurve(graph)) return std::nullopt;
  return TraceValue(graph, curve_, x_);
}

std::string TTracePoint::Announcement(const TShownGraph& graph,
                                      const std::string& decimalSeparator) const {
  if (!OnCurve(graph)) return "描かれている曲線はありません";
  static const std::array<std::string, 4> kNames = {"ｆ", "ｇ", "ｈ（上）", "ｈ（下）"};
  std::string text =
      kNames.at(IndexOf(curve_)) + "：ｘ＝" + TwoDecimals(x_, decimalSeparator) + "、";
  const std::optional<double> y = Value(graph);
  // NaN must be caught here, as it would pass both range comparisons below; an infinity goes on to
  // them and is reported as off the screen.
  if (!y || std::isnan(*y)) return text + "値なし";
  if (*y > graph.Extents.YMax || *y < graph.Extents.YMin) return text + "画面の外";
  return text + "ｙ＝" + TwoDecimals(*y, decimalSeparator);
}

TSoundBuffer TTracePoint::Tone(const TShownGraph& graph) const {
  return TTraceSound::Tone(Value(graph), graph.Extents.YMin, graph.Extents.YMax);
}

TSampledCurve TTracePoint::Sampled(const TShownGraph& graph) const {
  TSampledCurve sampled{{}, graph.Extents.YMin, graph.Extents.YMax};
  if (!OnCurve(graph)) return sampled;
  sampled.Y.reserve(kSweepSteps);
  for (int i = 0; i < kSweepSteps; ++i) {
    // The last sample takes XMax itself, so rounding in the interpolation cannot miss the right
    // edge.
    const double x = i == kSweepSteps - 1
                         ? graph.Extents.XMax
                         : graph.Extents.XMin +
                               (graph.Extents.XMax - graph.Extents.XMin) * i / (kSweepSteps - 1);
    sampled.Y.push_back(TraceValue(graph, curve_, x));
  }
  return sampled;
}

TSoundBuffer TTracePoint::Sweep(const TShownGraph& graph) const {
  return TTraceSound::Sweep(Sampled(graph));
}
