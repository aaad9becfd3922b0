#pragma once

#include <optional>

#include "plane/graph.h"

// What changed on the plane.
enum class TPlaneChange {
  Executed,          // Execute repainted it
  Ticked,            // an animation tick repainted it
  Zoomed,            // drawn again, the same picture at new pixels
  AnimationStarted,  // a coefficient started to move (or another did); not repainted
  AnimationStopped,  // the animation stopped; not repainted
};

// The one thing the window tells its features: the plane changed, and this
// is the graph its picture shows.
struct TPlaneNews {
  TPlaneChange Change;
  // The last repaint's graph, complete or not; none before the first.
  const std::optional<TGraph>& Shown;
  // Whether that repaint finished; false when an error stopped it part way.
  bool Complete;
  bool Animating;  // whether the animation runs now
};

// A feature that follows the plane. Each reacts to the news on its own; no
// feature calls another.
class TPlaneListener {
 public:
  virtual void PlaneChanged(const TPlaneNews& news) = 0;

 protected:
  ~TPlaneListener() = default;
};
