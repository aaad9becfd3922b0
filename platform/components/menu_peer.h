#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/components/access_key_caption.h"

class TControlPeer;
class TMenuItem;

// The native side of a popup menu's item. Choosing it while enabled closes
// the menu, then calls TMenuItem::Click.
class TMenuItemPeer {
 public:
  virtual ~TMenuItemPeer() = default;
  virtual void SetName(const std::string& name) = 0;
  // The caption with its access key underlined; the key chooses the item
  // while the menu is open.
  virtual void SetCaption(const TAccessKeyCaption& caption) = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual void SetVisible(bool visible) = 0;
  // A check mark beside the caption; none: the item is no switch.
  virtual void SetChecked(std::optional<bool> checked) = 0;
};

// The native side of a popup menu.
class TMenuPeer {
 public:
  virtual ~TMenuPeer() = default;
  virtual void SetName(const std::string& name) = 0;
  virtual void SetAccessibleName(const std::string& name) = 0;
  virtual std::unique_ptr<TMenuItemPeer> CreateItem(TMenuItem& item) = 0;
  // Opens the menu with its corner at (x, y) in over's coordinates.
  virtual void Popup(TControlPeer& over, int x, int y) = 0;
};
