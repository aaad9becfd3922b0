#pragma once

#include <memory>

#include "platform/components/timer_peer.h"

class TTimer;

// A timer on the page's clock (timer_library.js).
std::unique_ptr<TTimerPeer> MakeWebTimer(TTimer& timer);
