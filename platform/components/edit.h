#pragma once

#include <string>

#include "platform/components/control.h"

// A single-line text edit.
class TEdit : public TControl {
 public:
  explicit TEdit(TControl* parent);

  std::string Text() const { return Peer().Text(); }
  // Only a change reaches the peer: an edit that shows the same text is left
  // alone and repaints nothing.
  void SetText(const std::string& text);

  // A double-click (or double tap), after the edit has selected the word
  // under it.
  TNotifyEvent OnDblClick;

  bool TakesFocus() const override { return true; }
  bool HandlePeerEvent(const TPeerEvent& event) override;
};
