#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "widgets/control.h"

// The window on the web: a fixed box in the page, as large as the client
// area the description gives (the page centres it, and scales it down
// uniformly where the viewport is narrower). Its caption is the document's
// title.
class TForm : public TControl {
 public:
  TForm();

  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  int ClientWidth() const { return Width(); }
  int ClientHeight() const { return Height(); }
  void SetClientSize(int width, int height) { SetBounds(Left(), Top(), width, height); }

  // Shows the form and gives the first control in tab order the focus.
  void Show();
  // Closes the main form, which ends the program.
  void Close();

  // Chains the keyboard focus through controls in this order and gives the
  // first of them the focus.
  void SetTabOrder(const std::vector<TControl*>& chain);

  // The control, timer, popup menu or menu item of that name, or nullptr.
  TComponent* FindComponent(std::string_view name) const {
    return TControl::FindComponent(std::string(name));
  }

  TNotifyEvent OnCreate;
  // Runs OnCreate; the derived form calls it once its controls exist.
  void DoCreate();

 private:
  std::string caption_;
  TControl* firstInTabOrder_ = nullptr;
};
