/*
 * Ties a popup menu to its native peer, which in turn makes the peers of the items added here.
 */
#include "platform/components/popup_menu.h"

#include "platform/components/control.h"
#include "platform/components/menu_item.h"
#include "platform/components/widget_set.h"

// The peer gets a null owner when there is no owner or the owner has no peer; an owner adopts the
// menu in either case.
TPopupMenu::TPopupMenu(TControl* owner)
    : peer_(WidgetSet().Peers().CreateMenu(
          *this, owner != nullptr && owner->HasPeer() ? &owner->Peer() : nullptr)) {
  if (owner) owner->Adopt(this);
}

TPopupMenu::~TPopupMenu() {
  // The items go first, while the menu's peer still holds theirs.
  FreeOwned();
}

void TPopupMenu::SetName(const std::string& name) {
  TComponent::SetName(name);
  peer_->SetName(name);
}

void TPopupMenu::SetAccessibleName(const std::string& name) { peer_->SetAccessibleName(name); }

TMenuItem* TPopupMenu::AddItem() {
  auto* item = new TMenuItem(*this);
  Adopt(item);
  items_.push_back(item);
  return item;
}

void TPopupMenu::Popup(TControl& control, int x, int y) {
  // Over a control without a peer nothing opens.
  if (control.HasPeer()) peer_->Popup(control.Peer(), x, y);
}
