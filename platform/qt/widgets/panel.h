#pragma once

#include <QString>
#include <QWidget>
#include <string>

#include "platform/core/component.h"
#include "widgets/control.h"

// A panel: its background colour, a raised one-pixel bevel, and a caption
// centred vertically, at the left or centred horizontally. Its client area is
// inside the bevel. It never takes the keyboard focus.
class TPanel : public QWidget, public TControl {
  Q_OBJECT

 public:
  explicit TPanel(QWidget* parent = nullptr);

  std::string Caption() const;
  void SetCaption(const std::string& caption);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);

  // A press and release of the left button on the panel's own surface; the
  // second press of a double-click is none, nor is a click on a child.
  TNotifyEvent OnClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QString caption_;
  TAlignment alignment_ = TAlignment::taCenter;
  bool pressed_ = false;  // the left button went down here, and not as a double-click
};
