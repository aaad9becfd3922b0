#pragma once

#include <string>

#include "platform/components/control_peer.h"

// A tool window's peer: a window of its own beside its owner's that does
// not block it and stays above it (a panel the page shows beside the form).
// SetVisible shows or hides it; the platform places it the first time it is
// shown, and it keeps the place the user puts it in from then on. Its size
// is SetBounds' width and height, at the owner's zoom. The user's closing it
// hides it and passes Closed up.
class TToolWindowPeer : public TControlPeer {
 public:
  // The window's title, also its accessible name.
  virtual void SetTitle(const std::string& title) = 0;
  // AccessKeyPress(key) passes a Press up, wherever the focus is in the
  // owner's window or in this one, whether it is shown or not (0: none).
  virtual void SetAccessKey(char key) = 0;
};
