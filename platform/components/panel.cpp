/*
 * Turns the peer's mouse and press events into OnClick. A mouse click spans two events, with
 * pressed_ carrying the state from the left button's press to its release.
 */
#include "platform/components/panel.h"

#include "platform/components/application.h"

TPanel::TPanel(TControl* parent)
    : TControl(parent), peer_(TakePeer(WidgetSet().Peers().CreatePanel(*this, ParentPeer()))) {}

void TPanel::SetCaption(const std::string& caption) {
  caption_ = caption;
  peer_.SetCaption(caption);
}

void TPanel::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  peer_.SetAlignment(alignment);
}

void TPanel::SetAccessKey(char key) {
  accessKey_ = key;
  peer_.SetAccessKey(key);
}

void TPanel::SetAccessibleChecked(std::optional<bool> checked) {
  if (checked == accessibleChecked_) return;
  accessibleChecked_ = checked;
  peer_.SetSwitchState(checked);
}

void TPanel::AccessKeyPressed() { DispatchEvent(OnClick, this); }

bool TPanel::HandlePeerEvent(const TPeerEvent& event) {
  switch (event.Kind) {
    case TPeerEventKind::MouseDown:
      // A press on a child or with Count 2 clears pressed_, so the release that follows makes no
      // click.
      if (event.Button == TMouseButton::Left) pressed_ = event.OnSelf && event.Count <= 1;
      return true;
    case TPeerEventKind::MouseUp: {
      // Other buttons count as handled but leave a pending left press alone.
      if (event.Button != TMouseButton::Left) return true;
      const bool click = pressed_ && event.OnSelf;
      // Cleared before OnClick is dispatched, so the handler never runs with the old press still
      // pending.
      pressed_ = false;
      if (click && Enabled()) DispatchEvent(OnClick, this);
      return true;
    }
    case TPeerEventKind::DoubleClick:
      // Neither this press nor its release makes a click.
      if (event.Button == TMouseButton::Left) pressed_ = false;
      return true;
    case TPeerEventKind::Press:
      // A Press is complete in itself, so pressed_ plays no part.
      if (Enabled()) DispatchEvent(OnClick, this);
      return true;
    default:
      return TControl::HandlePeerEvent(event);
  }
}
