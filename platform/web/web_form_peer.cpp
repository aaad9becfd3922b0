// The form's peer, and the page's scale and full screen as its events: the
// page tells how many CSS pixels a design pixel takes and how many device
// pixels a CSS pixel has (zoom_library.js), and when the browser has entered
// or left full screen (full_screen_library.js).
#include "platform/web/web_form_peer.h"

#include <emscripten.h>

#include <algorithm>

#include "platform/components/application.h"
#include "platform/components/form.h"
#include "platform/web/dom.h"
#include "platform/web/web_image_peer.h"
#include "platform/web/web_scale.h"

extern "C" EMSCRIPTEN_KEEPALIVE void zw_zoom(int form, double fit, double pixelRatio) {
  if (!(fit > 0) || !(pixelRatio > 0)) return;
  SetWebScale({.Fit = fit, .PixelRatio = pixelRatio});
  RescaleWebElements();
  if (TWebElement* element = WebElementOf(form))
    element->Control().HandlePeerEvent(
        {.Kind = TPeerEventKind::ZoomChanged, .Ratio = fit * pixelRatio});
  // The plane drawn anew at the zoom goes on the screen in the same frame.
  ShowPendingPictures();
}

extern "C" EMSCRIPTEN_KEEPALIVE void zw_full_screen_changed(int form, int on) {
  if (TWebElement* element = WebElementOf(form))
    element->Control().HandlePeerEvent({.Kind = TPeerEventKind::FullScreenChanged, .X = on});
  ShowPendingPictures();
}

TWebFormPeer::TWebFormPeer(TForm& form)
    : TWebPeerOf(form, "div", "zw-form", nullptr), live_(zw_create("div", Element())) {
  // The page's main content: every control is in a landmark. The page's
  // dialogs lie outside it.
  zw_set_attribute(Element(), "role", "main");
  // Placed by the page, not at bounds of its own.
  Style("position", "relative");
  Style("overflow", "hidden");
  // There from the start: a region made with its words might not be read.
  zw_set_class(live_, "zw-announcements");
  zw_set_attribute(live_, "role", "status");
  zw_set_attribute(live_, "aria-live", "polite");
  zw_set_attribute(live_, "id", "Announcements");
}

TWebFormPeer::~TWebFormPeer() { zw_destroy(live_); }

void TWebFormPeer::ApplyBounds() {
  // The sheet scales what it draws of each control (borders, bevels,
  // paddings) by these.
  const TWebScale& scale = WebScale();
  Style("--zw-fit", std::to_string(scale.Fit));
  Style("--zw-line", CssDevicePixels(std::max(1, static_cast<int>(scale.Zoom()))));
  SizeToBounds();
}

void TWebFormPeer::SetTitle(const std::string& title) { zw_set_title(title.c_str()); }

// The page places and shows the form; the component gives the focus.
void TWebFormPeer::Show() {
  if (!ended_) Style("display", std::string());
}

void TWebFormPeer::Close(const std::string& notice) {
  if (ended_) return;
  if (TApplication::Exists() && TApplication::Instance().Ended()) {
    // The program ends with its main form; the page stays, saying so.
    ended_ = true;
    zw_end_program(Element(), notice.c_str());
  } else {
    Style("display", "none");
  }
}

void TWebFormPeer::Announce(const std::string& text) {
  // Set afresh every time: the same words again are read again.
  zw_set_text(live_, text.c_str());
}

void TWebFormPeer::SetFullScreen(bool on) { zw_set_full_screen(on ? 1 : 0); }

void TWebFormPeer::SetTabOrder(const std::vector<TControlPeer*>& chain) {
  // The document's order is the tab order: the controls are placed by
  // their bounds, whatever their order among their siblings.
  bool first = true;
  for (TControlPeer* peer : chain) {
    if (TWebElement* element = ElementOfPeer(peer)) {
      zw_put_in_tab_order(Element(), element->Element(), first ? 1 : 0);
      first = false;
    }
  }
}

void TWebFormPeer::ListenForScale(int width, int height) {
  zw_listen_zoom(Element(), width, height);
  zw_listen_full_screen(Element());
}
