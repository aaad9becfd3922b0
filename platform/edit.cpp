/*
 * Lets QLineEdit handle a double-click first, then dispatches OnDblClick with this edit, for the
 * left button only.
 */
#include "platform/edit.h"

#include <QMouseEvent>

#include "platform/application.h"

TEdit::TEdit(QWidget* parent) : QLineEdit(parent), TControl(this, QPalette::Text) {}

void TEdit::mouseDoubleClickEvent(QMouseEvent* event) {
  QLineEdit::mouseDoubleClickEvent(event);
  if (event->button() == Qt::LeftButton) DispatchEvent(OnDblClick, this);
}
