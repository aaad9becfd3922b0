/*
 * Passes a tool window's caption and access key to its native peer, and turns the peer's close and
 * key events into OnClose and OnAccessKey. The window registers with its owner form on
 * construction and leaves it on destruction.
 */
#include "platform/components/tool_window.h"

#include "platform/components/application.h"
#include "platform/components/form.h"

TToolWindow::TToolWindow(TForm& owner)
    : TControl(nullptr),
      owner_(owner),
      peer_(TakePeer(WidgetSet().Peers().CreateToolWindow(*this, owner.Peer()))) {
  owner.Adopt(this);
  owner.AddToolWindow(this);
  // Hidden until asked for.
  SetVisible(false);
}

TToolWindow::~TToolWindow() { owner_.RemoveToolWindow(this); }

void TToolWindow::SetCaption(const std::string& caption) {
  caption_ = caption;
  peer_.SetTitle(caption);
}

void TToolWindow::SetAccessKey(char key) {
  accessKey_ = key;
  peer_.SetAccessKey(key);
}

void TToolWindow::Announce(const std::string& text) { owner_.Announce(text); }

bool TToolWindow::PressOwnAccessKey(char key) {
  // Without the first test, key 0 would match a window that has no access key.
  if (accessKey_ == 0 || key != accessKey_ || !Enabled()) return false;
  DispatchEvent(OnAccessKey, this);
  return true;
}

bool TToolWindow::HandlePeerEvent(const TPeerEvent& event) {
  switch (event.Kind) {
    case TPeerEventKind::Closed:
      // A Closed for a window already hidden is consumed without running OnClose.
      if (!Visible()) return true;
      SetVisible(false);
      DispatchEvent(OnClose, this);
      return true;
    case TPeerEventKind::Press:
      if (Enabled()) DispatchEvent(OnAccessKey, this);
      return true;
    default:
      return TControl::HandlePeerEvent(event);
  }
}
