#include "widgets/popup_menu.h"

#include "widgets/control.h"
#include "widgets/menu_item.h"
#include "widgets/qt_text.h"

TPopupMenu::TPopupMenu(QWidget* owner) : QMenu(owner) {}

std::string TPopupMenu::Name() const { return ToText(objectName()); }

void TPopupMenu::SetName(const std::string& name) { setObjectName(ToQString(name)); }

void TPopupMenu::SetAccessibleName(const std::string& name) { setAccessibleName(ToQString(name)); }

TMenuItem* TPopupMenu::AddItem() {
  auto* item = new TMenuItem(this);  // owned by the menu
  addAction(item);
  return item;
}

std::vector<TMenuItem*> TPopupMenu::Items() const {
  std::vector<TMenuItem*> items;
  for (QAction* action : actions())
    if (auto* item = qobject_cast<TMenuItem*>(action)) items.push_back(item);
  return items;
}

// A control's side of its menu lives here, so that a control without one
// needs nothing of the menus.
void TControl::SetPopupMenu(TPopupMenu* menu) {
  QObject::disconnect(popupRequest_);
  popupMenu_ = menu;
  widget_.setContextMenuPolicy(menu ? Qt::CustomContextMenu : Qt::DefaultContextMenu);
  if (menu == nullptr) return;
  // The menu is the connection's context: it ends when the menu is freed.
  popupRequest_ =
      QObject::connect(&widget_, &QWidget::customContextMenuRequested, menu,
                       [this, menu](const QPoint& at) { menu->Popup(*this, at.x(), at.y()); });
}

void TPopupMenu::Popup(TControl& control, int x, int y) {
  popup(control.widget().mapToGlobal(QPoint(x, y)));
}
