// The timer: its ticks, its errors, when it runs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/components/application.h"
#include "platform/components/form.h"
#include "platform/components/timer.h"
#include "platform/core/errors.h"
#include "platform/headless/headless_widget_set.h"
#include "tests/component_events.h"

namespace {

using namespace component_events;

// Fires timers by hand on the headless widget set and counts how often OnTimer runs. One test
// fires again from inside the error hook, to show that ticks during an open report are dropped,
// not queued. The other walks a table of enabled and interval settings and checks both the count
// and whether the timer is started.
TEST(Timer, ATickWaitsOutAnOpenReportAndTheTimerRunsOnAfterErrors) {
  int argc = 0;
  TApplication application{argc, nullptr};
  TForm form;
  auto* timer = new TTimer(&form);
  timer->SetInterval(10);
  int ticks = 0;
  timer->OnTimer = [&](TComponent* sender) {
    EXPECT_EQ(sender, timer);
    ++ticks;
    throw RangeError();
  };
  std::vector<std::string> reports;
  // Each report tries two more ticks before it returns. If either got through, ticks would pass 1
  // after the first FireTimers and OnTimer would throw again inside the report.
  application.SetErrorHook([&](const std::string& message) {
    reports.push_back(message);
    // Ticks that come while the report is shown.
    Headless().FireTimers();
    timer->Fire();
  });

  Headless().FireTimers();
  EXPECT_EQ(ticks, 1);
  Headless().FireTimers();
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(reports, (std::vector<std::string>(2, "範囲チェックエラー")));
  EXPECT_TRUE(timer->Enabled());
  EXPECT_TRUE(IsStarted(timer));
}

TEST(Timer, OnlyAnEnabledTimerWithAnIntervalRuns) {
  const struct {
    const char* what;
    std::function<void(TTimer&)> set;
    bool runs;
  } cases[] = {
      {"as made", [](TTimer&) {}, true},
      {"disabled", [](TTimer& t) { t.SetEnabled(false); }, false},
      {"disabled, then enabled",
       [](TTimer& t) {
         t.SetEnabled(false);
         t.SetEnabled(true);
       },
       true},
      {"disabled, then a new interval",
       [](TTimer& t) {
         t.SetEnabled(false);
         t.SetInterval(5);
       },
       false},
      {"no interval", [](TTimer& t) { t.SetInterval(0); }, false},
  };
  int argc = 0;
  TApplication application{argc, nullptr};
  for (const auto& c : cases) {
    {
      // The inner scope destroys the form, and the timer with it, before StartedTimers is read.
      TForm form;
      auto* timer = new TTimer(&form);
      int ticks = 0;
      timer->OnTimer = [&](TComponent*) { ++ticks; };
      c.set(*timer);
      EXPECT_EQ(IsStarted(timer), c.runs) << c.what;
      Headless().FireTimers();
      // Called directly only on a disabled timer, where it must add nothing; on a running one it
      // would make a second tick where 1 is expected.
      if (!timer->Enabled()) timer->Fire();  // a tick already under way
      EXPECT_EQ(ticks, c.runs ? 1 : 0) << c.what;
    }
    EXPECT_TRUE(Headless().StartedTimers.empty()) << c.what << ", freed";
  }
}

}  // namespace
