#pragma once

#include <QString>
#include <QWidget>

#include "platform/component.h"
#include "platform/control.h"

// A top-level window. Its client area is the widget itself; aligned
// children are laid out again whenever it changes size.
class TForm : public QWidget, public TControl {
  Q_OBJECT

 public:
  explicit TForm(QWidget* parent = nullptr);

  void SetCaption(const QString& caption) { setWindowTitle(caption); }
  int ClientWidth() const { return width(); }
  int ClientHeight() const { return height(); }
  void SetClientSize(int width, int height);

  // Shows the form, centred on the screen the first time.
  void Show();
  void Close() { close(); }

  TNotifyEvent OnCreate;
  // Runs OnCreate; the derived form calls it once its controls exist.
  void DoCreate();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool placed_ = false;
};
