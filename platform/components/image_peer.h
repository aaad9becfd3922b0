#pragma once

#include <optional>
#include <vector>

#include "platform/components/control_peer.h"
#include "platform/components/dot.h"
#include "platform/components/marker.h"
#include "platform/core/bitmap.h"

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
};
