#pragma once

#include <string>

#include "platform/components/control_peer.h"

// A static text's peer.
class TLabelPeer : public TControlPeer {
 public:
  virtual void SetCaption(const std::string& caption) = 0;
};
