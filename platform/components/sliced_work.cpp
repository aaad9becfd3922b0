#include "platform/components/sliced_work.h"

#include <algorithm>
#include <utility>

#include "platform/components/application.h"
#include "platform/components/widget_set.h"

void StartSlicedWork(TForm& owner, TSlicedWork work) {
  TProgress progress{.Title = work.Title, .Label = work.Label, .Total = work.Total, .Step = {}};
  // Each slice runs through the handler guard; after an error no further
  // slice runs, as the report may run an event loop of its own.
  progress.Step = [work = std::move(work)]() -> TProgress::TStepResult {
    TProgress::TStepResult result;
    DispatchEvent(
        [&](TComponent*) {
          const int done = work.Slice();
          const bool finished = done >= work.Total;
          if (finished && work.Finish) work.Finish();
          result = {std::min(done, work.Total), !finished};
        },
        nullptr);
    return result;
  };
  WidgetSet().Dialogs().StartProgress(owner, std::move(progress));
}
