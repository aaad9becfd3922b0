// What counts as a click on a panel, a button and an edit, and access keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/components/application.h"
#include "platform/components/button.h"
#include "platform/components/edit.h"
#include "platform/components/form.h"
#include "platform/components/panel.h"
#include "platform/core/errors.h"
#include "platform/headless/headless_widget_set.h"
#include "tests/component_events.h"

namespace {

using namespace component_events;

// Feeds peer events and access keys to controls on the headless platform and checks which senders
// their handlers receive. The click test is a table: each row plays a sequence of events to one
// fresh control and states how many clicks should come out. The access key test builds one form of
// competing buttons and panels, presses keys through the application and through single controls,
// and ends with a handler that throws, to see where keys go while the error is being reported.
// Both record senders in a vector, so a wrong control and a wrong count fail alike.
TEST(Clicks, OnlyWhatThePlatformCallsAClickRunsTheHandler) {
  enum class Target { Panel, Button, Edit };
  using enum Target;
  struct Case {
    const char* what;
    Target target;
    bool enabled;
    std::vector<TPeerEvent> events;
    int clicks;
  };
  // Platforms may tell of a double-click as a second press, as a DoubleClick event or as both, and
  // each way must still give one click on a panel. The edit is the reverse: only a left
  // DoubleClick reaches its handler. A panel's click needs a left press and a left release that
  // both belong to the panel itself, and a release uses the press up, so a second one adds
  // nothing.
  const Case cases[] = {
      {"press and release on the panel", Panel, true, {kDown, kUp}, 1},
      {"double-click, second press counted 2", Panel, true, {kDown, kUp, kSecondDown, kUp}, 1},
      {"double-click as DoubleClick", Panel, true, {kDown, kUp, kDoubleClick, kUp}, 1},
      {"double-click, both ways", Panel, true, {kDown, kUp, kSecondDown, kUp, kDoubleClick}, 1},
      {"plain press, DoubleClick", Panel, true, {kDown, kUp, kDown, kDoubleClick, kUp}, 1},
      {"release off the panel", Panel, true, {kDown, kUpElsewhere}, 0},
      {"press on a child, release on the panel", Panel, true, {kDownOnChild, kUp}, 0},
      {"release without a press", Panel, true, {kUp}, 0},
      {"one press, two releases", Panel, true, {kDown, kUp, kUp}, 1},
      {"right button", Panel, true, {kRightDown, kRightUp}, 0},
      {"right release while the left is down", Panel, true, {kDown, kRightUp, kUpElsewhere}, 0},
      {"middle button", Panel, true, {kMiddleDown, kMiddleUp}, 0},
      {"disabled panel", Panel, false, {kDown, kUp}, 0},
      {"access key or press action", Panel, true, {kPress}, 1},
      {"press action on a disabled panel", Panel, false, {kPress}, 0},
      {"button activated", Button, true, {kActivate}, 1},
      {"disabled button activated", Button, false, {kActivate}, 0},
      // The button's own peer decides what a click is and says Activate.
      {"mouse alone on a button", Button, true, {kDown, kUp}, 0},
      {"double-click on the edit", Edit, true, {kDown, kUp, kDoubleClick, kUp}, 1},
      {"right double-click on the edit", Edit, true, {kRightDoubleClick}, 0},
      {"double-click on a disabled edit", Edit, false, {kDoubleClick}, 0},
      {"single click on the edit", Edit, true, {kDown, kUp}, 0},
  };
  // One application serves all rows and is declared outside the loop, so it outlives every form
  // made inside.
  int argc = 0;
  TApplication application{argc, nullptr};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Fresh controls: a press left over from the last case counts for nothing.
    TForm form;
    auto* panel = new TPanel(&form);
    auto* button = new TButton(&form);
    auto* edit = new TEdit(&form);
    std::vector<TComponent*> senders;
    const TNotifyEvent record = [&](TComponent* sender) { senders.push_back(sender); };
    // The edit is wired through OnDblClick, the other two through OnClick, so one recorder serves
    // all three.
    panel->OnClick = button->OnClick = edit->OnDblClick = record;
    TControl* target = c.target == Panel    ? static_cast<TControl*>(panel)
                       : c.target == Button ? static_cast<TControl*>(button)
                                            : static_cast<TControl*>(edit);
    // Only the target is disabled; the form and the other controls stay enabled.
    target->SetEnabled(c.enabled);
    for (const TPeerEvent& event : c.events) target->HandlePeerEvent(event);
    // The expected vector holds the target repeated clicks times: 1 gives {target}, 0 gives an
    // empty vector. Count and sender are checked together.
    EXPECT_EQ(senders, std::vector<TComponent*>(c.clicks, target));
  }
}

TEST(AccessKeys, PressTheFirstEnabledVisibleControlWithTheKey) {
  int argc = 0;
  TApplication application{argc, nullptr};
  TForm& form = application.CreateForm<TForm>();
  std::vector<TComponent*> pressed;
  const TNotifyEvent record = [&](TComponent* sender) { pressed.push_back(sender); };
  const auto button = [&](TControl* parent, const char* caption) {
    auto* made = new TButton(parent);
    made->SetCaption(caption);
    made->OnClick = record;
    return made;
  };
  auto* go = button(&form, "実行 (&G)");
  // The lower-case letter is deliberate: the key arrives as 'S' and must still match.
  auto* stop = button(&form, "停止 (&s)");
  auto* panel = new TPanel(&form);
  // A panel gets its key by a call, where the buttons take theirs from the '&' in the caption.
  panel->SetAccessKey('7');
  panel->OnClick = record;
  auto* disabledParent = new TPanel(&form);
  disabledParent->SetEnabled(false);
  // The button itself is enabled; only its parent stands in the way of 'D'.
  auto* inside = button(disabledParent, "&Disabled parent");
  button(&form, "&Hidden")->SetVisible(false);
  // Made before Keep with the same key, so 'K' reaches Keep only if a disabled control is passed
  // over rather than ending the search.
  button(&form, "&Kill")->SetEnabled(false);
  auto* keep = button(&form, "&Keep");
  button(&form, "A&&B");  // a plain ampersand, no key

  EXPECT_EQ(HeadlessPeer(*go).Text_, "実行 (G)");
  EXPECT_EQ(HeadlessPeer(*panel).AccessKey, '7');
  const struct {
    char key;
    TComponent* pressed;
  } cases[] = {
      {'G', go},      {'S', stop}, {'7', panel},   {'D', nullptr},
      {'H', nullptr}, {'K', keep}, {'B', nullptr}, {'X', nullptr},
  };
  for (const auto& c : cases) {
    pressed.clear();
    // The return value tells whether some control took the key, so it must agree with whether a
    // handler ran.
    EXPECT_EQ(application.AccessKey(c.key), c.pressed != nullptr) << c.key;
    EXPECT_EQ(pressed, c.pressed ? std::vector<TComponent*>{c.pressed} : std::vector<TComponent*>{})
        << c.key;
  }
  // Asking the panel directly does not get round its being disabled.
  EXPECT_FALSE(disabledParent->PressAccessKey('D'));
  disabledParent->SetEnabled(true);
  pressed.clear();
  EXPECT_TRUE(disabledParent->PressAccessKey('D'));
  EXPECT_FALSE(panel->PressAccessKey('G'));  // not in the panel
  EXPECT_EQ(pressed, std::vector<TComponent*>{inside});

  // While a report is open the keys go to the report, not to the form.
  bool open = false;
  // Starts as true so that the false expected below can only come from the hook having run.
  bool takenDuringReport = true;
  application.SetErrorHook([&](const std::string&) {
    open = application.ReportOpen();
    takenDuringReport = application.AccessKey('7');
  });
  // Replaces the recording handler, so nothing is added to pressed by Go itself. The key still
  // counts as taken although the handler throws.
  go->OnClick = [](TComponent*) { throw RangeError(); };
  pressed.clear();
  EXPECT_TRUE(application.AccessKey('G'));
  EXPECT_TRUE(open);
  EXPECT_FALSE(takenDuringReport);
  // Still empty: the '7' tried inside the hook did not press the panel.
  EXPECT_TRUE(pressed.empty());
  EXPECT_TRUE(application.AccessKey('7'));
  // Exactly one press, so the '7' refused during the report was dropped, not kept for later.
  EXPECT_EQ(pressed, std::vector<TComponent*>{panel});
}

// A form whose description binds its fields and methods.

}  // namespace
