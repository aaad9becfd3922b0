#pragma once

#include <memory>
#include <vector>

#include "platform/components/component.h"
#include "platform/components/menu_peer.h"

class TControl;
class TMenuItem;

// A menu that pops up over a control (TControl::SetPopupMenu): on a
// right-click where the pointer is, a long press, or the menu key. The keys
// work as in any desktop menu: the arrows move, Enter chooses, an item's
// access key chooses it; Escape or a click elsewhere closes it. The owner
// frees it with itself.
class TPopupMenu : public TComponent {
 public:
  explicit TPopupMenu(TControl* owner);
  ~TPopupMenu() override;

  void SetName(const std::string& name) override;
  // What a screen reader calls the menu.
  void SetAccessibleName(const std::string& name);

  // A new item at the end, owned by the menu.
  TMenuItem* AddItem();
  const std::vector<TMenuItem*>& Items() const { return items_; }

  // Opens the menu with its corner at (x, y) in control's coordinates.
  void Popup(TControl& control, int x, int y);

  TMenuPeer& Peer() const { return *peer_; }

 private:
  std::unique_ptr<TMenuPeer> peer_;
  std::vector<TMenuItem*> items_;  // owned as components, in the order shown
};
