#pragma once

#include <string>

#include "platform/components/control_peer.h"

// A single-line edit's peer: it passes its native double-click up.
class TEditPeer : public TControlPeer {
 public:
  virtual void SetText(const std::string& text) = 0;
  // What the user sees in the edit now.
  virtual std::string Text() const = 0;
};
