/*
 * Shows fixed text through QLabel, with markup and focus turned off.
 */
#include "widgets/label.h"

#include <QMouseEvent>

#include "widgets/qt_text.h"

TLabel::TLabel(QWidget* parent) : QLabel(parent), TControl(this) {
  // Otherwise Qt guesses the format, and a caption that looks like HTML would lose its tags.
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setFocusPolicy(Qt::NoFocus);
}

std::string TLabel::Caption() const { return ToText(text()); }

void TLabel::SetCaption(const std::string& caption) { setText(ToQString(caption)); }

void TLabel::mousePressEvent(QMouseEvent* event) { event->accept(); }
void TLabel::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void TLabel::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
