#pragma once

#include <string>

#include "platform/core/component.h"

class TControl;

// A timer whose ticks are ordinary events of the page's one thread, chained
// one after another: the next is asked for only when a tick's handler has
// returned, so a tick is never queued twice. Its resolution is that of the
// classic desktop clock, 1/64 s: shorter intervals tick about 64 times a
// second. A tick that comes while an error report is open is skipped, so a
// failing handler does not stack reports; otherwise errors from OnTimer are
// reported and the timer keeps running.
class TTimer : public TComponent {
 public:
  // Owned by parent, as every control is.
  explicit TTimer(TControl* parent);
  ~TTimer() override;

  const std::string& Name() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }

  int Interval() const { return interval_; }
  void SetInterval(int milliseconds);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  TNotifyEvent OnTimer;

  // Called by the page when a requested tick is due.
  void Fired(int generation);

 private:
  void Restart();
  void Schedule(double delay);

  std::string name_;
  int interval_ = 1000;
  bool enabled_ = true;
  int id_;
  // Each start makes the ticks asked for before it stale.
  int generation_ = 0;
  double due_ = 0;  // when the next tick should come, in ms of the page's clock
};
