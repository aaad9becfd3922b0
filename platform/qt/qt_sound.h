#pragma once

#include <QBuffer>
#include <QByteArray>
#include <memory>

#include "platform/components/sound_service.h"

class QAudioSink;

// The desktop's sound output: a QAudioSink on the system's default output,
// at the system's volume, playing one buffer at a time.
class TQtSound final : public TSoundService {
 public:
  TQtSound();
  ~TQtSound() override;
  TQtSound(const TQtSound&) = delete;
  TQtSound& operator=(const TQtSound&) = delete;

  // Plays sound in place of what plays; false where there is no output
  // device or it will not start.
  bool Play(const TSoundBuffer& sound) override;
  void Stop() override;

 private:
  std::unique_ptr<QAudioSink> sink_;
  QByteArray data_;  // 16-bit samples, what the sink reads from buffer_
  QBuffer buffer_;
};
