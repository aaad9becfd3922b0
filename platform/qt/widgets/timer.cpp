/*
 * Drives OnTimer from a QTimer that runs only while the timer is enabled with a positive interval;
 * the setters apply changes through Restart.
 */
#include "widgets/timer.h"

#include <algorithm>

#include "widgets/application.h"
#include "widgets/qt_text.h"

namespace {

// The clock ticks every 15.625 ms; a precise 16 ms timer comes closest.
constexpr int kShortestInterval = 16;

}  // namespace

TTimer::TTimer(QObject* parent) : QObject(parent) {
  clock_.setTimerType(Qt::PreciseTimer);
  connect(&clock_, &QTimer::timeout, this, &TTimer::Tick);
  Restart();
}

std::string TTimer::Name() const { return ToText(objectName()); }

void TTimer::SetName(const std::string& name) { setObjectName(ToQString(name)); }

void TTimer::SetInterval(int milliseconds) {
  interval_ = milliseconds;
  Restart();
}

void TTimer::SetEnabled(bool enabled) {
  // Enabling a running timer again must not begin its interval anew.
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Restart();
}

void TTimer::Restart() {
  // An interval of 5 runs at 16 ms, 1000 as given; 0 stops the clock though enabled_ stays true.
  if (enabled_ && interval_ > 0)
    clock_.start(std::max(interval_, kShortestInterval));
  else
    clock_.stop();
}

void TTimer::Tick() {
  TApplication& application = TApplication::Instance();
  if (application.ReportOpen()) return;
  application.HandleEvent(OnTimer, this);
}
