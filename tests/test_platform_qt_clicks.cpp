// The Qt side of the platform: what counts as a click, and a handler
// shared by controls.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <utility>
#include <vector>

#include "platform/components/edit.h"
#include "platform/components/label.h"
#include "platform/components/panel.h"
#include "platform_qt_fixture.h"

namespace {

// Sends Qt mouse events into a shown form and checks which of them reach the controls' handlers.
// The first test runs a table of gestures against a panel that holds an edit and a label, setting
// both counters back to zero before each row so that no row depends on another. The second gives
// two panels one handler and tells them apart by the sender. Both build the controls and set the
// handlers first, then call ShowActive, and only then use the mouse.
TEST_F(PlatformQt, OnlyAPressAndReleaseOnThePanelsOwnSurfaceIsAClick) {
  auto* panel = new TPanel(&form);
  panel->SetBounds(10, 10, 300, 100);
  auto* edit = new TEdit(panel);
  edit->SetBounds(10, 10, 60, 21);
  auto* label = new TLabel(panel);
  label->SetCaption("2");
  label->SetBounds(100, 10, 20, 20);
  int panelClicks = 0;
  int editDoubleClicks = 0;
  panel->OnClick = [&](TComponent*) { ++panelClicks; };
  edit->OnDblClick = [&](TComponent*) { ++editDoubleClicks; };
  ShowActive();

  // Clear of both children: the edit covers x 10 to 69 and the label x 100 to 119, and both end
  // above y 60.
  const QPoint bare(200, 60);
  const QPoint inChild(5, 5);
  struct Case {
    const char* what;
    std::function<void()> act;
    int panelClicks;
    int editDoubleClicks;
  };
  const Case cases[] = {
      {"click on the panel", [&] { Click(*panel, bare); }, 1, 0},
      {"double-click on the panel", [&] { DoubleClick(*panel, bare); }, 1, 0},
      {"click on its edit", [&] { Click(*edit, inChild); }, 0, 0},
      {"double-click on its edit", [&] { DoubleClick(*edit, inChild); }, 0, 1},
      {"click on its label", [&] { Click(*label, inChild); }, 0, 0},
      {"double-click on its label", [&] { DoubleClick(*label, inChild); }, 0, 0},
      {"press on the panel, release outside it",
       [&] {
         QTest::mousePress(Window().windowHandle(), Qt::LeftButton, {}, InWindow(*panel, bare));
         // Past the panel's right and bottom edges, since it covers x 10 to 309 and y 10 to 109.
         QTest::mouseRelease(Window().windowHandle(), Qt::LeftButton, {}, {350, 250});
       },
       0, 0},
      {"right click on the panel",
       [&] {
         QTest::mouseClick(Window().windowHandle(), Qt::RightButton, {}, InWindow(*panel, bare));
       },
       0, 0},
  };
  for (const Case& c : cases) {
    panelClicks = editDoubleClicks = 0;
    c.act();
    EXPECT_EQ(panelClicks, c.panelClicks) << c.what;
    EXPECT_EQ(editDoubleClicks, c.editDoubleClicks) << c.what;
  }
}

TEST_F(PlatformQt, AHandlerSharedByControlsTellsThemApartByTag) {
  std::vector<std::pair<int, TPanel*>> seen;
  const TNotifyEvent shared = [&](TComponent* sender) {
    seen.emplace_back(sender->Tag, dynamic_cast<TPanel*>(sender));
  };
  auto* first = new TPanel(&form);
  first->SetBounds(0, 0, 100, 40);
  first->Tag = 1;
  auto* second = new TPanel(&form);
  second->SetBounds(100, 0, 100, 40);
  second->Tag = 2;
  first->OnClick = second->OnClick = shared;
  ShowActive();
  // The later panel is clicked first, so the expected order follows the clicks and not the order
  // of creation.
  Click(*second, {50, 20});
  Click(*first, {50, 20});
  EXPECT_EQ(seen, (std::vector<std::pair<int, TPanel*>>{{2, second}, {1, first}}));
}

}  // namespace
