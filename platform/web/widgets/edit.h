#pragma once

#include <string>

#include "platform/core/component.h"
#include "widgets/control.h"

// A single-line text edit: an <input> element.
class TEdit : public TControl {
 public:
  explicit TEdit(TControl* parent);

  std::string Text() const;
  void SetText(const std::string& text);

  // A double-click (or double tap), after the edit has selected the word
  // under it.
  TNotifyEvent OnDblClick;

  bool TakesFocus() const override { return true; }
  void MouseEvent(int kind, int detail, bool onSelf) override;
};
