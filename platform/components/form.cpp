/*
 * Drives a top-level window through its peer and turns the peer's events into the form's own
 * state. Zoom and full screen change here only when the peer reports them, so fullScreen_ tells
 * what the platform has done, not what was asked. The tab chain is kept as controls, for giving
 * focus and for adding to later, while the peer gets only their peers.
 */
#include "platform/components/form.h"

#include "platform/components/application.h"
#include "platform/components/button.h"
#include "platform/components/tool_window.h"
#include "platform/core/zoom.h"

TForm::TForm() : TControl(nullptr), peer_(TakePeer(WidgetSet().Peers().CreateForm(*this))) {}

// The owned components go while the list of tool windows still exists.
TForm::~TForm() { FreeOwned(); }

void TForm::RemoveToolWindow(TToolWindow* window) { std::erase(toolWindows_, window); }

bool TForm::PressAccessKey(char key) {
  // The form's own controls come first; the tool windows are then asked in the order they were
  // added, and the first to take the key ends the search.
  if (TControl::PressAccessKey(key)) return true;
  if (!Enabled() || !Visible()) return false;
  for (TToolWindow* window : toolWindows_)
    if (window->PressOwnAccessKey(key)) return true;
  return false;
}

void TForm::SetCaption(const std::string& caption) {
  caption_ = caption;
  peer_.SetTitle(caption);
}

void TForm::Show() {
  peer_.Show();
  if (!tabOrder_.empty()) tabOrder_.front()->SetFocus();
}

void TForm::Close() {
  if (TApplication::Exists() && TApplication::Instance().MainForm() == this)
    TApplication::Instance().End();
  peer_.Close(closedNotice_);
}

void TForm::SetTabOrder(const std::vector<TControl*>& chain) {
  tabOrder_ = chain;
  std::vector<TControlPeer*> peers;
  peers.reserve(chain.size());
  // Controls without a peer stay in tabOrder_ but are left out of what the peer chains.
  for (TControl* control : chain)
    if (control->HasPeer()) peers.push_back(&control->Peer());
  peer_.SetTabOrder(peers);
  if (!tabOrder_.empty()) tabOrder_.front()->SetFocus();
}

void TForm::AppendToTabOrder(TControl* control) {
  std::vector<TControl*> chain = tabOrder_;
  chain.push_back(control);
  SetTabOrder(chain);
}

namespace {

// Searches depth first: a default button inside an earlier panel wins over one that stands after
// that panel.
TButton* FindDefault(const TControl& control) {
  for (TControl* child : control.Controls()) {
    if (auto* button = dynamic_cast<TButton*>(child); button != nullptr && button->Default())
      return button;
    if (TButton* inside = FindDefault(*child)) return inside;
  }
  return nullptr;
}

}  // namespace

TButton* TForm::DefaultButton() const { return FindDefault(*this); }

void TForm::SetFullScreen(bool on) {
  if (on != fullScreen_ && TApplication::Capabilities().FullScreen) peer_.SetFullScreen(on);
}

bool TForm::HandlePeerEvent(const TPeerEvent& event) {
  switch (event.Kind) {
    case TPeerEventKind::ZoomChanged: {
      const double zoom = zoom::InForce(event.Ratio);
      // Ratios that come to the same zoom in force run no OnZoom.
      if (zoom == zoom_) return true;
      zoom_ = zoom;
      DispatchEvent(OnZoom, this);
      return true;
    }
    case TPeerEventKind::FullScreenChanged:
      if ((event.X != 0) == fullScreen_) return true;
      fullScreen_ = event.X != 0;
      DispatchEvent(OnFullScreen, this);
      return true;
    case TPeerEventKind::KeyDown:
      if (event.Key == TKey::F11) {
        SetFullScreen(!fullScreen_);
        // Where the platform has no full screen, F11 counts as not handled.
        return TApplication::Capabilities().FullScreen;
      }
      if (event.Key == TKey::Escape && fullScreen_) {
        SetFullScreen(false);
        return true;
      }
      return TControl::HandlePeerEvent(event);
    default:
      return TControl::HandlePeerEvent(event);
  }
}

void TForm::DoCreate() { DispatchEvent(OnCreate, this); }
