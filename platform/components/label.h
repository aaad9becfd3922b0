#pragma once

#include <string>

#include "platform/components/control.h"
#include "platform/components/label_peer.h"

// A static text at its top-left corner, cut to the label's bounds (no
// automatic sizing). It is transparent until it gets a colour of its own. It
// keeps the mouse to itself: a click on it is no click on its parent.
class TLabel : public TControl {
 public:
  explicit TLabel(TControl* parent);

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  // A label that only draws a part of something named elsewhere (the bar
  // of a root sign, an exponent a panel's name reads) is left out of what
  // assistive technology reads.
  bool HiddenFromAssistiveTechnology() const { return hidden_; }
  void SetHiddenFromAssistiveTechnology(bool hidden);

 private:
  TLabelPeer& peer_;
  std::string caption_;
  bool hidden_ = false;
};
