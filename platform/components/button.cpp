#include "platform/components/button.h"

#include "platform/components/access_key_caption.h"
#include "platform/components/application.h"

TButton::TButton(TControl* parent)
    : TControl(parent), peer_(TakePeer(WidgetSet().Peers().CreateButton(*this, ParentPeer()))) {}

void TButton::SetCaption(const std::string& caption) {
  caption_ = caption;
  const TAccessKeyCaption split = SplitAccessKey(caption);
  accessKey_ = split.AccessKey;
  peer_.SetCaption(split);
}

void TButton::SetDefault(bool isDefault) { default_ = isDefault; }

void TButton::Click() {
  if (Enabled()) DispatchEvent(OnClick, this);
}

void TButton::AccessKeyPressed() { DispatchEvent(OnClick, this); }

bool TButton::HandlePeerEvent(const TPeerEvent& event) {
  // The platform's button decides what a click is: a press and release over
  // it, a tap, Enter or Space while it has the focus, its access key.
  if (event.Kind == TPeerEventKind::Activate) {
    if (Enabled()) DispatchEvent(OnClick, this);
    return true;
  }
  return TControl::HandlePeerEvent(event);
}
