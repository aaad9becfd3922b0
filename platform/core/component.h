#pragma once

#include <functional>

// Everything that can send an event: every control and the timer. A handler
// shared by several senders tells them apart by Tag, and may dynamic_cast the
// sender to its concrete kind.
class TComponent {
 public:
  virtual ~TComponent() = default;
  int Tag = 0;
};

// An event handler; Sender is the component the event happened to.
using TNotifyEvent = std::function<void(TComponent* Sender)>;
