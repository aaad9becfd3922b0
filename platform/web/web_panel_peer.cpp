/*
 * Builds a panel from one div and two spans inside it, one for the caption's text and one that can
 * become a switch. Both spans start hidden from assistive technology, and the panel begins as a
 * plain group. The first SetSwitchState with a value turns the switch span on for good; from then
 * on its name must follow the panel's.
 */
#include "platform/web/web_panel_peer.h"

#include "platform/components/panel.h"
#include "platform/web/dom.h"
#include "platform/web/web_access_key.h"

TWebPanelPeer::TWebPanelPeer(TPanel& panel, TWebElement* parent)
    : TWebPeerOf(panel, "div", "zw-panel", parent),
      switch_(zw_create("span", Element())),
      caption_(zw_create("span", Element())) {
  // The caption lies under the children and lets the mouse through to the
  // panel itself.
  zw_set_class(switch_, "zw-caption");
  zw_set_attribute(switch_, "aria-hidden", "true");
  zw_set_class(caption_, "zw-caption-text");
  zw_set_attribute(caption_, "aria-hidden", "true");
  zw_set_attribute(Element(), "role", "group");
  zw_listen(Element());
}

TWebPanelPeer::~TWebPanelPeer() {
  zw_destroy(caption_);
  zw_destroy(switch_);
}

void TWebPanelPeer::SetCaption(const std::string& caption) {
  zw_set_text(caption_, caption.c_str());
}

void TWebPanelPeer::SetAlignment(TAlignment alignment) {
  // Every alignment but taLeftJustify is centred.
  zw_set_style(caption_, "justify-content",
               alignment == TAlignment::taLeftJustify ? "flex-start" : "center");
}

void TWebPanelPeer::SetAccessKey(char key) { ShowAccessKey(Element(), key); }

void TWebPanelPeer::SetSwitchState(std::optional<bool> on) {
  if (!on) return;  // a switch stays one
  if (!isSwitch_) {
    isSwitch_ = true;
    zw_make_switch(Element(), switch_);
    // A name given before this point went to the panel alone, so the switch fetches it here;
    // SetAccessibleName passes on later ones.
    const std::string name = Control().AccessibleName();
    zw_set_attribute(switch_, "aria-label", name.c_str());
  }
  zw_set_attribute(switch_, "aria-checked", *on ? "true" : "false");
}

void TWebPanelPeer::SetAccessibleName(const std::string& name) {
  TWebPeerOf::SetAccessibleName(name);
  if (isSwitch_) zw_set_attribute(switch_, "aria-label", name.c_str());
}
