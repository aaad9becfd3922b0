#pragma once

#include <string>

#include "platform/components/tool_window_peer.h"
#include "platform/web/web_peer_of.h"

class TToolWindow;

// A tool window on the page: a box over it (tool_library.js) with a title
// bar to drag it by and a close button, beside the form where the viewport
// has room, else over the plane's corner. It takes no room in the page's
// layout, so opening it never changes the form's fit.
class TWebToolWindowPeer final : public TWebPeerOf<TToolWindowPeer> {
 public:
  TWebToolWindowPeer(TToolWindow& window, TWebElement& owner);

  void SetTitle(const std::string& title) override;
  void SetAccessKey(char key) override;
  void SetVisible(bool visible) override;

 protected:
  // Its size only: the box stays where it was put.
  void ApplyBounds() override;

 private:
  TWebElement& owner_;
};
