// The Qt side of the platform: the error guard around handlers, OnCreate and
// the timer.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/components/button.h"
#include "platform/components/timer.h"
#include "platform/core/errors.h"
#include "platform_qt_fixture.h"

namespace {

// Checks that an exception thrown by a handler ends as an entry in reports and goes no further.
// The tests throw from a button's click, a form's OnCreate and a timer's tick. The timer test also
// uses whileReportOpen to send a second tick while the first error's report is still open.
TEST_F(PlatformQt, AnErrorLeavingAHandlerIsReportedOnceAndTheProgramGoesOn) {
  auto* button = new TButton(&form);
  button->SetBounds(10, 10, 75, 25);
  ShowActive();

  struct Case {
    std::function<void()> raise;
    std::string message;
  };
  const Case cases[] = {
      {[] { throw RangeError(); }, "範囲チェックエラー"},
      {[] { throw OverflowError(); }, "浮動小数点オーバーフロー"},
      {[] { throw std::runtime_error("壊れた"); }, "壊れた"},
  };
  for (const Case& c : cases) {
    reports.clear();
    int done = 0;  // work before the error, which stays done
    button->OnClick = [&](TComponent*) {
      ++done;
      c.raise();
    };
    Click(*button, {10, 10});
    // The second click shows that the first error left the button working: done reaches 2 and the
    // message is there twice.
    Click(*button, {10, 10});
    EXPECT_EQ(done, 2);
    EXPECT_EQ(reports, (std::vector<std::string>{c.message, c.message}));
  }
}

TEST_F(PlatformQt, AnErrorInOnCreateIsReported) {
  form.OnCreate = [](TComponent*) { throw RangeError(); };
  form.DoCreate();
  EXPECT_EQ(reports, std::vector<std::string>{"範囲チェックエラー"});
}

TEST_F(PlatformQt, TimerTicksAreSkippedWhileAReportIsOpenAndGoOnAfterIt) {
  TTimer timer(nullptr);
  timer.SetInterval(1);
  int ticks = 0;
  timer.OnTimer = [&](TComponent*) {
    ++ticks;
    throw RangeError();
  };
  QTimer& clock = QtTimerOf(timer);
  ASSERT_TRUE(clock.isActive());
  const auto tick = [&clock] {
    // The event carries the clock's own timer id, because QTimer ignores a timer event with
    // another id. sendEvent delivers it at once, without the event loop.
    QTimerEvent event(clock.timerId());
    QCoreApplication::sendEvent(&clock, &event);
  };
  whileReportOpen = [&] {
    EXPECT_TRUE(application.ReportOpen());
    // Limited to the first report: if the nested tick were let through, its own report would find
    // two entries and send no more, so a failure cannot recurse without end.
    if (reports.size() == 1) tick();  // arrives while the report is shown
  };

  tick();
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_FALSE(application.ReportOpen());

  whileReportOpen = nullptr;
  tick();
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(reports.size(), 2u);
  // And it runs by itself, still enabled after the errors.
  EXPECT_TRUE(timer.Enabled());
  // qWaitFor runs the event loop, so the real timer must bring ticks from 2 to 4, throwing again
  // each time.
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 4; }));
}

}  // namespace
