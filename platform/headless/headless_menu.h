#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/components/menu_peer.h"

// A popup menu's item as the headless widget set keeps it. A test chooses
// an item with TMenuItem::Click, as the open menu would.
class THeadlessMenuItemPeer final : public TMenuItemPeer {
 public:
  void SetName(const std::string& name) override { Name = name; }
  void SetCaption(const TAccessKeyCaption& caption) override { Caption = caption; }
  void SetEnabled(bool enabled) override { Enabled = enabled; }
  void SetVisible(bool visible) override { Visible = visible; }
  void SetChecked(std::optional<bool> checked) override { Checked = checked; }

  std::string Name;
  TAccessKeyCaption Caption;
  bool Enabled = true;
  bool Visible = true;
  std::optional<bool> Checked;
};

// A popup menu: it keeps where it was last opened.
class THeadlessMenuPeer final : public TMenuPeer {
 public:
  void SetName(const std::string& name) override { Name = name; }
  void SetAccessibleName(const std::string& name) override { AccessibleName = name; }
  std::unique_ptr<TMenuItemPeer> CreateItem(TMenuItem& item) override;
  void Popup(TControlPeer& over, int x, int y) override;

  std::string Name;
  std::string AccessibleName;
  int ItemsMade = 0;
  struct TPopup {
    TControlPeer* Over = nullptr;
    int X = 0, Y = 0;
  };
  std::optional<TPopup> LastPopup;
  int Popups = 0;
};
