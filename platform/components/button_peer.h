#pragma once

#include "platform/components/access_key_caption.h"
#include "platform/components/control_peer.h"

// A push button's peer: it passes its native activation up as Activate
// (a click, Enter or Space, its access key).
class TButtonPeer : public TControlPeer {
 public:
  // The caption with its access key underlined; AccessKeyPress of it
  // presses the button.
  virtual void SetCaption(const TAccessKeyCaption& caption) = 0;
};
