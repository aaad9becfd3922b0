#pragma once

#include "platform/components/sound_service.h"

// Web Audio, where the browser has it (sound_library.js).
class TWebSound final : public TSoundService {
 public:
  bool Play(const TSoundBuffer& sound) override;
  void Stop() override;
};
