// The Qt side of the platform: access keys, Enter, a panel's access key and
// press action, and the tab order.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "platform/components/button.h"
#include "platform/components/form_builder.h"
#include "platform/components/panel.h"
#include "platform/core/errors.h"
#include "platform_qt_fixture.h"

namespace {

// Sends keys and accessible actions to a shown form and checks which control is pressed or
// focused. The first two tests count handler calls for buttons and for a panel, each in the
// enabled and the disabled state. The last builds a form from a description and walks it with Tab.
TEST_F(PlatformQt, AccessKeysAndEnterPressEnabledButtonsAtOnce) {
  auto* go = new TButton(&form);
  go->SetCaption("実行 (&G)");
  go->SetBounds(10, 10, 75, 25);
  auto* stop = new TButton(&form);
  stop->SetCaption("停止 (&S)");
  stop->SetBounds(100, 10, 75, 25);
  stop->SetEnabled(false);
  int goPresses = 0;
  int stopPresses = 0;
  go->OnClick = [&](TComponent*) { ++goPresses; };
  stop->OnClick = [&](TComponent*) { ++stopPresses; };
  // Return and keypad Enter are expected to press the button that has the focus, so one must have
  // it before the table runs.
  QtWidgetOf(*go).setFocus();
  ShowActive();

  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int goPresses;
    int stopPresses;
  };
  // Alt+S expects no press because stop is disabled, and the plain G shows that the letter needs
  // Alt.
  const Case cases[] = {
      {Qt::Key_G, Qt::AltModifier, 1, 0},     {Qt::Key_S, Qt::AltModifier, 0, 0},
      {Qt::Key_Return, Qt::NoModifier, 1, 0}, {Qt::Key_Enter, Qt::KeypadModifier, 1, 0},
      {Qt::Key_G, Qt::NoModifier, 0, 0},
  };
  for (const Case& c : cases) {
    goPresses = stopPresses = 0;
    Key(c.key, c.modifiers);
    EXPECT_EQ(goPresses, c.goPresses) << c.key;
    EXPECT_EQ(stopPresses, c.stopPresses) << c.key;
  }
  stop->SetEnabled(true);
  // The same key as in the table's second row, so the silence there came from the disabled state
  // and not from a missing access key.
  Key(Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(stopPresses, 1);
}

// A panel takes no focus; Alt with its access key and the accessible press
// action reach it instead, each as one click through the handler guard.
TEST_F(PlatformQt, APanelsAccessKeyAndPressActionClickItWhileItIsEnabled) {
  auto* panel = new TPanel(&form);
  panel->SetBounds(10, 10, 200, 40);
  panel->SetAccessKey('7');
  auto* other = new TPanel(&form);  // no key, no handler
  other->SetBounds(10, 60, 200, 40);
  std::vector<TComponent*> senders;
  bool failing = false;
  panel->OnClick = [&](TComponent* sender) {
    // Recorded before the throw, so a press that fails still counts in senders.
    senders.push_back(sender);
    if (failing) throw RangeError();
  };
  ShowActive();
  const QString press = QAccessibleActionInterface::pressAction();
  const auto actions = [](TPanel* p) {
    return QAccessible::queryAccessibleInterface(&QtWidgetOf(*p))->actionInterface();
  };
  EXPECT_EQ(actions(panel)->keyBindingsForAction(press), QStringList{"Alt+7"});
  EXPECT_FALSE(actions(other)->actionNames().contains(press));

  struct Way {
    const char* what;
    std::function<void()> press;
  };
  // Both ways go through the same three stages: a plain press, a press whose handler throws, and a
  // press while the panel is disabled. The size of senders goes 1, 2, 2.
  const Way ways[] = {
      {"Alt+7", [&] { Key(Qt::Key_7, Qt::AltModifier); }},
      {"press action", [&] { actions(panel)->doAction(press); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    senders.clear();
    reports.clear();
    way.press();
    EXPECT_EQ(senders, std::vector<TComponent*>{panel});

    failing = true;
    way.press();
    // Left on, it would make the next way's first press add a report of its own, and the check for
    // exactly one would fail.
    failing = false;
    EXPECT_EQ(senders.size(), 2u);
    EXPECT_EQ(reports, std::vector<std::string>{"範囲チェックエラー"});

    panel->SetEnabled(false);
    EXPECT_FALSE(actions(panel)->actionNames().contains(press));
    // Pressed although the action is no longer offered: calling it directly must do nothing
    // either, so senders stays at 2.
    way.press();
    EXPECT_EQ(senders.size(), 2u);
    // The next way and the digit checks after the loop need the panel enabled again.
    panel->SetEnabled(true);
    EXPECT_TRUE(actions(panel)->actionNames().contains(press));
  }
  // Other digits, and the digit without Alt, press nothing.
  senders.clear();
  Key(Qt::Key_8, Qt::AltModifier);
  Key(Qt::Key_7);
  EXPECT_TRUE(senders.empty());
  // Zero takes the access key away, so the Alt+7 that worked in the loop now does nothing.
  panel->SetAccessKey(0);
  Key(Qt::Key_7, Qt::AltModifier);
  EXPECT_TRUE(senders.empty());
}

TEST_F(PlatformQt, FocusFollowsTheTabOrdersDepthFirstAndSkipsPanels) {
  TFormDescription description{.Caption = "tab", .ClientWidth = 300, .ClientHeight = 200};
  using K = TControlKind;
  // The rows are listed against their tab order, so following the declarations would reach c
  // first. By TabOrder, Early (0) comes before Late (1), and inside Early a (0) comes before b
  // (1), which gives a, b, c.
  description.Controls = {
      {.Name = "Late", .Kind = K::Panel, .Bounds = TBounds{0, 100, 300, 50}, .TabOrder = 1},
      {.Name = "c",
       .Kind = K::Button,
       .Parent = "Late",
       .Bounds = TBounds{5, 5, 60, 25},
       .TabOrder = 0},
      {.Name = "Early", .Kind = K::Panel, .Bounds = TBounds{0, 0, 300, 50}, .TabOrder = 0},
      {.Name = "b",
       .Kind = K::Edit,
       .Parent = "Early",
       .Bounds = TBounds{70, 5, 60, 21},
       .TabOrder = 1},
      {.Name = "a",
       .Kind = K::Button,
       .Parent = "Early",
       .Bounds = TBounds{5, 5, 60, 25},
       .TabOrder = 0},
  };
  BuildForm(form, description);
  ShowActive();
  // The first a is checked before any Tab is sent, so showing the form must already put the focus
  // there. The last a checks that Tab wraps round from c.
  for (const char* expected : {"a", "b", "c", "a"}) {
    // Finding the widget relies on its Qt object name being the Name given in its row.
    EXPECT_EQ(QApplication::focusWidget(), Window().findChild<QWidget*>(expected)) << expected;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
}

}  // namespace
