#pragma once

#include <functional>
#include <string>

class TForm;

// Work too long for one event handler (saving an animation), done a slice at
// a time from the event loop while a progress dialog shows how far it has
// come and offers Cancel. Between two slices the program handles its other
// events, so the window stays in use and a running animation goes on.
struct TSlicedWork {
  std::string Title;  // the dialog's caption
  std::string Label;  // what it says is going on
  int Total = 0;
  // Does one slice, well under 100 ms, and returns how much is done:
  // Total when nothing is left.
  std::function<int()> Slice;
  // Runs once after the last slice.
  std::function<void()> Finish;
};

// Starts work beside owner and returns at once. The work ends after Finish,
// on Cancel, when owner is freed, or at an error in Slice or Finish, which
// is reported once like any handler's; its functions (and what they hold)
// are freed then. Only where the widget set can save files
// (TCapabilities::SaveFiles).
void StartSlicedWork(TForm& owner, TSlicedWork work);
