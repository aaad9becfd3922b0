#pragma once

#include <string>

#include "platform/components/control.h"
#include "platform/components/tool_window_peer.h"

class TForm;

// A second window that serves its owner form: it does not block the form,
// stays above it, follows its zoom, and keeps the place the user put it in.
// Visible shows it; hidden until shown. Owned by the form, and made inside
// it on the platform, though not one of its controls: its own children are
// laid out in it as in a form.
class TToolWindow : public TControl {
 public:
  explicit TToolWindow(TForm& owner);
  ~TToolWindow() override;

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

  // Alt with key (an upper-case letter or a digit; 0: none) runs
  // OnAccessKey wherever the focus is in the owner or here, while the
  // window is enabled, shown or not.
  void SetAccessKey(char key);
  char ToolAccessKey() const { return accessKey_; }
  TNotifyEvent OnAccessKey;
  // Presses the window's access key if it is key; true if it took it.
  bool PressOwnAccessKey(char key);

  // Runs after the user closed the window, which is hidden then.
  TNotifyEvent OnClose;

  // Has a screen reader say text politely, once, wherever the focus is:
  // through the owner, so that the program speaks one way.
  void Announce(const std::string& text);

  bool HandlePeerEvent(const TPeerEvent& event) override;

 private:
  TForm& owner_;
  TToolWindowPeer& peer_;
  std::string caption_;
  char accessKey_ = 0;
};
