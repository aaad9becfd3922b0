#pragma once

#include <QWidget>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "widgets/control.h"

// A top-level window. Its client area is the widget itself; aligned
// children are laid out again whenever it changes size.
class TForm : public QWidget, public TControl {
  Q_OBJECT

 public:
  TForm();

  std::string Caption() const;
  void SetCaption(const std::string& caption);
  int ClientWidth() const { return width(); }
  int ClientHeight() const { return height(); }
  void SetClientSize(int width, int height);

  // Shows the form, centred on the screen the first time.
  void Show();
  void Close() { close(); }

  // Chains the keyboard focus through controls in this order and gives the
  // first of them the focus.
  void SetTabOrder(const std::vector<TControl*>& chain);

  // The control or timer of that name, or nullptr.
  TComponent* FindComponent(std::string_view name) const;

  TNotifyEvent OnCreate;
  // Runs OnCreate; the derived form calls it once its controls exist.
  void DoCreate();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool placed_ = false;
};
