/*
 * Forwards to the widget set; no playing state is kept here.
 */
#include "platform/components/sound_output.h"

#include "platform/components/widget_set.h"

namespace sound_output {

bool Play(const TSoundBuffer& sound) { return WidgetSet().PlaySound(sound); }

void Stop() { WidgetSet().StopSound(); }

}  // namespace sound_output
