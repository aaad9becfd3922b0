#pragma once

#include <optional>
#include <string>

#include "platform/components/control_peer.h"
#include "platform/web/web_element.h"

// A kind's peer interface implemented on an element of the page: what every
// control has is the element's (TWebElement); the kind adds its own.
template <class Interface>
class TWebPeerOf : public Interface, public TWebElement {
 public:
  void SetName(const std::string& name) override { TWebElement::SetName(name); }
  void SetBounds(int left, int top, int width, int height) override {
    TWebElement::SetBounds(left, top, width, height);
  }
  void SetColor(std::optional<TColor> color) override { TWebElement::SetColor(color); }
  void SetFont(const TFont& font) override { TWebElement::SetFont(font); }
  void SetFontColor(TColor color) override { TWebElement::SetFontColor(color); }
  void SetEnabled(bool enabled) override { TWebElement::SetEnabled(enabled); }
  void SetVisible(bool visible) override { TWebElement::SetVisible(visible); }
  void SetFocus() override { TWebElement::SetFocus(); }
  bool Focused() const override { return TWebElement::Focused(); }
  void SetAccessibleName(const std::string& name) override { TWebElement::SetAccessibleName(name); }
  void SetAccessibleDescription(const std::string& description) override {
    TWebElement::SetAccessibleDescription(description);
  }

 protected:
  using TWebElement::TWebElement;
};

// The element of another control's peer on the page; nullptr for none.
inline TWebElement* ElementOfPeer(TControlPeer* peer) { return dynamic_cast<TWebElement*>(peer); }
