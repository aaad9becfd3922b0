/*
 * A static text label, drawn from its top-left corner, that takes no keyboard focus.
 */
#include "platform/label.h"

#include <QMouseEvent>

TLabel::TLabel(QWidget* parent) : QLabel(parent), TControl(this) {
  // Qt's default guesses the format and would render tag-like text as markup.
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setFocusPolicy(Qt::NoFocus);
}

// An accepted event stops here; an ignored one would go on to the parent widget.
void TLabel::mousePressEvent(QMouseEvent* event) { event->accept(); }
void TLabel::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void TLabel::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
