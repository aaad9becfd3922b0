#pragma once

#include <QObject>
#include <QTimer>
#include <string>

#include "platform/core/component.h"

// A timer whose ticks are ordinary GUI-thread events, never queued twice.
// Its resolution is that of the classic desktop clock, 1/64 s: shorter
// intervals tick about 64 times a second. A tick that comes while an error
// report is open is skipped, so a failing handler does not stack reports;
// otherwise errors from OnTimer are reported and the timer keeps running.
class TTimer : public QObject, public TComponent {
  Q_OBJECT

 public:
  explicit TTimer(QObject* parent = nullptr);

  std::string Name() const;
  void SetName(const std::string& name);

  int Interval() const { return interval_; }
  void SetInterval(int milliseconds);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  TNotifyEvent OnTimer;

 private:
  void Restart();
  void Tick();

  QTimer clock_{this};
  int interval_ = 1000;
  bool enabled_ = true;
};
