#pragma once

#include <string>

#include "platform/components/button_peer.h"
#include "platform/components/control.h"

// A push button. An '&' in the caption marks its access key: Alt with that
// letter presses it at once. Enter or Space press it while it has the focus.
// A disabled button ignores all of them. The form's default button is also
// pressed by Enter in an edit of the form.
class TButton : public TControl {
 public:
  explicit TButton(TControl* parent);

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

  TNotifyEvent OnClick;

  // Whether Enter in an edit of the form presses this button.
  bool Default() const { return default_; }
  void SetDefault(bool isDefault);
  // A press by the program, as Enter or the access key presses it: runs
  // OnClick while the button is enabled.
  void Click();

  bool TakesFocus() const override { return true; }
  char AccessKey() const override { return accessKey_; }
  bool HandlePeerEvent(const TPeerEvent& event) override;

 protected:
  void AccessKeyPressed() override;

 private:
  TButtonPeer& peer_;
  std::string caption_;
  char accessKey_ = 0;  // upper case; 0: none
  bool default_ = false;
};
