#include "widgets/button.h"

#include <QShortcutEvent>

#include "widgets/application.h"
#include "widgets/qt_text.h"

TButton::TButton(QWidget* parent) : QPushButton(parent), TControl(this) {
  // Enter presses the focused button outside dialogs too.
  setAutoDefault(true);
  connect(this, &QPushButton::clicked, this, [this] { DispatchEvent(OnClick, this); });
}

std::string TButton::Caption() const { return ToText(text()); }

void TButton::SetCaption(const std::string& caption) { setText(ToQString(caption)); }

bool TButton::event(QEvent* event) {
  // Qt would animate the press for a moment and click afterwards; the access
  // key clicks at once, like a mouse click.
  if (event->type() == QEvent::Shortcut) {
    const auto* shortcut = static_cast<QShortcutEvent*>(event);
    if (!shortcut->isAmbiguous()) {
      click();
      return true;
    }
  }
  return QPushButton::event(event);
}
