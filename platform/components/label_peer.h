#pragma once

#include <string>

#include "platform/components/control_peer.h"

// A static text's peer.
class TLabelPeer : public TControlPeer {
 public:
  virtual void SetCaption(const std::string& caption) = 0;
  // Left out of what assistive technology reads, or not.
  virtual void SetHiddenFromAssistiveTechnology(bool hidden) = 0;
};
