#pragma once

#include <optional>
#include <string>

#include "platform/components/control.h"
#include "platform/components/panel_peer.h"
#include "platform/core/align.h"

// A panel: its background colour, a raised one-pixel bevel, and a caption
// centred vertically, at the left or centred horizontally. Its client area is
// inside the bevel. It never takes the keyboard focus; its access key and
// the accessible press action reach it instead.
class TPanel : public TControl {
 public:
  explicit TPanel(TControl* parent);

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);

  // A press and release of the left button (or a tap) on the panel's own
  // surface; the second press of a double-click is none, nor is a click on a
  // child. The access key and the accessible press action click it too.
  TNotifyEvent OnClick;

  // Alt with key (a digit or an upper-case letter; 0: none) presses the
  // panel as a click does, while it is enabled.
  char AccessKey() const override { return accessKey_; }
  void SetAccessKey(char key);

  // A switch's state (on: true), as assistive technology reports it; none:
  // the panel is no switch. Only a real change reaches the peer.
  std::optional<bool> AccessibleChecked() const { return accessibleChecked_; }
  void SetAccessibleChecked(std::optional<bool> checked);

  bool HandlePeerEvent(const TPeerEvent& event) override;

 protected:
  int ClientInset() const override { return 1; }
  void AccessKeyPressed() override;

 private:
  TPanelPeer& peer_;
  std::string caption_;
  TAlignment alignment_ = TAlignment::taCenter;
  bool pressed_ = false;  // the left button went down here, and not as a double-click
  char accessKey_ = 0;
  std::optional<bool> accessibleChecked_;
};
