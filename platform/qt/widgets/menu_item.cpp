#include "widgets/menu_item.h"

#include "widgets/application.h"
#include "widgets/qt_text.h"

TMenuItem::TMenuItem(QObject* menu) : QAction(menu) {
  // Queued: the menu closes first, so a handler that opens a dialog does not
  // open it from inside the menu's own event loop.
  connect(
      this, &QAction::triggered, this, [this] { DispatchEvent(OnClick, this); },
      Qt::QueuedConnection);
}

std::string TMenuItem::Name() const { return ToText(objectName()); }

void TMenuItem::SetName(const std::string& name) { setObjectName(ToQString(name)); }

std::string TMenuItem::Caption() const { return ToText(text()); }

void TMenuItem::SetCaption(const std::string& caption) { setText(ToQString(caption)); }

void TMenuItem::Click() {
  if (isEnabled() && isVisible()) DispatchEvent(OnClick, this);
}
