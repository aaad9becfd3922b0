#pragma once

#include <functional>
#include <memory>

#include "platform/components/timer_peer.h"

class TForm;
class TTimer;

// The platform's application and event loop: starting and ending it, timers
// and work posted to run later.
class TEventLoopService {
 public:
  virtual ~TEventLoopService() = default;

  // Starts the platform's application (argc lives as long as the program)
  // and ends it; a platform whose program never ends by itself (the page,
  // which ends by going away) has nothing to end.
  virtual void Start(int& argc, char** argv) = 0;
  virtual void End() {}
  // Runs the event loop until the main form closes (the page's never
  // returns).
  virtual int Run(TForm& mainForm) = 0;
  // Called when an event handler has returned: shows what it drew.
  virtual void HandlerReturned() = 0;
  virtual std::unique_ptr<TTimerPeer> CreateTimer(TTimer& timer) = 0;
  // Runs work once, as an event of its own, when the event loop runs and
  // the main form has been shown.
  virtual void Post(std::function<void()> work) = 0;
};
