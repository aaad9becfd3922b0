#pragma once

#include <string>

#include "platform/components/control.h"
#include "platform/components/edit_peer.h"

// A single-line text edit.
class TEdit : public TControl {
 public:
  explicit TEdit(TControl* parent);

  std::string Text() const { return peer_.Text(); }
  // Only a change reaches the peer: an edit that shows the same text is left
  // alone and repaints nothing.
  void SetText(const std::string& text);

  // A double-click (or double tap), after the edit has selected the word
  // under it; also Ctrl+Enter, the keyboard's way to it.
  TNotifyEvent OnDblClick;
  // Enter alone presses the form's default button, as a form's users expect.

  bool TakesFocus() const override { return true; }
  bool HandlePeerEvent(const TPeerEvent& event) override;

 private:
  TEditPeer& peer_;
};
