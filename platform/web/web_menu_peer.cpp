#include <emscripten.h>

#include <string>

#include "platform/components/menu_item.h"
#include "platform/web/by_element.h"
#include "platform/web/dom.h"
#include "platform/web/web_menu_peer.h"
#include "platform/web/web_peer_of.h"

namespace {

class TWebMenuItemPeer;

// The items by element handle, so the page's choice finds its item; a freed
// item leaves nullptr behind.
TByElement<TWebMenuItemPeer>& ByElement() {
  static TByElement<TWebMenuItemPeer> items;
  return items;
}

// An element of role "menuitem" in the menu's.
class TWebMenuItemPeer final : public TMenuItemPeer {
 public:
  TWebMenuItemPeer(TMenuItem& item, int menuElement)
      : item_(item), element_(zw_create("div", menuElement)) {
    ByElement().Add(element_, this);
    zw_set_class(element_, "zw-menu-item");
    zw_set_attribute(element_, "role", "menuitem");
    // The menu's keys and the pointer focus it; Tab never stops at it.
    zw_set_tab_index(element_, -1);
  }
  TWebMenuItemPeer(const TWebMenuItemPeer&) = delete;
  TWebMenuItemPeer& operator=(const TWebMenuItemPeer&) = delete;
  ~TWebMenuItemPeer() override {
    ByElement().Remove(element_);
    zw_destroy(element_);
  }

  void SetName(const std::string& name) override { zw_set_attribute(element_, "id", name.c_str()); }

  void SetCaption(const TAccessKeyCaption& caption) override {
    zw_set_button_caption(element_, caption.Before.c_str(), caption.Key.c_str(),
                          caption.After.c_str());
    // In an open menu the letter alone chooses the item; the page's menu
    // reads it from here, in place of the Alt+ the caption wrote.
    if (caption.AccessKey == 0) {
      zw_remove_attribute(element_, "aria-keyshortcuts");
    } else {
      const std::string key(1, caption.AccessKey);
      zw_set_attribute(element_, "aria-keyshortcuts", key.c_str());
    }
  }

  void SetEnabled(bool enabled) override { zw_set_disabled(element_, enabled ? 0 : 1); }

  void SetVisible(bool visible) override {
    if (visible) {
      zw_remove_attribute(element_, "hidden");
    } else {
      zw_set_attribute(element_, "hidden", "");
    }
  }

  void SetChecked(std::optional<bool> checked) override {
    zw_set_attribute(element_, "role", checked ? "menuitemcheckbox" : "menuitem");
    if (checked) {
      zw_set_attribute(element_, "aria-checked", *checked ? "true" : "false");
    } else {
      zw_remove_attribute(element_, "aria-checked");
    }
  }

  TMenuItem& Item() const { return item_; }

 private:
  TMenuItem& item_;
  int element_;
};

// An element of role "menu" in the owner's window, hidden until it pops up
// and kept inside the window's box.
class TWebMenuPeer final : public TMenuPeer {
 public:
  explicit TWebMenuPeer(TWebElement* window)
      : window_(window), element_(zw_create("div", window ? window->Element() : 0)) {
    zw_set_class(element_, "zw-menu");
    zw_set_attribute(element_, "role", "menu");
    zw_set_attribute(element_, "hidden", "");
    // Holds the focus while the pointer is off every item.
    zw_set_tab_index(element_, -1);
    zw_listen_menu(element_);
  }
  TWebMenuPeer(const TWebMenuPeer&) = delete;
  TWebMenuPeer& operator=(const TWebMenuPeer&) = delete;
  ~TWebMenuPeer() override { zw_destroy(element_); }

  void SetName(const std::string& name) override { zw_set_attribute(element_, "id", name.c_str()); }

  void SetAccessibleName(const std::string& name) override {
    zw_set_attribute(element_, "aria-label", name.c_str());
  }

  std::unique_ptr<TMenuItemPeer> CreateItem(TMenuItem& item) override {
    return std::make_unique<TWebMenuItemPeer>(item, element_);
  }

  void Popup(TControlPeer& over, int x, int y) override {
    // Each control's bounds are in its parent's coordinates, up to the
    // window whose element holds the menu's.
    for (const TWebElement* element = ElementOfPeer(&over);
         element != nullptr && element != window_; element = element->Parent()) {
      x += element->Left();
      y += element->Top();
    }
    zw_popup_menu(element_, x, y);
  }

 private:
  TWebElement* window_;
  int element_;
};

}  // namespace

// The page closes the menu before it calls this, so a handler that reports
// an error or starts a download does so over the window, not the menu.
extern "C" EMSCRIPTEN_KEEPALIVE void zw_menu_item_chosen(int element) {
  if (TWebMenuItemPeer* peer = ByElement().Find(element)) peer->Item().Click();
}

std::unique_ptr<TMenuPeer> MakeWebMenu(TControlPeer* owner) {
  TWebElement* element = ElementOfPeer(owner);
  return std::make_unique<TWebMenuPeer>(element ? &element->Window() : nullptr);
}
