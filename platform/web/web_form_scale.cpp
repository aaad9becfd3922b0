// The window at the page's scale and in full screen: the page tells how
// many CSS pixels a design pixel takes and how many device pixels a CSS
// pixel has (zoom_library.js), and when the browser has entered or left
// full screen (full_screen_library.js); the form hears both as its peer's
// events.
#include <emscripten.h>

#include "platform/components/control.h"
#include "platform/web/dom.h"
#include "platform/web/web_peers.h"
#include "platform/web/web_scale.h"

extern "C" EMSCRIPTEN_KEEPALIVE void zw_zoom(int form, double fit, double pixelRatio) {
  if (!(fit > 0) || !(pixelRatio > 0)) return;
  SetWebScale({.Fit = fit, .PixelRatio = pixelRatio});
  RescaleWebPeers();
  if (TWebControlPeer* peer = WebPeerOf(form))
    peer->Control().HandlePeerEvent({.Kind = TPeerEventKind::ZoomChanged, .Ratio = fit * pixelRatio});
  // The plane drawn anew at the zoom goes on the screen in the same frame.
  ShowPendingPictures();
}

extern "C" EMSCRIPTEN_KEEPALIVE void zw_full_screen_changed(int form, int on) {
  if (TWebControlPeer* peer = WebPeerOf(form))
    peer->Control().HandlePeerEvent({.Kind = TPeerEventKind::FullScreenChanged, .X = on});
  ShowPendingPictures();
}

// The browser may refuse (no user's click or key behind it): then nothing
// changes, and the form hears nothing.
void TWebControlPeer::SetFullScreen(bool on) { zw_set_full_screen(on ? 1 : 0); }

void ListenForScale(TWebControlPeer& form, int width, int height) {
  zw_listen_zoom(form.Element(), width, height);
  zw_listen_full_screen(form.Element());
}
