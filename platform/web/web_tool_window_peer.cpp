#include "platform/web/web_tool_window_peer.h"

#include "platform/components/tool_window.h"
#include "platform/web/dom.h"
#include "platform/web/web_access_key.h"
#include "platform/web/web_scale.h"

namespace {

// How far below the form's top edge the box goes where it covers the
// plane: below the title bar of function panels, in design pixels.
constexpr double kBelowTitle = 48;

}  // namespace

TWebToolWindowPeer::TWebToolWindowPeer(TToolWindow& window, TWebElement& owner)
    : TWebPeerOf(window, "div", "zw-tool-body", nullptr), owner_(owner) {
  zw_make_tool(Element(), "閉じる");
}

void TWebToolWindowPeer::ApplyBounds() { SizeToBounds(); }

void TWebToolWindowPeer::SetTitle(const std::string& title) {
  zw_set_tool_title(Element(), title.c_str());
}

void TWebToolWindowPeer::SetAccessKey(char key) { ShowAccessKey(Element(), key); }

void TWebToolWindowPeer::SetVisible(bool visible) {
  zw_show_tool(Element(), visible ? 1 : 0, owner_.Element(),
               static_cast<int>(kBelowTitle * WebScale().Fit));
}
