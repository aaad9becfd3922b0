#pragma once

#include <QLabel>
#include <string>

#include "platform/core/component.h"
#include "widgets/control.h"

// A static text at its top-left corner, cut to the label's bounds (no
// automatic sizing). It is transparent until it gets a colour of its own. It
// keeps the mouse to itself: a click on it is no click on its parent.
class TLabel : public QLabel, public TControl {
  Q_OBJECT

 public:
  explicit TLabel(QWidget* parent = nullptr);

  std::string Caption() const;
  void SetCaption(const std::string& caption);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};
