#pragma once

#include <QLineEdit>
#include <QString>

#include "platform/component.h"
#include "platform/control.h"

// A single-line text edit.
class TEdit : public QLineEdit, public TControl {
  Q_OBJECT

 public:
  explicit TEdit(QWidget* parent = nullptr);

  QString Text() const { return text(); }
  void SetText(const QString& text) { setText(text); }

  // The second press of a double-click, after the edit has selected the word
  // under it.
  TNotifyEvent OnDblClick;

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};
