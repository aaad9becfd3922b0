#include "platform/web/web_label_peer.h"

#include "platform/components/label.h"
#include "platform/web/dom.h"

TWebLabelPeer::TWebLabelPeer(TLabel& label, TWebElement* parent)
    : TWebPeerOf(label, "div", "zw-label", parent) {}

void TWebLabelPeer::SetAccessibleName(const std::string& name) {
  // A label named apart from its text is drawn for its look (an exponent,
  // the bar of a root sign): a picture, a role a name is allowed on.
  if (!name.empty()) zw_set_attribute(Element(), "role", "img");
  TWebPeerOf::SetAccessibleName(name);
}

void TWebLabelPeer::SetHiddenFromAssistiveTechnology(bool hidden) {
  if (hidden)
    zw_set_attribute(Element(), "aria-hidden", "true");
  else
    zw_remove_attribute(Element(), "aria-hidden");
}

void TWebLabelPeer::SetCaption(const std::string& caption) {
  zw_set_text(Element(), caption.c_str());
}
