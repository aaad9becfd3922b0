#include "widgets/popup_menu.h"

#include "widgets/control.h"
#include "widgets/dom.h"
#include "widgets/menu_item.h"

namespace {

// The outermost control around owner: its window.
TControl* WindowOf(TControl* owner) {
  TControl* window = owner;
  while (window != nullptr && window->Parent() != nullptr) window = window->Parent();
  return window;
}

}  // namespace

TPopupMenu::TPopupMenu(TControl* owner)
    : host_(WindowOf(owner)), element_(zw_create("div", host_ ? host_->Element() : 0)) {
  zw_set_class(element_, "zw-menu");
  zw_set_attribute(element_, "role", "menu");
  zw_set_attribute(element_, "hidden", "");
  // Holds the focus while the pointer is off every item.
  zw_set_tab_index(element_, -1);
  zw_listen_menu(element_);
  if (owner) owner->Adopt(this);
}

TPopupMenu::~TPopupMenu() {
  items_.clear();
  zw_destroy(element_);
}

void TPopupMenu::SetName(const std::string& name) {
  name_ = name;
  zw_set_attribute(element_, "id", name.c_str());
}

void TPopupMenu::SetAccessibleName(const std::string& name) {
  zw_set_attribute(element_, "aria-label", name.c_str());
}

TMenuItem* TPopupMenu::AddItem() {
  items_.push_back(std::make_unique<TMenuItem>(*this));
  return items_.back().get();
}

std::vector<TMenuItem*> TPopupMenu::Items() const {
  std::vector<TMenuItem*> items;
  items.reserve(items_.size());
  for (const auto& item : items_) items.push_back(item.get());
  return items;
}

void TPopupMenu::Popup(TControl& control, int x, int y) {
  // Each control's bounds are in its parent's coordinates, up to the window
  // whose element holds the menu's.
  for (const TControl* c = &control; c != nullptr && c != host_; c = c->Parent()) {
    x += c->Left();
    y += c->Top();
  }
  zw_popup_menu(element_, x, y);
}
