/*
 * Makes the button's element, has the page listen for its pointer and key events, and hands over
 * its caption in three parts.
 */
#include "platform/web/web_button_peer.h"

#include "platform/components/button.h"
#include "platform/web/dom.h"

TWebButtonPeer::TWebButtonPeer(TButton& button, TWebElement* parent)
    : TWebPeerOf(button, "button", "zw-button", parent) {
  // Without a type, a button inside an HTML form would submit it.
  zw_set_attribute(Element(), "type", "button");
  zw_listen(Element());
  zw_listen_keys(Element());
}

void TWebButtonPeer::SetCaption(const TAccessKeyCaption& caption) {
  zw_set_button_caption(Element(), caption.Before.c_str(), caption.Key.c_str(),
                        caption.After.c_str());
}
