#include "widgets/timer.h"

#include <emscripten.h>

#include <algorithm>
#include <vector>

#include "widgets/application.h"
#include "widgets/control.h"
#include "widgets/dom.h"

namespace {

// The clock ticks every 15.625 ms.
constexpr double kResolution = 1000.0 / 64;

// The timers by id, so the page can name one without a pointer; a freed
// timer leaves nullptr behind.
std::vector<TTimer*>& Timers() {
  static std::vector<TTimer*> timers;
  return timers;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void zw_timer_fired(int id, int generation) {
  if (id >= 0 && id < static_cast<int>(Timers().size()) && Timers()[id] != nullptr)
    Timers()[id]->Fired(generation);
}

TTimer::TTimer(TControl* parent) : id_(static_cast<int>(Timers().size())) {
  Timers().push_back(this);
  if (parent) parent->Adopt(this);
  Restart();
}

TTimer::~TTimer() { Timers()[id_] = nullptr; }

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
  ++generation_;
  if (!enabled_ || interval_ <= 0) return;
  due_ = emscripten_get_now() + std::max<double>(interval_, kResolution);
  Schedule(due_ - emscripten_get_now());
}

void TTimer::Schedule(double delay) { zw_set_timeout(id_, generation_, std::max(0.0, delay)); }

void TTimer::Fired(int generation) {
  if (generation != generation_) return;  // asked for before a stop or restart
  TApplication& application = TApplication::Instance();
  if (application.Ended()) return;
  if (!application.ReportOpen()) application.HandleEvent(OnTimer, this);
  // The handler may have stopped or restarted the timer.
  if (generation != generation_ || !enabled_) return;
  const double period = std::max<double>(interval_, kResolution);
  const double now = emscripten_get_now();
  // Keeps the pace over many ticks, but never catches up in a burst after a
  // slow one.
  due_ = std::max(due_ + period, now);
  Schedule(due_ - now);
}
