#pragma once

#include <optional>
#include <string>

#include "platform/core/trace_sound.h"
#include "window/shown_graph.h"

// The audio trace's point: which curve it is on and where, and what it says
// and sounds like. Plain C++ on the facts of a picture (TShownGraph: the
// last repaint's graph on the plane's extents),
// so both editions say and play the same.

enum class TTraceCurve { F, G, HUpper, HLower };

// The curve's index in the graph: 1 f, 2 g, 3 both branches of h.
int CurveIndexOf(TTraceCurve curve);

// The value of curve at x: f = a·x² + b·x + c, g = 1/f, h = ±√f; none where
// the curve has none (g where f = 0, h where f < 0). A value beyond the
// double range is an infinity of its sign.
std::optional<double> TraceValue(const TShownGraph& graph, TTraceCurve curve, double x);

class TTracePoint {
 public:
  // The step of Left and Right, and of Shift with them.
  static constexpr double kStep = 0.1;
  static constexpr double kLongStep = 1;
  // How many values the whole curve is sampled at, from edge to edge.
  static constexpr int kSweepSteps = 1025;

  // At x = 0 (held to the plane) on the first curve drawn.
  explicit TTracePoint(const TShownGraph& graph);

  TTraceCurve Curve() const { return curve_; }
  double X() const { return x_; }
  // Whether any curve is drawn, so that the point is on one.
  bool OnCurve(const TShownGraph& graph) const;

  // Moves by dx, to hundredths, held to the plane's left and right edges.
  void Move(const TShownGraph& graph, double dx);
  void ToLeftEdge(const TShownGraph& graph);
  void ToRightEdge(const TShownGraph& graph);
  // To x exactly, held to the plane's edges.
  void MoveTo(const TShownGraph& graph, double x);
  // The next (direction 1) or the previous (-1) curve drawn, in the order
  // f, g, the upper and the lower branch of h, round again after the last.
  void NextCurve(const TShownGraph& graph, int direction);
  // Onto a drawn curve, if the one it is on is no longer drawn.
  void KeepOnDrawnCurve(const TShownGraph& graph);

  // The point's y; none where the curve has no value or none is drawn.
  std::optional<double> Value(const TShownGraph& graph) const;
  // What a screen reader says: 「ｆ：ｘ＝1.00、ｙ＝2.00」, 「…、値なし」,
  // 「…、画面の外」; numbers with two decimals and the user's separator.
  std::string Announcement(const TShownGraph& graph, const std::string& decimalSeparator) const;
  // The step's tone, and the whole curve from the left edge to the right.
  TSoundBuffer Tone(const TShownGraph& graph) const;
  TSoundBuffer Sweep(const TShownGraph& graph) const;
  TSampledCurve Sampled(const TShownGraph& graph) const;

 private:
  TTraceCurve curve_ = TTraceCurve::F;
  double x_ = 0;
};
