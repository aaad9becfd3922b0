/*
 * Setting the interval or changing the enabled state restarts the peer, whose ticks return through
 * Fire to the application's event handling.
 */
#include "platform/components/timer.h"

#include <algorithm>

#include "platform/components/application.h"
#include "platform/components/control.h"
#include "platform/components/widget_set.h"

TTimer::TTimer(TControl* parent) : peer_(WidgetSet().EventLoop().CreateTimer(*this)) {
  if (parent) parent->Adopt(this);
  Restart();
}

TTimer::~TTimer() { peer_->Stop(); }

void TTimer::SetInterval(int milliseconds) {
  interval_ = milliseconds;
  Restart();
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Restart();
}

void TTimer::Restart() {
  peer_->Stop();
  // An interval of 0 or less leaves the peer stopped; 5 ms is raised to 15.625, and 1000 passes
  // unchanged.
  if (enabled_ && interval_ > 0) peer_->Start(std::max<double>(interval_, kResolution));
}

void TTimer::Fire() {
  if (!enabled_ || !TApplication::Exists()) return;
  TApplication& application = TApplication::Instance();
  if (application.ReportOpen()) return;
  application.HandleEvent(OnTimer, this);
}
