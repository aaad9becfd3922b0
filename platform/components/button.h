#pragma once

#include <string>

#include "platform/components/control.h"

// A push button. An '&' in the caption marks its access key: Alt with that
// letter presses it at once. Enter or Space press it while it has the focus.
// A disabled button ignores all of them.
class TButton : public TControl {
 public:
  explicit TButton(TControl* parent);

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

  TNotifyEvent OnClick;

  bool TakesFocus() const override { return true; }
  char AccessKey() const override { return accessKey_; }
  bool HandlePeerEvent(const TPeerEvent& event) override;

 protected:
  void AccessKeyPressed() override;

 private:
  std::string caption_;
  char accessKey_ = 0;  // upper case; 0: none
};
