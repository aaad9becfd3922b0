#include "widgets/edit.h"

#include <QMouseEvent>

#include "widgets/application.h"
#include "widgets/qt_text.h"

TEdit::TEdit(QWidget* parent) : QLineEdit(parent), TControl(this, QPalette::Text) {}

std::string TEdit::Text() const { return ToText(text()); }

void TEdit::SetText(const std::string& text) {
  // Only on a change: an edit that shows the same text repaints nothing.
  const QString shown = ToQString(text);
  if (this->text() != shown) setText(shown);
}

void TEdit::mouseDoubleClickEvent(QMouseEvent* event) {
  QLineEdit::mouseDoubleClickEvent(event);
  if (event->button() == Qt::LeftButton) DispatchEvent(OnDblClick, this);
}
