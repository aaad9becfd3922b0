/*
 * Peers share their bookkeeping through the one widget set that Headless() returns: the live
 * peers, the focused one and the image peers with a picture to show. A peer enters the live list
 * when constructed and leaves these lists when destroyed, since they hold plain pointers and own
 * nothing. The factory makes a peer for a control, and HeadlessPeer leads from the control back to
 * its record.
 */
#include "platform/headless/headless_peers.h"

#include <algorithm>

#include "platform/components/button.h"
#include "platform/components/edit.h"
#include "platform/components/form.h"
#include "platform/components/image.h"
#include "platform/components/label.h"
#include "platform/components/math_view.h"
#include "platform/components/menu_item.h"
#include "platform/components/panel.h"
#include "platform/components/tool_window.h"
#include "platform/headless/headless_menu.h"
#include "platform/headless/headless_widget_set.h"

THeadlessPeer::THeadlessPeer(TControl& control) : Control(control) {
  Headless().LivePeers.push_back(this);
}

THeadlessPeer::~THeadlessPeer() {
  // No list keeps a freed peer.
  std::erase(Headless().LivePeers, this);
  // A pointer left here would let a later peer made at the same address count as focused.
  if (Headless().FocusedPeer == this) Headless().FocusedPeer = nullptr;
}

bool THeadlessPeer::Focused() const { return Headless().FocusedPeer == this; }

void THeadlessPeer::TakeFocus() { Headless().FocusedPeer = this; }

// Only the holder gives up the focus, so disabling or hiding another control leaves it where it
// is.
void THeadlessPeer::LoseFocus() {
  if (Focused()) Headless().FocusedPeer = nullptr;
}

void THeadlessFormPeer::Close(const std::string& notice) {
  Visible = false;
  ClosedNotice = notice;
}

void THeadlessFormPeer::SetFullScreen(bool on) {
  FullScreen = on;
  // The record is set first, so a handler of this event reads the new state. The event is sent
  // before SetFullScreen returns, even if the state was the same already.
  Control.HandlePeerEvent({.Kind = TPeerEventKind::FullScreenChanged, .X = on ? 1 : 0});
}

THeadlessImagePeer::~THeadlessImagePeer() { std::erase(Headless().PendingPictures, this); }

void THeadlessImagePeer::ShowPicture(const TBitmap& bitmap) {
  // Only the address is kept, so the bitmap must live as long as Picture is read.
  Picture = &bitmap;
  auto& pending = Headless().PendingPictures;
  // One entry per peer: three calls within one handler raise PicturesShown by 1, not 3.
  if (std::find(pending.begin(), pending.end(), this) == pending.end()) pending.push_back(this);
}

std::unique_ptr<TMenuItemPeer> THeadlessMenuPeer::CreateItem(TMenuItem& /*item*/) {
  ++ItemsMade;
  return std::make_unique<THeadlessMenuItemPeer>();
}

void THeadlessMenuPeer::Popup(TControlPeer& over, int x, int y) {
  LastPopup = TPopup{&over, x, y};
  ++Popups;
}

std::unique_ptr<TFormPeer> THeadlessPeerFactory::CreateForm(TForm& form) {
  return std::make_unique<THeadlessFormPeer>(form);
}

// The parent goes unused, as peers form no tree; the caller owns the peer.
std::unique_ptr<TPanelPeer> THeadlessPeerFactory::CreatePanel(TPanel& panel,
                                                              TControlPeer* /*parent*/) {
  return std::make_unique<THeadlessPanelPeer>(panel);
}

std::unique_ptr<TButtonPeer> THeadlessPeerFactory::CreateButton(TButton& button,
                                                                TControlPeer* /*parent*/) {
  return std::make_unique<THeadlessButtonPeer>(button);
}

std::unique_ptr<TEditPeer> THeadlessPeerFactory::CreateEdit(TEdit& edit, TControlPeer* /*parent*/) {
  return std::make_unique<THeadlessEditPeer>(edit);
}

std::unique_ptr<TLabelPeer> THeadlessPeerFactory::CreateLabel(TLabel& label,
                                                              TControlPeer* /*parent*/) {
  return std::make_unique<THeadlessLabelPeer>(label);
}

std::unique_ptr<TImagePeer> THeadlessPeerFactory::CreateImage(TImage& image,
                                                              TControlPeer* /*parent*/) {
  return std::make_unique<THeadlessImagePeer>(image);
}

std::unique_ptr<TToolWindowPeer> THeadlessPeerFactory::CreateToolWindow(TToolWindow& window,
                                                                        TControlPeer& /*owner*/) {
  return std::make_unique<THeadlessToolWindowPeer>(window);
}

std::unique_ptr<TMathViewPeer> THeadlessPeerFactory::CreateMathView(TMathView& view,
                                                                    TControlPeer* /*parent*/) {
  return std::make_unique<THeadlessMathViewPeer>(view);
}

// A menu's peer is no THeadlessPeer, so it is not in LivePeers and cannot take the focus.
std::unique_ptr<TMenuPeer> THeadlessPeerFactory::CreateMenu(TPopupMenu& /*menu*/,
                                                            TControlPeer* /*owner*/) {
  return std::make_unique<THeadlessMenuPeer>();
}

THeadlessPeer& HeadlessPeer(const TControl& control) {
  // The control's interface and the record are separate bases of one peer, so the cast goes across
  // and needs the run-time type. It throws std::bad_cast for a peer that has no record.
  return dynamic_cast<THeadlessPeer&>(control.Peer());
}
