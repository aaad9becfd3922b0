#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/components/control_peer.h"
#include "platform/components/dot.h"
#include "platform/components/marker.h"
#include "platform/core/bitmap.h"

// What assistive technology takes an image for: a picture it describes, or
// a slider, on which screen readers leave their browse mode to the keys and
// say its value.
enum class TImageRole { Picture, Slider };

// A slider's value: where it stands between its ends, and in words.
struct TSliderValue {
  double Min = 0, Max = 0, Now = 0;
  std::string Text;
  friend bool operator==(const TSliderValue&, const TSliderValue&) = default;
};

// An image's peer: the bitmap at its top-left corner, and the marker and
// the dots over it.
class TImagePeer : public TControlPeer {
 public:
  // The bitmap changed and is to be shown once the current event handler
  // has returned; the peer then passes PictureShown up.
  virtual void ShowPicture(const TBitmap& bitmap) = 0;
  // Shows the marker over the picture (marker_shape), or none.
  virtual void ShowMarker(const std::optional<TMarker>& marker) = 0;
  // Shows these dots over the picture (dot_shape) in place of any before,
  // each with its label on hover or tap; none: no dots.
  virtual void ShowDots(const std::vector<TDot>& dots) = 0;
  // AccessKeyPress(key) passes a Press up, wherever the focus is in the
  // window (0: no key).
  virtual void SetAccessKey(char key) = 0;
  // The role, and for a slider the role in words (「グラフの点」).
  virtual void SetAccessibleRole(TImageRole role, const std::string& roleDescription) = 0;
  // A slider's value. Every call is told on, the same again included, so
  // that a screen reader says it again.
  virtual void SetAccessibleValue(const TSliderValue& value) = 0;
};
