// Popup menus and their items.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/components/application.h"
#include "platform/components/button.h"
#include "platform/components/edit.h"
#include "platform/components/form.h"
#include "platform/components/image.h"
#include "platform/components/label.h"
#include "platform/components/menu_item.h"
#include "platform/components/panel.h"
#include "platform/components/popup_menu.h"
#include "platform/headless/headless_menu.h"
#include "platform/headless/headless_widget_set.h"
#include "tests/component_events.h"
#include "tests/headless_form.h"

namespace {

using namespace component_events;

class PopupMenu : public HeadlessForm {};

TEST_F(PopupMenu, AControlWithAMenuTakesTheRequestAndItemsRunWhileEnabledAndVisible) {
  auto* menu = new TPopupMenu(&form);
  menu->SetName("PictureMenu");
  TMenuItem* copy = menu->AddItem();
  copy->SetName("MenuCopy");
  copy->SetCaption("画像をコピー(&C)");
  TMenuItem* save = menu->AddItem();
  save->SetName("MenuSave");
  EXPECT_EQ(form.FindComponent("PictureMenu"), menu);
  EXPECT_EQ(form.FindComponent("MenuCopy"), copy);
  EXPECT_EQ(form.FindComponent("MenuSave"), save);
  EXPECT_EQ(form.FindComponent("MenuNone"), nullptr);

  const TPeerEvent request{.Kind = Kind::ContextMenu, .X = 10, .Y = 5};
  const std::pair<const char*, TControl*> controls[] = {
      {"panel", new TPanel(&form)}, {"button", new TButton(&form)}, {"edit", new TEdit(&form)},
      {"label", new TLabel(&form)}, {"image", new TImage(&form)},
  };
  for (const auto& [kind, control] : controls) {
    EXPECT_FALSE(control->HandlePeerEvent(request)) << kind;  // the platform's own menu
    control->SetPopupMenu(menu);
    EXPECT_EQ(control->PopupMenu(), menu) << kind;
    EXPECT_TRUE(control->HandlePeerEvent(request)) << kind;
    // Disabled, it opens none, but the platform's stays shut too.
    control->SetEnabled(false);
    EXPECT_TRUE(control->HandlePeerEvent(request)) << kind;
    control->SetPopupMenu(nullptr);
    EXPECT_EQ(control->PopupMenu(), nullptr) << kind;
    EXPECT_FALSE(control->HandlePeerEvent(request)) << kind;
  }

  const struct {
    bool enabled;
    bool visible;
    bool runs;
  } cases[] = {
      {true, true, true}, {false, true, false}, {true, false, false}, {false, false, false}};
  for (const auto& c : cases) {
    std::vector<TComponent*> senders;
    copy->OnClick = [&](TComponent* sender) { senders.push_back(sender); };
    copy->SetEnabled(c.enabled);
    copy->SetVisible(c.visible);
    copy->Click();
    EXPECT_EQ(senders, c.runs ? std::vector<TComponent*>{copy} : std::vector<TComponent*>{})
        << "enabled " << c.enabled << ", visible " << c.visible;
  }
}

// The bitmap has the control's size in device pixels: design size times
// the zoom, rounded to whole pixels, made on the first drawing and kept
// until the zoom changes.

// The menu key and Shift+F10 open the control's menu at its top-left
// corner; any other key, F10 alone included, goes to the control's own key
// handler with its modifiers.
TEST_F(PopupMenu, TheMenuKeyOrShiftF10OpensItAtTheCornerAndOtherKeysGoToTheControl) {
  auto* image = new TImage(&form);
  auto* menu = new TPopupMenu(&form);
  menu->AddItem();
  image->SetPopupMenu(menu);
  std::vector<TKeyPress> heard;
  image->OnKeyDown = [&](TComponent*, const TKeyPress& key) {
    heard.push_back(key);
    return true;
  };
  auto& peer = dynamic_cast<THeadlessMenuPeer&>(menu->Peer());
  const struct {
    TPeerEvent key;
    bool opens;
  } cases[] = {
      {{.Kind = Kind::KeyDown, .Key = TKey::Menu}, true},
      {{.Kind = Kind::KeyDown, .Key = TKey::F10, .Shift = true}, true},
      {{.Kind = Kind::KeyDown, .Key = TKey::F10}, false},
      {{.Kind = Kind::KeyDown, .Key = TKey::H, .Ctrl = true, .Alt = true}, false},
  };
  for (const auto& c : cases) {
    const int popups = peer.Popups;
    heard.clear();
    EXPECT_TRUE(image->HandlePeerEvent(c.key));
    EXPECT_EQ(peer.Popups - popups, c.opens ? 1 : 0) << static_cast<int>(c.key.Key);
    if (c.opens) {
      EXPECT_EQ(peer.LastPopup->X, 0);
      EXPECT_EQ(peer.LastPopup->Y, 0);
      EXPECT_TRUE(heard.empty());
    } else {
      ASSERT_EQ(heard.size(), 1u);
      EXPECT_EQ(heard[0].Key, c.key.Key);
      EXPECT_EQ(heard[0].Ctrl, c.key.Ctrl);
      EXPECT_EQ(heard[0].Alt, c.key.Alt);
    }
  }
}

}  // namespace
