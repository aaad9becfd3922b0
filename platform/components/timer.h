#pragma once

#include <memory>

#include "platform/components/component.h"
#include "platform/components/timer_peer.h"

class TControl;

// A timer whose ticks are ordinary events of the program's one thread, never
// queued twice. Its resolution is that of the classic desktop clock, 1/64 s:
// shorter intervals tick about 64 times a second. A tick that comes while an
// error report is open is skipped, so a failing handler does not stack
// reports; otherwise errors from OnTimer are reported and the timer keeps
// running.
class TTimer : public TComponent {
 public:
  // The clock's resolution, in milliseconds.
  static constexpr double kResolution = 1000.0 / 64;

  // Owned by parent, as every control is.
  explicit TTimer(TControl* parent);
  ~TTimer() override;

  int Interval() const { return interval_; }
  void SetInterval(int milliseconds);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  TNotifyEvent OnTimer;

  // A tick, from the peer.
  void Fire();

  TTimerPeer& Peer() const { return *peer_; }

 private:
  void Restart();

  std::unique_ptr<TTimerPeer> peer_;
  int interval_ = 1000;
  bool enabled_ = true;
};
