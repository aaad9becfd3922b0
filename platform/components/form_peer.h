#pragma once

#include <string>
#include <vector>

#include "platform/components/control_peer.h"

// A form's peer: a top-level window (a fixed box in the page).
class TFormPeer : public TControlPeer {
 public:
  // The window's title, also its accessible name.
  virtual void SetTitle(const std::string& title) = 0;
  // Shows the window, centred on the screen the first time.
  virtual void Show() = 0;
  // Closes it. notice: what shows in its place where a window cannot go
  // away (the page's box).
  virtual void Close(const std::string& notice) = 0;
  // Fills the screen with the window, its controls zoomed as far as they
  // fit and centred, or puts it back where and as large as it was. The
  // peer passes FullScreenChanged up once the platform has done it.
  virtual void SetFullScreen(bool on) = 0;
  // The keyboard focus goes through these controls in this order (each of
  // them can take it, even one that would not by its kind).
  virtual void SetTabOrder(const std::vector<TControlPeer*>& chain) = 0;
  // Has a screen reader say text politely, once, after what it is saying,
  // wherever the focus is.
  virtual void Announce(const std::string& text) = 0;
};
