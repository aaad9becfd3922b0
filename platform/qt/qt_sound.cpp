/*
 * Converts float samples to 16-bit integers in a member array, which an audio sink reads through a
 * buffer until stopped or replaced.
 */
#include "platform/qt/qt_sound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

TQtSound::TQtSound() = default;

TQtSound::~TQtSound() { Stop(); }

bool TQtSound::Play(const TSoundBuffer& sound) {
  // Even a Play that fails ends the earlier sound, and data_ is free to refill.
  Stop();
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return false;
  // 16-bit integers: every output takes them.
  QAudioFormat format;
  format.setSampleRate(sound.SampleRate);
  format.setChannelCount(TSoundBuffer::kChannels);
  format.setSampleFormat(QAudioFormat::Int16);
  if (!device.isFormatSupported(format)) return false;

  data_.resize(static_cast<qsizetype>(sound.Samples.size() * sizeof(std::int16_t)));
  auto* out = reinterpret_cast<std::int16_t*>(data_.data());
  // Clamping keeps loud samples from overflowing: 1.5 gives 32767, and 0.5 gives 16384.
  for (std::size_t i = 0; i < sound.Samples.size(); ++i)
    out[i] =
        static_cast<std::int16_t>(std::lround(std::clamp(sound.Samples[i], -1.0F, 1.0F) * 32767));
  buffer_.setBuffer(&data_);
  buffer_.open(QIODevice::ReadOnly);
  sink_ = std::make_unique<QAudioSink>(device, format);
  sink_->start(&buffer_);
  if (sink_->error() != QAudio::NoError) {
    Stop();
    return false;
  }
  return true;
}

void TQtSound::Stop() {
  // The sink goes first, since it pulls from buffer_ while it runs.
  if (sink_) {
    sink_->stop();
    sink_.reset();
  }
  if (buffer_.isOpen()) buffer_.close();
}
