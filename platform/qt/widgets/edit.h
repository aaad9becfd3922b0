#pragma once

#include <QLineEdit>
#include <string>

#include "platform/core/component.h"
#include "widgets/control.h"

// A single-line text edit.
class TEdit : public QLineEdit, public TControl {
  Q_OBJECT

 public:
  explicit TEdit(QWidget* parent = nullptr);

  std::string Text() const;
  void SetText(const std::string& text);

  // The second press of a double-click, after the edit has selected the word
  // under it.
  TNotifyEvent OnDblClick;

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};
