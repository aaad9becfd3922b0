/*
 * Puts a label's caption, accessible name and hidden state on one div, which the base class makes
 * and the overrides write to.
 */
#pragma once

#include <string>

#include "platform/components/label_peer.h"
#include "platform/web/web_peer_of.h"

class TLabel;

// A static text on the page.
class TWebLabelPeer final : public TWebPeerOf<TLabelPeer> {
 public:
  TWebLabelPeer(TLabel& label, TWebElement* parent);

  void SetCaption(const std::string& caption) override;
  void SetAccessibleName(const std::string& name) override;
  void SetHiddenFromAssistiveTechnology(bool hidden) override;
};
