#include "platform/components/edit.h"

#include "platform/components/application.h"

TEdit::TEdit(TControl* parent) : TControl(parent, TPeerKind::Edit) {}

void TEdit::SetText(const std::string& text) {
  if (Text() != text) Peer().SetText(text);
}

bool TEdit::HandlePeerEvent(const TPeerEvent& event) {
  if (event.Kind == TPeerEventKind::DoubleClick) {
    if (event.Button == TMouseButton::Left && Enabled()) DispatchEvent(OnDblClick, this);
    return true;
  }
  return TControl::HandlePeerEvent(event);
}
