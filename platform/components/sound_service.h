#pragma once

#include "platform/core/sound_buffer.h"

// The sound output, for sounds the user asked for.
class TSoundService {
 public:
  virtual ~TSoundService() = default;

  // Plays the sound at the system's volume, stopping any the program still
  // plays; false where there is no sound device (then nothing plays, and
  // nothing is reported).
  virtual bool Play(const TSoundBuffer& sound) = 0;
  virtual void Stop() = 0;
};
