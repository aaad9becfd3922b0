// Popup menus and their items as QMenus and QActions.
#include <QAction>
#include <QMenu>

#include "platform/components/menu_item.h"
#include "platform/components/popup_menu.h"
#include "platform/qt/qt_peer.h"
#include "platform/qt/qt_peer_factory.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_widget_set.h"

namespace {

class MenuItemPeer final : public TMenuItemPeer {
 public:
  MenuItemPeer(TMenuItem& item, QMenu& menu) : action_(std::make_unique<QAction>(&menu)) {
    menu.addAction(action_.get());
    // Queued: the menu closes first, so a handler that opens a dialog does
    // not open it from inside the menu's own event loop.
    QObject::connect(
        action_.get(), &QAction::triggered, action_.get(), [&item] { item.Click(); },
        Qt::QueuedConnection);
  }

  void SetName(const std::string& name) override { action_->setObjectName(ToQString(name)); }
  // Qt finds the key in the text itself.
  void SetCaption(const TAccessKeyCaption& caption) override {
    action_->setText(MnemonicText(caption));
  }
  void SetEnabled(bool enabled) override { action_->setEnabled(enabled); }
  void SetVisible(bool visible) override { action_->setVisible(visible); }
  void SetChecked(std::optional<bool> checked) override {
    action_->setCheckable(checked.has_value());
    action_->setChecked(checked.value_or(false));
  }

 private:
  // Freed before the menu: the menu frees its items' peers first.
  std::unique_ptr<QAction> action_;
};

class MenuPeer final : public TMenuPeer {
 public:
  explicit MenuPeer(QWidget* owner) : menu_(std::make_unique<QMenu>(owner)) {}

  void SetName(const std::string& name) override { menu_->setObjectName(ToQString(name)); }
  void SetAccessibleName(const std::string& name) override {
    menu_->setAccessibleName(ToQString(name));
  }
  std::unique_ptr<TMenuItemPeer> CreateItem(TMenuItem& item) override {
    return std::make_unique<MenuItemPeer>(item, *menu_);
  }
  void Popup(TControlPeer& over, int x, int y) override {
    menu_->popup(QtWidgetOfPeer(over).mapToGlobal(QPoint(x, y)));
  }

  QMenu& Menu() const { return *menu_; }

 private:
  // Freed before the owner's widget: the owner frees its menus first.
  std::unique_ptr<QMenu> menu_;
};

}  // namespace

std::unique_ptr<TMenuPeer> TQtPeerFactory::CreateMenu(TPopupMenu& /*menu*/, TControlPeer* owner) {
  return std::make_unique<MenuPeer>(owner != nullptr ? &QtWidgetOfPeer(*owner) : nullptr);
}

QMenu& QtMenuOf(const TPopupMenu& menu) { return static_cast<const MenuPeer&>(menu.Peer()).Menu(); }
