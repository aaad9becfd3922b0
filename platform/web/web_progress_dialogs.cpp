#include "platform/web/web_progress_dialogs.h"

#include "platform/web/dom.h"

namespace {

// The cancel button is the page's own, as a desktop's progress dialog's is.
constexpr const char* kCancel = "キャンセル";

}  // namespace

void TWebProgressDialogs::Start(TProgress progress) {
  const int id = next_++;
  zw_show_progress(id, progress.Title.c_str(), progress.Label.c_str(), progress.Total, kCancel);
  running_.emplace(id, std::move(progress));
  zw_schedule_progress_step(id);
}

void TWebProgressDialogs::Step(int id) {
  const auto found = running_.find(id);
  if (found == running_.end()) return;  // cancelled since the step was scheduled
  // The slice runs through the handler guard (TSlicedWork): an error is
  // reported there, and no further slice runs.
  const TProgress::TStepResult result = found->second.Step();
  if (!result.More) {
    End(id);
    return;
  }
  zw_set_progress(id, result.Done);
  zw_schedule_progress_step(id);
}

void TWebProgressDialogs::Cancel(int id) {
  if (running_.count(id) != 0) End(id);
}

void TWebProgressDialogs::End(int id) {
  zw_close_progress(id);
  // Frees the work and what it holds: a file not yet complete goes with it.
  running_.erase(id);
  ended_();
}
