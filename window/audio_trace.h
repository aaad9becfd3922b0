#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/components/control.h"
#include "platform/core/sound_buffer.h"
#include "window/plane_news.h"
#include "window/trace_point.h"

class TMenuItem;
class TTimer;
class TZahyoukei2;

// The audio trace: the curves by ear. Turned on, it gives the plane the
// focus; there the arrow keys move a point along a curve, saying where it
// is and sounding its y as a pitch, and H plays the whole curve. Turned off
// (or Escape), it gives the focus back. It follows the last complete
// picture's coefficients and hidden curves, on the plane's extents, makes
// the plane a slider to screen readers, speaks through its value and its
// description, and marks the point over the picture.
class TAudioTrace final : public TPlaneListener {
 public:
  // focusable: where the focus may be when it starts, to go back there.
  // wordsBack: gives the plane its own words again when the trace ends.
  TAudioTrace(TZahyoukei2& plane, TMenuItem& menuItem, std::vector<TControl*> focusable,
              std::function<void()> wordsBack);

  bool On() const { return point_.has_value(); }
  // before: what is to be said first (the words of a graph just stopped).
  void Start(const std::string& before = {});
  void End();
  // A key on the plane; whether the trace took it.
  bool KeyDown(const TKeyPress& key);

  void PlaneChanged(const TPlaneNews& news) override;

 private:
  // What a key asks of the trace.
  enum class TAction {
    None,
    End,
    Left,
    Right,
    LongLeft,
    LongRight,
    LeftEdge,
    RightEdge,
    Up,
    Down,
    Sweep,
    NextPoint,
    PreviousPoint
  };
  static TAction ActionOf(const TKeyPress& key);

  TShownGraph Shown() const;
  void PlaySweep();
  // To the next (1) or previous (-1) point the algebra names on the curve.
  void JumpToPoint(int direction);
  bool Sweeping() const;
  void SweepEnded();
  // Says where the point is (after before; words in its place, if any),
  // plays its tone (tone) and puts the marker there.
  void ShowPoint(bool tone, const std::string& before, const std::string& words = {});
  // What a key that left the point where it was says: 「右端です。」 ...
  std::string Unchanged(TAction action, const TShownGraph& graph) const;
  void ShowMarker();
  // Through the plane's description and, as the slider it is now, its value.
  void Say(const std::string& words);
  // Plays the sound; gives what is to be said first: that there is no sound
  // device, the first time it is found.
  std::string Play(const TSoundBuffer& sound);

  TZahyoukei2& plane_;
  TMenuItem& menuItem_;
  std::vector<TControl*> focusable_;
  std::function<void()> wordsBack_;
  std::optional<TGraph> shown_;       // the last complete repaint's graph; none before the first
  std::optional<TTracePoint> point_;  // while it is on
  TControl* focusBefore_ = nullptr;   // where the focus returns when it ends
  // Runs while H's whole curve plays, and says so at its end; a step,
  // another H or Escape stops it. Owned by the plane.
  TTimer* sweepEnd_;
  bool toldNoSound_ = false;  // 「音を出せません」 is said once
};
