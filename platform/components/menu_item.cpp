/*
 * Mirrors a popup menu item's state into its native peer and turns a choice of the item into
 * OnClick.
 */
#include "platform/components/menu_item.h"

#include "platform/components/access_key_caption.h"
#include "platform/components/application.h"
#include "platform/components/popup_menu.h"

// The menu's own peer makes the item's, so it must exist before any item does.
TMenuItem::TMenuItem(TPopupMenu& menu) : peer_(menu.Peer().CreateItem(*this)) {}

void TMenuItem::SetName(const std::string& name) {
  TComponent::SetName(name);
  peer_->SetName(name);
}

void TMenuItem::SetCaption(const std::string& caption) {
  caption_ = caption;
  // caption_ keeps the '&' mark, while the peer gets the caption already split.
  peer_->SetCaption(SplitAccessKey(caption));
}

void TMenuItem::SetEnabled(bool enabled) {
  enabled_ = enabled;
  peer_->SetEnabled(enabled);
}

void TMenuItem::SetVisible(bool visible) {
  visible_ = visible;
  peer_->SetVisible(visible);
}

void TMenuItem::SetChecked(std::optional<bool> checked) {
  checked_ = checked;
  peer_->SetChecked(checked);
}

void TMenuItem::Click() {
  if (enabled_ && visible_) DispatchEvent(OnClick, this);
}
