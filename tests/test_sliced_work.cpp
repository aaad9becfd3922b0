// Work done a slice at a time.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/components/application.h"
#include "platform/components/form.h"
#include "platform/components/sliced_work.h"
#include "platform/core/errors.h"
#include "platform/headless/headless_widget_set.h"
#include "tests/component_events.h"

namespace {

using namespace component_events;

// Steps sliced work by hand on the headless widget set, once per table row, while its callbacks
// write to a log and throw where the row asks. Whether the work finishes, fails or is cancelled,
// it must leave the expected log and error count, no progress shown and its callbacks freed.
TEST(SlicedWork, RunsSliceBySliceThenFinishesOnceAndIsFreedWhenItEnds) {
  const struct {
    const char* what;
    int total;
    int failingSlice;  // 0: none
    bool failingFinish;
    int cancelAfter;  // slices before Cancel; 0: none
    std::vector<std::string> log;
    std::size_t errors;
  } cases[] = {
      {"to the end", 3, 0, false, 0, {"1", "2", "3", "finish"}, 0},
      {"an error in a slice", 3, 2, false, 0, {"1", "2"}, 1},
      {"an error in Finish", 2, 0, true, 0, {"1", "2", "finish"}, 1},
      {"cancelled", 3, 0, false, 1, {"1"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int argc = 0;
    TApplication application{argc, nullptr};
    TForm form;
    std::vector<std::string> log;
    // Moving this pointer into Slice's closure makes the closure its sole owner, so the weak
    // pointer expires only once the work has let that callback go.
    auto held = std::make_shared<int>(0);
    const std::weak_ptr<int> work = held;
    StartSlicedWork(form, {.Title = "保存",
                           .Label = "保存しています",
                           .Total = c.total,
                           .Slice =
                               [&log, &c, held = std::move(held)] {
                                 const int done = ++*held;
                                 log.push_back(std::to_string(done));
                                 // Thrown after the number is logged, so the failing slice still
                                 // shows: with total 3 and failingSlice 2 the log ends at 1, 2 and
                                 // Finish is not reached.
                                 if (done == c.failingSlice) throw RangeError();
                                 return done;
                               },
                           .Finish =
                               [&] {
                                 log.push_back("finish");
                                 if (c.failingFinish) throw std::runtime_error("書けません");
                               }});
    EXPECT_TRUE(log.empty());  // nothing runs before the event loop steps it
    int slices = 0;
    // The cap of 10 is above every row's total, so work that never ends cannot hang the test.
    while ((c.cancelAfter == 0 || slices < c.cancelAfter) && slices < 10 &&
           Headless().StepProgress())
      ++slices;
    if (c.cancelAfter != 0) Headless().CancelProgress();
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(Headless().Errors.size(), c.errors);
    EXPECT_TRUE(Headless().Progress.empty());
    EXPECT_TRUE(work.expired());
  }
}

}  // namespace
