#pragma once

#include "platform/core/sound_buffer.h"

// The edition's sound output, for sounds the user asked for.
namespace sound_output {

// Plays sound in place of any still playing; false where there is no sound
// device, and then nothing plays.
bool Play(const TSoundBuffer& sound);
// Stops what plays, if anything.
void Stop();

}  // namespace sound_output
