#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/components/component.h"
#include "platform/components/menu_peer.h"

class TPopupMenu;

// An item of a popup menu. Its caption marks the access key with '&', as a
// button's does ("画像をコピー(&C)"); while the menu is open that letter
// chooses the item. Choosing it, by mouse or by key, closes the menu and
// runs OnClick through the application's guard, with the item as sender.
class TMenuItem : public TComponent {
 public:
  // Owned by its menu (TPopupMenu::AddItem).
  explicit TMenuItem(TPopupMenu& menu);

  void SetName(const std::string& name) override;
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // A hidden item is not shown, and the keys pass over it.
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  // A check mark beside the caption; none (the start): no switch.
  std::optional<bool> Checked() const { return checked_; }
  void SetChecked(std::optional<bool> checked);

  TNotifyEvent OnClick;
  // Chooses the item, as the user does; nothing while it is disabled or
  // hidden.
  void Click();

 private:
  std::unique_ptr<TMenuItemPeer> peer_;
  std::string caption_;
  bool enabled_ = true;
  bool visible_ = true;
  std::optional<bool> checked_;
};
