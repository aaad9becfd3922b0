#pragma once

// The native side of a timer: it calls TTimer::Fire every period ms while
// started, and never queues a tick while the last one runs.
class TTimerPeer {
 public:
  virtual ~TTimerPeer() = default;
  virtual void Start(double period) = 0;
  virtual void Stop() = 0;
};
