#pragma once

#include <optional>
#include <string>

#include "platform/components/panel_peer.h"
#include "platform/web/web_peer_of.h"

class TPanel;

// A panel on the page: a box whose bevel the sheet draws, with its caption
// in an element of its own beneath the children. As a switch, the caption's
// box stands for it to assistive technology: the panel itself holds edits,
// which a switch's children could not be. The switch holds none of the
// caption's text, which only shows: its name is the panel's, and a caption
// with gaps for edits (f's formula) is no label a name could contain.
class TWebPanelPeer final : public TWebPeerOf<TPanelPeer> {
 public:
  TWebPanelPeer(TPanel& panel, TWebElement* parent);
  ~TWebPanelPeer() override;

  void SetCaption(const std::string& caption) override;
  void SetAlignment(TAlignment alignment) override;
  void SetAccessKey(char key) override;
  void SetSwitchState(std::optional<bool> on) override;
  void SetAccessibleName(const std::string& name) override;

 private:
  int switch_;   // the caption's box, first in the panel
  int caption_;  // its text
  bool isSwitch_ = false;
};
