#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"

class TControl;
class TMenuItem;

// A menu that pops up over a control (TControl::SetPopupMenu): on a
// right-click where the pointer is, a long press, or the menu key. It is an
// element of role "menu" in the owner's window, hidden until it pops up and
// kept inside the window's box. The keys work as in a desktop menu: the
// arrows move, Enter or Space chooses, an item's access key chooses it;
// Escape, a click elsewhere, a scroll or leaving the page closes it, and
// the focus goes back where it was. The owner frees it with itself.
class TPopupMenu : public TComponent {
 public:
  explicit TPopupMenu(TControl* owner);
  TPopupMenu(const TPopupMenu&) = delete;
  TPopupMenu& operator=(const TPopupMenu&) = delete;
  ~TPopupMenu() override;

  const std::string& Name() const { return name_; }
  void SetName(const std::string& name);
  // What a screen reader calls the menu (aria-label).
  void SetAccessibleName(const std::string& name);

  // A new item at the end, owned by the menu.
  TMenuItem* AddItem();
  std::vector<TMenuItem*> Items() const;

  // Opens the menu with its corner at (x, y) in control's coordinates.
  void Popup(TControl& control, int x, int y);

  int Element() const { return element_; }

 private:
  // The control whose element holds the menu's: the owner's window, so the
  // menu is placed in and kept inside the window's box.
  TControl* host_;
  int element_;
  std::string name_;
  std::vector<std::unique_ptr<TMenuItem>> items_;
};
