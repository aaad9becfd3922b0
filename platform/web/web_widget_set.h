#pragma once

#include "platform/components/widget_set.h"
#include "platform/web/web_dialogs.h"
#include "platform/web/web_event_loop.h"
#include "platform/web/web_files.h"
#include "platform/web/web_peer_factory.h"
#include "platform/web/web_refusals.h"
#include "platform/web/web_shell.h"
#include "platform/web/web_sound.h"

// The widget set of the page: controls as elements of the document
// (TWebPeerFactory), and the browser's event loop, dialogs, files and
// clipboard, sound and address as the services, through the page's
// JavaScript (dom.h).
class TWebWidgetSet final : public TWidgetSet {
 public:
  // Full screen where the browser has the Fullscreen API.
  TCapabilities Capabilities() const override;
  TPeerFactory& Peers() override { return peers_; }
  TEventLoopService& EventLoop() override { return eventLoop_; }
  TDialogService& Dialogs() override { return dialogs_; }
  TFileService& Files() override { return files_; }
  TSoundService& Sound() override { return sound_; }
  TShellService& Shell() override { return shell_; }

  // The services as the page's answers reach them.
  TWebEventLoop& WebEventLoop() { return eventLoop_; }
  TWebDialogs& WebDialogs() { return dialogs_; }
  TWebRefusals& Refusals() { return refusals_; }

 private:
  TWebPeerFactory peers_;
  TWebRefusals refusals_;
  TWebDialogs dialogs_{refusals_};
  TWebEventLoop eventLoop_{dialogs_};
  TWebFiles files_{refusals_};
  TWebSound sound_;
  TWebShell shell_;
};

// The widget set this library gives WidgetSet(), as its own type.
TWebWidgetSet& WebWidgetSet();
