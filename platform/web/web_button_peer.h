#pragma once

#include "platform/components/button_peer.h"
#include "platform/web/web_peer_of.h"

class TButton;

// A push button on the page: a <button>, whose click (by pointer, Enter or
// Space) is the native activation.
class TWebButtonPeer final : public TWebPeerOf<TButtonPeer> {
 public:
  TWebButtonPeer(TButton& button, TWebElement* parent);

  // The access key underlined, and announced as Alt with it.
  void SetCaption(const TAccessKeyCaption& caption) override;
};
