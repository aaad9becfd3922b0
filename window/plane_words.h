#pragma once

#include <array>
#include <optional>
#include <string>

#include "window/plane_news.h"
#include "window/shown_graph.h"

class TPanel;
class TZahyoukei2;

// The accessible texts that follow the state; the fixed ones are in the
// layout table. Each function panel is a switch, on while its curve is
// shown, and says when a change waits for the next repaint. The plane tells
// in words what its last complete picture shows (the grid alone before the
// first repaint), and whether the picture after it was left incomplete;
// while the animation runs it says which coefficient is changing instead,
// so that a screen reader is not told something new on every tick. The
// controls pass a text on to assistive technology only when it changes.
class TPlaneWords final : public TPlaneListener {
 public:
  // panels: those of f, g and h.
  TPlaneWords(TZahyoukei2& plane, const std::array<TPanel*, 3>& panels);

  void PlaneChanged(const TPlaneNews& news) override;
  // The panels' names and states, after a toggle.
  void NamePanels();
  // The plane's own words again, after something else spoke through it.
  void Speak();
  // What a click on curve t's panel is announced with: its curve hidden or
  // shown, from the next Execute (at once while animating, whose next tick
  // draws it).
  static std::string Toggled(int t, bool hidden, bool animating);

 private:
  void DescribePlane();
  void DescribeAnimation();

  TZahyoukei2& plane_;
  std::array<TPanel*, 3> panels_;
  std::optional<TGraph> shown_;       // the last repaint's, complete or not
  std::optional<TShownGraph> drawn_;  // the last complete picture
  bool complete_ = true;
  bool animating_ = false;
};
