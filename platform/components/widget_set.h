#pragma once

#include "platform/components/dialog_service.h"
#include "platform/components/event_loop_service.h"
#include "platform/components/file_service.h"
#include "platform/components/peer_factory.h"
#include "platform/components/shell_service.h"
#include "platform/components/sound_service.h"

// Everything the components need of a platform, and nothing else: the peers
// of each kind of control, and a small interface per service. Each widget
// set (Qt, the browser, headless) implements each once; the components hold
// every rule that is not about a platform.

// What an edition can do beyond the common ground.
struct TCapabilities {
  // Save dialogs that name a file the program writes itself, and progress
  // dialogs for long work: saving the animation.
  bool SaveFiles = false;
  // A form can fill the screen (the page: where the browser lets it).
  bool FullScreen = false;
};

class TWidgetSet {
 public:
  virtual ~TWidgetSet() = default;

  virtual TCapabilities Capabilities() const = 0;
  virtual TPeerFactory& Peers() = 0;
  virtual TEventLoopService& EventLoop() = 0;
  virtual TDialogService& Dialogs() = 0;
  virtual TFileService& Files() = 0;
  virtual TSoundService& Sound() = 0;
  virtual TShellService& Shell() = 0;
};

// The widget set this program is linked with: each widget set's library
// defines it.
TWidgetSet& WidgetSet();
