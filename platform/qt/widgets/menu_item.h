#pragma once

#include <QAction>
#include <string>

#include "platform/core/component.h"

// An item of a popup menu. Its caption marks the access key with '&', as a
// button's does ("画像をコピー(&C)"). Choosing it, by mouse or by key, runs
// OnClick through the application's guard, with the item as sender.
class TMenuItem : public QAction, public TComponent {
  Q_OBJECT

 public:
  // Owned by its menu (TPopupMenu::AddItem).
  explicit TMenuItem(QObject* menu);

  std::string Name() const;
  void SetName(const std::string& name);
  std::string Caption() const;
  void SetCaption(const std::string& caption);
  bool Enabled() const { return isEnabled(); }
  void SetEnabled(bool enabled) { setEnabled(enabled); }
  bool Visible() const { return isVisible(); }
  void SetVisible(bool visible) { setVisible(visible); }

  TNotifyEvent OnClick;
  // Chooses the item, as the user does; nothing while it is disabled or
  // hidden.
  void Click();
};
