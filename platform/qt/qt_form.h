#pragma once

#include <memory>

#include "platform/qt/qt_peer.h"

class TControl;

// A form's peer: a top-level window, its client area that holds the
// controls, the keys of the window's zoom (Ctrl++, Ctrl+-, Ctrl+0) and of
// the presenter's view, and its pixel ratio told to the form.
std::unique_ptr<TQtControlPeer> MakeFormPeer(TControl& control);
