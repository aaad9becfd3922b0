#include <QTimer>
#include <algorithm>
#include <cmath>

#include "platform/components/timer.h"
#include "platform/qt/qt_event_loop.h"
#include "platform/qt/qt_widget_set.h"

namespace {

// A precise QTimer, which never queues a second timeout while the first is
// handled.
class TimerPeer final : public TTimerPeer {
 public:
  explicit TimerPeer(TTimer& timer) {
    clock_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&clock_, &QTimer::timeout, &clock_, [&timer] { timer.Fire(); });
  }

  // The classic clock ticks every 15.625 ms; a 16 ms timer comes closest.
  void Start(double period) override {
    clock_.start(std::max(kShortestInterval, static_cast<int>(std::ceil(period))));
  }
  void Stop() override { clock_.stop(); }

  QTimer& Clock() { return clock_; }

 private:
  static constexpr int kShortestInterval = 16;

  QTimer clock_;
};

}  // namespace

std::unique_ptr<TTimerPeer> TQtEventLoop::CreateTimer(TTimer& timer) {
  return std::make_unique<TimerPeer>(timer);
}

QTimer& QtTimerOf(const TTimer& timer) { return dynamic_cast<TimerPeer&>(timer.Peer()).Clock(); }
