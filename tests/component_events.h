/*
 * Gives component tests ready-made TPeerEvent values to feed to a control, and a check on which
 * timers the headless widget set has running. Each constant names only the fields in which it
 * differs from TPeerEvent's defaults, so a change to those defaults changes the events here too.
 */
#pragma once

#include <algorithm>

#include "platform/components/peer_event.h"
#include "platform/components/timer.h"
#include "platform/headless/headless_widget_set.h"

// The raw input a peer passes up, for the components' tests on the headless
// widget set: the left button unless named.
namespace component_events {

using Kind = TPeerEventKind;

const TPeerEvent kDown{.Kind = Kind::MouseDown};
const TPeerEvent kUp{.Kind = Kind::MouseUp};
const TPeerEvent kSecondDown{.Kind = Kind::MouseDown, .Count = 2};
const TPeerEvent kDownOnChild{.Kind = Kind::MouseDown, .OnSelf = false};
const TPeerEvent kUpElsewhere{.Kind = Kind::MouseUp, .OnSelf = false};
const TPeerEvent kRightDown{.Kind = Kind::MouseDown, .Button = TMouseButton::Right};
const TPeerEvent kRightUp{.Kind = Kind::MouseUp, .Button = TMouseButton::Right};
const TPeerEvent kMiddleDown{.Kind = Kind::MouseDown, .Button = TMouseButton::Middle};
const TPeerEvent kMiddleUp{.Kind = Kind::MouseUp, .Button = TMouseButton::Middle};
const TPeerEvent kDoubleClick{.Kind = Kind::DoubleClick};
const TPeerEvent kRightDoubleClick{.Kind = Kind::DoubleClick, .Button = TMouseButton::Right};
const TPeerEvent kPress{.Kind = Kind::Press};
const TPeerEvent kActivate{.Kind = Kind::Activate};

// Looks the timer up by address in the widget set's StartedTimers, so a timer absent from that
// list counts as not started.
inline bool IsStarted(const TTimer* timer) {
  const auto& started = Headless().StartedTimers;
  return std::find(started.begin(), started.end(), timer) != started.end();
}

}  // namespace component_events
