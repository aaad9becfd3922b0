#include <emscripten.h>

#include <algorithm>
#include <vector>

#include "platform/components/application.h"
#include "platform/components/timer.h"
#include "platform/web/dom.h"
#include "platform/web/web_timer_peer.h"

namespace {

class TWebTimerPeer;

// The timers by id, so the page can name one without a pointer; a freed
// timer leaves nullptr behind, and its id is never given again, so a tick
// asked for before it went finds nothing.
std::vector<TWebTimerPeer*>& Timers() {
  static std::vector<TWebTimerPeer*> timers;
  return timers;
}

// Ticks chained one after another: the next is asked for only when a tick's
// handler has returned, so a tick is never queued twice.
class TWebTimerPeer final : public TTimerPeer {
 public:
  explicit TWebTimerPeer(TTimer& timer) : timer_(timer), id_(static_cast<int>(Timers().size())) {
    Timers().push_back(this);
  }
  ~TWebTimerPeer() override { Timers()[static_cast<std::size_t>(id_)] = nullptr; }

  void Start(double period) override {
    ++generation_;
    started_ = true;
    period_ = period;
    const double now = emscripten_get_now();
    due_ = now + period;
    Schedule(due_ - now);
  }

  void Stop() override {
    ++generation_;
    started_ = false;
  }

  // A tick the page was asked for is due.
  static void Fired(int id, int generation) {
    if (id < 0 || id >= static_cast<int>(Timers().size())) return;
    TWebTimerPeer* peer = Timers()[static_cast<std::size_t>(id)];
    if (peer == nullptr || !peer->started_ || generation != peer->generation_) return;
    // After the end of the program nothing more is asked for.
    if (TApplication::Exists() && TApplication::Instance().Ended()) return;
    peer->timer_.Fire();
    // The handler may have stopped, restarted or freed the timer.
    if (Timers()[static_cast<std::size_t>(id)] != peer || !peer->started_ ||
        generation != peer->generation_)
      return;
    peer->ScheduleNext();
  }

 private:
  void ScheduleNext() {
    const double now = emscripten_get_now();
    // Keeps the pace over many ticks, but never catches up in a burst after
    // a slow one.
    due_ = std::max(due_ + period_, now);
    Schedule(due_ - now);
  }

  void Schedule(double delay) { zw_set_timeout(id_, generation_, std::max(0.0, delay)); }

  TTimer& timer_;
  const int id_;
  // Each start and stop makes the ticks asked for before it stale.
  int generation_ = 0;
  bool started_ = false;
  double period_ = 0;
  double due_ = 0;  // when the next tick should come, in ms of the page's clock
};

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void zw_timer_fired(int id, int generation) {
  TWebTimerPeer::Fired(id, generation);
}

std::unique_ptr<TTimerPeer> MakeWebTimer(TTimer& timer) {
  return std::make_unique<TWebTimerPeer>(timer);
}
