/*
 * Passes samples to the page's JavaScript, whose nonzero answer becomes true.
 */
#include "platform/web/web_sound.h"

#include "platform/web/dom.h"

bool TWebSound::Play(const TSoundBuffer& sound) {
  return zw_play_sound(sound.Samples.data(), sound.Frames(), sound.SampleRate) != 0;
}

void TWebSound::Stop() { zw_stop_sound(); }
