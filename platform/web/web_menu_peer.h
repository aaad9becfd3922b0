#pragma once

#include <memory>

#include "platform/components/menu_peer.h"

// A popup menu on the page: an element of role "menu" in the window of
// owner's element, hidden until it pops up (menu_library.js).
std::unique_ptr<TMenuPeer> MakeWebMenu(TControlPeer* owner);
