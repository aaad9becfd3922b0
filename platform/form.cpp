#include "platform/form.h"

#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>

#include "platform/application.h"

TForm::TForm(QWidget* parent) : QWidget(parent, Qt::Window), TControl(this) {}

void TForm::SetClientSize(int width, int height) {
  resize(width, height);
  // A hidden window gets its resize event only when shown; the layout must
  // be right before that.
  AlignControls(*this);
}

void TForm::Show() {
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
