/*
 * Passes an edit's text straight to its peer, which holds it, and turns the peer's double-clicks
 * and Enter keys into OnDblClick or a press of the form's default button.
 */
#include "platform/components/edit.h"

#include "platform/components/application.h"
#include "platform/components/button.h"
#include "platform/components/form.h"

TEdit::TEdit(TControl* parent)
    : TControl(parent), peer_(TakePeer(WidgetSet().Peers().CreateEdit(*this, ParentPeer()))) {}

void TEdit::SetText(const std::string& text) {
  if (Text() != text) peer_.SetText(text);
}

bool TEdit::HandlePeerEvent(const TPeerEvent& event) {
  if (event.Kind == TPeerEventKind::DoubleClick) {
    // The event counts as handled even when the edit is disabled or another button made it; only
    // OnDblClick is skipped.
    if (event.Button == TMouseButton::Left && Enabled()) DispatchEvent(OnDblClick, this);
    return true;
  }
  if (event.Kind == TPeerEventKind::KeyDown && event.Key == TKey::Enter && Enabled()) {
    if (event.Ctrl) {
      DispatchEvent(OnDblClick, this);
      return true;
    }
    const TControl* top = this;
    while (top->Parent() != nullptr) top = top->Parent();
    const auto* form = dynamic_cast<const TForm*>(top);
    TButton* button = form != nullptr ? form->DefaultButton() : nullptr;
    // No form at the top or no default button: Enter counts as not handled.
    if (button == nullptr) return false;
    button->Click();
    return true;
  }
  return TControl::HandlePeerEvent(event);
}
