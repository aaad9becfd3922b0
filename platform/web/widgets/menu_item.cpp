#include "widgets/menu_item.h"

#include <emscripten.h>

#include <vector>

#include "widgets/access_key_caption.h"
#include "widgets/application.h"
#include "widgets/dom.h"
#include "widgets/popup_menu.h"

namespace {

// The items by element handle, so the page's choice finds its item; a freed
// item leaves nullptr behind.
std::vector<TMenuItem*>& ByElement() {
  static std::vector<TMenuItem*> items;
  return items;
}

}  // namespace

// The page closes the menu before it calls this, so a handler that reports
// an error or starts a download does so over the window, not the menu.
extern "C" EMSCRIPTEN_KEEPALIVE void zw_menu_item_chosen(int element) {
  if (element <= 0 || element >= static_cast<int>(ByElement().size())) return;
  if (TMenuItem* item = ByElement()[element]) item->Click();
}

TMenuItem::TMenuItem(const TPopupMenu& menu) : element_(zw_create("div", menu.Element())) {
  if (ByElement().size() <= static_cast<std::size_t>(element_))
    ByElement().resize(static_cast<std::size_t>(element_) + 1, nullptr);
  ByElement()[element_] = this;
  zw_set_class(element_, "zw-menu-item");
  zw_set_attribute(element_, "role", "menuitem");
  // The menu's keys and the pointer focus it; Tab never stops at it.
  zw_set_tab_index(element_, -1);
}

TMenuItem::~TMenuItem() {
  ByElement()[element_] = nullptr;
  zw_destroy(element_);
}

void TMenuItem::SetName(const std::string& name) {
  name_ = name;
  zw_set_attribute(element_, "id", name.c_str());
}

void TMenuItem::SetCaption(const std::string& caption) {
  caption_ = caption;
  const TAccessKeyCaption split = SplitAccessKey(caption);
  zw_set_button_caption(element_, split.Before.c_str(), split.Key.c_str(), split.After.c_str());
  // In an open menu the letter alone chooses the item; the page's menu reads
  // it from here.
  if (split.AccessKey == 0) {
    zw_remove_attribute(element_, "aria-keyshortcuts");
  } else {
    const std::string key(1, split.AccessKey);
    zw_set_attribute(element_, "aria-keyshortcuts", key.c_str());
  }
}

void TMenuItem::SetEnabled(bool enabled) {
  enabled_ = enabled;
  zw_set_disabled(element_, enabled ? 0 : 1);
}

void TMenuItem::SetVisible(bool visible) {
  visible_ = visible;
  if (visible) {
    zw_remove_attribute(element_, "hidden");
  } else {
    zw_set_attribute(element_, "hidden", "");
  }
}

void TMenuItem::Click() {
  if (enabled_ && visible_) DispatchEvent(OnClick, this);
}
