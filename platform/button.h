#pragma once

#include <QPushButton>
#include <QString>

#include "platform/component.h"
#include "platform/control.h"

// A push button. An '&' in the caption marks its access key: Alt with that
// letter presses it at once. Enter, Return or Space press it while it has the
// focus. A disabled button ignores all of them.
class TButton : public QPushButton, public TControl {
  Q_OBJECT

 public:
  explicit TButton(QWidget* parent = nullptr);

  QString Caption() const { return text(); }
  void SetCaption(const QString& caption) { setText(caption); }
  bool Enabled() const { return isEnabled(); }
  void SetEnabled(bool enabled) { setEnabled(enabled); }

  TNotifyEvent OnClick;

 protected:
  bool event(QEvent* event) override;
};
