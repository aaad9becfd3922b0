#include "platform/web/web_edit_peer.h"

#include <cstdlib>
#include <memory>

#include "platform/components/edit.h"
#include "platform/web/dom.h"

TWebEditPeer::TWebEditPeer(TEdit& edit, TWebElement* parent)
    : TWebPeerOf(edit, "input", "zw-edit", parent) {
  zw_set_attribute(Element(), "type", "text");
  // A number, not a word to correct or complete.
  zw_set_attribute(Element(), "spellcheck", "false");
  zw_set_attribute(Element(), "autocomplete", "off");
  zw_set_attribute(Element(), "autocapitalize", "off");
  // Enter runs the form's default button; there is no form to submit.
  zw_set_attribute(Element(), "enterkeyhint", "go");
  zw_listen(Element());
  zw_listen_keys(Element());
  zw_listen_text(Element());
}

void TWebEditPeer::SetText(const std::string& text) { zw_set_value(Element(), text.c_str()); }

std::string TWebEditPeer::Text() const {
  const std::unique_ptr<char, decltype(&std::free)> value(zw_value(Element()), &std::free);
  return value ? std::string(value.get()) : std::string();
}
