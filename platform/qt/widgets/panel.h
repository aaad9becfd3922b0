#pragma once

#include <QString>
#include <QWidget>
#include <memory>
#include <string>

#include "platform/core/component.h"
#include "widgets/control.h"

class QPainter;
class QShortcut;

// A panel: its background colour, a raised one-pixel bevel, and a caption
// centred vertically, at the left or centred horizontally. Its client area is
// inside the bevel. It never takes the keyboard focus; its access key and
// the accessible press action reach it instead.
class TPanel : public QWidget, public TControl {
  Q_OBJECT

 public:
  explicit TPanel(QWidget* parent = nullptr);
  ~TPanel() override;

  std::string Caption() const;
  void SetCaption(const std::string& caption);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);

  // A press and release of the left button on the panel's own surface; the
  // second press of a double-click is none, nor is a click on a child. The
  // access key and the accessible press action click it too.
  TNotifyEvent OnClick;

  // Alt with key (a digit or an upper-case letter; 0: none) presses the
  // panel as a click does, while it is enabled and its window is active.
  char AccessKey() const { return accessKey_; }
  void SetAccessKey(char key);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  class Accessible;     // the press action for assistive technology
  class CaptionLayout;  // the caption laid out once, drawn on every paint

  int CaptionFlags() const;
  void DrawCaption(QPainter& painter);

  // A click by keyboard or assistive technology; none while disabled.
  void Press();

  QString caption_;
  TAlignment alignment_ = TAlignment::taCenter;
  bool pressed_ = false;  // the left button went down here, and not as a double-click
  char accessKey_ = 0;
  QShortcut* shortcut_ = nullptr;                 // a child: freed with the panel
  std::unique_ptr<CaptionLayout> captionLayout_;  // none until painted, or after a change
};
