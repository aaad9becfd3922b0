#pragma once

#include <optional>

#include "platform/components/control_peer.h"
#include "platform/components/marker.h"
#include "platform/core/bitmap.h"

// An image's peer: the bitmap at its top-left corner and the marker over it.
class TImagePeer : public TControlPeer {
 public:
  // The bitmap changed and is to be shown once the current event handler
  // has returned; the peer then passes PictureShown up.
  virtual void ShowPicture(const TBitmap& bitmap) = 0;
  // Shows the marker over the picture (marker_shape), or none.
  virtual void ShowMarker(const std::optional<TMarker>& marker) = 0;
  // AccessKeyPress(key) passes a Press up, wherever the focus is in the
  // window (0: no key).
  virtual void SetAccessKey(char key) = 0;
};
