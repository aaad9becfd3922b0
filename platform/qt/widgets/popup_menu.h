#pragma once

#include <QMenu>
#include <string>
#include <vector>

#include "platform/core/component.h"

class TControl;
class TMenuItem;

// A menu that pops up over a control (TControl::SetPopupMenu): on a
// right-click where the pointer is, or on the menu key. It is in Qt's own
// Japanese font and closes on Escape or a click elsewhere. The form owns it.
class TPopupMenu : public QMenu, public TComponent {
  Q_OBJECT

 public:
  explicit TPopupMenu(QWidget* owner);

  std::string Name() const;
  void SetName(const std::string& name);
  // What a screen reader calls the menu.
  void SetAccessibleName(const std::string& name);

  // A new item at the end, owned by the menu.
  TMenuItem* AddItem();
  std::vector<TMenuItem*> Items() const;

  // Opens the menu with its corner at (x, y) in control's coordinates.
  void Popup(TControl& control, int x, int y);
};
