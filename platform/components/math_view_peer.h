#pragma once

#include <vector>

#include "platform/components/control_peer.h"
#include "platform/core/math_runs.h"

// A math view's peer: lines of mathematics typeset one under another, each
// with its reading as its accessible text.
class TMathViewPeer : public TControlPeer {
 public:
  virtual void SetLines(const std::vector<TMathLine>& lines) = 0;
};
