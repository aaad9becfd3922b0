#pragma once

#include <QPushButton>
#include <string>

#include "platform/core/component.h"
#include "widgets/control.h"

// A push button. An '&' in the caption marks its access key: Alt with that
// letter presses it at once. Enter, Return or Space press it while it has the
// focus. A disabled button ignores all of them.
class TButton : public QPushButton, public TControl {
  Q_OBJECT

 public:
  explicit TButton(QWidget* parent = nullptr);

  std::string Caption() const;
  void SetCaption(const std::string& caption);

  TNotifyEvent OnClick;

 protected:
  bool event(QEvent* event) override;
};
