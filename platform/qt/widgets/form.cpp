/*
 * Wraps a top-level Qt window whose aligned children are laid out by TControl::AlignControls, both
 * on each resize event and directly when the client size is set.
 */
#include "widgets/form.h"

#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>

#include "widgets/application.h"
#include "widgets/qt_text.h"

TForm::TForm() : QWidget(nullptr, Qt::Window), TControl(this) {}

std::string TForm::Caption() const { return ToText(windowTitle()); }

void TForm::SetCaption(const std::string& caption) { setWindowTitle(ToQString(caption)); }

void TForm::SetTabOrder(const std::vector<TControl*>& chain) {
  for (std::size_t i = 1; i < chain.size(); ++i)
    QWidget::setTabOrder(&chain[i - 1]->widget(), &chain[i]->widget());
  if (!chain.empty()) chain.front()->widget().setFocus();
}

// Searches the whole tree of children, not just the direct ones; an object found that is no
// TComponent gives nullptr through the cast.
TComponent* TForm::FindComponent(std::string_view name) const {
  return dynamic_cast<TComponent*>(findChild<QObject*>(ToQString(name)));
}

void TForm::SetClientSize(int width, int height) {
  resize(width, height);
  // A hidden window gets its resize event only when shown; the layout must
  // be right before that.
  AlignControls(*this);
}

void TForm::Show() {
  // Only the first call centres the form, so showing it again keeps its position.
  if (!placed_) {
    placed_ = true;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
      move(screen->availableGeometry().center() - rect().center());
  }
  show();
}

void TForm::DoCreate() { DispatchEvent(OnCreate, this); }

void TForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  AlignControls(*this);
}
