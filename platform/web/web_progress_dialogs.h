#pragma once

#include <functional>
#include <map>
#include <utility>

#include "platform/components/dialog_service.h"

// The page's progress dialogs: a box over the window that says what goes on
// and how far it has come, with the page's own キャンセル. The work runs a slice at a time
// from the browser's event loop, one slice per task, so the page takes its
// input, timers and repaints between two slices.
class TWebProgressDialogs {
 public:
  // ended runs whenever a piece of work has ended (done, failed or
  // cancelled), after its dialog has closed.
  explicit TWebProgressDialogs(std::function<void()> ended) : ended_(std::move(ended)) {}

  void Start(TProgress progress);
  // The browser's turn for the next slice of that work, and its dialog's
  // キャンセル (or Escape).
  void Step(int id);
  void Cancel(int id);
  bool Running() const { return !running_.empty(); }

 private:
  void End(int id);

  std::map<int, TProgress> running_;
  int next_ = 1;
  std::function<void()> ended_;
};
