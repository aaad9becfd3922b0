/*
 * Pairs each kind of control with its page peer. A parent arrives as the general TControlPeer, and
 * ElementOfPeer casts it to the TWebElement the new peer's element goes into. The caller owns the
 * peer returned, while the peer is built on a reference to the control.
 */
#include "platform/web/web_peer_factory.h"

#include "platform/web/web_button_peer.h"
#include "platform/web/web_edit_peer.h"
#include "platform/web/web_form_peer.h"
#include "platform/web/web_image_peer.h"
#include "platform/web/web_label_peer.h"
#include "platform/web/web_math_view_peer.h"
#include "platform/web/web_menu_peer.h"
#include "platform/web/web_panel_peer.h"
#include "platform/web/web_tool_window_peer.h"

std::unique_ptr<TFormPeer> TWebPeerFactory::CreateForm(TForm& form) {
  // A form takes no parent, unlike the other kinds.
  return std::make_unique<TWebFormPeer>(form);
}

std::unique_ptr<TPanelPeer> TWebPeerFactory::CreatePanel(TPanel& panel, TControlPeer* parent) {
  // ElementOfPeer gives nullptr for a null parent, or for a peer that is no TWebElement, and the
  // constructor receives that as it is.
  return std::make_unique<TWebPanelPeer>(panel, ElementOfPeer(parent));
}

std::unique_ptr<TButtonPeer> TWebPeerFactory::CreateButton(TButton& button, TControlPeer* parent) {
  return std::make_unique<TWebButtonPeer>(button, ElementOfPeer(parent));
}

std::unique_ptr<TEditPeer> TWebPeerFactory::CreateEdit(TEdit& edit, TControlPeer* parent) {
  return std::make_unique<TWebEditPeer>(edit, ElementOfPeer(parent));
}

std::unique_ptr<TLabelPeer> TWebPeerFactory::CreateLabel(TLabel& label, TControlPeer* parent) {
  return std::make_unique<TWebLabelPeer>(label, ElementOfPeer(parent));
}

std::unique_ptr<TImagePeer> TWebPeerFactory::CreateImage(TImage& image, TControlPeer* parent) {
  return std::make_unique<TWebImagePeer>(image, ElementOfPeer(parent));
}

std::unique_ptr<TToolWindowPeer> TWebPeerFactory::CreateToolWindow(TToolWindow& window,
                                                                   TControlPeer& owner) {
  // The owner must be a peer on the page: the cast's result is dereferenced without a test.
  return std::make_unique<TWebToolWindowPeer>(window, *ElementOfPeer(&owner));
}

std::unique_ptr<TMathViewPeer> TWebPeerFactory::CreateMathView(TMathView& view,
                                                               TControlPeer* parent) {
  return std::make_unique<TWebMathViewPeer>(view, ElementOfPeer(parent));
}

std::unique_ptr<TMenuPeer> TWebPeerFactory::CreateMenu(TPopupMenu& /*menu*/, TControlPeer* owner) {
  // The menu lands in the owner's window, not in the owner's own element.
  return MakeWebMenu(owner);
}
