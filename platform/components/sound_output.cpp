/*
 * Forwards playing and stopping to the widget set's sound service, keeping no state.
 */
#include "platform/components/sound_output.h"

#include "platform/components/widget_set.h"

namespace sound_output {

bool Play(const TSoundBuffer& sound) { return WidgetSet().Sound().Play(sound); }

void Stop() { WidgetSet().Sound().Stop(); }

}  // namespace sound_output
