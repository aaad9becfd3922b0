// The user's input on the headless widget set: the raw events the platform's
// peer would pass up for a click or a double-click on the control. A
// button's peer decides itself what a click is, and passes Activate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/components/application.h"
#include "platform/components/button.h"
#include "platform/headless/headless_widget_set.h"
#include "tests/window_input.h"

namespace {

void Send(const TControl& control, TPeerEventKind kind) {
  // As a platform does: nothing reaches a disabled or hidden control.
  for (const TControl* c = &control; c != nullptr; c = c->Parent())
    if (!c->Enabled() || !c->Visible()) return;
  const_cast<TControl&>(control).HandlePeerEvent({.Kind = kind});
}

void PressAndRelease(const TControl& control) {
  Send(control, TPeerEventKind::MouseDown);
  Send(control, TPeerEventKind::MouseUp);
  if (dynamic_cast<const TButton*>(&control) != nullptr) Send(control, TPeerEventKind::Activate);
}

}  // namespace

void ShowActive(TForm& form) { form.Show(); }

void Click(TForm& /*form*/, const TControl& control, int /*x*/, int /*y*/) {
  PressAndRelease(control);
}

void DoubleClick(TForm& /*form*/, const TControl& control, int /*x*/, int /*y*/) {
  PressAndRelease(control);
  // The second press comes as the double-click, then its release.
  Send(control, TPeerEventKind::DoubleClick);
  Send(control, TPeerEventKind::MouseUp);
  if (dynamic_cast<const TButton*>(&control) != nullptr) Send(control, TPeerEventKind::Activate);
}

void PressKey(TForm& /*form*/, const TControl& control, TKey key, bool ctrl) {
  const_cast<TControl&>(control).SetFocus();
  const_cast<TControl&>(control).HandlePeerEvent(
      {.Kind = TPeerEventKind::KeyDown, .Key = key, .Ctrl = ctrl});
}

void PressFocusedKey(TForm& /*form*/, TKey key, bool shift) {
  THeadlessPeer* focused = Headless().FocusedPeer;
  if (focused == nullptr) return;
  focused->Control.HandlePeerEvent({.Kind = TPeerEventKind::KeyDown, .Key = key, .Shift = shift});
}

void PressAltKey(TForm& /*form*/, char key) { TApplication::Instance().AccessKey(key); }

void CommitText(TForm& /*form*/, const TControl& edit, const std::string& text) {
  TControl& control = const_cast<TControl&>(edit);
  control.SetFocus();
  HeadlessPeer(control).Text_ += text;
  control.HandlePeerEvent({.Kind = TPeerEventKind::TextChanged});
}

void PasteText(TForm& /*form*/, const TControl& edit, const std::string& text) {
  TControl& control = const_cast<TControl&>(edit);
  control.SetFocus();
  HeadlessPeer(control).Text_ = text;
  control.HandlePeerEvent({.Kind = TPeerEventKind::TextChanged});
}

std::string ClipboardText() {
  return Headless().CopiedTexts.empty() ? std::string() : Headless().CopiedTexts.back();
}

void ProcessEvents() { Headless().ShowPictures(); }

std::string LastAnnouncement(TForm& form) {
  const std::vector<std::string>& said = HeadlessPeer(form).Announcements;
  return said.empty() ? std::string() : said.back();
}
