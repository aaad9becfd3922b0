#pragma once

#include <string>

#include "platform/components/edit_peer.h"
#include "platform/web/web_peer_of.h"

class TEdit;

// A single-line edit on the page: an <input> for a number, whose keys and
// double-click go up to the edit.
class TWebEditPeer final : public TWebPeerOf<TEditPeer> {
 public:
  TWebEditPeer(TEdit& edit, TWebElement* parent);

  void SetText(const std::string& text) override;
  // What the user has typed since is only in the element.
  std::string Text() const override;
};
