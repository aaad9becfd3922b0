#pragma once

#include <optional>
#include <string>

#include "platform/components/control_peer.h"
#include "platform/core/align.h"

// A panel's peer: its bevel and caption, its access key and its state as a
// switch. It passes mouse downs, ups and double-clicks up, and a Press for
// the access key or assistive technology's press action.
class TPanelPeer : public TControlPeer {
 public:
  virtual void SetCaption(const std::string& caption) = 0;
  // Where the caption starts.
  virtual void SetAlignment(TAlignment alignment) = 0;
  // AccessKeyPress(key) presses the panel (0: no key).
  virtual void SetAccessKey(char key) = 0;
  // On or off as a switch for assistive technology; none: no switch.
  virtual void SetSwitchState(std::optional<bool> on) = 0;
};
